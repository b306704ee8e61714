/*
 * Plugs the wallet features into the app through one call, RegisterWallet. It adds their types,
 * binds the request notifications to the commands that serve them, and leaves a callback for the
 * return to start-up. Proxies are not created here: PigBankWindow, for one, adds its own when
 * shown. The callback, ForgetAccount, runs later and empties what the globals and the wallet's
 * utilities hold about the account.
 */
#include "lobby/wallet/register.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/lobby_hooks.h"
#include "core/base/register.h"
#include "engine/base/type.h"
#include "lobby/data/recieve_trade_chips_util.h"
#include "lobby/wallet/agent/agent_rows.h"
#include "lobby/wallet/agent/own_unlimit_proxy.h"
#include "lobby/wallet/agent/own_unlimit_window.h"
#include "lobby/wallet/bank/bank_proxy.h"
#include "lobby/wallet/bank/bank_window.h"
#include "lobby/wallet/cashout/exchange_record_item.h"
#include "lobby/wallet/cashout/own_exchange_proxy.h"
#include "lobby/wallet/cashout/own_recharge_window.h"
#include "lobby/wallet/exchange/exchange_proxy.h"
#include "lobby/wallet/exchange/exchange_window.h"
#include "lobby/wallet/lottery/lucky_exchange.h"
#include "lobby/wallet/lottery/record_panels.h"
#include "lobby/wallet/lottery/redeem_code_window.h"
#include "lobby/wallet/lottery/redeem_item.h"
#include "lobby/wallet/lottery/redeem_proxy.h"
#include "lobby/wallet/lottery/redeem_util.h"
#include "lobby/wallet/lottery/redeem_window.h"
#include "lobby/wallet/pigs/gold_pig_window.h"
#include "lobby/wallet/pigs/pig_bank_proxy.h"
#include "lobby/wallet/pigs/pig_bank_window.h"
#include "lobby/wallet/shop/recharge_item.h"
#include "lobby/wallet/shop/recharge_proxy.h"
#include "lobby/wallet/shop/recharge_window.h"
#include "lobby/wallet/shop/shou_qian_window.h"
#include "lobby/wallet/transfer/recieve_trade_chips.h"
#include "lobby/wallet/transfer/send_chip_item.h"
#include "lobby/wallet/transfer/send_chip_proxy.h"
#include "lobby/wallet/transfer/send_chips_new_window.h"
#include "lobby/wallet/transfer/send_chips_window.h"

namespace hall {
namespace {

// Grouped by feature: bank, transfers, exchange, shop, agent, lottery, cash-out and the pigs.
void AddTypes(Types& types) {
  types.Add<BankProxy, BankRecordItem, BankWindow>();
  types.Add<SendChipProxy, SendChipRecordItem, SendChipsNewWindow, SendChipsWindow>();
  types.Add<RecieveTradeChipsWindow, SendChipItemData, SendChipDataMgr, SendChipItem>();
  types.Add<ExchangeProxy, ExchangeItemData, ExchangeItem, ExchangeWindow>();
  types.Add<RechargeProxy, RechargeItemData, RechargeDataMgr, RechargeItem, NewRechargeItem, GlodenItem>();
  types.Add<RechargeWindow, ShouQianItem, ShouQianWindow, FirstRecharge>();
  types.Add<OwnUnlimitProxy, UnlimitPlayerItem, UnlimitDayRecordItem, UnlimitExchangeRecordItem>();
  types.Add<ComparUnlimitePlayerData, CompareUnlimitAwardRecord, OwnUnlimitWindow>();
  types.Add<RedeemCodeWindow, RedeemUtil, RedeemProxy, RedeemItem, RedeemContactInfo, RedeemWindow>();
  types.Add<LuckyExchange, RecordItems, MyRecordPanel, RecordItem, ExchangePanel>();
  types.Add<ExchangeRecordItem, CompareExchangeRecord, OwnExchangeProxy, OwnRechargeWindow>();
  types.Add<PigBankProxy, PigBankWindow, pigBank, GoldPigWindow, GoldPigCollider, GoldPigTestCode>();
  OfferOfflineSwitch(types, "GoldPig");
}

// Each command class is bound to a list of names and receives the notifications sent under them. A
// request sent under a name that is not bound does not reach its command.
void AddCommands() {
  using namespace SendChipNoti;
  facade().registerMultiCommand<SendChipCommand>({TRADE_BASEINFO_REQ, TRADE_TRADECHIPS_REQ});
  facade().registerMultiCommand<RechargeCommand>(
      {RechargeNoti::RECHARGE_ITEMLIST_REQ, RechargeNoti::RECHARGE_ITEMBUY_REQ});
  // PigBankCommand tells these three apart by the notification's name, so a new request needs both
  // an entry here and a branch in its Execute. The reply names are left out because they go from
  // the proxy to the mediators.
  facade().registerMultiCommand<PigBankCommand>(
      {PigBankNoti::PIGBANK_DATA_REQ, PigBankNoti::PIGBANK_RESET_REQ, PigBankNoti::getchipByPig_req});
  facade().registerMultiCommand<RedeemCommand>({RedeemNoti::REDEEM_LOTTERY_REQ, RedeemNoti::LOTTERY_DRAW_REQ,
                                                RedeemNoti::LUCKDRAW, RedeemNoti::LOTTERY_CONTACTINFO_REQ});
  facade().registerMultiCommand<ExchangeCommand>(
      {ExchangeNoti::EXCHANGE_DTC_REQ, ExchangeNoti::EXCHANGE_ITEMLIST_REQ});
}

// Whatever way leads back to start-up, nothing of this account passes to the next one.
void ForgetAccount() {
  // The globals and the utility singletons outlive the windows and the account, so each store has
  // to be emptied explicitly. Any new per-account data kept in such a place needs its own line
  // here.
  GlobalVariable& state = globals();
  state.bankRecordData = {};
  state.scRecordData = {};
  state.BankWord.clear();
  state.BankPWInSendChips.clear();
  RecieveTradeChipsUtil::Ins().RecieveList.clear();
  RedeemUtil::Clear();
}

}  // namespace

void RegisterWallet(Types& types) {
  AddTypes(types);
  AddCommands();
  // Nothing is cleared at registration; the function is handed over and runs when the hook fires.
  lobbyHooks().returningToStartUp.Add(lobbyHooks(), ForgetAccount);
}

}  // namespace hall
