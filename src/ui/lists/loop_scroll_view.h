// A list of any length that keeps alive only the cells near the visible area. It sits beside a scroll view,
// and in each frame adds or takes back at most one line of cells at each end. `kit.LoopList` makes one.
//
//   list->Init(LoopItemsOf<RankRow>(reply.ranks()), {*this, &RankWindow::OnItemInit});
//   void RankWindow::OnItemInit(LoopItemObject& item, LoopItemData& data) {
//     item.Get<RankItem>().SetItemInfo(data.As<RankRow>().data);
//   }
#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

namespace hall {

// The base of a list's records.
struct LoopItemData {
  virtual ~LoopItemData() = default;

  // Throws for a record of another type.
  template <class Record>
  Record& As() {
    return dynamic_cast<Record&>(*this);
  }
};

// A record that is only a value: `using RankRow = LoopItem<pb::Rank>;`.
template <class T>
struct LoopItem : LoopItemData {
  explicit LoopItem(T data) : data(std::move(data)) {}
  T data;
};

using LoopItems = std::vector<std::shared_ptr<LoopItemData>>;

// One record made from each of `values`.
template <class Record, class Values>
LoopItems LoopItemsOf(const Values& values) {
  LoopItems records;
  for (const auto& value : values) records.push_back(std::make_shared<Record>(value));
  return records;
}

// One cell.
struct LoopItemObject {
  Ref<Widget> widget;
  int dataIndex = -1;

  template <class T>
  T& Get() const {
    return widget->object().Get<T>();
  }

  static void Describe(Type<LoopItemObject>& type);
};

class LoopScrollView : public Component {
 public:
  enum class ArrangeDirection { Left_to_Right, Right_to_Left, Up_to_Down, Down_to_Up };
  using DelegateHandler = Owned<void(LoopItemObject&, LoopItemData&)>;

  ArrangeDirection arrangeDirection = ArrangeDirection::Up_to_Down;
  Ref<Object> itemPrefab;  // Its root carries a widget, whose size drives the layout.
  Ref<ScrollView> scrollView;
  Ref<Object> itemParent;
  Vec3 itemStartPos{0};
  int rows = 1;     // of a horizontal list
  int columns = 1;  // of a vertical list
  int gapDisx = 0;  // between the cells of a single line, whichever way it runs, or the columns of a grid
  int gapDisy = 0;  // between the rows of a grid

  LoopItems datasList;
  DelegateHandler OnItemInit;

  // Live cells keep what they show, and only those past the end go. For other records in the same places,
  // `Clear` first.
  void Init(LoopItems datas, DelegateHandler onItemInit);
  // Fills the live cells again, the first of them with record 0, and takes back those left over.
  void ResetData(LoopItems datas);
  // Takes back every cell, and scrolls to where the next records will begin.
  void Clear();
  // One recycling step.
  void Validate();

  // The live cells, by ascending index.
  const std::deque<LoopItemObject>& itemsList() const { return items_; }

  static void Describe(Type<LoopScrollView>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override { Validate(); }

 private:
  enum class End { Front, Back };

  bool IsVertical() const;
  int LineLength() const;
  int RecordCount() const { return static_cast<int>(datasList.size()); }
  int LiveCount() const { return static_cast<int>(items_.size()); }
  bool Shows(int position) const { return items_[position].widget->IsVisible(); }

  void DropStaleCells();
  void StepFront();
  void StepBack();
  void Add(End end);
  void Remove(End end);
  Vec2 OffsetFrom(const Widget& neighbour, const LoopItemObject& item, End end) const;

  Widget& GetItemFromLoop();
  void PutItemToLoop(Widget* cell);
  LoopItemObject InitItem(int index);
  void Fill(LoopItemObject item, int record);

  std::deque<LoopItemObject> items_;
  std::deque<Ref<Widget>> itemLoop_;
  bool stepping_ = false;  // A fill operation may call back into the list.
};

}  // namespace hall
