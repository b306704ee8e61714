/*
 * Runs a chip transfer in two steps. `BaseInfoReq` fixes receiver and amount in `asked_` and asks
 * for the terms; the reply opens the confirmation box, and `TradeChipsHandle` checks the fixed
 * pair and sends it. Success or cancelling drops the pair. Typed amounts, presets and yuan all end
 * in `ipt_ChipNum_`, whose change handler caps them at the balance. The window also looks up a
 * player's profile by id and pages through past transfers.
 */
#include "lobby/wallet/transfer/send_chips_new_window.h"

#include <array>
#include <limits>
#include <string_view>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/number_text.h"
#include "core/base/offer.h"
#include "core/base/util.h"
#include "core/services/baccarat_util.h"
#include "core/services/catch_fish_utils.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/publish.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/wallet/common/amount_field.h"
#include "lobby/wallet/transfer/send_chip_proxy.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/trade.pb.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace SendChipNoti;

constexpr int kNoIdText = 2203;
constexpr int kNoAmountText = 2209;
constexpr int kNoAmountToSendText = 2267;
constexpr int kNameText = 2219;
constexpr int kMayNotSendText = 5001;
constexpr int kConfirmText = 5002;
constexpr int kAmountText = 5003;
constexpr int kSentAmountText = 5004;
constexpr int kBelowMinimumText = 2193;
constexpr int kTooFewChipsText = 2272;
constexpr int kNoPasswordText = 2204;
constexpr int kSentText = 2195;
constexpr int kNoSuchPlayerText = 2271;

