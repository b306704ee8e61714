// The profile's information tab: title, level and experience, chips, avatar with its VIP frame and the worn
// achievement. The window refills it whenever the profile changes.
#pragma once

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class CGameUserLobbyData;
}
class Label;
class Sprite;

class TabInfo : public Component {
 public:
  static void Describe(Type<TabInfo>& type);

  void refreshUI(const pb::CGameUserLobbyData& data);
  // The badge of that achievement; none for 0, which takes the title off.
  void ShowAchievement(int achievementId);
  // Forgets the avatar, for scripts.
  void dispose();

 private:
  Ref<Sprite> headImage, VipImage;
  Ref<Label> userLevel, userExp;
  Ref<Sprite> expSlider, userTitle;
  Ref<Label> userName, userChips;
  Ref<Sprite> userAchievement;
};

}  // namespace hall
