/*
 * Builds the red-black table on the shared duel core, to which its two windows add just their
 * setups, picture names and record. Both windows read the record from the proxy's static
 * CompleteTrend, so they show the same data and hand nothing to each other. RegisterRedBlack ties
 * in the requests, the room's chips and the types.
 */
#include "games/cards/red_black/red_black_window.h"

#include <fmt/format.h>

#include "core/base/offer.h"
#include "engine/base/type.h"
#include "games/cards/common/banker/table_seat.h"
#include "games/cards/red_black/red_black_proxy.h"
#include "games/cards/red_black/red_black_setup.h"
#include "games/cards/red_black/rules/lucky.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr CardTableSetup kCardSetup{
    .mediator = "HHDZMediator", .music = "hhdzbg", .helpKey = "HHDZDesc", .helpRow = 10006};
constexpr int kGameMode = 1007;
constexpr char kScene[] = "Game_HHDZ";

}  // namespace

void HHDZGame::OnCreate() { UIManager::Ins().Show(kRedBlackSetup.window); }

// Returns the whole path, and a room type not listed gets the third picture.
std::string HHDZBG::Ground(std::string_view roomType) {
  if (roomType == "HHDZ_COMMON") return "image/hhdz/bg1.jpg";
  if (roomType == "HHDZ_ADV") return "image/hhdz/bg2.jpg";
  return "image/hhdz/bg3.jpg";
}

void HHDZBG::Describe(Type<HHDZBG>& type) {
  type.Static("Ins", &HHDZBG::Instance).FIELD(HHDZBG, bg).FIELD(HHDZBG, frameBg);
}

HHDZWindow::HHDZWindow() : DuelTable(kRedBlackSetup, kCardSetup, kRedBlackDuel) {}

void HHDZWindow::AddProxies() { roles().AddProxy<HHDZProxy>(); }

const DuelRequests& HHDZWindow::requests() const { return HHDZProxy::requests(); }

const pb::SAGetHHDZCompleteTrend& HHDZWindow::Record() const { return HHDZProxy::CompleteTrend(); }

// Uses the same pictures as StripPicture in the trend window: code 1 gives hjk_bar_1.png in both.
std::string HHDZWindow::ResultPicture(int code) const {
  return fmt::format("image/hhdz/hjk_bar_{}.png", code);
}

// The lucky lamp reads the two hands' types and cards.
bool HHDZWindow::AreaZeroLit(const banker::RoundResult& result) const {
  std::vector<red_black::ShownHand> hands;
  // The two hands stand at entries 1 and 2, not 0. A hand missing from the result is left out, so
  // LuckyLit may get fewer than two.
  for (const int entry : {1, 2}) {
    if (const banker::Hand* hand = EntryOf(result.hands, entry)) hands.push_back({hand->type, hand->cards});
  }
  return red_black::LuckyLit(hands);
}

void HHDZWindow::Describe(Type<HHDZWindow>& type) { type.Base<DuelTable>(); }

HHDZTrandWindow::HHDZTrandWindow() : DuelTrendWindow(kRedBlackDuel.trend) {}

const pb::SAGetHHDZCompleteTrend& HHDZTrandWindow::Record() const { return HHDZProxy::CompleteTrend(); }

std::string HHDZTrandWindow::BeadPicture(int code) const {
  return fmt::format("image/hhdz/hjk_bar_quan{}.png", code);
}

std::string HHDZTrandWindow::StripPicture(int code) const {
  return fmt::format("image/hhdz/hjk_bar_{}.png", code);
}

void HHDZTrandWindow::Describe(Type<HHDZTrandWindow>& type) { type.Base<DuelTrendWindow>(); }

void RegisterRedBlack(Types& types) {
  HHDZProxy::RegisterRequests();
  // Appends to a list shared by the games, so a second call would enter this table's chips twice.
  ChipRows::Ins().roomLists.push_back({.gameMode = kGameMode, .scene = kScene, .chips = &HHDZBG::RoomChips});
  types.Add<HHDZGame, HHDZBG, HHDZWindow, HHDZTrandWindow, TableSeat, TrendRecordItem, RoadCell>();
}

}  // namespace hall
