// Preset amounts for a transfer, one for each row of the SendChipInfo table, and the cell that offers one:
// for any list of presets the Lua side shows.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "ui/lists/loop_scroll_view.h"

namespace hall {

namespace rows {
class SendChipInfo;
}

class Label;
class Sprite;

struct SendChipItemData : LoopItemData {
  static void Describe(Type<SendChipItemData>& type);
  explicit SendChipItemData(std::shared_ptr<const rows::SendChipInfo> row) : data(std::move(row)) {}
  std::shared_ptr<const rows::SendChipInfo> data;
};

class SendChipDataMgr : public Tracked {
 public:
  static SendChipDataMgr& getInstance();
  static void Describe(Type<SendChipDataMgr>& type);

  // In table order, read once.
  const std::vector<std::shared_ptr<SendChipItemData>>& InfoList();

 private:
  std::vector<std::shared_ptr<SendChipItemData>> infoList_;
  bool filled_ = false;
};

class SendChipItem : public Component {
 public:
  static void Describe(Type<SendChipItem>& type);
  void SetData(int index);
  void OnClick();

 private:
  std::shared_ptr<SendChipItemData> itemData_;
  Ref<Sprite> itemImg_;
  Ref<Label> txt_Num_;
};

}  // namespace hall
