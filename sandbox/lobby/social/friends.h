// Friendships, applications and the daily gifts between friends. A new player knows three house players, one
// of whom has sent a gift, and a fourth has applied. House players accept every application after a moment.
#pragma once

#include <map>
#include <set>

#include "protocol/lobby/friend.pb.h"
#include "sandbox/feature.h"

namespace hall::pb {
class GetFriendsChipsReq;
}

namespace hall::sandbox {

class Friends : public Feature {
 public:
  static constexpr int64_t kGift = 100 * kChip;

  explicit Friends(Sandbox& sandbox);

 private:
  struct Circle {
    std::set<int32_t> friends;
    std::set<int32_t> applicants;
    std::set<int32_t> givers;  // Whose gifts wait.
    std::set<int32_t> given;   // Who has had this player's gift.
    bool open = true;
    bool introduced = false;
  };

  void Introduce(Client& client);
  void OnList(Client& client);
  void OnGiftList(Client& client);
  void OnApplicationList(Client& client);
  void OnSearch(Client& client, const pb::FriendSearchReq& request);
  void OnUserSearch(Client& client, const pb::SearchUserC2S& request);
  void OnPermission(Client& client, const pb::FriendPermissionReq& request);
  void OnApply(Client& client, const pb::SQAccpetAddFriend& request);
  void OnAnswer(Client& client, const pb::FriendAddReq& request);
  void OnDelete(Client& client, const pb::FriendDeleteReq& request);
  void OnSendGifts(Client& client, const pb::FriendSendChipsReq& request);
  void OnCollectGifts(Client& client, const pb::GetFriendsChipsReq& request);

  void Apply(const Account& applicant, const Account& target);
  void Befriend(int32_t one, int32_t other);
  void Gift(const Account& giver, const Account& receiver);
  pb::FriendItem Item(const Account& player, const Account& viewer);
  Account& Named(const Value& id);

  std::map<int32_t, Circle> circles_;
};

}  // namespace hall::sandbox
