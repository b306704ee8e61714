#include "games/cards/common/seated/plays_on.h"

#include <string>
#include <utility>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/lobby_hooks.h"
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
// that it is for shows what is going on, and the lobby follows the server's figures. This one lost ends it
// too, with the words that the round plays on.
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
// How often, and how many times at most, the lobby asks for the figures while a round whose end it cannot
// hear may still play: for longer than a round that its timers play out lasts.
constexpr float kChipAskSeconds = 5;
constexpr int kChipAsks = 120;
}  // namespace

RoundPlaysOn::RoundPlaysOn(std::string_view name, PlaysOnTexts texts) : NetProxy(name), texts_(texts) {
  lobbyHooks().returningToStartUp.Add(*this, [this] { SignedOut(); });
}

// A sign-out closes the game connection, on which the end would have been heard: the round plays on unheard,
// and the watch waits for its player. Signed in again, the player hears that it plays on, and the lobby asks
// for his figures until it has surely ended; another account's figures it does not ask for.
void RoundPlaysOn::SignedOut() {
  if (!waiting_ && chipTimer_ == 0) return;
  waiting_ = false;
  UnhandleAll();
  away_ = true;
  if (chipTimer_ == 0) StartAsking();
}

// Its mediator hears for it no more.
void RoundPlaysOn::OnRemove() {
  Stop();
  if (std::exchange(mediated_, false)) facade().RemoveMediator(name() + "Mediator");
}

void RoundPlaysOn::Stop() {
  TimeManager::RemoveTimer(std::exchange(chipTimer_, 0));
  waiting_ = away_ = false;
  UnhandleAll();
}

void RoundPlaysOn::Begin() {
  Stop();
  player_ = AccountUtil::UserID();
  waiting_ = true;
}

void RoundPlaysOn::Await() {
  Begin();
  OnRegister();
  facade().RegisterMediator<RoundPlaysOnMediator>(*this);
  mediated_ = true;
}

void RoundPlaysOn::Unheard() {
  Begin();
  End(texts_.playsOn, 0, false);
}

void RoundPlaysOn::Ended(std::optional<int64_t> result) {
  if (!waiting_) return;
  if (!result) return End(texts_.playsOn, 0, true);
  End(*result > 0 ? texts_.won : texts_.lost, *result, true);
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
  if (AccountUtil::UserID() != player_) return Stop();
  waiting_ = false;
  UnhandleAll();
  if (textId != 0) Say(textId, amount);
  // The lobby's figures follow: the server's own, at once where the end was heard, and until the round has
  // surely ended where it was not (a game connection made for another table ended the wait, too).
  if (textId == 0 || textId == texts_.playsOn) {
    WatchChips();
  } else {
    PublicProxy::Ins().RefreshQuietly();
  }
  if (close) facade().SendNotification(NotiConst::fightendEvent);
}

void RoundPlaysOn::WatchChips() {
  if (globals().IsLobby()) PublicProxy::Ins().RefreshQuietly();
  StartAsking();
}

void RoundPlaysOn::StartAsking() {
  TimeManager::RemoveTimer(std::exchange(chipTimer_, 0));
  const auto timer = TimeManager::clockTimer();
  timer->add(kChipAskSeconds, kChipAsks, {*this, &RoundPlaysOn::AskChips});
  chipTimer_ = timer->Key();
}

// Only the lobby shows the lobby's figures; a table shows its server's own. After a sign-out, the lobby shows
// once someone has signed in: the player again, or another account, for whom nothing is asked.
void RoundPlaysOn::AskChips() {
  if (!away_ && AccountUtil::UserID() != player_) return Stop();
  if (!globals().IsLobby() || AccountUtil::UserID() != player_) return;
  if (std::exchange(away_, false)) Say(texts_.playsOn, 0);
  PublicProxy::Ins().RefreshQuietly();
}

}  // namespace hall
