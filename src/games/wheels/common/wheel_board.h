// The history board of the fifteen-area wheels: two rows of the last ten rounds, newest first, with two
// pictures for each round.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/sprite.h"
#include "games/wheels/common/wheel_setup.h"
#include "games/wheels/common/wheel_types.h"

namespace hall {

// An entry's two pictures (their names in the bundle), or nothing for an entry that the board cannot show.
using BoardPictures = std::function<std::optional<std::pair<std::string, std::string>>(std::span<const int>)>;

// Slots beyond the history keep what they showed; an entry without pictures hides its two slots.
void ShowTwoRowBoard(const WheelSetup& setup, const History& history, const std::vector<Ref<Sprite>>& up,
                     const std::vector<Ref<Sprite>>& down, const BoardPictures& names);

}  // namespace hall
