#include "games/cards/landlord/plays_on.h"

#include <utility>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/services/chip_format.h"
#include "core/services/time_manager.h"
#include "engine/base/log.h"
#include "games/cards/common/seated/account.h"
#include "lobby/data/account_util.h"
#include "lobby/signin/public_proxy.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"

namespace hall {

// A game connection made for any table, this one's again included, ends the wait without a word: the table
// that it is for shows what is going on. This one lost ends it too.
class LandlordDealPlaysOnMediator : public Mediator {
 public:
  static constexpr char NAME[] = "LandlordDealPlaysOnMediator";

  explicit LandlordDealPlaysOnMediator(LandlordDealPlaysOn& watch) : Mediator(NAME) {
    Listen(NotiConst::game_connect_success, [&watch] { watch.End(0, 0, false); });
    for (const char* lost : {NotiConst::game_connect_break, NotiConst::game_connect_failure,
                             NotiConst::game_connect_timeout, NotiConst::game_ping_timeout})
      Listen(lost, [&watch] { watch.End(LandlordDealPlaysOn::kUnansweredText, 0, true); });
  }
};

namespace {
// How often, and how many times at most, the lobby asks for the chips of a deal whose end it cannot hear: for
// longer than a deal that its timers play out lasts.
constexpr float kChipAskSeconds = 5;
constexpr int kChipAsks = 120;
}  // namespace

void LandlordDealPlaysOn::Start() {
  LandlordDealPlaysOn& watch = facade().RegisterProxy<LandlordDealPlaysOn>();
  TimeManager::RemoveTimer(std::exchange(watch.chipTimer_, 0));
  watch.waiting_ = true;
  facade().RegisterMediator<LandlordDealPlaysOnMediator>(watch);
}

bool LandlordDealPlaysOn::Waiting() {
  const auto* watch = facade().RetrieveProxy<LandlordDealPlaysOn>();
  return watch && watch->waiting_;
}

void LandlordDealPlaysOn::OnRegister() {
  Handle(game(), MsgID::MSGID_LANDLORDS_GAME_OVER, &LandlordDealPlaysOn::Over);
}

void LandlordDealPlaysOn::Over(Received<pb::LandlordsGameOverS2C> over) {
  if (!over || !waiting_) return;
  for (const pb::LandlordsAccount& entry : over->accountdata()) {
    if (entry.userid() != AccountUtil::UserID()) continue;
    const int64_t result = AccountThousandths(entry.account()).value_or(0);
    return End(result > 0 ? kWonText : kLostText, result, true);
  }
  End(kUnansweredText, 0, true);
}

// What the deal brought shows at once in the lobby, or once its page shows; that its end did not come shows
// there next.
void LandlordDealPlaysOn::End(int textId, int64_t amount, bool close) {
  if (!waiting_) return;
  waiting_ = false;
  UnhandleAll();
  if (textId != 0) {
    std::string words = textId == kUnansweredText
                            ? LanUtil::getValue(textId)
                            : LanUtil::getValue(textId, ChipFormat::Exact(amount < 0 ? -amount : amount));
    Log::Info("the deal left in play: {}", words);
    globals().IsLobby() ? ShowToast(std::move(words)) : ToastInLobby(std::move(words));
  }
  // The lobby's figures follow at once: the server's own.
  if (textId == kUnansweredText) {
    WatchChips();
  } else if (textId != 0) {
    PublicProxy::Ins().sendShortDataReq();
  }
  if (close) facade().SendNotification(NotiConst::fightendEvent);
}

void LandlordDealPlaysOn::WatchChips() {
  chipsAfterLoss_.reset();
  PublicProxy::Ins().sendShortDataReq();
  const auto timer = TimeManager::clockTimer();
  timer->add(kChipAskSeconds, kChipAsks, {*this, &LandlordDealPlaysOn::AskChips});
  chipTimer_ = timer->Key();
}

// The first answer's chips may already hold the deal's end; a later change is that end for certain.
void LandlordDealPlaysOn::AskChips() {
  const int64_t chips = AccountUtil::PlayerChips();
  if (!chipsAfterLoss_) {
    chipsAfterLoss_ = chips;
  } else if (chips != *chipsAfterLoss_) {
    return TimeManager::RemoveTimer(std::exchange(chipTimer_, 0));
  }
  PublicProxy::Ins().sendShortDataReq();
}

}  // namespace hall
