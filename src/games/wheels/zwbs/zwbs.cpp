/*
 * Holds the game's fixed setup, its window's reactions to each stage of a round, a simulator that
 * supplies made-up rounds, and the registration of its types. The window takes the shared wheel
 * behaviour and adds to it: a round start reopens the controls, a draw shows the win, and the
 * result stage dims the table and lights the winners. Results come from the proxy, which may be
 * absent or hold none yet, so they are tested before each use.
 */
#include "games/wheels/zwbs/zwbs.h"

#include <algorithm>

#include "core/base/app_facade.h"
#include "core/base/noti_const.h"
#include "core/base/register.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/scene/parts.h"
#include "games/wheels/common/wheel_rules.h"
#include "games/wheels/zwbs/register.h"
#include "games/wheels/zwbs/zwbs_board.h"
#include "lobby/signin/public_proxy.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kBundle[] = "zwbsgameres";
constexpr size_t kBoardLength = 10;
constexpr float kSlideSeconds = 0.45f, kSlideFrom = -650;
constexpr Color kDimmed = Color::Bytes(92, 92, 92);
constexpr int kSimulatedLimit = 3000;

}  // namespace

// Built on the first call and kept for the whole run, so the reference stays valid and callers do
// not depend on the start-up order of globals.
const WheelSetup& ZwbsSetup() {
  static const WheelSetup setup = {
      .game = "Zwbs",
      .proxyName = ZwbsProxy::NAME,
      .mediatorName = "ZwbsMediator",
      .windowKey = "ZwbsWindow",
      .bundle = kBundle,
      .roomType = 200004,
      .areaCount = 15,
      .firstChip = 1,
      .draw = WheelDraw::Lamps,
      .exitWaitsForHelp = true,
      .chipFlight = {6, 7, -14, 20, -8, 8, 0, false, false},
  };
  return setup;
}

ZwbsProxy* ZwbsProxy::instance() { return dynamic_cast<ZwbsProxy*>(facade().RetrieveProxy(NAME)); }

// The window

void ZwbsWindow::OnRoundStart() {
  controls().ShowWin("0");
  ShowPart(autoBetBtn, true);
  ShowPart(btnSetting, true);
}

void ZwbsWindow::OwnBetHandler(const WheelOwnBetReply& reply) {
  WheelWindow::OwnBetHandler(reply);
  // One accepted bet a round: its reply is the player's stake, and the areas close until the next round.
  areas().ShowTable(false);
  // The reply does not tell the balance; the fresh record does.
  PublicProxy::Ins().sendShortDataReq();
}

void ZwbsWindow::AllBetHandler(const AreaAmounts& totals) {
  for (const AreaAmount& total : totals) areas().ShowTotal(total.area, total.amount);
}

void ZwbsWindow::LotteryResultHandler() {
  Log::Error("收到开奖结果");
  WheelWindow::LotteryResultHandler();
  // The stored result may be missing, and then the old number stays.
  if (proxy() && proxy()->result) controls().ShowWin(wheel::Shown(proxy()->result->userWin));
  Log::Info("更新路单展示");
}

void ZwbsWindow::ResultPanelOnShow() {
  if (show()) show()->HideMidIconAnim();
  areas().ShowBets(true);
  ShowBottom(true);
  ShowPart(btnSetting, false);
  ShowPart(autoBetBtn, false);
  // Dimming comes before lighting; the other way round the winners would be dimmed too.
  areas().Colour(kDimmed);
  if (proxy() && proxy()->result) areas().Light(wheel::LitAreas(proxy()->result->results, areaCount()));
  if (Object* bets = areas().myBetPanel.get()) {
    // The resting height is read before the panel is moved down, because the slide has to end
    // there.
    const float y = bets->localPosition().y;
    bets->SetLocalY(kSlideFrom);
    Tween::LocalMoveY(*this, *bets, y, kSlideSeconds);
  }
  // The round may have paid: the fresh record shows the chips.
  PublicProxy::Ins().sendShortDataReq();
}

void ZwbsWindow::ShowStakeResult() {
  // The ring stays in view between draws: its light runs to what the stake under way drew, as after a draw
  // seen from its start, and the result screen follows.
  if (!show()) return WheelWindow::ShowStakeResult();
  show()->object().SetActive(true);
  show()->StopAnim();
}