struct Preset {
  std::string_view button;
  int64_t below, from;  // wire units below the VIP level of the second column, and from it
};
// The position in this table is also the index into `chipLabels_` and `chipMarks_`, so the order
// must match theirs. "btn_10" stands for 2,100,000 below the level and 200,000 from it.
constexpr std::array<Preset, 8> kPresets{{{"btn_10", 2'100'000, 200'000},
                                          {"btn_20", 4'200'000, 1'000'000},
                                          {"btn_30", 6'300'000, 2'000'000},
                                          {"btn_50", 10'500'000, 4'000'000},
                                          {"btn_100", 21'000'000, 10'000'000},
                                          {"btn_200", 42'000'000, 20'000'000},
                                          {"btn_500", 105'000'000, 100'000'000},
                                          {"btn_1000", 210'000'000, 200'000'000}}};
// There is no "btn_20" or "btn_30" here, so positions differ from those in `kPresets`: "btn_50" is
// 1 here and 3 there. The yuan buttons therefore have marks of their own.
constexpr std::array<std::pair<std::string_view, int>, 6> kYuan{{{"btn_10", 10},
                                                                 {"btn_50", 50},
                                                                 {"btn_100", 100},
                                                                 {"btn_200", 200},
                                                                 {"btn_500", 500},
                                                                 {"btn_1000", 1000}}};

class SendchipsMediator : public WindowMediator {
 public:
  explicit SendchipsMediator(SendChipsNewWindow& window) : WindowMediator("SendchipsMediator", window) {
    Relay(TRADE_BASEINFO_RES, window, &SendChipsNewWindow::RecieveBaseInfo);
    Listen(TRADE_TRADECHIPS_RES, window, &SendChipsNewWindow::TradeSuccess);
    Listen(TRADE_PASSWORD_REFUSED, window, &SendChipsNewWindow::AskForPassword);
    Listen(SENDCHIPNUM_CHOOSE, window, [&window](const Value& number) {
      // The number goes through the field like typed text, so the cap on the balance applies to it
      // as well. A body that is no number is ignored.
      if (number.IsNumber()) window.refreshIptNum(number.Or<int>(0));
    });
    Listen(HubNoti::userbasedate_res, window, &SendChipsNewWindow::OnLobbyDataRes);
  }
};

int VipLevel() { return HallData::Player().iuserviplevel(); }
int64_t ChipsOnHand() { return HallData::Player().stuserchips().ilongvalue(); }

std::optional<int32_t> PlayerId(std::string_view text) {
  const std::optional<int64_t> id = ParseAmount(text, 1);
  // An id must lie between 1 and 2,147,483,647. The check comes before the cast, so 2,147,483,648
  // is refused instead of turning negative.
  if (!id || *id <= 0 || *id > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(*id);
}

}  // namespace

void SendChipRecordItem::Describe(Type<SendChipRecordItem>& type) {
  using I = SendChipRecordItem;
  type.Field("txt_time", &I::txt_time_).Field("txt_sendId", &I::txt_sendId_);
  type.Field("txt_tarId", &I::txt_tarId_).Field("txt_Num", &I::txt_Num_).METHOD(I, SetData);
}

void SendChipRecordItem::SetData(const SCRecordItemData& record) {
  txt_time_->SetLiteral(record.time);
  txt_sendId_->SetText(std::to_string(record.sendId));
  txt_tarId_->SetText(std::to_string(record.tarId));
  txt_Num_->SetText(CatchFishUtils::ConvertNum(record.num));
}

void SendChipsNewWindow::Describe(Type<SendChipsNewWindow>& type) {
  using W = SendChipsNewWindow;
  type.Base<ListeningWindow>().Field("ipt_id", &W::ipt_id_).Field("ipt_ChipNum", &W::ipt_ChipNum_);
  type.Field("ipt_RMBNum", &W::ipt_RMBNum_).Field("ipt_Password", &W::ipt_Password_);
  type.Field("txt_ChipNumW", &W::txt_ChipNumW_).Field("text1", &W::text1_).Field("text_id", &W::text_id_);
  type.Field("text_name", &W::text_name_)
      .Field("text_num", &W::text_num_)
      .Field("text_sendNum", &W::text_sendNum_);
  type.Field("txt_curPage", &W::txt_curPage_)
      .Field("panel_Box", &W::panel_Box_)
      .Field("btnSend", &W::btnSend_);
  type.Field("recordPanel", &W::recordPanel_).Field("chipLabels", &W::chipLabels_);
  type.Field("chipMarks", &W::chipMarks_)
      .Field("rmbMarks", &W::rmbMarks_)
      .Field("recordItems", &W::recordItems_);
  type.Field("MinCouts", &W::MinCouts_).Field("tIsManager", &W::tIsManager_).Field("rmb", &W::rmb_);
  type.Field("rmbchooseIndex", &W::rmbchooseIndex_)
      .Field("chooseIndex", &W::chooseIndex_)
      .Field("chip", &W::chip_);
  type.METHOD(W, BaseInfoReq).METHOD(W, RecieveBaseInfo).METHOD(W, TradeChipsHandle).METHOD(W, TradeSuccess);
  type.METHOD(W, CancelBox)
      .METHOD(W, AskForPassword)
      .METHOD(W, ChooseChipHandle)
      .METHOD(W, ChooseRmbHandle)
      .METHOD(W, ClearChips);
  type.METHOD(W, CheckId).METHOD(W, refreshIptNum).METHOD(W, OpenRecord).METHOD(W, CloseRecord);
  type.METHOD(W, OnLastPage).METHOD(W, OnNextPage).METHOD(W, CloseWindow);
  type.Computed("curPage", [](const W& window) { return window.curPage(); });
}

void SendChipsNewWindow::OnCreate() {
  ipt_ChipNum_->onChange.Add(*this, [this] { OnChipNumChange(); });
  ipt_RMBNum_->onChange.Add(*this, [this] { OnRmbChange(); });
  const bool vip = VipLevel() >= globals().yinshangVip;
  // Both sizes bound the loop, so a layout may have fewer or more labels than there are presets.
  for (size_t index = 0; index < chipLabels_.size() && index < kPresets.size(); ++index) {
    const Preset& preset = kPresets[index];
    chipLabels_[index]->SetText(BaccaratUtil::FormatNumsWithComma(vip ? preset.from : preset.below));
  }
  // No index equals -1, so this clears every mark.
  MarkChosen(chipMarks_, -1);
  MarkChosen(rmbMarks_, -1);
}

void SendChipsNewWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  ListeningWindow::Show(key, openParam, callBack);
  // The requests go out through static methods, but their replies need this proxy, and the
  // mediator then passes them to the window.
  roles().AddProxy<SendChipProxy>();
  roles().AddMediator<SendchipsMediator>(*this);
}

