// The main page's way into a game: its bundles, then its server, then its scene.
#include "core/base/global_variable.h"
#include "core/flow/scene_change.h"
#include "core/services/game_modes.h"
#include "lobby/mainpage/game_choice.h"
#include "lobby/mainpage/game_scenes.h"
#include "lobby/mainpage/main_page_window.h"
#include "lobby/mainpage/test_entry.h"
#include "lobby/signin/public_command.h"
#include "lobby/signin/public_proxy.h"
#include "resources/bundles/ab_download_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "ui/windows/ui_manager.h"

namespace hall {

// Queues the current game's bundles; with `iRoom` false it stops there, and the game is not
// entered by this call.
void MainPageWindow::EnterGame(bool iRoom) {
  const int game = globals().current_gamemode;
  if (ABDownLoadManager* downloads = ABDownLoadManager::instance()) {
    // Both slot games are queued under one id, so 1009 is passed on as 1003.
    downloads->PushDownLoad(IsSlotGame(game) ? kSlotsGame : game, GetCurModeRes());
  }
  if (iRoom) EnterGameMoreRoom();
}

void MainPageWindow::EnterGameMoreRoom() {
  const ABDownLoadManager* downloads = ABDownLoadManager::instance();
  // With downloads still running the call ends without entering, so entry needs another call once
  // they are done. Without a download manager there is nothing to wait for.
  if (downloads && !downloads->IsAllTaskFinish()) return;
  // One tap on a room item arrives twice: directly, and by way of the Lua side.
  if (connectedInFrame_ == Time::Frame()) return;
  // Noted only after the download check, so a call turned away there does not use up the frame for
  // a later one.
  connectedInFrame_ = Time::Frame();
  globals().loadingCheckRes = GetCurModeRes();
  GameResDownloaded();
}

void MainPageWindow::GameResDownloaded() {
  downloadPanel_->SetActive(false);
  CancelCalls();
  PublicCommand::StartListenerGameNetWork();
  // The address must be set before the next step: the scene is chosen by comparing gameIP and
  // gamePort with the addresses of the known servers.
  SetCurrentGameIP();
  // With TestCodePort set, the connection is skipped and the scene opens at once.
  globals().TestCodePort ? EnterGameByMode() : PublicProxy::Ins().ConnectGame();
}

void MainPageWindow::SetCurrentGameIP() {
  const rows::GameModeInfo* game = curGameModeInfo();
  const std::optional<GameServer> server = game ? GameServerOfMode(game->szmodeid()) : std::nullopt;
  // Without a game row, or with a mode that names no server, the address in the globals stays as
  // it was.
  if (!server) return;
  Log::Info("当前gameModel：{}地址为：{}", game->iid(), game->szmodeid());
  GlobalVariable& state = globals();
  state.gameIP = state.GameAddress(*server).ip;
  state.gamePort = state.GameAddress(*server).port;
}

void MainPageWindow::EnterGameByMode() {
  GlobalVariable& state = globals();
  Log::Error("GlobalVariable.gamePort：{}", state.gamePort);
  UIManager::Ins().HidePopUp();
  UIManager::Ins().HideWaitting();

  const rows::GameModeInfo* game = curGameModeInfo();
  // The test scene needs three things: no current game row, TestCodePort set, and a TestEntry
  // present. A chosen game takes the normal way even with TestCodePort set.
  if (const TestEntry* test = TestEntry::Instance(); !game && state.TestCodePort && test) {
    Log::Info("开始进入测试场景");
    return SceneChange::Ins().changeScene(test->GetTestScreenName(), "");
  }
  // Without a row the mode name is empty, yet a rule that goes by address alone can still find a
  // scene.
  const std::string_view scene = SceneOfCurrentGame(state, game ? game->szmodeid() : std::string());
  // An empty result means that no rule held. The player then stays on the main page, with the
  // popups and the waiting sign already hidden.
  if (scene.empty()) return Log::Error("mode error, gameIP:{}, gamePort:{}", state.gameIP, state.gamePort);
  SceneChange::Ins().changeScene(std::string(scene), "");
}

}  // namespace hall
