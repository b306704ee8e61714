// The Shz machine's rules, plain functions that know no scene: the ring of its marquee bonus and what a
// round of it pays, the dice of its double-up, and the few sizes by which it picks its sounds and pictures.
// The sandbox's server pays with the same arithmetic.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace hall::slots {

// The marquee's ring: 24 boxes, numbered 1 to 24 in running order, each showing a ring symbol (2 to 9) or
// being an exit box (0).
inline constexpr int kMaryBoxes = 24;
inline constexpr int kMaryExit = 0;
inline constexpr int kMaryCentreReels = 4;
// The ring symbol of box `box`, or -1 for a number off the ring.
int MaryRingSymbol(int box);
// A ring symbol's multiple (2 → 200 … 9 → 2); 0 for any other.
int MaryMultiple(int ringSymbol);
// The multiple of so many centre reels showing the ring symbol (1, 2, 3, 4 → 1, 2, 20, 500); 0 otherwise.
int MaryCountMultiple(int reels);
// How many of the centre reels show `ringSymbol`.
int MaryMatches(std::span<const int> centre, int ringSymbol);
// What a round that stops on `box` with `centre` pays, at a total bet of `totalBet` thousandths.
int64_t MarqueeWin(int box, std::span<const int> centre, int64_t totalBet);
// The runner's steps from array index `from` to stop on box `box` after `laps` full laps.
int MaryJumpSteps(int from, int box, int laps);

// The double-up's areas: the dice's sum is small (2 to 6), equal (7) or big (8 to 12).
enum class DiceArea { Small = 0, Equal = 1, Big = 2 };
DiceArea DiceAreaOf(int sum);
// Two dice, each 1 to 6.
bool ValidDice(std::span<const int> dice);
// The chip icons a won area shows: four for a pair, two otherwise.
int DiceChipIcons(std::span<const int> dice);
// What a won round pays for a stake: twice it on small or big, four times on equal.
int64_t DicePays(DiceArea area, int64_t stake);

// The free rolls for which there is an award animation.
inline constexpr std::array<int, 6> kShzFreeRollAwards = {6, 10, 14, 18, 22, 30};

// The coin-drop sound of a win of `betCount` bets: "shz_coindrop_L", "_m" or "_s".
std::string ShzCoinDrop(int betCount);
// The all-same sound of a code: the heroes', the weapons', the dragons', or none.
std::string ShzAllSameSound(int code);
// The all-same panel's animation of a code (2 to 12); empty for any other.
std::string ShzAllSameAnimation(int code);

}  // namespace hall::slots
