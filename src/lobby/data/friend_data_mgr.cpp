/*
 * Turns friend records from the server into shared rows and keeps them in two rosters, one for
 * friends and one for waiting gifts. A roster pairs a map by player id with a list of ids, and
 * both must change together. A friend's `ifCanRecieve` is worked out from the gifts roster at the
 * moment AddFriend runs, so the gifts have to be loaded before the friends for the flag to count
 * them.
 */
#include "lobby/data/friend_data_mgr.h"

#include <tuple>

#include "core/base/offer.h"
#include "protocol/lobby/friend.pb.h"
#include "resources/tables/player_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {

// Copies the record. The pointer is const but the message is not, so later updates are written
// into the same message.
FriendInfo::FriendInfo(const pb::FriendItem& record, bool canRecieve)
    : itemInfo(std::make_shared<pb::FriendItem>(record)), ifCanRecieve(canRecieve) {}

void FriendInfo::Describe(Type<FriendInfo>& type) {
  type.Computed("itemInfo", [](FriendInfo& info) { return info.itemInfo; });
  type.FIELD(FriendInfo, ifCanRecieve).FIELD(FriendInfo, isApply);
  type.Static("New", [](const pb::FriendItem& record, bool canRecieve) {
    return std::make_shared<FriendInfo>(record, canRecieve);
  });
}

void FriendTradeInfo::Describe(Type<FriendTradeInfo>& type) {
  type.Constructible().FIELD(FriendTradeInfo, friendID).FIELD(FriendTradeInfo, friendName);
}

FriendDataMgr& FriendDataMgr::getInstance() { return The<FriendDataMgr>(); }

void FriendDataMgr::Describe(Type<FriendDataMgr>& type) {
  using M = FriendDataMgr;
  type.Single().OFFER(M, getInstance).OFFER(M, GetAchievementTexturePath).OFFER(M, FriendSort);
  type.Computed("MYfriendIdList", &M::MYfriendIdList).Computed("FriendMsgList", &M::FriendMsgList);
  type.METHOD(M, GetMYFriendDataDic).METHOD(M, GetMYFriendInfo).METHOD(M, AddFriend).METHOD(M, DeleteFriend);
  type.METHOD(M, MyFriendDataFromSever).METHOD(M, ClearMyFrindData).METHOD(M, UpdateSendState);
  type.METHOD(M, GetFriendMsgDataDic).METHOD(M, GetFriendMsgInfo).METHOD(M, AddFriendMsg);
  type.METHOD(M, FriendMsgDataFromServer).METHOD(M, ClearFriendMsgData).METHOD(M, UpdateRecieveState);
  type.METHOD(M, SearchResultDataFromServer).FIELD(M, searchResultInfo);
}

std::string FriendDataMgr::GetAchievementTexturePath(int achieventId) {
  const rows::Achievement* const row = tables().p_achievement.FindRecord(achieventId);
  return row ? row->szpath() : "";
}

// Tuples compare from left to right, and false sorts before true, which puts states above OFFLINE
// first. The VIP level is negated so that the higher one is smaller, and widened first so that the
// negation cannot overflow. Online VIP 5 gives (false, -5, id) and precedes online VIP 2 with
// (false, -2, id); offline VIP 9 gives (true, -9, id) and follows both.
bool FriendDataMgr::FriendSort(const FriendInfo& a, const FriendInfo& b) {
  const auto rank = [](const pb::FriendItem& player) {
    return std::tuple(player.istate() <= pb::OFFLINE, -int64_t{player.iviplevel()}, player.iusrid());
  };
  return rank(*a.itemInfo) < rank(*b.itemInfo);
}

void FriendDataMgr::AddFriend(const pb::FriendItem& record) {
  const bool hasGift = gifts_.entries.contains(record.iusrid());
  // A known friend is overwritten in place: whoever holds the row sees the new record, and its
  // place in the id list stays.
  if (const FriendInfoPtr known = friends_.Find(record.iusrid())) {
    *known->itemInfo = record;
    known->ifCanRecieve = hasGift;
  } else {
    friends_.Put(std::make_shared<FriendInfo>(record, hasGift));
  }
  // The search result holds its own copy of the record, so it has to be marked as a friend
  // separately.
  if (searchResultInfo && searchResultInfo->itemInfo->iusrid() == record.iusrid()) {
    searchResultInfo->itemInfo->set_iisfriend(1);
  }
}

// Erases from both halves of the roster; an unknown id changes nothing.
void FriendDataMgr::DeleteFriend(int id) {
  friends_.entries.erase(id);
  std::erase(friends_.ids, id);
}

// Starts from an empty roster, so friends absent from the new list disappear and the rest get new
// row objects.
void FriendDataMgr::MyFriendDataFromSever(const Records& myfriendlist) {
  ClearMyFrindData();
  for (const pb::FriendItem& record : myfriendlist) AddFriend(record);
}

void FriendDataMgr::UpdateSendState(const std::vector<int>& idlist) {
  for (const int id : idlist) {
    if (const FriendInfoPtr entry = friends_.Find(id)) entry->itemInfo->set_iiscansendchips(0);
  }
}

void FriendDataMgr::FriendMsgDataFromServer(const Records& info) {
  ClearFriendMsgData();
  // Being in this list means that a gift waits, hence true for each record.
  for (const pb::FriendItem& record : info) AddFriendMsg(std::make_shared<FriendInfo>(record, true));
}

void FriendDataMgr::UpdateRecieveState(const std::vector<int>& idlist) {
  for (const int id : idlist) {
    // Only the flag drops. The entry stays in the roster, so the list keeps its length and order.
    if (const FriendInfoPtr entry = gifts_.Find(id)) entry->ifCanRecieve = false;
  }
}

void FriendDataMgr::SearchResultDataFromServer(const pb::FriendItem& info) {
  searchResultInfo = std::make_shared<FriendInfo>(info, false);
}

FriendInfoPtr FriendDataMgr::Roster::Find(int id) const {
  const auto found = entries.find(id);
  return found == entries.end() ? nullptr : found->second;
}

void FriendDataMgr::Roster::Put(FriendInfoPtr entry) {
  if (!entry) return;
  // Read before the move below, which leaves `entry` empty.
  const int id = entry->itemInfo->iusrid();
  // `second` is true only for a new key, so a replaced row does not list its id twice: putting 5,
  // 8 and 5 again leaves the ids 5, 8.
  if (entries.insert_or_assign(id, std::move(entry)).second) ids.push_back(id);
}

}  // namespace hall