void SendChipsNewWindow::Hide(bool isDestroy, const Action& callBack) {
  rmb_ = 0;
  chip_ = 0;
  rmbchooseIndex_ = chooseIndex_ = -1;
  // With the question dropped, a late answer can no longer open a profile.
  checking_.reset();
  ListeningWindow::Hide(isDestroy, callBack);
  globals().current_playerLobbyData = nullptr;
}

// `showBox` uses this to decide whether the send button appears at all, and `TradeChipsHandle` to
// waive the minimum. The manager flag comes from the latest terms reply.
bool SendChipsNewWindow::MaySendBelowMinimum() const {
  return tIsManager_ || VipLevel() >= globals().yinshangVip;
}

void SendChipsNewWindow::BaseInfoReq() {
  const std::optional<int32_t> receiver = PlayerId(ipt_id_->text());
  if (!receiver) return ShowToast(kNoIdText);
  const std::optional<int64_t> amount = ParseAmount(ipt_ChipNum_->text(), AmountField::kWireUnits);
  if (!amount) return ShowToast(kNoAmountText);
  // This is the pair that will be sent. Editing the fields afterwards does not change it, so the
  // player confirms exactly what the box shows. The request below carries the two ids but not the
  // amount.
  asked_ = Terms{*receiver, *amount};
  pb::TradeBaseInfoReq request;
  request.set_iplayerid(AccountUtil::UserID());
  request.set_ifriendid(*receiver);
  facade().SendNotification(TRADE_BASEINFO_REQ, request);
}

void SendChipsNewWindow::RecieveBaseInfo(const pb::TradeBaseInfoRes& reply) {
  // Both terms must be stored before the box is drawn, since `showBox` reads the manager flag
  // through `MaySendBelowMinimum`.
  MinCouts_ = reply.iminchipscount();
  tIsManager_ = reply.iismanager() != 0;
  // If the box was cancelled in the meantime, the terms are still updated but nothing opens.
  if (asked_) showBox();
  text_name_->SetLiteral(LanUtil::getValue(kNameText) + reply.stplayername());
}

// `asked_` must be set, as it is read here without a check.
void SendChipsNewWindow::showBox() {
  panel_Box_->SetActive(true);
  const std::string amount = std::to_string(asked_->amount);
  text_id_->SetText(fmt::format("ID:{}", asked_->receiver));
  text_num_->SetText(LanUtil::getValue(kAmountText, amount));
  text_sendNum_->SetText(LanUtil::getValue(kSentAmountText, amount));
  const bool allowed = MaySendBelowMinimum();
  text1_->SetText(LanUtil::getValue(allowed ? kConfirmText : kMayNotSendText));
  btnSend_->SetActive(allowed);
  // The password field appears only when none is remembered. `TradeChipsHandle` later reads this
  // visibility to choose between the typed password and the remembered one.
  ipt_Password_->object().SetActive(globals().BankPWInSendChips.empty());
}

void SendChipsNewWindow::TradeChipsHandle() {
  if (!asked_) return ShowToast(kNoIdText);
  const Terms terms = *asked_;
  // The minimum is tested before zero. With a minimum of 500, an amount of 0 from an ordinary
  // player gets the minimum's message, while a manager passes this line and is stopped by the
  // next.
  if (terms.amount < MinCouts_ && !MaySendBelowMinimum())
    return ShowToast(LanUtil::getValue(kBelowMinimumText, MinCouts_));
  if (terms.amount == 0) return ShowToast(kNoAmountToSendText);
  // The field was capped while it was edited, but the balance may have fallen since.
  if (terms.amount > ChipsOnHand()) return ShowToast(kTooFewChipsText);
  const bool typed = ipt_Password_->object().activeSelf();
  if (typed && ipt_Password_->text().empty()) return ShowToast(kNoPasswordText);
  pb::ChipsTradeReq request;
  request.set_iplayerid(AccountUtil::UserID());
  request.set_ifriendid(terms.receiver);
  request.set_ichipscount(terms.amount);
  request.set_stbankpassword(typed ? ipt_Password_->text() : globals().BankPWInSendChips);
  // `asked_` is kept until success or cancelling, so after a refused password the same transfer
  // can be sent again.
  facade().SendNotification(TRADE_TRADECHIPS_REQ, request);
}

