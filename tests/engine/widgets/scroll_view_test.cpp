/*
 * Scrolls a list by drags, flings, the wheel and direct calls, and reads back the offset or the
 * list's own position. A growing y offset moves the content up and brings later rows into view.
 * Movement goes on after an input ends, so most tests let time run before they compare, within a
 * small tolerance. Buttons on the rows record taps, which shows whether a gesture scrolled or
 * clicked.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/widgets/button.h"
#include "tests/support/ui_stage.h"

namespace hall {
namespace {

constexpr float kClose = 0.5f;

// An area of 300 by 300, with ten rows of 200 by 100 from its top: 700 units to scroll.
class ScrollViewTest : public UiStage {
 protected:
  ScrollViewTest() {
    view.panel().clipSize = {300, 300};
    for (int row = 0; row < 10; ++row) {
      // Row 0 is centred at 100 and reaches up to 150, the top edge of an area 300 high around 0.
      Object& item = Block(rows, "Row", {0, 100 - 100 * row}, {200, 100});
      item.AddComponent<Button>().onClick.Add(*this, Note(std::to_string(row)));
    }
  }

  float Y() const { return view.offset().y; }
  // Rows are hidden, not destroyed, so indices stay as they were.
  void KeepRows(int count) {
    for (int row = count; row < rows.ChildCount(); ++row) rows.Child(row).SetActive(false);
  }

  // The members are built in this order before the constructor's body, which fills rows and sets
  // up view.
  Object& list = Node(root, "List");
  Object& rows = Node(list, "Rows");
  ScrollView& view = list.AddComponent<ScrollView>();
};

TEST_F(ScrollViewTest, ADragFromAButtonOrABlankScrollsAndClicksNothing) {
  Drag({0, -100}, {0, 100});
  EXPECT_NEAR(Y(), 200, kClose);
  EXPECT_NEAR(list.localPosition().y, 200, kClose);
  // x = 140 is inside the area but beyond the rows, which end at 100.
  Drag({140, 0}, {140, -100});
  EXPECT_NEAR(Y(), 100, kClose);
  // At offset 100 row 0 lies around y = 200, outside the clip that ends at 150, while row 1 lies
  // around 100.
  Tap({0, 200});
  EXPECT_EQ(heard, "") << "a row that is clipped away";
  Tap({0, 100});
  EXPECT_EQ(heard, "1");
}

TEST_F(ScrollViewTest, TheContentStaysUnderTheFingerInAScaledWindow) {
  list.SetLocalScale(Vec3(0.5f));
  Drag({0, -50}, {0, 50});
  EXPECT_NEAR(list.localPosition().y, 100, kClose);
  // At half scale a finger's way of 100 is 200 of the content's own units.
  EXPECT_NEAR(Y(), 200, kClose);
}

TEST_F(ScrollViewTest, AFlingCoastsUntilAPressOrTheEnd) {
  // With 0 as its last argument the drag ends in a fling; the plain drags above rest where they
  // were let go.
  Drag({0, -100}, {0, 100}, 0);
  RunFor(0.2f);
  EXPECT_GT(Y(), 250);
  Press({});
  EXPECT_FALSE(view.IsMoving());
  Release({});
  Drag({0, -140}, {0, 300}, 0);
  RunFor(3);
  EXPECT_NEAR(Y(), 700, kClose);
  EXPECT_FALSE(view.IsMoving());
}

TEST_F(ScrollViewTest, ResistsAndSpringsBackOnlyWhileRestricted) {
  Drag({0, 100}, {0, -100});
  // The drag pulls 200 past the start, but the content gives way by less than that.
  EXPECT_LT(Y(), -20);
  EXPECT_GT(Y(), -150);
  RunFor(1);
  EXPECT_EQ(Y(), 0);

  view.restrictWithinPanel = false;
  list.SetLocalPosition({0, 900, 0});
  // List and clip move by opposite amounts, so the window stays in place while the offset becomes
  // 900, beyond the end at 700.
  view.panel().clipOffset = {0, -900};
  RunFor(1);
  EXPECT_EQ(Y(), 900);
  view.restrictWithinPanel = true;
  RunFor(1);
  EXPECT_NEAR(list.localPosition().y, 700, kClose);
}

TEST_F(ScrollViewTest, TheWheelStepsAndStopsAtTheEnds) {
  Send(WheelEvent{OnScreen({}), -2});
  RunFor(1);
  EXPECT_NEAR(Y(), 2 * view.wheelStep, 1);
  // Nine steps back would pass the start; the wheel stops there at once, with no spring to wait
  // for.
  Send(WheelEvent{OnScreen({}), 9});
  RunFor(0.1f);
  EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollViewTest, ContentThatShrinksToFitComesHomeAndNoLongerDrags) {
  view.ScrollToEnd();
  EXPECT_EQ(Y(), 700);
  EXPECT_EQ(view.Progress(), Vec2(0, 1));
  KeepRows(2);
  RunFor(1);
  // Two rows fit, so the view leaves the drag alone. It begins and ends on row 0, between 150 and
  // 50, and so counts as a click.
  Drag({0, 130}, {0, 70});
  EXPECT_EQ(Y(), 0);
  EXPECT_EQ(heard, "0");
}

TEST_F(ScrollViewTest, KeepsATemplatesMarginButNotTheGapOfRecycledRows) {
  rows.SetLocalY(-20);
  RunFor(1);
  EXPECT_EQ(Y(), 0);
  for (int row = 0; row < 5; ++row) rows.Child(row).SetActive(false);
  view.ScrollToStart();
  // The margin of 20 and five hidden rows of 100 are scrolled past, which puts row 5 at the top
  // edge.
  EXPECT_EQ(Y(), 520);
}

TEST_F(ScrollViewTest, PagesComeToRestInTheMiddle) {
  view.pages = rows;
  view.ShowPage(0);
  RunFor(1);
  EXPECT_NEAR(Y(), -100, kClose);
  Drag({}, {0, 30});
  EXPECT_EQ(view.Page(), 0);
  RunFor(1);
  // Pages 0, 1 and 2 rest at -100, 0 and 100. The drag ends near -100 + 180 = 80, so page 2 is the
  // nearest.
  Drag({}, {0, 180});
  RunFor(1);
  EXPECT_EQ(view.Page(), 2);
  EXPECT_NEAR(Y(), 100, kClose);
}

TEST_F(ScrollViewTest, ARowComesWhollyIntoViewByTheLeastWay) {
  // Each case starts where the last one ended. Row 3 ends at 400, so a window of 300 needs 100;
  // row 2 is then whole and nothing moves. From 700, row 5 needs the way back to its top at 500.
  const std::pair<int, float> cases[] = {{1, 0}, {3, 100}, {2, 100}, {0, 0}, {9, 700}, {8, 700}, {5, 500}};
  for (const auto& [row, y] : cases) {
    view.ShowWhole(rows.Child(row));
    RunFor(1);
    EXPECT_NEAR(Y(), y, kClose) << "row " << row;
  }
}

TEST_F(ScrollViewTest, ASidewaysDragGoesToTheViewAroundIt) {
  Object& strip = Node(root, "Strip");
  auto& outer = strip.AddComponent<ScrollView>();
  outer.movement = ScrollView::Movement::Horizontal;
  outer.panel().clipSize = {300, 300};
  list.SetParent(&strip);
  // Widens the strip's content, so that the outer view has somewhere to scroll.
  Block(strip, "Next", {300, 0}, {300, 300});
  Drag({}, {-100, 20});
  EXPECT_NEAR(outer.offset().x, -100, kClose);
  EXPECT_EQ(Y(), 0);
}

}  // namespace
}  // namespace hall
