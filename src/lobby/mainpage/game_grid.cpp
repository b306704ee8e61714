#include "lobby/mainpage/game_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "lobby/mainpage/game_choice.h"
#include "lobby/mainpage/mode_item_cell.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

// Games, and rooms with tiles of their own, in screen order.
constexpr int MainMenuSort[] = {32006, 1015, 1025,  1028,  1005,  32005, 32004, 1011, 1020, 30008,
                                1029,  1004, 1006,  1014,  1007,  32002, 30006, 1001, 1008, 1012,
                                1013,  1002, 30007, 30004, 30005, 32001, 1021,  1022};
constexpr int kLastGameId = 9999;

constexpr int kRows = 2;
constexpr float kGap = 14;
constexpr float kNarrowestStep = 250;
constexpr float kWidestStep = 420;

// From the top of a tile's card to the middle of a toast that covers its picture alone.
constexpr float kToastBelowTop = 36;

// An arrow goes when less than this share of the way is left on its side.
constexpr float kArrowMargin = 0.1f;

Vec2 StepFor(Vec2 area, int rows, int count) {
  const int columns = std::max(1, (count + rows - 1) / rows);
  return {std::clamp(area.x / static_cast<float>(columns), kNarrowestStep, kWidestStep),
          area.y / static_cast<float>(rows)};
}

// Two rows, or more where the height allows tiles no lower than the narrowest and nearer to square.
int RowsFor(Vec2 area, int count) {
  const auto squareness = [&](int rows) {
    const Vec2 step = StepFor(area, rows, count);
    return std::abs(std::log(step.x / step.y));
  };
  int rows = kRows;
  while (rows < count && area.y / static_cast<float>(rows + 1) >= kNarrowestStep &&
         squareness(rows + 1) < squareness(rows)) {
    ++rows;
  }
  return rows;
}

template <class Row>
std::shared_ptr<const Row> RowOf(const AGame_RecordTable<Row>& table, int key) {
  return std::static_pointer_cast<Row>(table.FindRow(key));
}

}  // namespace

void GameGrid::OnCreate() {
  scrollView_->onScroll.Add(*this, &GameGrid::ShowArrows);
  // The left arrow takes the grid to its start, the right to its end, at once; the end is the last column's,
  // not the content's bounds, which the tiles' rays and sparkles move.
  OnTap(*this, leftArrow_, [this] { scrollView_->SetOffset({0, scrollView_->offset().y}), ShowArrows(); });
  OnTap(*this, rightArrow_,
        [this] { scrollView_->SetOffset({-reach_, scrollView_->offset().y}), ShowArrows(); });
}

// How far the content has moved from its start, by the columns' places.
float GameGrid::Done() const { return -scrollView_->offset().x; }

void GameGrid::SetMainMenu() {
  for (const Ref<ModeItemCell>& cell : std::exchange(hallGameModels_, {})) cell->object().Discard();
  const auto& games = tables().p_gameModeInfo;
  for (const int id : MainMenuSort) {
    if (id <= kLastGameId && games.ContainsKey(id)) AddCell().SetModeData(RowOf(games, id));
    if (id > kLastGameId && tables().p_gameRoomInfo.ContainsKey(id)) {
      AddCell().SetRoomData(RowOf(tables().p_gameRoomInfo, id));
    }
  }
  // A game with a picture but no fixed place could not be reached otherwise.
  for (const rows::GameModeInfo& game : games.getLstItems()) {
    const bool placed = std::ranges::count(MainMenuSort, game.keyid()) > 0;
    if (!placed && game.imodeshow() > 0 && !game.szmodebg().empty()) {
      AddCell().SetModeData(RowOf(games, game.keyid()));
    }
  }
  // Nor could a room with a tile of its own (its face in the lobby's art).
  for (const rows::RoomModeInfo& room : tables().p_gameRoomInfo.getLstItems()) {
    const bool placed = std::ranges::count(MainMenuSort, room.keyid()) > 0;
    const std::string face =
        std::string(kLobbyArtFolder) + room.szroombg() + "_" + std::to_string(LanUtil::CurrentLanguage());
    if (!placed && room.iroomshow() > 0 && SyncLoadManager::Ins().FindImage(kLobbyArtBundle, face))
      AddCell().SetRoomData(RowOf(tables().p_gameRoomInfo, room.keyid()));
  }
  LayOut();
}