void SendChipsNewWindow::TradeSuccess() {
  // The password is remembered only now that a transfer with it has succeeded, and it must be read
  // before the fields are emptied below. One already remembered is left alone.
  if (globals().BankPWInSendChips.empty()) globals().BankPWInSendChips = ipt_Password_->text();
  panel_Box_->SetActive(false);
  asked_.reset();
  for (const Ref<InputField>& field : {ipt_ChipNum_, ipt_id_, ipt_Password_}) field->SetText("");
  ShowToast(kSentText);
  PublicProxy::Ins().sendShortDataReq();
  UIManager::Ins().Hide(Key, false);
}

void SendChipsNewWindow::CancelBox() {
  panel_Box_->SetActive(false);
  ipt_Password_->SetText("");
  asked_.reset();
}

// The box and `asked_` stay as they are, so pressing send again repeats the same transfer with the
// newly typed password.
void SendChipsNewWindow::AskForPassword() {
  ipt_Password_->SetText("");
  ipt_Password_->object().SetActive(true);
}

// Keeps the field at an amount the player can afford. With 5,000 on hand, an amount read as 8,000
// is replaced by 5,000; a negative balance gives 0, and unreadable text empties the field.
void SendChipsNewWindow::OnChipNumChange() {
  if (editing_) return;
  const std::string& typed = ipt_ChipNum_->text();
  if (typed.empty()) return txt_ChipNumW_->SetText("");
  const std::optional<int64_t> amount = ParseAmount(typed, AmountField::kWireUnits);
  // While this is set, a change reported by the handler's own `SetText` returns at once instead of
  // running the handler again.
  editing_ = true;
  if (!amount) {
    ipt_ChipNum_->SetText("");
  } else if (*amount > ChipsOnHand()) {
    ipt_ChipNum_->SetText(std::to_string(std::max<int64_t>(ChipsOnHand(), 0)));
  }
  editing_ = false;
  // The amount once more, as a reader of the language checks it: in capital numerals, or with separators.
  const std::string& shown = ipt_ChipNum_->text();
  txt_ChipNumW_->SetText(LanUtil::IsChinese() ? Util::NumToChinese(shown) : GroupDigits(shown, 3));
}

void SendChipsNewWindow::refreshIptNum(int number) { ipt_ChipNum_->SetText(std::to_string(number)); }

// At the VIP level "btn_50" gives 4,000,000, below it 10,500,000, and marks index 3 in both cases.
// An unknown button leaves the earlier choice in place and writes it again. `chip_` keeps the
// preset's full amount even if the field is then cut to the balance.
void SendChipsNewWindow::ChooseChipHandle(const std::string& button) {
  const bool vip = VipLevel() >= globals().yinshangVip;
  for (size_t index = 0; index < kPresets.size(); ++index) {
    if (kPresets[index].button != button) continue;
    chooseIndex_ = static_cast<int>(index);
    chip_ = vip ? kPresets[index].from : kPresets[index].below;
  }
  ipt_ChipNum_->SetText(std::to_string(chip_));
  MarkChosen(chipMarks_, chooseIndex_);
}

