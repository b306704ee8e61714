// The bag inside the account-security tab: the items the player owns, with a button that gives one away
// (through the scripts' receiver window) and one that uses it. It draws the hub's last bag reply.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class MyPropertyData;
}
class Grid;
class ScrollView;

class BagPanel : public Component {
 public:
  static void Describe(Type<BagPanel>& type);

  void UpdateBag();
  void SetSingleData(Object& item, const pb::MyPropertyData& data);
  static std::string GetTexturePath(int id);
  static std::string GetNameById(int id);

  void BackBtnOnClick();
  static void GiveBtnOnClick(const Object& item);
  static void UseBtnOnClick(const Object& item);

 private:
  void OnCreate() override;

  Ref<Grid> grid;
  Ref<Object> itemTemplate;
  Ref<ScrollView> scrollView;
  Ref<Object> backBtn;
  Ref<Object> baseInfoPanel;
};

}  // namespace hall
