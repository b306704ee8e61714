// The rules of Fqzs that know no scene: the kinds a player may bet on, what the result panel and the strip
// show, where the lamp ring's light stops, and where the centre ring of animal models catches and parks the
// drawn one.
//
// Areas: 0, 1, 4 and 5 are birds, 6, 7, 9 and 10 beasts, 2 the birds' kind, 3 the beasts', 8 the shark. A
// result names an animal, a kind, 8 (the silver shark, or the gold one, shown as 88, when the round's
// multiple is 1 or more), 100 (the house takes all) or -100 (the house pays all).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/wheels/common/wheel_rules.h"
#include "ui/table/lamp_ring.h"

namespace hall::wheel {

inline constexpr int kFqzsBirds = 2;
inline constexpr int kFqzsBeasts = 3;
inline constexpr int kFqzsShark = kSharkArea;
inline constexpr int kFqzsGoldShark = 88;
// What the silver shark pays.
inline constexpr int kFqzsSilverMultiple = 24;

// True when a bet on `area` is refused because the round's bets hold the other kind.
bool FqzsKindRefused(const Bets& bets, int area);

// The result panel of a round.
enum class FqzsLayout { Common, Special, Shark };
struct FqzsResultShow {
  FqzsLayout layout = FqzsLayout::Common;
  // Picture names of the game's bundle; empty for none.
  std::string animalPicture, kindPicture;
  int64_t animalMultiple = 0, kindMultiple = 0;
  // The shark's multiple, picture and frame, in the shark layout only.
  int sharkMultiple = 0;
  std::string sharkPicture, sharkFrame;

  bool operator==(const FqzsResultShow&) const = default;
};
// `multiples` are the areas' multiples as the room gave them; a result id without one keeps the multiple
// found so far.
FqzsResultShow FqzsResultShowOf(std::span<const int> results, int multiple,
                                std::span<const AreaAmount> multiples);

// The strip's pictures: the seven latest rounds, newest first.
inline constexpr int kFqzsStripLength = 7;
std::vector<std::string> FqzsStripOf(const History& history);

// The lamp ring: 28 slots, the light's head four slots ahead of its tail, which starts on slot 0.
inline constexpr int kFqzsLampSlots = 28;
inline constexpr int kFqzsLampTrain = 4;

struct FqzsLampRun {
  int target = 0;
  bool extraTurn = true;   // a short run takes one more turn
  bool flyingIcon = true;  // the stopped slot's icon is the one that flies
  std::string sound;       // played on stopping; empty for none

  bool operator==(const FqzsLampRun&) const = default;
};
// The runs of a round's result, in order: one, or the shark's and its follow-up; none for an empty result.
// A shark round without a follow-up id runs to the shark alone, which then plays the shark's sound.
std::vector<FqzsLampRun> FqzsLampRuns(std::span<const int> results, int goldSharkMultiple);
// The first slot carrying `target` from the tail's slot on, and the head's moves to it. With `extraTurn` a
// run of five moves or fewer goes once more round; a run of fewer than four moves (which could not slow
// down) always does. None when no slot carries it.
std::optional<LampStop> FqzsLampStop(std::span<const int> ring, int steps, int target, bool extraTurn);

// The centre ring of animal models. `turn` is the ring node's rotation in degrees; model i stands at ring
// angle (turn + i × spacing) mod 360, and the drawn model is caught as it passes 178 to 180.5 degrees.
inline constexpr float kFqzsModelSpacing = 18;
inline constexpr float kFqzsCatchFrom = 178, kFqzsCatchTo = 180.5f;
inline constexpr float kFqzsChoiceAngle = 180;
// Spinning up and the top speed, in degrees per second (the design's 4 and 8 degrees a frame at 60 frames).
inline constexpr float kFqzsSpinUp = 240, kFqzsTopSpeed = 480;
// A slowing step turns at least this far, whatever the curve says.
inline constexpr float kFqzsLeastSlowStep = 0.5f;

float FqzsRingAngle(float turn, int index, float spacing = kFqzsModelSpacing);
// The id the ring stops on: 88 in a gold-shark round, else the first result id.
int FqzsStopId(int firstResult, int multiple);
// The model to stop: the first carrying `stopId` whose angle is at most 180, else the first carrying it;
// -1 when none does.
int FqzsChosenModel(std::span<const int> modelIds, int stopId, float turn, float spacing = kFqzsModelSpacing);
// How far the ring turns this frame when the model at `angle` is to be caught within `turn` degrees: into the
// window when it lies within reach (0 when already there), none when the model does not reach it.
std::optional<float> FqzsCatchTurn(float angle, float turn);
// The angle at which the drawn model parks.
float FqzsParkAngle(int stopId);

}  // namespace hall::wheel
