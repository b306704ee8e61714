/*
 * Ties Jssk to the wheel family: its settings, the lookup of its proxy, the history board, the
 * background and the simulator's data. RegisterJssk makes the component types known; when the
 * scene's JsskGame is created, it shows the window under the key from JsskSetup. The window, the
 * proxy and the simulator all take their settings from that one function, so a change there
 * reaches all three.
 */
#include "games/wheels/jssk/jssk.h"

#include "games/wheels/jssk/jssk_board.h"
#include "games/wheels/jssk/register.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/register.h"
#include "engine/base/type.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/screen/screen_fitting.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

// Shared by the settings and JsskBG, so both name the same bundle.
constexpr char kBundle[] = "jsskgameres";

}  // namespace

const WheelSetup& JsskSetup() {
  static const WheelSetup setup = {
      .game = "Jssk",
      .proxyName = JsskProxy::NAME,
      .mediatorName = "JsskMediator",
      .windowKey = "JsskWindow",
      .bundle = kBundle,
      .roomType = 200002,
      .areaCount = 15,
      .firstChip = 1000,
      .resultClosesBetting = true,
      .clearsOnJoin = true,
      .evenTotalPulse = true,
      .sounds = {.betting = "Jssk_xiazhuzhong",
                 .normalLottery = "Jssk_normal_kaijiangzhong",
                 .specialLottery = "Jssk_special_kaijiangzhong",
                 .resultShow = "Jssk_kaijiangjieguo",
                 .win = "Jssk_youwin"},
      .chipFlight = {6, 7, -17, 20, -7, 11, 0, false, false},
  };
  return setup;
}

JsskProxy* JsskProxy::instance() { return dynamic_cast<JsskProxy*>(facade().RetrieveProxy(NAME)); }

void JsskWindow::ShowResultPanel() {
  // The callback turns one round's results into its pair of pictures. A sum that is not special
  // gives an empty optional, so the choice of rounds to show is made here and not in ShowBoard.
  ShowBoard(historyLetters, historyPictures, [](std::span<const int> results) {
    const wheel::JsskBoardEntry entry = wheel::JsskBoardOf(results);
    using Names = std::optional<std::pair<std::string, std::string>>;
    if (!wheel::IsSpecialSum(entry.letter)) return Names();
    return Names({fmt::format("images/icon_letter_{}", entry.letter), entry.picture});
  });
}

void JsskWindow::Describe(Type<JsskWindow>& type) {
  type.Base<WheelWindow>().Field("historyLetters", &JsskWindow::historyLetters);
  type.Field("historyPictures", &JsskWindow::historyPictures);
}

void JsskGame::OnCreate() {
  UIManager::Ins().Show(JsskSetup().windowKey, {}, [] { Log::Info("显示极速时刻游戏界面"); });
}

void JsskGame::Describe(Type<JsskGame>& type) {}

void JsskBG::OnCreate() {
  if (bg) bg->SetPicture(SyncLoadManager::Ins().LoadImage(kBundle, "bg_result@2x"));
}

void JsskBG::Describe(Type<JsskBG>& type) { type.Field("bg", &JsskBG::bg); }

std::vector<std::vector<int>> JsskTestCode::PastDraws() const { return SimulatedAreaDraws(); }

WheelRoomData JsskTestCode::RoomData() const {
  // The area count comes from the settings the proxy also uses, so simulated rooms and starts have
  // the table's 15 areas.
  return SimulatedAreaRoom(JsskSetup().areaCount, PastHistory(), times().waitTime);
}

WheelGameStart JsskTestCode::GameStart() const {
  return SimulatedAreaStart(JsskSetup().areaCount, times().betTime);
}

void JsskTestCode::Describe(Type<JsskTestCode>& type) {
  // NextSpecial flips tabSpe and returns the new value, so false here makes the next answer true.
  type.Base<WheelSimulator>().Field("tabSpe", &JsskTestCode::tabSpe).Field("vs", &JsskTestCode::vs);
  // The same text as the game name in JsskSetup and the switch offered in RegisterJssk; keep the
  // three alike.
  type.Static("Instance", [] { return WheelSimulator::Of("Jssk"); });
}

void JsskTurntableSet::Describe(Type<JsskTurntableSet>& type) { type.Base<WheelIconSet>(); }

void RegisterJssk(Types& types) {
  OfferOfflineSwitch(types, "Jssk");
  AddWheelTableParts(types, NotiConst::Game_Jssk);
  types.Add<JsskWindow, JsskGame, JsskBG, JsskWaitNextPanel, JsskTurntableSet, IsTheLotteryPanel,
            JsskTestCode>();
}

}  // namespace hall
