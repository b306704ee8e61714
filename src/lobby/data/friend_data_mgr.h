// The player's friends, the friends whose gift waits to be collected, and the last player searched for. The
// friends window fills it from the gate's replies; a sign-out empties it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/fwd.h"
#include "engine/base/ref.h"

namespace hall {

namespace pb {
class FriendItem;  // protocol/lobby/friend.pb.h
}

// One row of a friend list.
struct FriendInfo {
  FriendInfo(const pb::FriendItem& record, bool canRecieve);
  static void Describe(Type<FriendInfo>& type);

  const std::shared_ptr<pb::FriendItem> itemInfo;
  bool ifCanRecieve;     // A gift from this player waits.
  bool isApply = false;  // The row is an application to become a friend.
};

using FriendInfoPtr = std::shared_ptr<FriendInfo>;

// The open parameter of "Sendchips": to whom the chips go.
struct FriendTradeInfo {
  static void Describe(Type<FriendTradeInfo>& type);

  int friendID = 0;
  std::string friendName{};
};

class FriendDataMgr : public Tracked {
 public:
  using Entries = std::map<int, FriendInfoPtr>;
  using Records = std::vector<pb::FriendItem>;

  static FriendDataMgr& getInstance();
  static void Describe(Type<FriendDataMgr>& type);

  // The badge's picture in "gamelobbyres"; empty for an unknown achievement.
  static std::string GetAchievementTexturePath(int achieventId);
  // Whether `a` is listed before `b`: those online first, then the higher VIP level, then the lower id.
  static bool FriendSort(const FriendInfo& a, const FriendInfo& b);

  // Ids are in order of arrival. A second record of a player takes the place of the first.
  const std::vector<int>& MYfriendIdList() const { return friends_.ids; }
  const Entries& GetMYFriendDataDic() const { return friends_.entries; }
  FriendInfoPtr GetMYFriendInfo(int id) const { return friends_.Find(id); }
  void AddFriend(const pb::FriendItem& record);
  void DeleteFriend(int id);
  void MyFriendDataFromSever(const Records& myfriendlist);
  void ClearMyFrindData() { friends_ = {}; }
  // These friends have had their gift for now.
  void UpdateSendState(const std::vector<int>& idlist);

  const std::vector<int>& FriendMsgList() const { return gifts_.ids; }
  const Entries& GetFriendMsgDataDic() const { return gifts_.entries; }
  FriendInfoPtr GetFriendMsgInfo(int id) const { return gifts_.Find(id); }
  void AddFriendMsg(FriendInfoPtr entry) { gifts_.Put(std::move(entry)); }
  void FriendMsgDataFromServer(const Records& info);
  void ClearFriendMsgData() { gifts_ = {}; }
  // The gifts of these friends have been collected.
  void UpdateRecieveState(const std::vector<int>& idlist);

  void SearchResultDataFromServer(const pb::FriendItem& info);

  void Clear() { *this = {}; }

  // Null until a search has found somebody.
  FriendInfoPtr searchResultInfo;

 private:
  struct Roster {
    FriendInfoPtr Find(int id) const;
    void Put(FriendInfoPtr entry);

    std::vector<int> ids;
    Entries entries;
  };

  Roster friends_;
  Roster gifts_;
};

}  // namespace hall
