/*
 * Plays the winning lines of a small slot machine built by hand and checks which are lit at which
 * moment. LineJudge finds the lines, ShowLine lights them in turn, and Step moves the shared world
 * on so that the timers run. Two callbacks are counted apart: one for the first pass, heard once,
 * and one for the end of each pass, whose answer decides whether the loop goes on.
 */
#include "games/slots/common/columns/column_lines.h"

#include <gtest/gtest.h>

#include "core/base/global_variable.h"
#include "engine/scene/world.h"
#include "games/slots/common/columns/shz_mary_box.h"
#include "games/slots/common/columns/slot_line_panel.h"

namespace hall {
namespace {

// Runs whole ticks of 0.02 s, so the time passed can go slightly over what was asked: 0.05 gives
// three ticks, 0.06 s.
void Step(float seconds) {
  for (float t = 0; t < seconds; t += 0.02f) The<World>().Step(0.02f);
}

// Five columns of three cells, nine badges and nine line pictures under a normal panel.
struct Machine {
  Ref<Object> root, normal;
  Ref<ColumnLines> show;

  // Setup comes last, once the panels, badges and line pictures it is to work with are all in
  // their lists.
  Machine() {
    globals().current_roomType = "OLSLOTO_SHZ";
    root = Object::Create("Machine");
    normal = &Object::Create("Normal", root.get());
    show = &root->AddComponent<ColumnLines>();
    show->normalPanel = normal;
    for (int c = 0; c < 5; ++c) {
      Object& column = Object::Create("Column" + std::to_string(c), normal.get());
      SlotLinePanel& panel = column.AddComponent<SlotLinePanel>();
      for (int r = 0; r < 3; ++r) {
        Object& cell = Object::Create("Cell" + std::to_string(r), &column);
        // Cells are added from row 0 down, so a symbol's index in its panel is its row.
        panel.symbols.push_back(&Object::Create("Image", &cell).AddComponent<Sprite>());
      }
      show->slotPanel.push_back(&panel);
    }
    for (int line = 0; line < 9; ++line) {
      Object& badge = Object::Create("Badge" + std::to_string(line), normal.get());
      ShzMaryBox& box = badge.AddComponent<ShzMaryBox>();
      box.textureRightOn = &Object::Create("On", &badge).AddComponent<Sprite>();
      show->numBox.push_back(&box);
      show->lines.push_back(
          &Object::Create("Line" + std::to_string(line), normal.get()).AddComponent<Sprite>());
    }
    show->Setup(slots::NineLinesA(), slots::ShzEdges());
  }

  // Also checks that each badge agrees with its line's picture, so every call tests both.
  std::vector<int> Lit() const {
    std::vector<int> lit;
    for (int line = 0; line < 9; ++line) {
      if (show->numBox[static_cast<size_t>(line)]->GetOn()) lit.push_back(line);
      EXPECT_EQ(show->numBox[static_cast<size_t>(line)]->GetOn(),
                show->lines[static_cast<size_t>(line)]->object().activeSelf());
    }
    return lit;
  }
};

// The middle row pays 2 from the left, the top row 3 from the left; nothing else runs.
const std::vector<int> kTwoLines = {3, 3, 3, 5, 6, 2, 2, 2, 4, 7, 8, 9, 1, 6, 5};

TEST(ColumnLinesTest, ShowsEachLineInTurnAndHearsTheFirstPassAndEachPassEnd) {
  Machine machine;
  machine.show->LineJudge(kTwoLines);
  ASSERT_EQ(machine.show->lineResult.size(), 2u);
  int firstPass = 0, passes = 0;
  machine.show->iCloseLineAnim = false;
  // The second callback returns true at its second call, which ends the loop after two passes.
  machine.show->ShowLine(true, [&] { ++firstPass; }, [&] { return ++passes == 2; });
  EXPECT_EQ(machine.Lit(), std::vector<int>{0});
  // Two lines share a pass of 1.6 s, 0.8 s each, so at 0.9 s the second is lit.
  Step(0.9f);
  EXPECT_EQ(machine.Lit(), std::vector<int>{1});
  EXPECT_EQ(firstPass, 0);
  Step(0.8f);
  // Two runs: the first pass is heard after two seconds, each pass after 1.6.
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(machine.Lit(), std::vector<int>{0});
  // Now 0.9 + 0.8 + 0.4 = 2.1 s have passed, just beyond the two seconds of the first pass.
  Step(0.4f);
  EXPECT_EQ(firstPass, 1);
  // At 3.4 s the second pass, due at 3.2 s, has ended, and no call is left waiting.
  Step(1.3f);
  EXPECT_EQ(passes, 2);
  EXPECT_FALSE(machine.show->HasCall());
  Step(2);
  EXPECT_EQ(passes, 2) << "true ends the loop";
}

TEST(ColumnLinesTest, StopsWhenTheNormalPanelGoesOrAStopComes) {
  Machine machine;
  machine.show->LineJudge(kTwoLines);
  int firstPass = 0;
  machine.show->iCloseLineAnim = false;
  machine.show->ShowLine(true, [&] { ++firstPass; });
  // Hiding the panel stops the lines during the following steps and raises iCloseLineAnim; the
  // wait for the first pass runs on.
  machine.normal->SetActive(false);
  Step(1);
  EXPECT_TRUE(machine.show->iCloseLineAnim);
  machine.normal->SetActive(true);
  machine.show->HideAllLine();
  // With the second before, this makes 2.2 s, enough for the first pass to be heard though no line
  // is lit.
  Step(1.2f);
  EXPECT_TRUE(machine.Lit().empty());
  EXPECT_EQ(firstPass, 1) << "the first pass is heard all the same";
  // Restarted without its first pass, then stopped; a reset forgets a first pass still to come.
  machine.show->iCloseLineAnim = false;
  machine.show->ShowLine(false);
  EXPECT_EQ(machine.Lit(), std::vector<int>{0});
  machine.show->Stop();
  machine.show->ShowLine(true, [&] { ++firstPass; });
  machine.show->Reset();
  // Three seconds outlast the two of a first pass, so an unchanged count means the call was
  // dropped, not late.
  Step(3);
  EXPECT_EQ(firstPass, 1);
}

TEST(ColumnLinesTest, NothingToShowEndsThePassAtOnce) {
  Machine machine;
  // Read in rows of five, no row starts with a run of equal symbols, and no line pays.
  machine.show->LineJudge(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6});
  EXPECT_TRUE(machine.show->lineResult.empty());
  int firstPass = 0, passes = 0;
  machine.show->iCloseLineAnim = false;
  machine.show->ShowLine(
      true, [&] { ++firstPass; },
      [&] {
        ++passes;
        return false;
      });
  // The pass ends inside ShowLine itself, before the world has moved; the first pass is heard
  // within the next few ticks.
  EXPECT_EQ(passes, 1);
  Step(0.05f);
  EXPECT_EQ(firstPass, 1);
}

}  // namespace
}  // namespace hall
