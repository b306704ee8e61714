// How the baccarat server deals: an eight-deck shoe with its cut card, and the tableau that says which side
// draws a third card. Cards are 1 to 52, thirteen to a suit from the ace up to the king.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/base/random.h"

namespace hall::sandbox::baccarat {

inline constexpr int kDecks = 8, kCutCard = 14;

// A card's point: the ace one, two to nine their own, the ten and the court cards nothing.
int PointOf(int card);
// A hand's point: its cards' points, the tens dropped.
int PointOf(std::span<const int> cards);

// The two-card points: a natural (eight or nine on either side) ends the coup.
bool Natural(int player, int banker);
// Whether the player draws on his two-card point (only when neither side has a natural).
bool PlayerDraws(int player);
// Whether the banker draws on his two-card point, given the player's third card (none: the player stood).
bool BankerDraws(int banker, const int* playerThird);

// A coup's cards as they are dealt: the player's first, the banker's first, the player's second, the
// banker's second, then the third cards, the player's first.
struct Coup {
  std::vector<int> player, banker;

  int PlayerPoint() const { return PointOf(player); }
  int BankerPoint() const { return PointOf(banker); }
  // 1 the banker won, 2 the player, 3 a tie.
  int Winner() const;
  bool PlayerPair() const;
  bool BankerPair() const;
};

class Shoe {
 public:
  // Eight decks, shuffled.
  void Shuffle(Random& random);
  // The cut card has come out: the shoe is shuffled before the next coup.
  bool Spent() const { return cards_.size() <= static_cast<size_t>(kCutCard); }
  // Lays these cards on top, in the order they come out.
  void Stack(const std::vector<int>& cards);
  size_t left() const { return cards_.size(); }
  // The next card; a shoe that ran dry is shuffled first.
  int Draw(Random& random);
  // A coup by the tableau.
  Coup Deal(Random& random);

 private:
  std::deque<int> cards_;
};

}  // namespace hall::sandbox::baccarat