ModeItemCell& GameGrid::AddCell() {
  Object& tile = cellTemplate_->Clone(&scrollView_->object());
  tile.SetActive(true);
  return *hallGameModels_.emplace_back(tile.Get<ModeItemCell>());
}

void GameGrid::UpdateMainMenuServer() {
  for (const Ref<ModeItemCell>& cell : hallGameModels_) cell->SetModeOrRoomName();
}

void GameGrid::NoticeModeItemProgress(int iRoomId) {
  for (const Ref<ModeItemCell>& cell : hallGameModels_) cell->CheckModeItemDownloadProgress(iRoomId);
}

void GameGrid::RefreshLanguage() {
  for (const Ref<ModeItemCell>& cell : hallGameModels_) cell->RefreshLanguage();
}

void GameGrid::OnLateUpdate() {
  if (laidOutFor_ != area_->size()) LayOut();
}

void GameGrid::LayOut() {
  const Vec2 area = laidOutFor_ = area_->size();
  scrollView_->panel().clipSize = area;
  scrollView_->SetOffset(Vec2(0));

  const int count = static_cast<int>(hallGameModels_.size());
  const int rows = RowsFor(area, count);
  const int columns = std::max(1, (count + rows - 1) / rows);
  const Vec2 step = StepFor(area, rows, count);
  const float width = step.x * static_cast<float>(columns);
  const Vec2 first{(step.x - std::min(width, area.x)) / 2, (area.y - step.y) / 2};
  for (int i = 0; i < count; ++i) {
    hallGameModels_[i]->object().SetLocalXY(first + step * Vec2(i / rows, -(i % rows)));
    hallGameModels_[i]->SetCardSize(step - kGap);
  }
  scrolls_ = width > area.x + 1;
  reach_ = scrolls_ ? width - area.x : 0;
  scrollView_->padding = {scrolls_ ? kGap / 2 : (area.x - width + kGap) / 2, 0};
  // Between two rows, so that an arrow never lies on a tile's middle, where its download and its call to
  // play show.
  const float arrowY = rows % 2 == 1 ? step.y / 2 : 0;
  for (Object* arrow : {leftArrow_.get(), rightArrow_.get()}) {
    if (auto* anchor = arrow->GetComponent<Anchor>()) anchor->offset.y = arrowY, anchor->Apply();
  }
  // Toasts stand over the top of the second row's pictures, under the first row's names.
  if (toastPlace_) toastPlace_->SetLocalXY({0, first.y - step.y + (step.y - kGap) / 2 - kToastBelowTop});
  ShowArrows();
}

// By the columns' own places: the content's bounds take in the tiles' rays and sparkles, which move.
void GameGrid::ShowArrows() {
  const float way = reach_ > 0 ? std::clamp(Done() / reach_, 0.0f, 1.0f) : 0;
  leftArrow_->SetActive(scrolls_ && way > kArrowMargin);
  rightArrow_->SetActive(scrolls_ && way < 1 - kArrowMargin);
}

void GameGrid::Describe(Type<GameGrid>& type) {
  type.Field("cellTemplate", &GameGrid::cellTemplate_).Field("area", &GameGrid::area_);
  type.Field("scrollView", &GameGrid::scrollView_);
  type.Field("leftArrow", &GameGrid::leftArrow_).Field("rightArrow", &GameGrid::rightArrow_);
  type.Field("toastPlace", &GameGrid::toastPlace_);
  type.Computed("hallGameModels", [](const GameGrid& grid) { return grid.hallGameModels_; });
  type.Method("SetMainMenu", &GameGrid::SetMainMenu);
}

}  // namespace hall
