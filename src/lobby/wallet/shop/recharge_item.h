// The cells that show a chip pack in the shop's script: the pack cell with its buy button, the price toggle
// of another layout, and a cell of an older one.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class RechargeData;
}
namespace rows {
class Recharge;
}

class Label;
class Sprite;

class RechargeItem : public Component {
 public:
  static void Describe(Type<RechargeItem>& type);
  // The picture of a store product id, whose fourth part (or the whole id) is a pack's key; none for others.
  static std::optional<std::string> getRechargeShowImage(std::string_view itemID);

  void SetData(const pb::RechargeData& data);
  // The picture of the held pack's row, or empty.
  std::string getRechargeShowImageById(int itemID) const;
  void buyHandler();
  void Dispose();

 protected:
  void OnCreate() override;

 private:
  std::shared_ptr<const pb::RechargeData> data_;
  std::string tempUrl_;
  Ref<Label> oldchipsLab_, newchipsLab_, extraLab_, extraLottery_, sellLab_, priceLab_, badgeWord_;
  Ref<Sprite> itemBG_, chipTexture_, BestValueGo_;
  Ref<Object> disCount_, buyGo_;
};

class NewRechargeItem : public Component {
 public:
  static void Describe(Type<NewRechargeItem>& type);

  void SetData(const pb::RechargeData& data);
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetBgAndOffset(float dollor);

 private:
  std::shared_ptr<const pb::RechargeData> data_;
  bool isOn_ = false;
  Ref<Object> fg_;
  Ref<Sprite> bg_;
  Ref<Label> mLabel_;
};

class GlodenItem : public Component {
 public:
  static void Describe(Type<GlodenItem>& type);
  void SetData(int rechargeid) {}
  void Dispose();

  int currentIndex = 0;

 private:
  Ref<Label> diamondLab_, priceLab_, name_;
  Ref<Sprite> bg_, ad_;
  std::shared_ptr<const rows::Recharge> currentInfo_;
};

}  // namespace hall
