/*
 * Checks two scrolling lists that show many records with few cells. The loop list adds cells over
 * several frames and moves them to the records that come into view; the wrapper keeps a window of
 * consecutive records and shifts it with the offset. In both, the callback that fills a cell names
 * it after its record, so the tests can read from the active children which records are shown and
 * where. Scrolling takes effect as frames pass, hence the frames between a new offset and its
 * check.
 */
#include <map>
#include <ranges>

#include "tests/support/widget_stage.h"
#include "ui/lists/loop_scroll_view.h"
#include "ui/lists/scroll_wrapper.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Direction = LoopScrollView::ArrangeDirection;
using Record = LoopItem<int>;

// A view of 400 by 200. Each cell is named after the record that it shows.
class Lists : public WidgetStage {
 protected:
  Lists() {
    view.panel().SetClipRegion(0, 0, 400, 200);
    // The template is inactive and lies outside the content, so it is not counted as a shown cell.
    cell.SetActive(false);
  }

  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (const Object* child : content.Children()) {
      // An active cell that was never filled has no number for a name, and the conversion throws.
      // Sorting is needed because reused cells do not stand in record order.
      if (child->activeSelf()) shown.push_back(std::stoi(child->name()));
    }
    std::ranges::sort(shown);
    return shown;
  }
  Vec2 PlaceOf(int record) const {
    for (const Object* child : content.Children()) {
      if (child->activeSelf() && child->name() == std::to_string(record)) return At(*child);
    }
    ADD_FAILURE() << "record " << record << " is not shown";
    return {};
  }
  void ScrollTo(Vec2 offset) {
    const Vec2 from = view.offset();
    // A hundred small steps make 900 units move 9 a frame, well under the height of a cell, so
    // that cells pass through view one after another as in a real drag.
    for (int step = 1; step <= 100; ++step) {
      view.SetOffset(Lerp(from, offset, step / 100.0f));
      Frame();
    }
  }

  ScrollView& view = Add<ScrollView>(root);
  Object& content = Node(view.object(), "Content");
  Object& cell = Block(root, "Cell", {}, {60, 40});
};

class LoopList : public Lists {
 protected:
  LoopList() {
    view.restrictWithinPanel = false;
    list.itemPrefab = cell;
    list.scrollView = view;
    list.itemParent = content;
    list.gapDisx = 4;
    list.gapDisy = 2;
  }

  void Init(int count, int first = 0) {
    // The values start at first, so a cell's name shows whether it was filled from the old records
    // or from the new ones.
    list.Init(LoopItemsOf<Record>(std::views::iota(first, first + count)),
              {*this, [](LoopItemObject& item, LoopItemData& record) {
                 item.widget->object().SetName(std::to_string(record.As<Record>().data));
               }});
  }

  LoopScrollView& list = Add<LoopScrollView>(root);
};

TEST_F(LoopList, AddsOneLineAFrameCountedFromTheLastCell) {
  list.columns = 3;
  list.itemStartPos = {-100, 70, 0};
  Init(11);
  // Four cells exist at once, then three more come with each frame until the last line adds its
  // one. Record 9 opens the fourth line, three steps of 40 + 2 below the start.
  for (size_t live : {4, 7, 10, 11, 11}) {
    EXPECT_EQ(list.itemsList().size(), live);
    Frame();
  }
  EXPECT_EQ(PlaceOf(9), Vec2(-100, 70 - 3 * 42));
}

