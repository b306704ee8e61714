// The bird tables: games of the lineage whose catches tell their multiple of the shot's price. Above a
// multiple the sea shakes and a burst plays, an egg flies from every caught bird to the catcher's seat, the
// seat's prompts name the amount, and the catcher hears the bird. A game gives its `Flock` with its lineage.
#pragma once

#include <limits>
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

inline constexpr float kNever = std::numeric_limits<float>::infinity();

// How the bird tables tell their catches.
struct Flock {
  // The burst over a caught bird, from this multiple; the sky shakes from that one. Below the shake the
  // burst is this much of its size.
  int multipleEffect = 1156;
  float effectFrom = 8, shakeFrom = 20;
  float smallEffectScale = 1;
  // Neither shakes nor burst above this multiple; and none at all for a catch of this special type.
  float shakeTo = kNever;
  int calmSpecialType = -1;
  // From this multiple the window's rainbow shows.
  float rainbowFrom = kNever;
  // The egg that flies to the seat, and below the shake another, if it has one.
  std::string_view egg = "prefabs/BirdEggEffect", smallEgg;
  // Whether a boss's catch that shakes the sky has its burst and its egg too.
  bool bossBurst = true;
  // By bird id, the voice of its catch; then what every catch of the player's own up to `hitAtMost` sounds
  // like, and what one above `bigHitAbove` adds.
  std::span<const std::pair<int, std::string_view>> voices;
  // The voice of every other bird, if they have one.
  std::string_view otherVoice;
  std::string_view hitSound, bigHitSound;
  float hitAtMost = kNever, bigHitAbove = 8;
  // What the catch of a bird whose kind has tips sounds like; the row's own sound when empty.
  std::string_view kindSound;
  // What the coins of a catch that fly to the seat sound like; and what every catch in sight sounds like.
  std::string_view coinSound = "seaking_get_coin", catchSound;
  // Catches of these tags have one prompt for all their birds, with the sums.
  std::span<const int> summedTags;
  // The seat's two prompts, how long each shows (0: it grows, holds and folds), and from which multiple an
  // own catch is a windfall.
  Prompt smallPrompt{8, 20}, bigPrompt{20, 99};
  float promptSeconds = 0;
  float windfallFrom = 100;
  // Whether a boss's catch has a big tip.
  bool bossBigTip = true;
  // From this multiple the catch of a bird that is no boss has a banner of its own, whose amount rolls up.
  float bannerFrom = kNever;
  int bannerEffect = 0;
};

class BirdGame : public HallGame {
 public:
  // The running scene's, or null.
  static BirdGame* instance() { return dynamic_cast<BirdGame*>(Current()); }

  virtual const Flock& flock() const = 0;

  static void Describe(Type<BirdGame>& type);

 protected:
  void OnStart() override;
};

}  // namespace hall