void SendChipsNewWindow::ChooseRmbHandle(const std::string& button) {
  for (size_t index = 0; index < kYuan.size(); ++index) {
    if (kYuan[index].first != button) continue;
    rmb_ = kYuan[index].second;
    rmbchooseIndex_ = static_cast<int>(index);
  }
  // Writing the yuan field leads to `OnRmbChange`, which works out the chips.
  ipt_RMBNum_->SetText(std::to_string(rmb_));
  MarkChosen(rmbMarks_, rmbchooseIndex_);
}

// Turns yuan into chips, limited to the whole yuan the balance covers. With a rate of 100 and
// 2,550 chips on hand, 25 yuan are affordable, so a typed 40 becomes 25 and the chip field gets
// 2,500.
void SendChipsNewWindow::OnRmbChange() {
  if (editing_) return;
  const std::string& typed = ipt_RMBNum_->text();
  if (typed.empty()) return ipt_ChipNum_->SetText("");
  const int64_t rate = globals().RateOfExchange;
  const std::optional<int64_t> yuan = ParseAmount(typed, 1);
  // Unreadable text leaves the chip field untouched, and the test of the rate protects the
  // division below.
  if (!yuan || rate <= 0) return;
  const int64_t affordable = std::max<int64_t>(ChipsOnHand(), 0) / rate;
  int64_t chosen = *yuan;
  // Limiting before multiplying keeps the product within the balance, so it cannot overflow.
  if (chosen > affordable) {
    chosen = affordable;
    editing_ = true;
    ipt_RMBNum_->SetText(std::to_string(chosen));
    editing_ = false;
  }
  // `editing_` is off again by now, so the chip field's own handler can run and refresh the
  // written-out amount.
  ipt_ChipNum_->SetText(std::to_string(chosen * rate));
}

void SendChipsNewWindow::ClearChips() {
  ipt_ChipNum_->SetText("");
  rmb_ = 0;
  chip_ = 0;
}

// At most one mark is lit; a choice outside the list turns them all off.
void SendChipsNewWindow::MarkChosen(const std::vector<Ref<Object>>& marks, int chosen) {
  for (size_t index = 0; index < marks.size(); ++index)
    marks[index]->SetActive(static_cast<int>(index) == chosen);
}

void SendChipsNewWindow::CheckId() {
  const std::optional<int32_t> player = PlayerId(ipt_id_->text());
  if (!player) return;
  // A new check replaces an unanswered one, so the earlier player's data will no longer match.
  checking_ = *player;
  PublicProxy::Ins().sendGetBaseData(*player);
}

// Only the answer to the window's own question opens a profile.
void SendChipsNewWindow::OnLobbyDataRes(const Value& body) {
  if (!checking_) return;
  const auto* data = body.Get<pb::CGameUserLobbyData>();
  // Data about another player leaves the question open. A body without player data passes this
  // line and counts as the answer that no such player exists.
  if (data && data->iuserid() != *checking_) return;
  // The question is cleared as it is read, so a second answer opens nothing.
  const int32_t player = *std::exchange(checking_, std::nullopt);
  if (!data) return ShowToast(kNoSuchPlayerText);
  globals().current_playersID = player;
  // A copy is shared through the globals because `body` belongs to the notification. It is in
  // place before the profile window opens.
  globals().current_playerLobbyData = std::make_shared<pb::CGameUserLobbyData>(*data);
  UIManager::Ins().Show("PlayerInfo");
}

void SendChipsNewWindow::OpenRecord() {
  recordPanel_->SetActive(true);
  // Counting anew on opening takes in transfers recorded since the last time.
  pages_.Reset(globals().scRecordData.dataList.size());
  DrawRecords();
}

void SendChipsNewWindow::CloseRecord() { recordPanel_->SetActive(false); }

void SendChipsNewWindow::DrawRecords() {
  ShowPage(pages_, globals().scRecordData.dataList, recordItems_, *txt_curPage_);
}

void SendChipsNewWindow::OnLastPage() {
  // The page is redrawn only if there was one to turn to.
  if (pages_.Previous()) DrawRecords();
}

void SendChipsNewWindow::OnNextPage() {
  if (pages_.Next()) DrawRecords();
}

}  // namespace hall
