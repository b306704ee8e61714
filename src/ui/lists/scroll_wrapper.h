// A list on a fixed grid, under a scroll view. It makes as many cells as fill the view plus one line, and
// moves whole lines from one end to the other as the content scrolls. `kit.WrapList` makes one.
//
//   wrapper->BindDataSource({}, count, {*this, &MailWindow::FillRow});   // FillRow(Object& cell, int index)
#pragma once

#include <vector>

#include "engine/animation/tween_components.h"
#include "engine/scene/component.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

namespace hall {

class AScrollWrapper : public Component {
 public:
  using UpdateItemByIndex = Owned<void(Object&, int)>;

  Ref<Object> itemPrefab;
  Ref<Panel> panel;
  Ref<ScrollView> scrollView;
  float cellWidth = 0;
  float cellHeight = 0;
  int enableShowRow = 0;
  int enableShowColumn = 0;
  // When set, the first cells slide in from its start x, one after another by its delay.
  Ref<PositionTween> ItemTweener;

  // `area` is the centre and the size of the rectangle whose top left cell holds record 0; only the first
  // binding reads it. With `is_preload` the object's children are the cells. The list opens at `toIndex` if
  // that is among the first cells.
  void BindDataSource(Vec4 area, int count, UpdateItemByIndex callback, bool is_preload = false,
                      int toIndex = 0);
  // Shows that record's line as the last visible one.
  void MoveToIndex(int index);
  // Moves the content to the offset `x`, and fills the same records again.
  void MoveToIndex(int end_index, float x);
  // The records or their number have changed. Nothing happens for none.
  void RefreshCurrent(int newItemDataCount);
  // The next binding lays the list out again.
  void ReInit();

  // By its place among the cells, where cell k shows record GetBeginIndex() + k. Null outside them.
  Object* GetItemByItemIndex(int itemIndex) const;
  int GetBeginIndex() const;
  int GetEndIndex() const;
  // The screen in design units, rounded up.
  static Vec2 GetRealSize();

  static void Describe(Type<AScrollWrapper>& type);

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool CheckComponents() const;
  void Initialise(Vec4 area);
  void AdoptChildren();
  void MakeCells();

  int MaxShowCount() const { return lineLength_ * (visibleLines_ + 1); }
  int LastLine() const;
  float Pitch() const { return vertical_ ? cellHeight : cellWidth; }
  Vec2 PositionOf(int index) const;

  void ShowFromLine(int line);
  void ShowFromStart();
  void Shift(int lines);
  void SetItemData(int index);
  void SlideIn(Object& cell, int order) const;
  void ScrollByLines(int lines);
  void StepSpringBack();

  UpdateItemByIndex callback_;
  std::vector<Ref<Object>> itemList_;
  Ref<Widget> widget_;  // Makes a list that is shorter than the view span the area.
  Vec2 beginPos_{0};
  int itemDataCount_ = 0;
  int line_ = 0;  // How many lines have moved from the front to the back.
  int lineLength_ = 1;
  int visibleLines_ = 1;
  bool vertical_ = true;
  bool springBackDue_ = false;
  bool isInit_ = false;
};

}  // namespace hall
