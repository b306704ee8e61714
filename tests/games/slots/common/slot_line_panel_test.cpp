/*
 * Builds small object trees, moves the world's clock by hand and checks how a slot column spins,
 * stops and reports, plus the lamp of a bonus box. The room type is a global that MakeColumn sets
 * before it builds, because the panel's frames depend on it. The callback for finished reels
 * belongs to the class, not to one column, so columns of one test share it.
 */
#include "games/slots/common/columns/slot_line_panel.h"

#include <gtest/gtest.h>

#include "core/base/global_variable.h"
#include "engine/scene/world.h"
#include "games/slots/common/columns/shz_mary_box.h"

namespace hall {
namespace {

void Step(float seconds) {
  // Time passes in frames of 0.02 s, so 0.1 s takes about five. The sum in t is rounded, which can
  // add a frame; the checks leave room for that.
  for (float t = 0; t < seconds; t += 0.02f) The<World>().Step(0.02f);
}

struct Column {
  // Holds the tree that the panel and its cells live in, so a Column must outlive each use of its
  // panel.
  Ref<Object> root;
  Ref<SlotLinePanel> panel;
};

// A column of `rows` cells, each with its picture, for the room type given.
Column MakeColumn(const char* roomType, int rows, bool end) {
  globals().current_roomType = roomType;
  Column column;
  column.root = Object::Create("Column");
  // The root stays inactive until the symbols, isEndLine and normalStatus are set, so the panel
  // does not become active half filled.
  column.root->SetActive(false);
  SlotLinePanel& panel = column.root->AddComponent<SlotLinePanel>();
  for (int r = 0; r < rows; ++r) {
    Object& cell = Object::Create("Cell" + std::to_string(r), column.root.get());
    panel.symbols.push_back(&Object::Create("Image", &cell).AddComponent<Sprite>());
  }
  panel.isEndLine = end;
  panel.normalStatus = true;
  column.root->SetActive(true);
  column.panel = &panel;
  return column;
}

// The lit number is 10 + (symbol − 1) % 10 and the grey one symbol % 10. Symbol 9 gives 18 and 9,
// symbol 10 gives 19 and 0, and 11 starts over with 10 and 1.
TEST(SlotLinePanelTest, ShzPicturesByTheSymbolsLastDigitAndTheWildItsOwn) {
  struct Case {
    int symbol;
    const char* lit;
    const char* grey;
  } cases[] = {
      {1, "images/0_10", "images/0_1"},  {9, "images/0_18", "images/0_9"},  {10, "images/0_19", "images/0_0"},
      {11, "images/0_10", "images/0_1"}, {19, "images/0_18", "images/0_9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(slots::ShzSymbolPicture(c.symbol), c.lit) << c.symbol;
    EXPECT_EQ(slots::ShzGreyPicture(c.symbol), c.grey) << c.symbol;
  }
  EXPECT_EQ(slots::ElementPicture(12), "FSZRes/Ele12");
}

TEST(SlotLinePanelTest, SpinsItsFramesAndTheLastColumnReportsOnceItsRowsHaveDipped) {
  int reports = 0;
  // The callback captures a local by reference, so it must be cleared before the test returns, as
  // the last line does.
  SlotLinePanel::OnReelsDone([&] { ++reports; });
  Column last = MakeColumn("OLSLOTO_SHZ", 3, true);
  Column first = MakeColumn("OLSLOTO_SHZ", 3, false);
  EXPECT_EQ(last.panel->spinImgMax, 9);
  last.panel->Spin();
  first.panel->Spin();
  // A frame every 0.1 s, round a cycle of nine.
  for (int step = 2; step < 12; ++step) {
    Step(0.1f);
    EXPECT_TRUE(last.panel->iSpin);
  }
  EXPECT_NE(last.panel->index, 1);
  EXPECT_LT(last.panel->index, 9);
  // Results are handed over while the columns still spin; ShowSpinResult then stops each one after
  // its own delay.
  last.panel->ApplyResult({1, 2, 10});
  first.panel->ApplyResult({3, 4, 5});
  first.panel->ShowSpinResult(0);
  last.panel->ShowSpinResult(0.3f);
  Step(0.5f);
  EXPECT_FALSE(last.panel->iSpin);
  // By now the first column has had 0.5 s since its stop without delay, and the count is still 0:
  // only the column marked as the end line reports. Its report comes later than the end of its
  // spin.
  EXPECT_EQ(reports, 0);
  Step(0.3f);
  EXPECT_EQ(reports, 1);
  // Stopped before its rows are done, a column reports nothing and spins no further.
  last.panel->Spin();
  last.panel->ShowSpinResult(0.3f);
  last.panel->StopRolling();
  const int frame = last.panel->index;
  // A second is longer than the 0.8 s that the report needed at most before, so a stop that left
  // it pending would show up as a count of 2.
  Step(1);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(last.panel->index, frame);
  EXPECT_FALSE(last.panel->iSpin);
  SlotLinePanel::OnReelsDone({});
}

TEST(SlotLinePanelTest, FiveElementsRowsKeepFramesOfTheirOwn) {
  Column column = MakeColumn("SLOTO_FSZ", 3, false);
  ASSERT_EQ(column.panel->IndexArr.size(), 3u);
  for (const int frame : column.panel->IndexArr) {
    EXPECT_GE(frame, 1);
    EXPECT_LE(frame, 14);
  }
  // Spin moves each row on by one frame at once, before any world step, and wraps at 15: a row on
  // 14 goes to 0. The copy is taken first because Spin overwrites the array.
  const std::vector<int> before = column.panel->IndexArr;
  column.panel->Spin();
  column.panel->StopRolling();
  for (size_t row = 0; row < before.size(); ++row)
    EXPECT_EQ(column.panel->IndexArr[row], (before[row] + 1) % 15);
}

TEST(ShzMaryBoxTest, LightsAndFramesItsBox) {
  const Ref<Object> box = Object::Create("Box");
  ShzMaryBox& lamp = box->AddComponent<ShzMaryBox>();
  lamp.textureRightOn = &Object::Create("Right", box.get()).AddComponent<Sprite>();
  // The frame is never handed to the lamp; it is only a child of the box with this name, so
  // renaming it would break the link.
  Object& frame = Object::Create("Kuang", box.get());
  lamp.LightFrame();
  EXPECT_TRUE(frame.activeSelf());
  lamp.SetOn(true);
  EXPECT_TRUE(lamp.GetOn());
  // Lighting the lamp puts the frame out again, so the two do not show together.
  EXPECT_FALSE(frame.activeSelf());
  EXPECT_TRUE(lamp.textureRightOn->object().activeSelf());
  lamp.SetOn(false);
  EXPECT_FALSE(lamp.textureRightOn->object().activeSelf());
}

}  // namespace
}  // namespace hall
