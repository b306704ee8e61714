// The pack of 52 that the card tables deal from: ids 1 to 52, thirteen to a suit, ace first. A server may
// send any number where a card belongs; a table lays only a card that the pack holds.
#pragma once

#include <algorithm>
#include <span>

namespace hall {

inline constexpr int kCardsInPack = 52;

// Whether `card` is one of the pack's 52 ids.
constexpr bool InPack(int card) { return card >= 1 && card <= kCardsInPack; }

// Whether a pack can deal `cards`: each is a card of it (by `isCard`, the pack of 52 unless a table deals
// from another) and none comes twice. A hand or a play told with any other is one that cannot be.
constexpr bool Dealable(std::span<const int> cards, bool (*isCard)(int) = InPack) {
  for (auto card = cards.begin(); card != cards.end(); ++card) {
    if (!isCard(*card) || std::find(cards.begin(), card, *card) != card) return false;
  }
  return true;
}

}  // namespace hall
