// A prize: a cell of the exchange grid, or a slot of the lottery wheel with its place and its arc.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/component.h"
#include "protocol/lobby/prize_lottery.pb.h"

namespace hall {

class Label;
class Sprite;

class RedeemItem : public Component {
 public:
  static void Describe(Type<RedeemItem>& type);
  // The arc of a wheel position: its upper bound, centre and lower bound, in degrees clockwise being
  // negative.
  static std::array<float, 3> RangeOf(int position);

  void setData(const pb::lotteryItem& item);
  void SetLotteryData(const pb::lotteryItem& item);
  void SetLightFrame(float value);
  void OnBuy();
  // Above or below the wheel's mask.
  void Raise(int steps);

  const pb::lotteryItem& data() const { return data_; }
  int Index = 0;
  int m_index = 0;
  int itemType = 0;
  std::array<float, 3> range{};

  Ref<Label> itemName;

 protected:
  void OnCreate() override;

 private:
  void ShowPicture(const std::string& url);

  pb::lotteryItem data_;
  bool isplay_ = true;
  Ref<Sprite> vipSprite_, lightFrame_, buttonSprite_, awardImage_;
  Ref<Label> raffleNum_, remainingNum_;
  Ref<Object> remainingObj_, buyBtn_;
};

}  // namespace hall
