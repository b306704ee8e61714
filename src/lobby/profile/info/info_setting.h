// The profile's edit panel, which slides in over the window: a new nickname (the first rename is free, later
// ones have a price), a built-in avatar from the list, or a picture from the device for the avatar editor.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class CGameUserLobbyData;
class SAChangeNamePrice;
}  // namespace pb
class AScrollWrapper;
class InputField;
class PositionTween;
class Sprite;

class InfoSetting : public Component {
 public:
  static void Describe(Type<InfoSetting>& type);

  void setData(const pb::CGameUserLobbyData& data);
  void PlayTweenPos();
  void RestPosition();
  void ShowChangenameBox(const pb::SAChangeNamePrice& reply);
  void UpdateHeadInfoByIndex(Object& item, int index);

  const std::vector<int>& Listed() const { return showlist; }

 private:
  void OnCreate() override;
  void returnHandle();
  void onNickNameChange();
  void OnEditHead();
  void SendName() const;

  Ref<Sprite> editbg, headImage, VipImage;
  Ref<InputField> userName;
  Ref<Object> returnBtn, btnChangeNickName, btnEditHead;
  Ref<PositionTween> twnPos;
  Ref<AScrollWrapper> scrollwrapper;
  std::vector<int> OwnedheadList;
  std::vector<int> showlist;
};

// The number of 16-bit units that the text takes, by which a nickname is measured.
size_t Utf16Length(const std::string& text);

}  // namespace hall
