// The pack of 52 that the card tables deal from: ids 1 to 52, thirteen to a suit, ace first. A server may
// send any number where a card belongs; a table lays only a card that the pack holds.
#pragma once

namespace hall {

inline constexpr int kCardsInPack = 52;

// Whether `card` is one of the pack's 52 ids.
constexpr bool InPack(int card) { return card >= 1 && card <= kCardsInPack; }

}  // namespace hall
