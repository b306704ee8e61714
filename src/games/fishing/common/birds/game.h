// The bird tables: games of the lineage whose catches tell their multiple of the shot's price. Above a
// multiple the sea shakes and a burst plays, an egg flies from every caught bird to the catcher's seat, the
// seat's prompts name the amount, and the catcher hears the bird. A game gives its `Flock` with its lineage.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "games/fishing/common/lineage/hall.h"

namespace hall {

// What a catch is worth against a shot of that price; nothing for a shot that costs nothing.
float BirdMultiple(int64_t chips, int64_t price);

// A seat's prompt of a catch: from which multiple, up to which (included).
struct Prompt {
  float from, to;
};

// How the bird tables tell their catches.
struct Flock {
  // The burst over a caught bird, from this multiple; the sea shakes from that one.
  int multipleEffect = 1156;
  float effectFrom = 8, shakeFrom = 20;
  // The egg that flies to the seat.
  std::string_view egg = "prefabs/BirdEggEffect";
  // By bird id, the voice of its catch; then what every catch of the player's own sounds like, and what one
  // above `bigHitAbove` adds.
  std::span<const std::pair<int, std::string_view>> voices;
  std::string_view hitSound, bigHitSound;
  float bigHitAbove = 8;
  // Catches of these tags have one prompt for all their birds, with the sums.
  std::span<const int> summedTags;
  // The seat's two prompts, and from which multiple an own catch is a windfall.
  Prompt smallPrompt{8, 20}, bigPrompt{20, 99};
  float windfallFrom = 100;
  // Whether a boss's catch has a big tip.
  bool bossBigTip = true;
};

class BirdGame : public HallGame {
 public:
  // The running scene's, or null.
  static BirdGame* instance() { return dynamic_cast<BirdGame*>(Current()); }

  virtual const Flock& flock() const = 0;

  static void Describe(Type<BirdGame>& type);
};

}  // namespace hall
