// The main page's tiles, in two rows (more on a tall screen) that scroll sideways. A few tiles grow to fill
// the view; many keep their size and bring out the arrows, which take the grid to its start or its end.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hall {

class ModeItemCell;
class ScrollView;
class Widget;

class GameGrid : public Component {
 public:
  static void Describe(Type<GameGrid>& type);

  // Gives each cell its row. Cells whose game this client lacks are left out.
  void SetMainMenu();
  void UpdateMainMenuServer();
  void NoticeModeItemProgress(int iRoomId);
  void RefreshLanguage();

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  ModeItemCell& AddCell();
  void LayOut();
  void ShowArrows();
  // How far the content has moved from its start.
  float Done() const;

  std::vector<Ref<ModeItemCell>> hallGameModels_;
  Ref<Object> cellTemplate_;
  Ref<Widget> area_;  // What the screen leaves for the grid.
  Ref<ScrollView> scrollView_;
  Ref<Object> leftArrow_;
  Ref<Object> rightArrow_;
  Ref<Object> toastPlace_;  // Where the page's toasts stand.
  Vec2 laidOutFor_{0};
  float reach_ = 0;  // How far the content moves from its start to its end.
  bool scrolls_ = false;
};

}  // namespace hall
