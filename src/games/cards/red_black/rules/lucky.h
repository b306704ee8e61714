// The red-black table's lucky lamp: it lights when either hand is a straight or better, or a pair of nines
// or higher (aces counting high). Cards are 1 to 52, thirteen to a suit from the ace up to the king; the
// lamp reads only each hand's type and cards. What the lucky area pays is the server's to say.
#pragma once

#include <span>
#include <vector>

namespace hall::red_black {

// Hand types as the server sends them.
inline constexpr int kHighCard = 1, kPair = 2, kStraight = 3, kFlush = 4, kStraightFlush = 5,
                     kThreeOfAKind = 6;
inline constexpr int kTwoThreeFive =
    7;  // two, three and five of three suits: a high card but against three of a kind

struct ShownHand {
  int type = 0;
  std::vector<int> cards;
};

// The rank of the pair in three cards (the card's id mod 13: 1 the ace ... 12 the queen, 0 the king);
// -1 for a hand of any other size.
int PairRank(std::span<const int> cards);
// Whether three cards of a pair light the lamp.
bool PairLit(std::span<const int> cards);
// Whether a hand lights the lamp.
bool Lit(const ShownHand& hand);
// Whether any of the round's hands lights the lamp.
bool LuckyLit(std::span<const ShownHand> hands);

}  // namespace hall::red_black
