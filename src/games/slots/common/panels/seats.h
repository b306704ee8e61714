// One seat of the strip of the room's other players: head, VIP frame, name, badge and chips; a spin result
// of its player floats the win up and then shows the result's badges one after another. A tap on a taken
// seat opens the player's information.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace hall {

namespace pb {
class Slots_PlayerData;
class SlotoSpinRes;
}  // namespace pb

class SlotoFlytext : public Component {
 public:
  static constexpr float kRise = 70, kSeconds = 1.2f;

  Ref<Sprite> bg;
  Ref<Label> chipsvalue;
  std::string resBundleName;

  void ShowFlyText(int64_t value);
  void ResetFlyText();

  static void Describe(Type<SlotoFlytext>& type);

 protected:
  void OnCreate() override;
};

class SlotsPlayer : public Component {
 public:
  static constexpr float kBadgeSeconds = 1.4f, kBadgeFade = 0.3f;

  struct winResult {
    std::string wintype;
    int64_t winvalue = 0;
  };

  Ref<Sprite> bg, achievement, headImage, headFrame, chipsbg, winTypeTex;
  Ref<Label> userName, chipsCountLabel, winValue, freeTimes;
  Ref<Object> userTitle, chipShow, badge, headFX;
  Ref<SlotoFlytext> flytext;
  std::vector<winResult> winTypeList;

  int userID() const;
  const pb::Slots_PlayerData& PlayerData();
  void SetUserShortInfo(const pb::Slots_PlayerData& data);
  void ClearPlayerInfo();
  void UpdateBaseInfo(const std::string& head, const std::string& nickname, int achievementId, int viplevel);
  void UpdateChipsCount(int64_t chips);
  void ShowResult(const pb::SlotoSpinRes& res);
  void ShowFlyText(int64_t chips);
  // While a free-game choice is open, a tap on a seat opens nothing.
  static bool& SeatsLocked();

  static void Describe(Type<SlotsPlayer>& type);

 protected:
  void OnCreate() override;

 private:
  void ShowBadge();
  void OpenInfo();

  std::shared_ptr<pb::Slots_PlayerData> playerDada_;
  int badgeRun_ = 0;  // a new result ends the badges of the last
};

}  // namespace hall
