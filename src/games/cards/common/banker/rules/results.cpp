/*
 * Turns a round's numbers into what is shown: a multiple, a line about the stakes, the area of the
 * player's win, and the pictures and voice of a hand type. The functions keep no state between
 * calls. All but HandVoice have a neutral answer, such as 0, -1 or an empty badge, for when there
 * is nothing to show.
 */
#include "games/cards/common/banker/rules/results.h"

#include <algorithm>
#include <cstdint>

namespace hall::banker {
namespace {

constexpr char kFolder[] = "image/niuniu/";

std::string Picture(const std::string& name) { return kFolder + name + ".png"; }

}  // namespace

int64_t ShownMultiple(int64_t result, int64_t bet) {
  if (bet <= 0) return 0;
  const int64_t size = result < 0 ? -result : result;
  return (size + bet - 1) / bet;
}

StakeLine LineOf(std::span<const StakeOutcome> outcomes) {
  int64_t won = 0, lost = 0, back = 0;
  for (const StakeOutcome& outcome : outcomes) {
    if (outcome.stake <= 0) continue;
    int64_t& sum = outcome.net > 0 ? won : outcome.net < 0 ? lost : back;
    // A sum that would pass INT64_MAX stays there; the test subtracts so that it cannot overflow
    // itself.
    sum = sum > INT64_MAX - outcome.stake ? INT64_MAX : sum + outcome.stake;
  }
  const int64_t others = lost > INT64_MAX - back ? INT64_MAX : lost + back;
  // Once a stake has won, the lost and returned ones are told as one sum: 100 won, 50 lost and 20
  // back gives 100 and 70.
  if (won > 0) return others > 0 ? StakeLine{kStakeWonAndNot, {won, others}} : StakeLine{kStakeWon, {won}};
  if (lost > 0) return back > 0 ? StakeLine{kStakeLostAndBack, {lost, back}} : StakeLine{kStakeLost, {lost}};
  if (back > 0) return {kStakeBack, {back}};
  return {};
}

int WinArea(std::span<const int64_t> areas, std::span<const int64_t> own) {
  int chosen = -1;
  int64_t most = 0;
  for (size_t slot = 0; slot < areas.size(); ++slot) {
    if (areas[slot] <= 0) continue;
    const int64_t paid = slot < own.size() ? own[slot] : 0;
    // The first winning area is taken even if it paid him nothing; a later one replaces it only by
    // paying more, so equal pay keeps the earlier.
    if (chosen < 0 || paid > most) {
      chosen = static_cast<int>(slot);
      most = std::max<int64_t>(paid, 0);
    }
  }
  return chosen;
}

HandBadge BadgeOf(int handType) {
  static const char* const kSingles[] = {"niuniu_shunzi", "niuniu_fontwuhua",  "niuniu_tonghua",
                                         "niuniu_hulu",   "niuniu_fontzhadan", "niuniu_wuxiaoniu"};
  if (handType < kNoBull || handType > kLastHandType) return {};
  if (handType == kNoBull) return {.center = Picture("niuniu_font0"), .shown = true};
  if (handType <= kBullBull) {
    return {.left = Picture("niuniu_font10"),
            .right = Picture("niuniu_font" + std::to_string(handType)),
            .shown = true};
  }
  // Types 11 to 16 become indexes 0 to 5, so kSingles needs a name for each type after kBullBull
  // up to kLastHandType.
  return {.center = Picture(kSingles[handType - kBullBull - 1]), .shown = true};
}

std::string HandVoice(int handType) { return "f1_nn" + std::to_string(handType); }

}  // namespace hall::banker
