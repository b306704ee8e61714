// The achievements tab of the player-information window: every badge, grey until it is reached, and a detail
// pop-up with the progress, or with the buttons that wear a reached one as the title.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class AchievementItem;  // protocol/lobby/task.pb.h
}
class AScrollWrapper;
class Label;
class ProgressBar;
class Sprite;

namespace AchievementNoti {
// With the tapped badge's pb::AchievementItem.
inline constexpr char MSGID_ACHIEVEMENT_POPWINDOW[] = "MSGID_ACHIEVEMENT_POPWINDOW";
// With a pb::ChangeAchievementReq.
inline constexpr char MSGID_CHANGEACHIEVEMENT_REQ[] = "MSGID_CHANGEACHIEVEMENT_REQ";
}  // namespace AchievementNoti

// An achievement row's name or goal as the player reads it: "#916001" stands for that text of the language,
// in which the row's own words come in both languages; any other words are shown as they stand.
std::string AchievementWords(const std::string& words);

// One badge of the list.
class AchievementItem : public Component {
 public:
  static void Describe(Type<AchievementItem>& type);

  void SetItemInfo(std::shared_ptr<pb::AchievementItem> record);

 private:
  void OnCreate() override;
  void OpenDetail() const;

  Ref<Object> body;
  Ref<Label> achievementName;
  Ref<Sprite> texture;
  std::shared_ptr<pb::AchievementItem> itemData;
};

class AchievementInfoPanel : public Component {
 public:
  static void Describe(Type<AchievementInfoPanel>& type);

  // After `AchievementDataMgr` has taken the shown profile's data.
  void UpdateAchievementInfo();
  void ShowAchievementPopWindow(const pb::AchievementItem& record);
  void HideAchievementPopWindow();

 private:
  void OnCreate() override;
  void UpdateItemByIndex(Object& item, int index);
  void ShowProgress(int64_t value, int64_t target);
  void UseTitle() const;
  void RemoveTitle() const;

  Ref<AScrollWrapper> scrollWrapper;
  Ref<Object> popWindow, btnClose, btnRemoveTitle, btnUseTitle, buttonGroup, sliderObj;
  Ref<Sprite> titleTexture;
  Ref<ProgressBar> slider;
  Ref<Label> title, desc, sliderLabel;
  int shownId_ = 0;
  bool isBind = false;
};

}  // namespace hall
