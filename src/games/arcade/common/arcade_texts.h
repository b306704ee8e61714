// The arcade games' refusals, by their ids in the language files, so that each shows in the player's
// language.
#pragma once

namespace hall::arcade_text {

inline constexpr int kNotEnoughChips = 36101;
inline constexpr int kCannotNow = 36102;
inline constexpr int kRecharge = 36103;
inline constexpr int kOverAreaLimit = 36104;
inline constexpr int kStakedExit = 36105;
inline constexpr int kAreaLimit = 36106;
inline constexpr int kNoBet = 36107;

}  // namespace hall::arcade_text
