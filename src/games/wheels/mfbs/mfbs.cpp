/*
 * Sets up the Mfbs game around the settings in MfbsSetup, which its proxy, window, simulator and
 * wheel all read. MfbsGame, once created, asks the UI manager to show the window by the key from
 * those settings. At each round start the window removes the background's cover and takes the grey
 * off the gems, and it fills the history board through the rules in mfbs_board. RegisterMfbs makes
 * all these types known to the engine, along with the shared table parts.
 */
#include "games/wheels/mfbs/mfbs.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/register.h"
#include "engine/base/type.h"
#include "games/wheels/mfbs/mfbs_board.h"
#include "games/wheels/mfbs/register.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kBundle[] = "mfbsgameres";

}  // namespace

const WheelSetup& MfbsSetup() {
  // Built on the first call and shared by all callers afterwards, so the returned reference stays
  // valid. The designated initialisers must keep the order in which WheelSetup declares its
  // members.
  static const WheelSetup setup = {
      .game = "Mfbs",
      .proxyName = MfbsProxy::NAME,
      .mediatorName = "MfbsMediator",
      .windowKey = "MfbsWindow",
      .bundle = kBundle,
      .roomType = 200003,
      .areaCount = 15,
      .firstChip = 1000,
      .keepFirstLimits = true,
      .exitWaitsForHelp = true,
      .chatFollowsBetting = true,
      .drawClosesLobbyWindows = true,
      .resultHidesBetting = true,
      .sounds = {.betting = "mfbs_xiazhujieduan",
                 .normalLottery = "mfbs_normal_kaijiang",
                 .specialLottery = "mfbs_special_kaijiang",
                 .resultShow = "mfbs_kaijiangjieguo",
                 .win = "mfbs_youwin"},
      .chipFlight = {6, 7, -23, 24, -8, 8, 0, false, false},
  };
  return setup;
}

// Gives null when no proxy of this type is found, so callers test the pointer before using it.
MfbsProxy* MfbsProxy::instance() { return dynamic_cast<MfbsProxy*>(facade().RetrieveProxy(NAME)); }

void MfbsWindow::ShowResultPanel() {
  ShowBoard(historyMarks, historyPictures, [](std::span<const int> results) {
    const wheel::MfbsBoardEntry entry = wheel::MfbsBoardOf(results);
    using Names = std::optional<std::pair<std::string, std::string>>;
    // A round needs both pictures: if either number has none, the entry is empty and neither is
    // shown.
    if (!wheel::IsSpecialSum(entry.mark) || !wheel::IsMfbsPictureSum(entry.picture)) return Names();
    return Names(
        {fmt::format("images/icon_shoushi_{}", entry.mark), fmt::format("images/lottery{}", entry.picture)});
  });
}

void MfbsWindow::OnRoundStart() {
  Log::Info("开始新的游戏.....");
  // The background is a separate component and may not exist yet, hence the test.
  if (MfbsBG* background = MfbsBG::instance()) background->HideFG();
  // Undoes the grey that a house-takes-all result leaves on the gems.
  for (const Ref<Sprite>& icon : iconList) icon->SetColor(Color::White());
}

void MfbsWindow::Describe(Type<MfbsWindow>& type) {
  using Self = MfbsWindow;
  type.Base<WheelWindow>()
      .Field("historyMarks", &Self::historyMarks)
      .Field("historyPictures", &Self::historyPictures);
  type.Field("iconList", &Self::iconList).Method("ResetDesk", &Self::ResetDesk);
}

void MfbsGame::OnCreate() {
  Log::Info("MfbsGame.awake...");
  UIManager::Ins().Show(MfbsSetup().windowKey, {}, [] { Log::Info("显示魔法宝石游戏界面"); });
}

void MfbsGame::Describe(Type<MfbsGame>& type) {}

void MfbsBG::OnCreate() {
  // Publishes this component for instance(), through which the window reaches it.
  The<Ref<MfbsBG>>() = this;
  if (bg) bg->SetPicture(SyncLoadManager::Ins().LoadImage(kBundle, "turntable@2x"));
  if (fg) fg->SetPicture(SyncLoadManager::Ins().LoadImage(kBundle, "bg_mofabaoshi@2x_1@2x"));
}

void MfbsBG::HideFG() {
  // After the first round start the cover is already inactive, so later calls end here.
  if (!fg || !fg->object().activeSelf()) return;
  Log::Info("前景被隐藏");
  fg->object().SetActive(false);
}

void MfbsBG::Describe(Type<MfbsBG>& type) {
  type.Field("bg", &MfbsBG::bg).Field("fg", &MfbsBG::fg).Method("HideFG", &MfbsBG::HideFG);
  type.Static("instance", &MfbsBG::instance);
}

std::vector<std::vector<int>> MfbsTestCode::PastDraws() const {
  // Ten draws of three kinds: whole rows, columns with a special added, and single areas with
  // specials. {0, 4, 9, 14}, for example, has a picture sum of 0 and a mark sum of 27.
  return {{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}, {0, 5, 10, 14},  {1, 6, 11, 9},
          {2, 7, 12, 4},   {3, 8, 13, 9},   {0, 4, 9, 14},        {0, 1, 2, 3, 4}, {3, 8, 13, 14}};
}

WheelRoomData MfbsTestCode::RoomData() const {
  return SimulatedAreaRoom(MfbsSetup().areaCount, PastHistory(), times().waitTime);
}

void MfbsTestCode::Describe(Type<MfbsTestCode>& type) {
  type.Base<WheelSimulator>();
  // Looked up by the same name that RegisterMfbs gives to the offline switch.
  type.Static("Instance", [] { return WheelSimulator::Of("Mfbs"); });
}

void MfbsTurntableSet::Describe(Type<MfbsTurntableSet>& type) { type.Base<WheelIconSet>(); }

void RegisterMfbs(Types& types) {
  OfferOfflineSwitch(types, "Mfbs");
  AddWheelTableParts(types, NotiConst::Game_MFBS);
  types.Add<MfbsWindow, MfbsGame, MfbsBG, MfbsWaitNextPanel, MfbsTurntableSet, MfbsResultEffect,
            MfbsIsTheLotteryPanel, MfbsTestCode>();
}

}  // namespace hall
