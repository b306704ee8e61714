#include "games/cards/common/seated/plays_on.h"

#include <string>
#include <utility>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/services/chip_format.h"
#include "core/services/time_manager.h"
#include "engine/base/log.h"
#include "lobby/data/account_util.h"
#include "lobby/signin/public_proxy.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"

namespace hall {

// A game connection made for any table, this one's again included, ends the wait without a word: the table
// that it is for shows what is going on. This one lost ends it too.
class RoundPlaysOnMediator : public Mediator {
 public:
  // Under the watch's name, so that each table's watch has its own.
  explicit RoundPlaysOnMediator(RoundPlaysOn& watch) : Mediator(watch.name() + "Mediator") {
    Listen(NotiConst::game_connect_success, [&watch] { watch.End(0, 0, false); });
    for (const char* lost : {NotiConst::game_connect_break, NotiConst::game_connect_failure,
                             NotiConst::game_connect_timeout, NotiConst::game_ping_timeout})
      Listen(lost, [&watch] { watch.End(watch.texts_.playsOn, 0, true); });
  }
};

namespace {
// How often, and how many times at most, the lobby asks for the chips of a round whose end it cannot hear:
// for longer than a round that its timers play out lasts.
constexpr float kChipAskSeconds = 5;
constexpr int kChipAsks = 120;
}  // namespace

void RoundPlaysOn::Reset() {
  TimeManager::RemoveTimer(std::exchange(chipTimer_, 0));
  waiting_ = false;
  before_.reset();
  last_.reset();
}

void RoundPlaysOn::Await() {
  waiting_ = true;
  facade().RegisterMediator<RoundPlaysOnMediator>(*this);
}

void RoundPlaysOn::Ended(std::optional<int64_t> result) {
  if (!waiting_) return;
  if (!result) return End(texts_.playsOn, 0, true);
  End(*result > 0 ? texts_.won : texts_.lost, *result, true);
}

void RoundPlaysOn::Unheard(std::optional<int64_t> before, std::optional<int64_t> last) {
  before_ = before;
  last_ = last;
  waiting_ = true;
  End(texts_.playsOn, 0, false);
}

// What the round brought shows at once in the lobby, or once its page shows; that its end did not come shows
// there next.
void RoundPlaysOn::Say(int textId, int64_t amount) const {
  std::string words = textId == texts_.playsOn
                          ? LanUtil::getValue(textId)
                          : LanUtil::getValue(textId, ChipFormat::Exact(amount < 0 ? -amount : amount));
  Log::Info("the round left in play: {}", words);
  globals().IsLobby() ? ShowToast(std::move(words)) : ToastInLobby(std::move(words));
}

void RoundPlaysOn::End(int textId, int64_t amount, bool close) {
  if (!waiting_) return;
  waiting_ = false;
  UnhandleAll();
  if (textId != 0) Say(textId, amount);
  // The lobby's figures follow at once: the server's own.
  if (textId == texts_.playsOn) {
    WatchChips();
  } else if (textId != 0) {
    PublicProxy::Ins().sendShortDataReq();
  }
  if (close) facade().SendNotification(NotiConst::fightendEvent);
}

void RoundPlaysOn::WatchChips() {
  chipsAfterLoss_.reset();
  PublicProxy::Ins().sendShortDataReq();
  const auto timer = TimeManager::clockTimer();
  timer->add(kChipAskSeconds, kChipAsks, {*this, &RoundPlaysOn::AskChips});
  chipTimer_ = timer->Key();
}

// The first answer's chips may already hold the round's end (they differ from what the table last saw); a
// later change is that end for certain.
void RoundPlaysOn::AskChips() {
  const int64_t chips = AccountUtil::PlayerChips();
  if (!chipsAfterLoss_) {
    chipsAfterLoss_ = chips;
    if (!last_ || chips == *last_) return PublicProxy::Ins().sendShortDataReq();
  } else if (chips == *chipsAfterLoss_) {
    return PublicProxy::Ins().sendShortDataReq();
  }
  TimeManager::RemoveTimer(std::exchange(chipTimer_, 0));
  Told(chips);
}

// The round's end, read from the chips: what it brought against the chips before it.
void RoundPlaysOn::Told(int64_t chips) {
  if (!before_ || chips == *before_) return;
  Say(chips > *before_ ? texts_.won : texts_.lost, chips - *before_);
}

}  // namespace hall