TEST_F(LoopList, RecordsComeBackToThePlacesTheyHadInEveryArrangement) {
  // With one lane the fourth record is three steps away: 3 x (40 + 2) = 132 or 3 x (60 + 4) = 192.
  // With two lanes it is the second cell of the second line; there Down_to_Up also grows downwards
  // and has its columns mirrored.
  const struct {
    Direction direction;
    int lanes;
    Vec2 fourth, away;
  } cases[] = {
      {Direction::Up_to_Down, 1, {0, -132}, {0, 900}},
      {Direction::Down_to_Up, 1, {0, 132}, {0, -900}},
      {Direction::Left_to_Right, 1, {192, 0}, {-900, 0}},
      {Direction::Right_to_Left, 1, {-192, 0}, {900, 0}},
      {Direction::Up_to_Down, 2, {64, -42}, {0, 900}},
      {Direction::Down_to_Up, 2, {-64, -42}, {0, 900}},
      {Direction::Left_to_Right, 2, {64, -42}, {-900, 0}},
      {Direction::Right_to_Left, 2, {-64, -42}, {900, 0}},
  };
  for (const auto& [direction, lanes, fourth, away] : cases) {
    SCOPED_TRACE(fmt::format("direction {}, {} lanes", static_cast<int>(direction), lanes));
    list.Clear();
    list.arrangeDirection = direction;
    list.rows = list.columns = lanes;
    Init(1000);
    Frames(10);
    EXPECT_EQ(PlaceOf(3), fourth);
    ScrollTo(away);
    EXPECT_GT(Shown().front(), 5);
    // A thousand records must not mean a thousand cells: one lane may hold 13 children at most.
    EXPECT_LE(content.ChildCount(), 10 * lanes + 3);
    ScrollTo({});
    EXPECT_EQ(PlaceOf(0), Vec2(0));
    EXPECT_EQ(PlaceOf(3), fourth);
  }
}

TEST_F(LoopList, NewRecordsLeaveLiveCellsAloneUnlessTheyAreReset) {
  Init(2);
  // The records are now 100 to 102, but the two live cells keep showing 0 and 1; just the added
  // cell shows a new one. ResetData refills the live cells and takes back the third.
  Init(3, 100);
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 102));
  list.ResetData(LoopItemsOf<Record>(std::vector{7, 8}));
  EXPECT_THAT(Shown(), ElementsAre(7, 8));
}

TEST_F(LoopList, AShorterListTakesBackTheCellsPastItsEnd) {
  Init(100);
  // At 900 the view has passed 21 lines of 42, beyond the end of the next, shorter list.
  ScrollTo({0, 900});
  Init(21);
  EXPECT_EQ(Shown().back(), 20);
  Init(2);
  Frames(2);
  EXPECT_THAT(Shown(), ElementsAre(0, 1));
  Init(0);
  EXPECT_THAT(Shown(), IsEmpty());
  // The cells taken back stay as inactive children.
  EXPECT_EQ(content.ChildCount(), 3);
}

// Two rows of three are in sight.
class Wrapper : public Lists {
 protected:
  // The wrapper keeps one row more than the two in sight, so the window is 3 x 3 = 9 records.
  Wrapper() {
    wrapper.itemPrefab = cell;
    wrapper.panel = view.panel();
    wrapper.scrollView = view;
    wrapper.cellWidth = wrapper.cellHeight = 100;
    wrapper.enableShowRow = 2;
    wrapper.enableShowColumn = 3;
  }

  void Bind(int count, int toIndex = 0, bool preload = false) {
    const auto fill = [](Object& item, int index) { item.SetName(std::to_string(index)); };
    wrapper.BindDataSource({0, 0, 300, 200}, count, {*this, fill}, preload, toIndex);
  }
  void ExpectWindow(int begin, int end) {
    // The end index is exclusive, and GetItemByItemIndex counts from the start of the window.
    // Positions follow the record itself: index 4 lies at (0, -50) wherever the window begins.
    EXPECT_EQ(std::pair(wrapper.GetBeginIndex(), wrapper.GetEndIndex()), std::pair(begin, end));
    ASSERT_EQ(std::ssize(Shown()), end - begin);
    for (int index = begin; index < end; ++index) {
      EXPECT_EQ(wrapper.GetItemByItemIndex(index - begin)->name(), std::to_string(index));
      EXPECT_EQ(PlaceOf(index), Vec2(index % 3 * 100 - 100, 50 - index / 3 * 100));
    }
  }

