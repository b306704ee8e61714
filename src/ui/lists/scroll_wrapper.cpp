/*
 * Shows equal cells on a grid through a window of lines, one more than the view holds. Binding
 * checks the components, works out the grid, makes the cells and fills the window; from then on
 * OnUpdate compares the scroll offset with line_, and Shift moves the window by a line. itemList_
 * is kept in the order of the records shown, so turning it round is what recycles a cell, and
 * SetItemData gives the cell its new place and content. The callback has to be stored before the
 * window is filled, since filling calls it.
 */
#include "ui/lists/scroll_wrapper.h"

#include <algorithm>

#include "engine/base/type.h"
#include "engine/render/screen.h"

namespace hall {
namespace {

// Along a row the backward step comes this much sooner.
constexpr float kHorizontalLead = 1;

}  // namespace

void AScrollWrapper::BindDataSource(Vec4 area, int count, UpdateItemByIndex callback, bool is_preload,
                                    int toIndex) {
  if (!callback) return Log::Error("the callback is null!");
  if (isInit_) {
    ScrollByLines(0);
  } else if (CheckComponents()) {
    Initialise(area);
  } else {
    return;
  }
  callback_ = std::move(callback);
  itemDataCount_ = std::max(count, 0);
  if (is_preload) AdoptChildren();
  MakeCells();
  // With 3 visible lines of 2 there are 8 cells: toIndex 5 among 4 records becomes 3, while
  // toIndex 9 opens at the start. With no records the target is -1, which also leads to
  // ShowFromStart.
  const int target = toIndex < MaxShowCount() ? std::min(toIndex, itemDataCount_ - 1) : 0;
  target >= 1 ? MoveToIndex(target) : ShowFromStart();
}

void AScrollWrapper::MoveToIndex(int index) {
  if (!isInit_ || index < 1 || index >= itemDataCount_) return;
  const int line = index / lineLength_;
  line < visibleLines_ ? ShowFromStart() : ShowFromLine(line - visibleLines_);
  ScrollByLines(line + 1);
}

void AScrollWrapper::MoveToIndex(int /*end_index*/, float x) {
  if (!isInit_) return;
  scrollView->SetOffset({x, 0});
  ShowFromLine(line_);
}

void AScrollWrapper::RefreshCurrent(int newItemDataCount) {
  if (!isInit_ || newItemDataCount < 1) return;
  itemDataCount_ = newItemDataCount;
  MakeCells();
  ShowFromLine(line_);
}

void AScrollWrapper::ReInit() {
  if (isInit_) ScrollByLines(0);
  isInit_ = false;
}

Object* AScrollWrapper::GetItemByItemIndex(int itemIndex) const {
  return itemIndex >= 0 && itemIndex < std::ssize(itemList_) ? itemList_[itemIndex].get() : nullptr;
}

// The window is always full, so with a short last line it begins in the middle of one.
int AScrollWrapper::GetBeginIndex() const { return std::max(GetEndIndex() - MaxShowCount(), 0); }

int AScrollWrapper::GetEndIndex() const {
  return static_cast<int>(std::min<int64_t>(int64_t{line_} * lineLength_ + MaxShowCount(), itemDataCount_));
}

Vec2 AScrollWrapper::GetRealSize() { return glm::ceil(The<Screen>().SizeInUnits()); }

void AScrollWrapper::OnEnable() {
  if (itemDataCount_ > 0 && scrollView) scrollView->StopMotion();
}

void AScrollWrapper::OnUpdate() {
  // If each record has its own cell, the window has nowhere to go. With fewer cells than
  // MaxShowCount, the rotation in Shift would run past the end of itemList_.
  if (!isInit_ || MaxShowCount() >= itemDataCount_ || std::ssize(itemList_) < MaxShowCount()) return;
  const float scrolled = vertical_ ? scrollView->offset().y : -scrollView->offset().x;
  // The first line has wholly left the view: with a pitch of 100 and line_ 0, that is past 100.
  // The window moves on by one line a frame, so after a long jump it catches up over several
  // frames.
  if (scrolled > Pitch() * static_cast<float>(line_ + 1) && line_ < LastLine()) Shift(1);
  if (scrolled < Pitch() * static_cast<float>(line_) + (vertical_ ? 0 : kHorizontalLead) && line_ > 0)
    Shift(-1);
  StepSpringBack();
}

void AScrollWrapper::OnDestroy() {
  if (!scrollView) return;
  for (Object* child : scrollView->object().Children()) child->Destroy();
}

bool AScrollWrapper::CheckComponents() const {
  const auto refuse = [](std::string_view reason) {
    Log::Write(LogLevel::Error, reason);
    return false;
  };
  if (!panel) return refuse("AScrollWrapper panel is null");
  if (!scrollView) return refuse("AScrollWrapper scrollView is null");
  if (scrollView->movement == ScrollView::Movement::Free) {
    return refuse("the movement of scrollView is not horizontal or vertical!");
  }
  if (enableShowColumn <= 0 || enableShowRow <= 0) return refuse("the column or row of show is zero!");
  if (cellHeight <= 0 || cellWidth <= 0)
    return refuse("the cellHight or cellWidth of show is less than zero!");
  return true;
}

// Cells from before a `ReInit` serve again.
void AScrollWrapper::Initialise(Vec4 area) {
  const Vec2 size(area.z, area.w);
  // The centre of the first cell, measured from the centre of the area with y upwards. An area of
  // 300 by 400 with cells of 100 by 80 gives (-100, 160).
  beginPos_ = {(cellWidth - size.x) / 2, (size.y - cellHeight) / 2};
  object().SetLocalPosition({area.x, area.y, 0});
  if (!widget_) widget_ = object().AddComponent<Widget>();
  widget_->SetSize(glm::ceil(size));
  vertical_ = scrollView->movement == ScrollView::Movement::Vertical;
  lineLength_ = vertical_ ? enableShowColumn : enableShowRow;
  visibleLines_ = vertical_ ? enableShowRow : enableShowColumn;
  isInit_ = true;
}

void AScrollWrapper::AdoptChildren() {
  itemList_.clear();
  for (Object* child : object().Children()) {
    child->SetName("item");
    itemList_.push_back(child);
  }
}

void AScrollWrapper::MakeCells() {
  std::erase_if(itemList_, [](const Ref<Object>& cell) { return !cell; });
  const int wanted = std::min(itemDataCount_, MaxShowCount());
  // Adds only what is lacking, and nothing without a prefab. Cells are not taken away when the
  // count falls; ShowFromLine hides the surplus, so it has to follow.
  for (int made = 0; itemPrefab && std::ssize(itemList_) < wanted; ++made) {
    Object& cell = itemPrefab->Clone(&object());
    cell.SetName("item" + std::to_string(made));
    cell.SetUniformScale(1);
    itemList_.push_back(cell);
  }
}

int AScrollWrapper::LastLine() const {
  const int beyond = itemDataCount_ - MaxShowCount();
  // Rounds up: 11 records in 8 cells leave 3 beyond, so in lines of 2 the window can move by 2
  // lines.
  return beyond > 0 ? (beyond - 1) / lineLength_ + 1 : 0;
}

Vec2 AScrollWrapper::PositionOf(int index) const {
  const int line = index / lineLength_, place = index % lineLength_;
  return beginPos_ + (vertical_ ? Vec2(place, line) : Vec2(line, place)) * Vec2(cellWidth, -cellHeight);
}

void AScrollWrapper::ShowFromLine(int line) {
  line_ = std::clamp(line, 0, LastLine());
  scrollView->restrictWithinPanel = true;
  springBackDue_ = false;
  widget_->SetEnabled(itemDataCount_ < lineLength_ * visibleLines_);
  // Walks a copy, so that itemList_ may change while cells are switched off. SetItemData switches
  // on again those that the window needs.
  for (const Ref<Object>& cell : std::vector(itemList_)) {
    if (cell) cell->SetActive(false);
  }
  for (int index = GetBeginIndex(); index < GetEndIndex(); ++index) SetItemData(index);
}

void AScrollWrapper::ShowFromStart() {
  ShowFromLine(0);
  for (int index = 0; ItemTweener && index < GetEndIndex(); ++index) {
    if (Object* cell = GetItemByItemIndex(index)) SlideIn(*cell, index + 1);
  }
}

// One line onwards (1) or back (-1).
void AScrollWrapper::Shift(int lines) {
  scrollView->restrictWithinPanel = false;
  springBackDue_ = false;
  const int before = GetEndIndex();
  line_ += lines;
  const int moved = GetEndIndex() - before;
  const auto first = itemList_.begin(), last = first + MaxShowCount();
  std::rotate(first, moved > 0 ? first + moved : last + moved, last);
  const int from = moved > 0 ? before : GetBeginIndex();
  for (int i = 0; i < std::abs(moved); ++i) SetItemData(from + i);
}

// The cell is active before it is filled, so that its components have been created.
void AScrollWrapper::SetItemData(int index) {
  Object* const cell = index < GetEndIndex() ? GetItemByItemIndex(index - GetBeginIndex()) : nullptr;
  if (!cell) return;
  // A slide that is still running would pull the recycled cell back to its earlier place.
  if (auto* slide = ItemTweener ? cell->GetComponent<PositionTween>() : nullptr) slide->SetEnabled(false);
  cell->SetLocalPosition({PositionOf(index), 0});
  cell->SetActive(true);
  callback_(*cell, index);
}

void AScrollWrapper::SlideIn(Object& cell, int order) const {
  PositionTween& slide = cell.GetOrAddComponent<PositionTween>();
  // The slide ends where SetItemData has put the cell, so the cell must be filled before this.
  slide.to = cell.localPosition();
  slide.from = {ItemTweener->from.x, slide.to.y, slide.to.z};
  slide.duration = ItemTweener->duration;
  slide.ease = ItemTweener->ease;
  slide.delay = static_cast<float>(order) * ItemTweener->delay;
  slide.Restart();
}

void AScrollWrapper::ScrollByLines(int lines) {
  if (!panel || !scrollView) return;
  const float view = vertical_ ? panel->clipSize.y : panel->clipSize.x;
  const float excess = std::max(static_cast<float>(visibleLines_) * Pitch() - view, 0.0f);
  const float distance =
      lines < visibleLines_ ? 0 : static_cast<float>(lines - visibleLines_) * Pitch() + excess;
  scrollView->SetOffset(vertical_ ? Vec2(0, distance) : Vec2(-distance, 0));
}

// The spring is off while lines are recycled, and comes back in the frame after the window touches an end.
void AScrollWrapper::StepSpringBack() {
  if (std::exchange(springBackDue_, false)) {
    scrollView->restrictWithinPanel = true;
  } else {
    springBackDue_ = line_ == 0 || line_ == LastLine();
  }
}

void AScrollWrapper::Describe(Type<AScrollWrapper>& type) {
  using Self = AScrollWrapper;
  type.Field("itemPrefab", &Self::itemPrefab)
      .Field("panel", &Self::panel)
      .Field("scrollView", &Self::scrollView);
  type.Field("cellWidth", &Self::cellWidth).Field("cellHeight", &Self::cellHeight);
  type.Field("enableShowRow", &Self::enableShowRow).Field("enableShowColumn", &Self::enableShowColumn);
  type.Field("ItemTweener", &Self::ItemTweener);
  type.Method("BindDataSource", [](Self& self, std::optional<Vec4> area, int count,
                                   std::function<void(Object&, int)> fill, bool preload, int toIndex) {
    self.BindDataSource(area.value_or(Vec4(0)), count, {self, std::move(fill)}, preload, toIndex);
  });
  type.Method("MoveToIndex", [](Self& self, int index, std::optional<float> x) {
    // Tests whether x was given, not its value, so an x of 0 still picks the offset form.
    x ? self.MoveToIndex(index, *x) : self.MoveToIndex(index);
  });
  type.Method("RefreshCurrent", &Self::RefreshCurrent).Method("ReInit", &Self::ReInit);
  type.Method("GetItemByItemIndex", &Self::GetItemByItemIndex);
  type.Method("GetBeginIndex", &Self::GetBeginIndex).Method("GetEndIndex", &Self::GetEndIndex);
  type.Static("GetRealSize", &Self::GetRealSize);
}

}  // namespace hall
