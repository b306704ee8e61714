// The arcade games' refusals, by their ids in the language files, so that each shows in the player's
// language.
#pragma once

#include "protocol/result_code.h"

namespace hall::arcade_text {

inline constexpr int kNotEnoughChips = kResultShortOfChips;
inline constexpr int kCannotNow = 36102;
inline constexpr int kOverAreaLimit = 36104;
inline constexpr int kStakedExit = 36105;
inline constexpr int kAreaLimit = 36106;
inline constexpr int kNoBet = 36107;

}  // namespace hall::arcade_text
