/*
 * Ties the window's life to its proxy, its mediator and the repeated join. Creation registers the
 * proxy first, then the mediator that listens to it, either at once or on each enable as the setup
 * says; `CleanUp` undoes this. The mediator's notifications come back as calls to `JoinAgain` and
 * `RefreshLanguage`.
 */
#include "games/arcade/common/arcade_window.h"

#include "core/base/app_facade.h"
#include "core/base/noti_const.h"
#include "core/flow/scene_change.h"
#include "core/services/audio_manager.h"
#include "core/services/chip_format.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "games/arcade/common/arcade_game.h"
#include "ui/language/lan_util.h"
#include "ui/language/localised.h"
#include "ui/windows/prompts.h"

namespace hall {

void ArcadeWindow::OnCreate() {
  // Taken before the game's own hooks run, so that `AddProxy` and `OnMade` can already use
  // `controller()`.
  controller_ = ArcadeGame::Running();
  AddProxy();
  if (!setup_.mediatorOnEnable) AddMediator();
  OnMade();
}

void ArcadeWindow::OnEnable() {
  if (setup_.mediatorOnEnable) AddMediator();
}

void ArcadeWindow::OnDisable() {
  if (setup_.mediatorOnEnable) CleanUp();
}

void ArcadeWindow::OnDestroy() { CleanUp(); }

void ArcadeWindow::AddMediator() { ListenTo(roles().AddMediator<ArcadeMediator>(setup_.mediator, *this)); }

// May run twice, on disable and again on destruction, so each step has to bear repeating.
void ArcadeWindow::CleanUp() {
  StopJoining();
  roles().Clear();
  EndShows();
}

void ArcadeWindow::EndShows() {
  Tween::KillAll();
  CancelCalls();
  StopAllRoutines();
}

void ArcadeWindow::SendJoinRequest() {
  if (ArcadeGame* game = controller_.get() ? controller_.get() : ArcadeGame::Running()) {
    game->JoinRoomRequest();
  } else {
    Log::Error("no arcade game to join");
  }
}

void ArcadeWindow::JoinAgain() {
  // Forgotten before the request goes out, so that whatever is named from here on belongs to the
  // new join.
  named_.clear();
  OnJoinAgain();
  RequestJoinGame();
}

void ArcadeWindow::RefreshLanguage() {
  // Qualified, because the method's own name hides the free function.
  hall::RefreshLanguage(object());
  OnLanguage();
}

void ArcadeWindow::LeaveArcade(std::optional<RoundInPlay> round) {
  if (round) {
    // No round gives no message, and a round without a `win` gives the unanswered text. A `win` of
    // 500 is told as a win with its exact amount, and 0 as a loss.
    const int64_t win = round->win.value_or(0);
    ToastInLobby(!round->win ? LanUtil::getValue(kLeftUnansweredText)
                 : win > 0   ? LanUtil::getValue(kLeftWinText, ChipFormat::Exact(win))
                             : LanUtil::getValue(kLeftLossText));
  }
  AudioManager::Ins().stopAll();
  StopAllRoutines();
  // The repeated join ends before the connection does, or it could go out again while the scene
  // changes.
  StopJoining();
  facade().SendNotification(NotiConst::fightendEvent);
  SceneChange::Ins().GameToLobbyScene();
}

void ArcadeWindow::Describe(Type<ArcadeWindow>& type) {
  type.Base<GameTable>();
  type.Method("JoinRoomRequest", &ArcadeWindow::SendJoinRequest);
  type.Method("RefreshLanguage", &ArcadeWindow::RefreshLanguage);
}

ArcadeMediator::ArcadeMediator(std::string_view name, ArcadeWindow& window) : Mediator(name) {
  ArcadeWindow* view = &window;
  // A connection that comes back finds a room that must be joined again.
  Listen(NotiConst::game_connect_success, window, [view] { view->JoinAgain(); });
  if (window.windowSetup().joinsAfterPause) {
    Listen(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_END_EVENT, window, [view] { view->JoinAgain(); });
  }
  Listen("TAB_LANGUAGE", window, [view] { view->RefreshLanguage(); });
}

}  // namespace hall
