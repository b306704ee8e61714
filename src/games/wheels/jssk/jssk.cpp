#include "games/wheels/jssk/jssk.h"

#include "games/wheels/jssk/jssk_board.h"
#include "games/wheels/jssk/register.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/register.h"
#include "engine/base/type.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/screen/screen_fitting.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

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
      .names = kAreaWheelNames,
      .texts = kWheelTexts,
      .sounds = {.betting = "Jssk_xiazhuzhong",
                 .normalLottery = "Jssk_normal_kaijiangzhong",
                 .specialLottery = "Jssk_special_kaijiangzhong",
                 .resultShow = "Jssk_kaijiangjieguo",
                 .win = "Jssk_youwin",
                 .stopBet = ""},
      .chipFlight = {6, 7, -17, 20, -7, 11, 0, false, false},
  };
  return setup;
}

JsskProxy* JsskProxy::instance() { return dynamic_cast<JsskProxy*>(facade().RetrieveProxy(NAME)); }

void JsskWindow::ShowResultPanel() {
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

std::vector<std::vector<int>> JsskTestCode::PastDraws() const {
  return {{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}, {0, 5, 10, 14}, {1, 6, 11, 9},
          {2, 7, 12, 4},   {3, 8, 13, 9},   {0, 4, 9, 14},        {2, 4},         {1, 14}};
}

WheelRoomData JsskTestCode::RoomData() const {
  return SimulatedAreaRoom(JsskSetup().areaCount, PastHistory(), times().waitTime);
}

WheelGameStart JsskTestCode::GameStart() const {
  WheelGameStart start{.time = static_cast<int>(times().betTime)};
  for (int area = 0; area < JsskSetup().areaCount; ++area) start.multiples.push_back({area, 10 * area});
  return start;
}

void JsskTestCode::Describe(Type<JsskTestCode>& type) {
  type.Base<WheelSimulator>().Field("tabSpe", &JsskTestCode::tabSpe).Field("vs", &JsskTestCode::vs);
  type.Static("Instance", [] { return WheelSimulator::Of("Jssk"); });
}

void JsskTurntableSet::Describe(Type<JsskTurntableSet>& type) { type.Base<WheelIconSet>(); }

void RegisterJssk(Types& types) {
  OfferOfflineSwitch(types, "Jssk");
  AddWheelTableParts(types);
  types.Add<JsskWindow, JsskGame, JsskBG, JsskWaitNextPanel, JsskTurntableSet, IsTheLotteryPanel,
            JsskTestCode>();
}

}  // namespace hall
