/*
 * Builds a page of cloned game cells over a full-screen background. OnCreate runs once the
 * component is set up and calls CreateModeList, which fills ModeCellList in grid order. The page
 * is shown or hidden through modeContent alone.
 */
#include "lobby/mainpage/game_mode.h"

#include "core/base/offer.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "lobby/mainpage/mode_item_cell.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/controls/come_back.h"
#include "ui/screen/screen_fitting.h"

namespace hall {
namespace {

constexpr int kModeCells = 4;

}  // namespace

void GameMode::OnCreate() {
  // When the picture cannot be loaded, the background keeps what it has and the cells are still
  // made.
  if (const auto picture = SyncLoadManager::Ins().LoadImage("image/loading/background2.png", true)) {
    bg->SetPicture(picture);
    ImageSetting::Ins().setImageToFullScreen(bg);
  }
  CreateModeList();
}

void GameMode::CreateModeList() {
  ModeCellList.clear();
  for (int i = 0; i < kModeCells; ++i) {
    Object& cell = modeItem->Clone(&contentGrid->object());
    cell.SetActive(true);  // So that it sets itself up.
    cell.ResetTransform();
    // The cells end up hidden, so whoever gives one its content must also switch it on.
    cell.SetActive(false);
    ModeCellList.emplace_back(cell.Get<ModeItemCell>());
  }
  // Done once, after the last cell has been added to the grid.
  contentGrid->Reposition();
}

void GameMode::Describe(Type<GameMode>& type) {
  using Self = GameMode;
  type.FIELD(Self, bg).FIELD(Self, returnBtn).FIELD(Self, modeContent).FIELD(Self, ModeCellList);
  type.FIELD(Self, modeItem).FIELD(Self, contentGrid).FIELD(Self, contenScrollview);
  type.METHOD(Self, CreateModeList).METHOD(Self, isShow).METHOD(Self, SetActive).METHOD(Self, SetModeContent);
}

}  // namespace hall
