/*
 * Ties the skeleton game to the wheel family through one shared setup, which its proxy, window,
 * show and simulator all read. The scene's game component opens the window; the show then runs
 * from its drawing caption to the first drawn area's icon, and a delayed notification leads on to
 * the result. Registration makes the component types known by name.
 */
#include "tests/games/wheels/skeleton/src/skeleton_wheel.h"

#include "core/base/app_facade.h"
#include "core/base/register.h"
#include "engine/base/type.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kBundle[] = "skeletonwheelres";
constexpr float kDrawnSeconds = 1.5f;

}  // namespace

// Built on the first call and shared from then on, so callers may keep the reference.
const WheelSetup& SkeletonWheelSetup() {
  static const WheelSetup setup = {
      .game = "SkeletonWheel",
      .proxyName = SkeletonWheelProxy::NAME,
      .mediatorName = "SkeletonWheelMediator",
      .windowKey = "SkeletonWheelWindow",
      .bundle = kBundle,
      .roomType = 200009,
      .areaCount = 15,
      .firstChip = 100,
      .draw = WheelDraw::Areas,
      .resultClosesBetting = true,
      .clearsOnJoin = true,
      .sounds = {.betting = "SkeletonWheel_betting",
                 .normalLottery = "SkeletonWheel_drawing",
                 .specialLottery = "SkeletonWheel_drawing",
                 .resultShow = "SkeletonWheel_result",
                 .win = "SkeletonWheel_win"},
      .chipFlight = {6, 7, -17, 20, -7, 11, 0, false, false},
  };
  return setup;
}

void SkeletonWheelWindow::ShowResultPanel() {
  // The first result names the area and the specials' sum names the mark: with 4 and 9 special and
  // 13 an accepted sum, {3, 4, 9} gives area_3 and special_13. A zero sum leaves the mark's name
  // empty; an empty draw or a refused sum gives no names at all.
  ShowBoard(historyAreas, historyMarks, [](std::span<const int> results) {
    using Names = std::optional<std::pair<std::string, std::string>>;
    if (results.empty()) return Names();
    int specials = 0;
    for (int value : results) {
      if (wheel::IsSpecialArea(value) || wheel::IsWholeTable(value)) specials += value;
    }
    if (!wheel::IsSpecialSum(specials)) return Names();
    return Names(
        {fmt::format("area_{}", results.front()), specials ? fmt::format("special_{}", specials) : ""});
  });
}

void SkeletonWheelWindow::Describe(Type<SkeletonWheelWindow>& type) {
  type.Base<WheelWindow>().Field("historyAreas", &SkeletonWheelWindow::historyAreas);
  type.Field("historyMarks", &SkeletonWheelWindow::historyMarks);
}

// Hides the icon left from the round before, so that it does not show beside the caption.
void SkeletonWheelShow::PlayAnim(bool) {
  if (drawing) drawing->SetActive(true);
  if (drawn) drawn->object().SetActive(false);
}

void SkeletonWheelShow::StopAnim() {
  const WheelProxy* proxy = WheelProxy::Of(SkeletonWheelSetup());
  const std::vector<int> results = proxy && proxy->result ? proxy->result->results : std::vector<int>();
  if (drawing) drawing->SetActive(false);
  // Only ids 0 to 14 have an icon here; a whole-table id such as 100 or -100 leaves it hidden.
  if (drawn && !results.empty() && results.front() >= 0 && results.front() < SkeletonWheelSetup().areaCount) {
    drawn->SetPicture(SyncLoadManager::Ins().LoadImage(kBundle, fmt::format("area_{}", results.front())));
    drawn->object().SetActive(true);
  }
  // Sent even when no icon was shown, since the step to the result must not depend on the picture.
  CallLater("Drawn", kDrawnSeconds, [] { facade().SendNotification(SkeletonWheelSetup().names.resultShow); });
}

void SkeletonWheelShow::Describe(Type<SkeletonWheelShow>& type) {
  type.Base<WheelShow>()
      .Field("drawing", &SkeletonWheelShow::drawing)
      .Field("drawn", &SkeletonWheelShow::drawn);
}

void SkeletonWheelWaitNextPanel::Describe(Type<SkeletonWheelWaitNextPanel>& type) {
  type.Base<WheelWaitNextPanel>();
}

void SkeletonWheelGame::OnCreate() { UIManager::Ins().Show(SkeletonWheelSetup().windowKey); }

WheelRoomData SkeletonWheelTestCode::RoomData() const {
  return SimulatedAreaRoom(SkeletonWheelSetup().areaCount, PastHistory(), times().waitTime);
}

void SkeletonWheelTestCode::Describe(Type<SkeletonWheelTestCode>& type) {
  type.Base<WheelSimulator>();
  type.Static("Instance", [] { return WheelSimulator::Of("SkeletonWheel"); });
}

// The proxy is not in this list, because the window adds it itself.
void RegisterSkeletonWheel(Types& types) {
  AddWheelTableParts(types, "Game_SkeletonWheel");
  OfferOfflineSwitch(types, "SkeletonWheel");
  types.Add<SkeletonWheelWindow, SkeletonWheelShow, SkeletonWheelWaitNextPanel, SkeletonWheelGame,
            SkeletonWheelTestCode>();
}

}  // namespace hall
