/*
 * Drives the bet selector and the effect pools through their public calls on small object trees.
 * The selector takes its bets from the SlotUtil singleton and writes the choice back there, so the
 * list has to be set before the first call.
 */
#include "games/slots/csd/csd_controls.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "games/slots/common/slot_util.h"

namespace hall {
namespace {

TEST(CsdBetSelectTest, StepsRoundTheRoomsBetsAndShowsNineLinesCutToTens) {
  SlotUtil::Ins().currentTypeBetList = {100, 500, 1005};
  const Ref<Object> holder = Object::Create("Bet");
  CsdBetSelect& bets = holder->AddComponent<CsdBetSelect>();
  // The label is attached before the first setBet, which writes the total into it: 1005 × 9 =
  // 9045.
  bets.totalBetCount = &Object::Create("Total", holder.get()).AddComponent<Label>();
  bets.setBet(1005);
  EXPECT_EQ(bets.BetCount(), 1005);
  EXPECT_EQ(SlotUtil::Ins().CurrentBet, 1005);
  EXPECT_EQ(bets.totalBetCount->text(), "9.04");  // 9045 thousandths cut to 9040
  bets.addBtnHandler();
  EXPECT_EQ(bets.BetCount(), 100);  // up from the highest: the lowest
  bets.subBtnHandler();
  EXPECT_EQ(bets.BetCount(), 1005);  // down from the lowest: the highest
  bets.setBet(7);                    // a bet not on offer: the first
  EXPECT_EQ(bets.BetCount(), 100);
  bets.maxBtnHandler();
  EXPECT_EQ(bets.BetCount(), 1005);
}

TEST(CsdTxManagerTest, HandsOutIdleObjectsAndMakesNewOnesForDestroyedOnes) {
  const Ref<Object> root = Object::Create("Pools");
  CsdTxManager& pools = root->AddComponent<CsdTxManager>();
  Object& prototype = Object::Create("Cover", root.get());
  Object& parent = Object::Create("Cell", root.get());
  EXPECT_FALSE(pools.HasPool("bktx"));
  // Asking for an object makes the pool if there is none, so creating one of the same name
  // afterwards returns false.
  Object* first = pools.GetObj("bktx", &prototype, parent);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(pools.HasPool("bktx"));
  EXPECT_FALSE(pools.CreateNewPool("bktx", &prototype));
  pools.PushPool("bktx", *first);
  // The object just put back is handed out again instead of a new copy.
  EXPECT_EQ(pools.GetObj("bktx", &prototype, parent), first);
  pools.PushPool("bktx", *first);
  // The object is destroyed while the pool still lists it, and the step lets the destruction take
  // effect. The pool must notice this on the next request and make a new object under the parent
  // asked for.
  first->Destroy();
  The<World>().Step(0.02f);
  Object* second = pools.GetObj("bktx", &prototype, parent);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->parent(), &parent);
}

}  // namespace
}  // namespace hall
