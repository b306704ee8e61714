/*
 * Fits the shared two-hand table and trend window to dragon-tiger. The scene's component shows the
 * window by the name in the setup, and the window adds the proxy as its network side. The table
 * and the trend window both read the complete trend from that proxy, so they draw from one record.
 */
#include "games/cards/dragon_tiger/dragon_tiger_window.h"

#include "core/base/offer.h"
#include "engine/base/type.h"
#include "games/cards/common/banker/table_seat.h"
#include "games/cards/dragon_tiger/dragon_tiger_proxy.h"
#include "games/cards/dragon_tiger/dragon_tiger_setup.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

// These values also stand in kDragonTigerSetup, and the constructor passes both setups on, so a
// change to one belongs in the other too.
constexpr CardTableSetup kCardSetup{
    .mediator = "DragonTigerMediator", .music = "BJ", .helpKey = "DragonTigerDesc", .helpRow = 10007};
constexpr int kGameMode = 1029;
constexpr char kScene[] = "Game_DragonTiger";

// The pictures of the record's results: the dragon's, the tiger's, and the tie's for any other code.
std::string ResultOf(int code) {
  if (code == 1) return "ludan_dragon";
  if (code == 2) return "ludan_tiger";
  return "ludan_he";
}

}  // namespace

void DragonTigerGame::OnCreate() { UIManager::Ins().Show(kDragonTigerSetup.window); }

// A room type that matches neither name, an empty one included, gets bg3.
std::string DragonTigerBG::Ground(std::string_view roomType) {
  if (roomType == "DragonTiger_Common") return "bg1";
  if (roomType == "DragonTiger_ADV") return "bg2";
  return "bg3";
}

void DragonTigerBG::Describe(Type<DragonTigerBG>& type) {
  type.Static("Ins", &DragonTigerBG::Instance).FIELD(DragonTigerBG, bg).FIELD(DragonTigerBG, frameBg);
}

DragonTigerWindow::DragonTigerWindow() : DuelTable(kDragonTigerSetup, kCardSetup, kDragonTigerDuel) {}

void DragonTigerWindow::AddProxies() { roles().AddProxy<DragonTigerProxy>(); }

const DuelRequests& DragonTigerWindow::requests() const { return DragonTigerProxy::requests(); }

const pb::SAGetHHDZCompleteTrend& DragonTigerWindow::Record() const {
  return DragonTigerProxy::CompleteTrend();
}

std::string DragonTigerWindow::ResultPicture(int code) const { return ResultOf(code); }

void DragonTigerWindow::Describe(Type<DragonTigerWindow>& type) { type.Base<DuelTable>(); }

DragonTigerTrandWindow::DragonTigerTrandWindow() : DuelTrendWindow(kDragonTigerDuel.trend) {}

const pb::SAGetHHDZCompleteTrend& DragonTigerTrandWindow::Record() const {
  return DragonTigerProxy::CompleteTrend();
}

// Beads, strip and the table's own results share ResultOf, so a code has the same picture wherever
// it appears.
std::string DragonTigerTrandWindow::BeadPicture(int code) const { return ResultOf(code); }

std::string DragonTigerTrandWindow::StripPicture(int code) const { return ResultOf(code); }

void DragonTigerTrandWindow::Describe(Type<DragonTigerTrandWindow>& type) { type.Base<DuelTrendWindow>(); }

void RegisterDragonTiger(Types& types) {
  DragonTigerProxy::RegisterRequests();
  // This appends without looking for an earlier entry, so a second registration would list the
  // game's rooms twice.
  ChipRows::Ins().roomLists.push_back(
      {.gameMode = kGameMode, .scene = kScene, .chips = &DragonTigerBG::RoomChips});
  types.Add<DragonTigerGame, DragonTigerBG, DragonTigerWindow, DragonTigerTrandWindow, TableSeat,
            TrendRecordItem, RoadCell>();
}

}  // namespace hall
