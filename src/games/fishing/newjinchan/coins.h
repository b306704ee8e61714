// The coins that jump out of a seat for a catch: its multiple of the shot's price is cut into coins of sixty
// times, of twenty times and one for the rest, each showing its amount in whole chips.
#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"

namespace hall {

class ClipPlayer;
class Label;

struct JumpingCoin {
  // 4 for sixty times, 3 for twenty, 1 for the rest.
  int kind = 0;
  int64_t chips = 0;

  bool operator==(const JumpingCoin&) const = default;
};

// At most this many coins jump for one catch.
inline constexpr size_t kMostJumpingCoins = 50;

// The coins of a catch of `multiple` times the price, paying `amount` thousandths, in the order in which they
// are laid out: the sixties, the twenties, then the rest, each in whole chips; one worth less than a chip
// is left out. A multiple below 1 has none; a rest that would not fit is still told, and the sixties give
// way to it.
std::vector<JumpingCoin> JumpingCoins(int64_t multiple, int64_t amount);

// One place of the strip: a coin that jumps by the clip of its kind, then shows its amount for a while.
class NewJinChanSkipChipItem : public Component {
 public:
  bool busy() const { return object().activeSelf(); }
  // How far over its place the coin that it shows reaches, with the plate of its amount.
  float Reach() const;
  // Free again, with nothing of the coin that it showed.
  void InitialData();
  void ShowData(int kind, int64_t chips);

  static void Describe(Type<NewJinChanSkipChipItem>& type);

 protected:
  void OnCreate() override;

 private:
  void AnimComplete();

  Ref<ClipPlayer> dbAnim_;
  Ref<Label> chipTxt_;
  Ref<Object> showTitle_;
  int kind_ = 0;
};

// Starts a coin at most every tenth of a second, in the first free place; the latest catch's first.
class NewJinChanSkipChipAnimCtrl : public Component {
 public:
  void ShowAnim(int64_t multiple, int64_t amount);
  // None jumps or waits any more: the seat's player has left.
  void Clear();
  size_t waiting() const { return cacheData_.size(); }
  // How far over its middle the strip reaches with the coins that jump or wait and the amounts over them; 0
  // while none does.
  float Reach() const;

  static void Describe(Type<NewJinChanSkipChipAnimCtrl>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::vector<Ref<NewJinChanSkipChipItem>> chipItems_;
  std::vector<JumpingCoin> cacheData_;
  float timer_ = 0.1f, interval_ = 0.1f;
};

}  // namespace hall
