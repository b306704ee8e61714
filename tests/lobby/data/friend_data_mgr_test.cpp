/*
 * Checks how friend records from several server messages merge in one store, how friends are
 * ordered, and how answered applications leave the list.
 */
#include "lobby/data/friend_data_mgr.h"

#include <gtest/gtest.h>

#include "lobby/data/friend_util.h"
#include "protocol/lobby/friend.pb.h"

namespace hall {
namespace {

pb::FriendItem Player(int id, int vip = 0, int state = pb::OFFLINE) {
  pb::FriendItem player;
  player.set_iusrid(id);
  player.set_iviplevel(vip);
  player.set_istate(state);
  return player;
}

TEST(FriendDataMgr, MergesARecordIntoItsPlace) {
  FriendDataMgr store;
  // Player 3 is in the friend messages before the friend list arrives, which is why only 3 can
  // receive below.
  store.FriendMsgDataFromServer({Player(3)});
  store.SearchResultDataFromServer(Player(5));
  // Player 5 comes twice: it keeps the first place and takes the later record, vip 2.
  store.MyFriendDataFromSever({Player(5, 1), Player(3), Player(5, 2)});
  EXPECT_EQ(store.MYfriendIdList(), (std::vector{5, 3}));
  EXPECT_EQ(store.GetMYFriendInfo(5)->itemInfo->iviplevel(), 2);
  EXPECT_FALSE(store.GetMYFriendInfo(5)->ifCanRecieve);
  EXPECT_TRUE(store.GetMYFriendInfo(3)->ifCanRecieve);
  // The friend list also marks the earlier search result as a friend.
  EXPECT_EQ(store.searchResultInfo->itemInfo->iisfriend(), 1);
  store.DeleteFriend(5);
  EXPECT_EQ(store.MYfriendIdList(), std::vector{3});
  EXPECT_EQ(store.GetMYFriendInfo(5), nullptr);
}

TEST(FriendDataMgr, SortsByPresenceThenVipThenId) {
  const pb::FriendItem inOrder[] = {Player(9, 1, pb::ONLINE), Player(8, 0, pb::INSLOTS), Player(1, 9),
                                    Player(2, 9)};
  // Compares every pair, a player with itself included, where the answer must be false as a strict
  // order demands. Presence outranks vip: the offline players with vip 9 come last, the lower id
  // first.
  for (const pb::FriendItem& a : inOrder) {
    for (const pb::FriendItem& b : inOrder)
      EXPECT_EQ(FriendDataMgr::FriendSort({a, false}, {b, false}), &a < &b);
  }
}

TEST(FriendUtil, AnAnswerRemovesEveryApplicationOfThatPlayer) {
  // Removing before any application has come must cope with a null list and leave it null.
  FriendUtil::RemoveApplicationsOf(4);
  EXPECT_EQ(FriendUtil::Ins().applyList, nullptr);
  for (const int id : {4, 6, 4}) {
    pb::ApplyUsrData application;
    application.set_applyusrid(id);
    FriendUtil::AddApplication(application);
  }
  EXPECT_EQ(FriendUtil::Ins().applyList->applyusrdata_size(), 3);
  FriendUtil::RemoveApplicationsOf(4);
  EXPECT_EQ(FriendUtil::Ins().applyList->applyusrdata_size(), 1);
}

}  // namespace
}  // namespace hall
