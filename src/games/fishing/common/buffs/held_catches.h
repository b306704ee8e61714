// Buffs that take fish in two messages: first an ordinary catch of the buff fish, then the buff's own catch,
// whose fish stop where they are, are gathered or struck, and die when that buff's notice is over.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "protocol/games/fishing.pb.h"

namespace hall {

class Random;

// A catch's tag, and the id of its buff's row; which of them a game has, and what they do there, is its own
// (see `Lineage`).
namespace BuffTag {
inline constexpr int kFirst = 1, kLast = 8;
inline constexpr int kLightning = 3, kGather = 4, kWideLightning = 5, kAtCentre = 7;
}  // namespace BuffTag

// The catches of buffs from their message to their release. Each is released by its own ticket, in
// whatever order their notices end.
class HeldCatches {
 public:
  using Catch = pb::CatchFish_RemoveFishRes;

  int Hold(Catch push);
  // None when that ticket is out already.
  std::optional<Catch> Release(int ticket);
  // Oldest first.
  std::vector<Catch> ReleaseAll();
  bool IsHeld(int ticket) const { return held_.contains(ticket); }
  size_t size() const { return held_.size(); }

 private:
  std::map<int, Catch> held_;
  int lastTicket_ = 0;
};

// What a catch pays in all, short of an amount too large to add.
int64_t SumOfChips(const pb::CatchFish_RemoveFishRes& push);
// Chips with what a catch won added, held at the top of the 64-bit range rather than past it; an
// amount below 0 adds nothing.
int64_t AddWinnings(int64_t chips, int64_t won);

struct Stroke {
  Vec2 from, to;
};

// The burst of a wide strike, in design points: six lines from each of 21 points about the centre of the
// sea, each to a point anywhere on it.
std::vector<Stroke> WideLightning(Random& chance);

}  // namespace hall
