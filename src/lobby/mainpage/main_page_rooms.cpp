// The main page's three views: the grid of games, the rooms of one game, and the slot machines.
#include <algorithm>

#include "core/base/global_variable.h"
#include "engine/widgets/label.h"
#include "lobby/data/hall_data.h"
#include "lobby/mainpage/game_choice.h"
#include "lobby/mainpage/game_grid.h"
#include "lobby/mainpage/main_page_window.h"
#include "lobby/mainpage/select_room_item.h"
#include "protocol/lobby/player.pb.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

// Room ids in the order of their tiles: slotsRooms_[i] shows SlotsSort[i]. The page therefore
// needs at least ten slot tiles, or at() in JoinSlotsPanel throws.
constexpr int SlotsSort[] = {32006, 32004, 32005, 32002, 30004, 30007, 30008, 30005, 30006, 32001};

// From the first room's middle to the last one's; a longer row shrinks to this.
constexpr float kWidestRow = 940;

constexpr int kFishingCaption = 903005;
constexpr int kBirdsCaption = 903006;

// Other games get an empty caption, which also clears the one left by the game shown before.
std::string CaptionOf(int gameId) {
  switch (gameId) {
    case 1005:
    case 1015:
    case 1030: return LanUtil::getValue(kFishingCaption);
    case 1025:
    case 1028: return LanUtil::getValue(kBirdsCaption);
    default: return "";
  }
}

// A room counts only when the game that lists it is a slot game. The result points into the
// player's data in HallData, so use it at once and do not keep it; null means that the room is not
// listed.
const pb::GameSubItem* FindSlotRoom(int roomId) {
  for (const pb::GameItem& game : HallData::Player().astgames()) {
    const auto room = std::ranges::find(game.astgameitems(), roomId, &pb::GameSubItem::igamesubid);
    if (IsSlotGame(game.igameid()) && room != game.astgameitems().end()) return &*room;
  }
  return nullptr;
}

}  // namespace

void MainPageWindow::SetMainMenu() { grid_->SetMainMenu(); }

void MainPageWindow::UpdateMainMenuServer() { grid_->UpdateMainMenuServer(); }

void MainPageWindow::NoticeModeItemProgress(int iRoomId) { grid_->NoticeModeItemProgress(iRoomId); }

void MainPageWindow::ShowView(View view) {
  // Each view is switched on or off on every call, so none stays visible from before.
  for (const Ref<Object>& part : gridView_) part->SetActive(view == View::Grid);
  secondPanel_->SetActive(view == View::Rooms);
  slotsPanel_->SetActive(view == View::Slots);
}

void MainPageWindow::SetRoomItemInfo(const pb::GameItem& itemdata) {
  roomsCaption_->SetText(CaptionOf(itemdata.igameid()));
  ShowView(View::Rooms);
  // The page has a fixed set of room tiles: with more rooms than tiles, the surplus is logged and
  // left out.
  const int count = std::min(itemdata.astgameitems_size(), static_cast<int>(selectRooms_.size()));
  if (count < itemdata.astgameitems_size())
    Log::Error("Only {} rooms of game {} fit", count, itemdata.igameid());
  for (int i = 0; i < std::ssize(selectRooms_); ++i) {
    SelectRoomItem& item = *selectRooms_[i];
    // Hidden tiles are cleared as well, so none keeps a room of the game shown before.
    item.ClearRoomData();
    item.object().SetActive(i < count);
    if (i < count) item.SetRoomData(itemdata.astgameitems(i), itemdata.igameid());
  }
  // PlaceRooms reads the first and the last tile in use, so it needs at least one.
  if (count > 0) PlaceRooms(count);
}

void MainPageWindow::PlaceRooms(int count) {
  for (int i = 0; i < count; ++i) {
    // Four rooms stand at x 0, 300, 600 and 900, three at 50, 435 and 820. Any other number uses
    // the places that OnCreate saved, which undoes an earlier move.
    const Vec3 place = count == 4   ? Vec3(i * 300, 0, 0)
                       : count == 3 ? Vec3(i * 385 + 50, 0, 0)
                                    : roomHomes_[i];
    selectRooms_[i]->object().SetLocalPosition(place);
  }
  // The row as a whole is centred.
  const float first = selectRooms_[0]->object().localPosition().x;
  const float last = selectRooms_[count - 1]->object().localPosition().x;
  // The scale never exceeds 1, and a single room, with a width of 0, causes no division by zero. A
  // row 1175 wide gets 940 / 1175 = 0.8.
  const float scale = kWidestRow / std::max(kWidestRow, last - first);
  // Scale and shift apply to the parent, so all room tiles must share it.
  Object& row = *selectRooms_[0]->object().parent();
  row.SetUniformScale(scale);
  // The middle moves with the scale, so it is scaled too: four rooms give -(0 + 900) / 2 = -450.
  row.SetLocalX(-scale * (first + last) / 2);
}

void MainPageWindow::JoinSlotsPanel() {
  ShowView(View::Slots);
  for (size_t i = 0; i < std::size(SlotsSort); ++i) {
    SelectRoomItem& item = *slotsRooms_.at(i);
    const pb::GameSubItem* room = FindSlotRoom(SlotsSort[i]);
    // A machine that the player's game list lacks is hidden, and the others keep their places.
    item.object().SetActive(room != nullptr);
    if (room) item.SetRoomData(*room, kSlotsGame);
  }
}

void MainPageWindow::SetReturnBtn(bool ishow) {
  ButtonNamed("Return").SetActive(ishow);
  // The mode panel and the player's button give way to the return button, and come back when it
  // goes.
  modePanel_->SetActive(!ishow);
  ButtonNamed("PlayerInfo").SetActive(!ishow);
}

void MainPageWindow::ShowMainMenu() {
  // The chosen modes are forgotten along with the switch back to the main menu.
  globals().curModes.clear();
  SetReturnBtn(false);
}

}  // namespace hall
