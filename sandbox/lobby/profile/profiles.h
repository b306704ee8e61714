// The gate's side of a player's profile: the account-security data and its changes, renames, avatars bought
// or uploaded, titles, the bag, and the web service that takes avatar pictures.
#pragma once

#include <map>
#include <set>
#include <string>

#include "sandbox/feature.h"

namespace hall::pb {
class AchievementDataReq;
class BuyHeadWithChipsReq;
class ChangeAchievementReq;
class FightInfoReq;
class ModifyUserDataReq;
class PlayerInfoModifyC2S;
class UsePropertyC2S;
}  // namespace hall::pb

namespace hall::sandbox {

class Players;
class SafeBox;

class Profiles : public Feature {
 public:
  explicit Profiles(Sandbox& sandbox);

  // What a player has sent as their own avatar.
  const std::string* UploadedAvatar(int32_t id) const;

 private:
  struct Security {
    std::string safeCode;
    std::string legalName;
    bool legalNameSet = false;
  };
  // The bag: item id to count.
  using Bag = std::map<int32_t, int32_t>;

  void OnSecurity(Client& client);
  void OnSecurityChange(Client& client, const pb::PlayerInfoModifyC2S& request);
  void OnModify(Client& client, const pb::ModifyUserDataReq& request);
  void OnFightInfo(Client& client, const pb::FightInfoReq& request);
  void OnBuyHead(Client& client, const pb::BuyHeadWithChipsReq& request);
  void OnRenamePrice(Client& client);
  void OnAchievements(Client& client, const pb::AchievementDataReq& request);
  void OnWearTitle(Client& client, const pb::ChangeAchievementReq& request);
  void OnBag(Client& client);
  void OnUse(Client& client, const pb::UsePropertyC2S& request);
  int ModifyResult(Account& account, const pb::ModifyUserDataReq& request);
  bool MayWear(const Account& account, const std::string& head);
  Bag& BagOf(const Account& account);

  Players& players_;
  SafeBox& safeBox_;
  std::map<int32_t, Security> security_;
  std::map<int32_t, Bag> bags_;
  std::map<int32_t, std::string> uploads_;
  std::map<int32_t, std::set<int32_t>> reached_;
  int32_t next_refusal_ = 0;  // The code of the next modification, when a journey asks for a refusal.
};

}  // namespace hall::sandbox
