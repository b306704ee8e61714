/*
 * Shows a long run of records with a few recycled cells. OnUpdate calls Validate, which drops
 * cells that no longer fit the records, makes the cell for record 0 if none is left, and lets
 * StepFront and StepBack act on which outer cells are visible. Add fills a cell through InitItem
 * and places it against its neighbour, while Remove hands cells to itemLoop_ for later use. A fill
 * may change the list in the middle of a step, so the loops read items_ and datasList afresh after
 * it.
 */
#include "ui/lists/loop_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/type.h"

namespace hall {
namespace {

constexpr size_t kMostSpareCells = 3;

using ScriptItem = LoopItem<Value>;
using ScriptFill = std::function<void(LoopItemObject, Value)>;

Vec2 WholeSize(const Widget& widget) { return glm::trunc(widget.size()); }

// Scripts get back the records that they gave.
LoopScrollView::DelegateHandler FromScript(LoopScrollView& list, ScriptFill fill) {
  if (!fill) return {};
  return {list, [fill = std::move(fill)](LoopItemObject& item, LoopItemData& record) {
            // The pointer cast gives null for a record of another type, and the script then
            // receives a default Value instead of an exception.
            const auto* given = dynamic_cast<const ScriptItem*>(&record);
            fill(item, given ? given->data : Value());
          }};
}

}  // namespace

void LoopItemObject::Describe(Type<LoopItemObject>& type) {
  type.Field("widget", &LoopItemObject::widget).Field("dataIndex", &LoopItemObject::dataIndex);
}

void LoopScrollView::Init(LoopItems datas, DelegateHandler onItemInit) {
  datasList = std::move(datas);
  OnItemInit = std::move(onItemInit);
  Validate();
}

void LoopScrollView::ResetData(LoopItems datas) {
  datasList = std::move(datas);
  while (LiveCount() > RecordCount()) Remove(End::Back);
  // Both counts are read again on each pass, because a fill may call Clear and leave fewer cells
  // than before.
  for (int position = 0; position < std::min(LiveCount(), RecordCount()); ++position) {
    if (items_[position].widget) Fill(items_[position], position);
  }
}

void LoopScrollView::Clear() {
  ResetData({});
  if (scrollView) scrollView->SetOffset(Vec2(0));
}

void LoopScrollView::Validate() {
  if (stepping_ || !itemPrefab || !scrollView || !itemParent) return;
  DropStaleCells();
  if (datasList.empty()) return;
  stepping_ = true;
  Guarded("list step", [this] {
    if (items_.empty()) items_.push_back(InitItem(0));
    // With nothing in sight both steps would take cells away, call after call, until fewer than
    // two lines were left.
    if (std::ranges::none_of(items_, [](const auto& item) { return item.widget->IsVisible(); })) return;
    StepFront();
    StepBack();
  });
  stepping_ = false;
}

void LoopScrollView::OnCreate() {
  if (!itemPrefab || !scrollView || !itemParent) {
    Log::Error("LoopScrollView.OnCreate: a property of {} was not assigned in the editor", object().Path());
  }
  if (scrollView) {
    scrollView->movement = IsVertical() ? ScrollView::Movement::Vertical : ScrollView::Movement::Horizontal;
  }
}

bool LoopScrollView::IsVertical() const {
  return arrangeDirection == ArrangeDirection::Up_to_Down || arrangeDirection == ArrangeDirection::Down_to_Up;
}

// At least 1, because OffsetFrom and StepBack take remainders by it. A vertical list ignores rows:
// with rows 4 and columns 3 a line has 3 cells.
int LoopScrollView::LineLength() const { return std::max(IsVertical() ? columns : rows, 1); }

// The records may have become fewer. Cells that somebody else has destroyed break the chain, which starts
// anew.
void LoopScrollView::DropStaleCells() {
  const bool broken = std::ranges::any_of(items_, [](const auto& item) { return !item.widget; });
  while (!items_.empty() && (broken || items_.back().dataIndex >= RecordCount())) Remove(End::Back);
  // With none of those left in sight, only a new beginning has anything to scroll to.
  if (items_.empty() && !datasList.empty()) scrollView->SetOffset(Vec2(0));
}

// The front line goes only when the line behind it starts out of sight too. Otherwise that line
// would become the first, be visible, and have the removed one added again in the next step.
void LoopScrollView::StepFront() {
  const int line = LineLength();
  if (Shows(0)) {
    for (int i = 0; i < line && !items_.empty() && items_.front().dataIndex > 0; ++i) Add(End::Front);
  } else if (LiveCount() >= 2 * line && !Shows(line)) {
    for (int i = 0; i < line; ++i) Remove(End::Front);
  }
}

void LoopScrollView::StepBack() {
  const int line = LineLength();
  const int live = LiveCount();
  if (live > 0 && Shows(live - 1)) {
    // Stops at the last record: with 10 records in lines of 3, a step from index 8 adds 9 alone.
    for (int i = 0; i < line && !items_.empty() && items_.back().dataIndex < RecordCount() - 1; ++i) {
      Add(End::Back);
    }
  } else if (live >= 2 * line && !Shows(live - 1 - line)) {
    for (int left = line - live % line; left > 0; --left) Remove(End::Back);
  }
}

void LoopScrollView::Add(End end) {
  // A copy, since the fill inside InitItem may change items_ and leave a reference to its element
  // dangling.
  const LoopItemObject neighbour = end == End::Front ? items_.front() : items_.back();
  const LoopItemObject item = InitItem(neighbour.dataIndex + (end == End::Front ? -1 : 1));
  // The fill operation may have emptied the list.
  if (items_.empty()) return PutItemToLoop(item.widget);
  const Vec3 from = neighbour.widget->object().localPosition();
  item.widget->object().SetLocalPosition(from + Vec3(OffsetFrom(*neighbour.widget, item, end), 0));
  end == End::Front ? items_.push_front(item) : items_.push_back(item);
}

void LoopScrollView::Remove(End end) {
  Widget* const cell = end == End::Front ? items_.front().widget : items_.back().widget;
  end == End::Front ? items_.pop_front() : items_.pop_back();
  PutItemToLoop(cell);
}

Vec2 LoopScrollView::OffsetFrom(const Widget& neighbour, const LoopItemObject& item, End end) const {
  const bool reversed =
      arrangeDirection == ArrangeDirection::Right_to_Left || arrangeDirection == ArrangeDirection::Down_to_Up;
  const float onwards = end == End::Back ? 1 : -1;
  const float turn = reversed ? -1 : 1;
  const Vec2 size = WholeSize(neighbour);
  const Vec2 between = (size + WholeSize(*item.widget)) / 2.0f;
  const int line = LineLength();
  if (line == 1) {
    // Centres lie half of both sizes apart, plus the gap. In an Up_to_Down list, heights of 100
    // and 60 with a gap of 10 give a y of -90 at the back and +90 at the front.
    const Vec2 along = IsVertical() ? Vec2(0, -between.y - gapDisx) : Vec2(between.x + gapDisx, 0);
    return along * turn * onwards;
  }

  const Vec2 gap(gapDisx, gapDisy);
  const Vec2 right(turn * (size.x + gap.x), 0), down(0, -(size.y + gap.y));
  const Vec2 nextInLine = IsVertical() ? right : down;
  // In lines of 3, index 3 opens a new line when added at the back, and index 2 does when added at
  // the front.
  const bool newLine = item.dataIndex % line == (end == End::Back ? 0 : line - 1);
  if (!newLine) return nextInLine * onwards;
  const Vec2 pitch = (end == End::Back ? size : between) + gap;
  const Vec2 nextLine = IsVertical() ? Vec2(0, -pitch.y) : Vec2(turn * pitch.x, 0);
  // One line on and line - 1 places back, which leads from the last place of a line to the first
  // of the next; negated at the front.
  return (nextLine - nextInLine * static_cast<float>(line - 1)) * onwards;
}

Widget& LoopScrollView::GetItemFromLoop() {
  std::erase_if(itemLoop_, [](const Ref<Widget>& cell) { return !cell; });
  if (itemLoop_.empty()) {
    Object& made = itemPrefab->Clone(itemParent);
    made.ResetTransform();
    itemLoop_.push_back(made.GetOrAddComponent<Widget>());
  }
  Widget& cell = *itemLoop_.front();
  itemLoop_.pop_front();
  cell.object().SetActive(true);
  return cell;
}

void LoopScrollView::PutItemToLoop(Widget* cell) {
  if (!cell) return;
  if (itemLoop_.size() >= kMostSpareCells) return cell->object().Discard();
  cell->object().SetActive(false);
  itemLoop_.push_back(cell);
}

LoopItemObject LoopScrollView::InitItem(int index) {
  const LoopItemObject item{GetItemFromLoop(), index};
  Fill(item, index);
  // Comes after the fill, so a position that the fill gives the cell does not last. Add then moves
  // it beside its neighbour.
  item.widget->object().SetLocalPosition(itemStartPos);
  return item;
}

// The handler gets a reference to this copy, so what it writes to the item's own fields does not
// reach items_.
void LoopScrollView::Fill(LoopItemObject item, int record) {
  // A share of the record, since the fill operation may replace the list.
  if (const auto data = record < RecordCount() ? datasList[record] : nullptr) OnItemInit(item, *data);
}

void LoopScrollView::Describe(Type<LoopScrollView>& type) {
  using Self = LoopScrollView;
  type.Field("arrangeDirection", &Self::arrangeDirection).Field("itemPrefab", &Self::itemPrefab);
  type.Field("scrollView", &Self::scrollView).Field("itemParent", &Self::itemParent);
  type.Field("itemStartPos", &Self::itemStartPos).Field("rows", &Self::rows).Field("columns", &Self::columns);
  type.Field("gapDisx", &Self::gapDisx).Field("gapDisy", &Self::gapDisy);
  type.Method("Init", [](Self& self, const Value& records, ScriptFill fill) {
    self.Init(LoopItemsOf<ScriptItem>(records.AsList()), FromScript(self, std::move(fill)));
  });
  type.Method("ResetData", [](Self& self, const Value& records) {
    if (!records.IsNil()) self.ResetData(LoopItemsOf<ScriptItem>(records.AsList()));
  });
  type.Method("Validate", &Self::Validate).Method("Clear", &Self::Clear);
}

}  // namespace hall
