// The sign that follows a buff fish, and the tip on the seat that has won a buff.
#pragma once

#include "engine/scene/component.h"
#include "games/fishing/common/sea/fish.h"

namespace hall {

class Label;
class Sprite;
class UINumberChange;

class CFHBuffSign : public Component {
 public:
  void setTarget(SeaFish& fish);
  // Null when the table has no row for the fish's tag.
  const rows::BuffRow* GetBuffConfigData() const { return buffData_; }

  static void Describe(Type<CFHBuffSign>& type);

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  Ref<Sprite> icon_;
  Ref<SeaFish> fish_;
  const rows::BuffRow* buffData_ = nullptr;
};

// Counts a timed buff's seconds down, or rolls another's chips up, and then destroys itself.
class CFHBuffTip : public Component {
 public:
  void showBuff(int tag, int time, int64_t chips, Vec3 localPos);

  static void Describe(Type<CFHBuffTip>& type);

 private:
  void tickbuffTime(int secondsLeft);
  void showDeleteBuffAni();

  Ref<Sprite> picture_;
  Ref<UINumberChange> chips_;
  Ref<Label> timeCount_;
};

// Rolls a number up from 0 to an amount in the units in which it travels, as everything at this table is
// shown.
void RollUp(UINumberChange& number, int64_t amount, float seconds);

}  // namespace hall