  AScrollWrapper& wrapper = content.AddComponent<AScrollWrapper>();
};

TEST_F(Wrapper, MovesAShortLastLineForwardAndBack) {
  // The fourth line holds a single record, so passing the first row at 100 moves the window by
  // one, not by three, and the same nine cells serve both windows.
  Bind(10);
  ExpectWindow(0, 9);
  view.SetOffset({0, 101});
  Frame();
  ExpectWindow(1, 10);
  view.SetOffset({0, 99});
  Frame();
  ExpectWindow(0, 9);
  EXPECT_EQ(content.ChildCount(), 9);
  EXPECT_EQ(wrapper.GetItemByItemIndex(9), nullptr);
}

TEST_F(Wrapper, TheSpringIsOffBetweenTheEnds) {
  Bind(30);
  view.SetOffset({0, 350});
  Frames(3);
  ExpectWindow(9, 18);
  EXPECT_FALSE(view.restrictWithinPanel);
  view.SetOffset({0, 5000});
  RunFor(2);
  ExpectWindow(21, 30);
  // The last row is centred at 50 - 900 = -850 and its 40-high cells reach down to -870. The view
  // ends at -100, so the spring brings the offset back to 770.
  EXPECT_NEAR(view.offset().y, 770, 1);
}

TEST_F(Wrapper, OpensAtAnIndexAmongTheFirstCells) {
  const struct {
    int count, toIndex, end;
    float offset;
  } cases[] = {{30, 4, 9, 0}, {30, 7, 9, 100}, {30, 9, 9, 0}, {2, 2, 2, 0}, {1, 5, 1, 0}, {7, 8, 7, 100}};
  for (const auto& [count, toIndex, end, offset] : cases) {
    Bind(count, toIndex);
    ExpectWindow(0, end);
    EXPECT_EQ(view.offset().y, offset);
    EXPECT_EQ(content.Get<Widget>().enabled(), count < 6);
  }
  Bind(20);
  wrapper.MoveToIndex(19);
  ExpectWindow(11, 20);
  wrapper.MoveToIndex(20);
  ExpectWindow(11, 20);
  wrapper.MoveToIndex(1);
  ExpectWindow(0, 9);
}

TEST_F(Wrapper, RefreshKeepsTheWindowFullAndWithinTheRecords) {
  Bind(30);
  wrapper.MoveToIndex(29);
  // Each count starts from the window the previous one left. Fewer records pull the window back,
  // so 28 gives 19 to 28; a count of 0 changes nothing, and 4 leaves a window of four.
  for (const auto& [count, begin, end] :
       {std::array{28, 19, 28}, {12, 3, 12}, {0, 3, 12}, {4, 0, 4}, {40, 0, 9}}) {
    wrapper.RefreshCurrent(count);
    ExpectWindow(begin, end);
  }
}

TEST_F(Wrapper, ARowStepsBackOneUnitSoonerAndUsesChildrenLaidOutBefore) {
  view.movement = ScrollView::Movement::Horizontal;
  wrapper.itemPrefab = nullptr;
  // Four columns of two make eight cells, all taken from these children because there is no
  // prefab.
  for (int i = 0; i < 8; ++i) cell.Clone(&content);
  Bind(40, 0, true);
  EXPECT_EQ(PlaceOf(3), Vec2(0, -50));
  for (const auto& [x, begin] : {std::pair{-101.5f, 2}, {-100.5f, 0}}) {
    view.SetOffset({x, 0});
    Frame();
    EXPECT_EQ(wrapper.GetBeginIndex(), begin);
  }
}

TEST_F(Wrapper, RefusesToBindWithoutItsSettings) {
  // A cell height of 0 makes the binding fail, and the later calls must then do nothing instead of
  // working on missing cells.
  wrapper.cellHeight = 0;
  Bind(5);
  wrapper.RefreshCurrent(5);
  wrapper.MoveToIndex(2);
  Frame();
  EXPECT_THAT(Shown(), IsEmpty());
}

}  // namespace
}  // namespace hall
