/*
 * Checks the order of the task list, the grey markup of a task's text, and the picture chosen for
 * a seven-day prize.
 */
#include <gtest/gtest.h>

#include "lobby/profile/rewards/seven_day_window.h"
#include "lobby/profile/rewards/task_window.h"

namespace hall {
namespace {

pb::TaskItem Task(int id, int state) {
  pb::TaskItem task;
  task.set_itaskid(id);
  task.set_itaskstate(state);
  return task;
}

TEST(TaskWindow, ClaimableTasksComeFirstAndClaimedLast) {
  // Sorting also rewrites the tasks: state 1 comes out as -1, so that plain ascending order puts
  // those tasks before state 0 and state 2 last.
  std::vector<pb::TaskItem> list = {Task(3, 2), Task(1, 0), Task(2, 1), Task(5, 1)};
  TaskWindow::sortTaskList(list);
  std::vector<std::pair<int, int>> shown;
  for (const pb::TaskItem& task : list) shown.emplace_back(task.itaskid(), task.itaskstate());
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{2, -1}, {5, -1}, {1, 0}, {3, 2}}));
  EXPECT_EQ(TaskUtil::SortCompare(Task(1, 0), Task(1, 0)), 0);
  // State decides before id, so task 9 goes ahead of task 1; ids matter only between equal states,
  // as in the next check.
  EXPECT_EQ(TaskUtil::SortCompare(Task(9, -1), Task(1, 0)), -1);
  EXPECT_EQ(TaskUtil::SortCompare(Task(2, 0), Task(1, 0)), 1);
}

TEST(TaskItemCell, GreyIsColourMarkup) { EXPECT_EQ(TaskItemCell::grayText("Done"), "[8D8D8D]Done[-]"); }

TEST(SevenDayWindow, APrizeIsPicturedByTheFirstBoundItDoesNotExceed) {
  // Both sides of a bound are tried, such as 49 and 50; amounts past the last bound keep the last
  // picture.
  const std::pair<int, const char*> cases[] = {{49, "sevenDay/chip1"},  {50, "sevenDay/chip2"},
                                               {150, "sevenDay/chip3"}, {151, "sevenDay/chip4"},
                                               {251, "sevenDay/chip5"}, {1000, "sevenDay/chip5"}};
  for (const auto& [chip, picture] : cases) EXPECT_EQ(SevenDayWindow::ChipIconOf(chip), picture) << chip;
}

}  // namespace
}  // namespace hall
