/*
 * Sets up one wheel game on top of the family's shared window, proxy and simulator. `RegisterFksg`
 * makes the types known, `FksgGame` then opens the window by the key in `FksgSetup`, and from
 * there the base classes run the rounds. The code here adds the history board, painted from the
 * proxy's history, the background, and simulated rounds sized by the same setup. Pictures loaded
 * here come from the one bundle that the setup also names.
 */
#include "games/wheels/fksg/fksg.h"

#include "core/base/app_facade.h"
#include "core/base/noti_const.h"
#include "core/base/register.h"
#include "engine/base/type.h"
#include "games/wheels/common/wheel_rules.h"
#include "games/wheels/fksg/fksg_board.h"
#include "games/wheels/fksg/register.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/screen/screen_fitting.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kBundle[] = "fksggameres";
constexpr size_t kBoardLength = 10;
constexpr char kUpGround[] = "images/Upblue";

}  // namespace

// The setup is a function-local static because `WheelWindow` keeps only a reference to it, so it
// has to outlive every window.
const WheelSetup& FksgSetup() {
  static const WheelSetup setup = {
      .game = "Fksg",
      .proxyName = FksgProxy::NAME,
      .mediatorName = "FksgMediator",
      .windowKey = "FksgWindow",
      .bundle = kBundle,
      .roomType = 200001,
      .areaCount = 15,
      .firstChip = 1000,
      .draw = WheelDraw::Lamps,
      .keepFirstLimits = true,
      .resultClosesBetting = true,
      .exitWaitsForHelp = true,
      .chatFollowsBetting = true,
      .drawClosesLobbyWindows = true,
      .sounds = {.betting = "Fksg_xiazhuzhong",
                 .normalLottery = "Fksg_normal_kaijiangzhong",
                 .specialLottery = "Fksg_special_kaijiangzhong",
                 .resultShow = "Fksg_kaijiangjieguo",
                 .win = "Fksg_youwin"},
      .chipFlight = {6, 7, -14, 20, -8, 8, 0, false, false},
  };
  return setup;
}

// The cast gives null for a proxy of another class and passes a null on, so callers check before
// use.
FksgProxy* FksgProxy::instance() { return dynamic_cast<FksgProxy*>(facade().RetrieveProxy(NAME)); }

void FksgWindow::ShowResultPanel() {
  if (!proxy()) return;
  const auto entries = wheel::NewestFirst(proxy()->historyResultList, kBoardLength);
  const auto paint = [](Sprite* sprite, const std::string& name) {
    if (sprite) sprite->SetPicture(SyncLoadManager::Ins().LoadImage(kBundle, name));
  };
  // An empty name hides the slot. The same column shows another round after each result, so it
  // must be switched on as well as off.
  const auto show = [&paint](const std::vector<Ref<Sprite>>& row, size_t i, const std::string& name) {
    if (i >= row.size() || !row[i]) return;
    row[i]->object().SetActive(!name.empty());
    if (!name.empty()) paint(row[i].get(), name);
  };
  // A missing child gives null, which `paint` skips.
  const auto spriteOf = [](Object& up, int child) {
    return child < up.ChildCount() ? up.Child(child).GetComponent<Sprite>() : nullptr;
  };
  // Entry i fills column i of all three rows. With 3 entries only columns 0 to 2 are written, and
  // later columns stay as they were.
  for (size_t i = 0; i < entries.size(); ++i) {
    const wheel::FksgBoardEntry entry = wheel::FksgBoardOf(entries[i]->results);
    // An upper slot is a parent object: child 0 takes the ground and child 1 the picture over it,
    // so hiding the parent hides both.
    if (Object* up = i < historyUp.size() ? historyUp[i].get() : nullptr) {
      up->SetActive(!entry.up.empty());
      if (!entry.up.empty()) {
        paint(spriteOf(*up, 0), kUpGround);
        paint(spriteOf(*up, 1), entry.up);
      }
    }
    show(historyDown, i, entry.down);
    show(historyIcons, i, entry.icon);
  }
}

void FksgWindow::Describe(Type<FksgWindow>& type) {
  type.Base<WheelWindow>().Field("historyUp", &FksgWindow::historyUp);
  type.Field("historyDown", &FksgWindow::historyDown).Field("historyIcons", &FksgWindow::historyIcons);
}

void FksgGame::OnCreate() {
  Log::Info("FksgGame.awake...");
  UIManager::Ins().Show(FksgSetup().windowKey, {}, [] { Log::Info("显示疯狂水果游戏界面"); });
}

void FksgBG::OnCreate() {
  if (bg) bg->SetPicture(SyncLoadManager::Ins().LoadImage(kBundle, "bg_fengkuangshuiguo@2x"));
}

void FksgBG::Describe(Type<FksgBG>& type) { type.Field("bg", &FksgBG::bg); }

void FksgWaitNextPanel::Describe(Type<FksgWaitNextPanel>& type) { type.Base<WheelWaitNextPanel>(); }

std::vector<std::vector<int>> FksgTestCode::PastDraws() const { return SimulatedAreaDraws(); }

WheelRoomData FksgTestCode::RoomData() const {
  return SimulatedAreaRoom(FksgSetup().areaCount, PastHistory(), times().waitTime);
}

WheelGameStart FksgTestCode::GameStart() const {
  return SimulatedAreaStart(FksgSetup().areaCount, times().betTime);
}

WheelResult FksgTestCode::Result() const {
  // This check also keeps the modulo below from dividing by zero.
  if (vs.empty()) return WheelSimulator::Result();
  // Cycles through `vs`: with three draws, a `draws_` of 4 picks index 1 and becomes 5. Only the
  // areas are set; the win keeps its default.
  return {.results = vs[draws_++ % vs.size()]};
}

void FksgTestCode::Describe(Type<FksgTestCode>& type) {
  type.Base<WheelSimulator>().Field("vs", &FksgTestCode::vs);
  type.Static("Instance", [] { return WheelSimulator::Of("Fksg"); });
}

void RegisterFksg(Types& types) {
  OfferOfflineSwitch(types, "Fksg");
  AddWheelTableParts(types, NotiConst::Game_Fksg);
  // Goes with `WheelDraw::Lamps` in the setup.
  AddWheelLamps(types);
  types.Add<FksgWindow, FksgGame, FksgBG, FksgWaitNextPanel, FksgIsTheLotteryPanel, FksgTestCode>();
}

}  // namespace hall
