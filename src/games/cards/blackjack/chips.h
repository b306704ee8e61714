// A chip that flies on the blackjack table, and what the table knows of its chips: which values it offers,
// the choice stored for each room, where each chip button lies, and how an amount splits into chips.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/tween_components.h"
#include "engine/scene/pools.h"
#include "engine/widgets/sprite.h"
#include "ui/chips/chip_glitter.h"

namespace hall {

namespace rows {
class ChipsInfo;
}

class BJ_Flychips : public Pooled {
 public:
  std::string flychipspath;
  int preloadcount = 20;
  Ref<Sprite> chipsIcon;
  std::string chipsAudio;
  bool isFangzhuan = false;
  int userid = 0;
  const rows::ChipsInfo* ChipInfo = nullptr;

  // The first row of the chips table with that price, or null.
  static const rows::ChipsInfo* GetChipInfoByPrice(int price);
  // A price without a row keeps the picture and the sound that the chip had.
  void SetChipsInfo(int chip_price);
  int curPrice() const;
  Vec3 curPos() const { return object().localPosition(); }
  // Each is added, at rest, when the chip has none.
  PositionTween& Tpos() const;
  RotationTween& Trot() const;
  // Lets a square chip glitter after `time`.
  Routine ShowFangzhuanFX(float time);

  static void Describe(Type<BJ_Flychips>& type);

 protected:
  void OnSpawned() override {}

 private:
  ChipGlitter glitter_;
};

struct BlackJackUtil {
  static constexpr char kSelectionKey[] = "BlackJack_BetSelectedID";

  // The rows of the chips table that the blackjack table uses, in table order.
  static const std::vector<const rows::ChipsInfo*>& GetCanUseChipList();
  // The chip value stored for the room, 0 when none is.
  static int GetCurrentSelectedID(int roomId);
  static bool HasSelection(int roomId);
  static void StoreSelection(int roomId, int price);
  // Where the chip button of that value lies among the first four usable chips.
  static Vec3 GetChipPosByPrice(int price);
  // Splits an amount into the values of the chips table, dearest first.
  static std::vector<int> GetInsurList(int64_t insurs);

  static void Describe(Type<BlackJackUtil>& type);
};

}  // namespace hall
