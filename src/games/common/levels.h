// Whether a level that a server reports is one the player has just reached: above the lobby's, and one that
// the levels' table knows. Anything else is left alone, so that no level-up opens for a number out of range.
#pragma once

namespace hall {

bool IsLevelReached(int level);

}  // namespace hall