// Fills the history strip from the newest round on, at most ten. An empty name hides its slot, so
// a round that cannot be shown leaves a gap in both rows; slots beyond the stored rounds are not
// touched.
void ZwbsWindow::ShowResultPanel() {
  if (!proxy()) return;
  const auto entries = wheel::NewestFirst(proxy()->historyResultList, kBoardLength);
  for (size_t i = 0; i < entries.size(); ++i) {
    const wheel::ZwbsBoardEntry entry = wheel::ZwbsBoardOf(entries[i]->results, entries[i]->type);
    for (const auto& [row, name] : {std::pair{&historyUp, entry.up}, std::pair{&historyDown, entry.down}}) {
      // The template may supply shorter rows or unset slots, and the two rows are checked
      // separately.
      if (i >= row->size() || !(*row)[i]) continue;
      (*row)[i]->object().SetActive(!name.empty());
      if (!name.empty()) (*row)[i]->SetPicture(SyncLoadManager::Ins().LoadImage(kBundle, name));
    }
  }
}

void ZwbsWindow::Describe(Type<ZwbsWindow>& type) {
  using Self = ZwbsWindow;
  type.Base<WheelWindow>().Field("historyUp", &Self::historyUp).Field("historyDown", &Self::historyDown);
  type.Field("autoBetBtn", &Self::autoBetBtn).Field("btnSetting", &Self::btnSetting);
}

void ZwbsGame::OnCreate() {
  Log::Info("ZwbsGame.awake...");
  UIManager::Ins().Show(ZwbsSetup().windowKey, {}, [] { Log::Info("显示战无不胜游戏界面"); });
}

void ZwbsGame::OnStart() { Log::Error("ZwbsGame.Start..."); }

void ZwbsWaitNextPanel::Describe(Type<ZwbsWaitNextPanel>& type) { type.Base<WheelWaitNextPanel>(); }

// The simulator

std::vector<std::vector<int>> ZwbsTestCode::PastDraws() const {
  return {{0, 1, 2, 3, 9}, {0, 9},  {0, 5, 10, 14},  {10, 11, 12, 13, 14}, {2, 7, 12, 9},
          {0, 1, 2, 3, 4}, {0, 14}, {0, 1, 2, 3, 9}, {0, 1, 2, 3, 4},      {3, 8, 13, 14}};
}

WheelRoomData ZwbsTestCode::RoomData() const {
  // The simulated player arrives between rounds, with betting closed and the waiting time on the
  // clock.
  WheelRoomData data{
      .chipTypes = {1, 10, 100, 1000}, .canBet = false, .lastTime = static_cast<int>(times().waitTime)};
  for (int area = 0; area < ZwbsSetup().areaCount; ++area) {
    data.limits.push_back({area, kSimulatedLimit});
    // Gives every area a multiple that is easy to recognise: area 3 gets 30 and area 14 gets 140.
    data.multiples.push_back({area, 10 * area});
  }
  for (size_t k = 0; k < vs.size(); ++k)
    data.history.push_back({static_cast<int>(k), vs[k], static_cast<int>(k)});
  return data;
}

WheelGameStart ZwbsTestCode::GameStart() const {
  return {.time = static_cast<int>(times().betTime), .hasMultiples = false};
}

// Keeps the shared simulator's draw and replaces only its prize type, so a pattern can be tried by
// setting SpecialLottery.
WheelResult ZwbsTestCode::Result() const {
  WheelResult result = WheelSimulator::Result();
  result.type = SpecialLottery;
  return result;
}

void ZwbsTestCode::Describe(Type<ZwbsTestCode>& type) {
  type.Base<WheelSimulator>().Field("vs", &ZwbsTestCode::vs);
  type.Field("SpecialLottery", &ZwbsTestCode::SpecialLottery);
  // Looks the simulator up by the same game name that the setup and the offline switch use, so the
  // three must change together.
  type.Static("Instance", [] { return WheelSimulator::Of("Zwbs"); });
}

void RegisterZwbs(Types& types) {
  OfferOfflineSwitch(types, "Zwbs");
  AddWheelTableParts(types, NotiConst::Game_Zwbs);
  AddWheelLamps(types);
  types.Add<ZwbsWindow, ZwbsGame, ZwbsBG, ZwbsWaitNextPanel, ZwbsIsTheLotteryPanel, ZwbsTestCode>();
}

}  // namespace hall
