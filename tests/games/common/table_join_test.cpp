/*
 * Runs a `TableJoin` on simulated time and counts its requests. The `Table` component owns the
 * join, whose callback only raises a shared counter, and the fixture steps the world by tenths of
 * a second so that retries fall due without real waiting.
 */
#include "games/common/table_join.h"

#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace hall {
namespace {

// The join of a table, with its requests counted instead of sent.
struct Table : Component {
  static inline int sent = 0;
  TableJoin join{*this, [] { ++sent; }};
};

class TableJoinTest : public testing::Test {
 protected:
  static void Wait(float seconds) {
    for (float waited = 0; waited < seconds; waited += 0.1f) The<World>().Step(0.1f);
  }

  // The counter is static and outlives each test's table, so it starts from zero here.
  TableJoinTest() { Table::sent = 0; }

  Table& table_ = Object::Create("table").AddComponent<Table>();
};

TEST_F(TableJoinTest, AsksAgainEveryThreeSecondsUntilTheServerAnswers) {
  table_.join.Request();
  EXPECT_EQ(Table::sent, 1);
  Wait(2.5f);
  EXPECT_EQ(Table::sent, 1);
  Wait(1);
  EXPECT_EQ(Table::sent, 2);
  // About 9.5 s have now passed: requests at 0, 3, 6 and 9 s make four.
  Wait(6);
  EXPECT_EQ(Table::sent, 4);
  table_.join.Answered();
  EXPECT_TRUE(table_.join.answered());
  Wait(10);
  EXPECT_EQ(Table::sent, 4);
}

TEST_F(TableJoinTest, ANewRequestStartsTheWaitAgainAndStopOrTheOwnersEndEndsIt) {
  table_.join.Request();
  Wait(2);
  table_.join.Request();
  EXPECT_FALSE(table_.join.answered());
  Wait(2);
  // A first wait still running would have asked at 3 s and made this three.
  EXPECT_EQ(Table::sent, 2) << "one wait at a time";
  table_.join.Stop();
  Wait(10);
  EXPECT_EQ(Table::sent, 2);

  table_.join.Request();
  table_.object().Destroy();
  Wait(10);
  EXPECT_EQ(Table::sent, 3);
}

}  // namespace
}  // namespace hall
