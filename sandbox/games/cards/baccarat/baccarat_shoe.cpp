/*
 * Turns cards into points, applies the drawing rules and deals a whole coup from the shoe in one
 * call. Deal draws two cards a side in turn, stops on a natural, and otherwise asks first for the
 * player and then for the banker, whose choice depends on the player's third card.
 */
#include "sandbox/games/cards/baccarat/baccarat_shoe.h"

#include <algorithm>

namespace hall::sandbox::baccarat {

int PointOf(int card) {
  // Cards 14 and 23 show the sum: 13 % 13 + 1 is 1, an ace, and 22 % 13 + 1 is 10, which counts
  // nothing.
  const int rank = (card - 1) % 13 + 1;
  return rank <= 9 ? rank : 0;
}

int PointOf(std::span<const int> cards) {
  int sum = 0;
  for (const int card : cards) sum += PointOf(card);
  return sum % 10;
}

bool Natural(int player, int banker) { return player >= 8 || banker >= 8; }

bool PlayerDraws(int player) { return player <= 5; }

bool BankerDraws(int banker, const int* playerThird) {
  if (!playerThird) return banker <= 5;
  // A king counts 0 here, so a banker on 3 draws against it and a banker on 4 stands.
  const int third = PointOf(*playerThird);
  switch (banker) {
    case 0:
    case 1:
    case 2: return true;
    case 3: return third != 8;
    case 4: return third >= 2 && third <= 7;
    case 5: return third >= 4 && third <= 7;
    case 6: return third == 6 || third == 7;
    default: return false;
  }
}

int Coup::Winner() const {
  const int player = PlayerPoint(), banker = BankerPoint();
  return banker > player ? 1 : player > banker ? 2 : 3;
}

// A pair: the side's first two cards of one rank.
bool Coup::PlayerPair() const { return player.size() >= 2 && (player[0] - 1) % 13 == (player[1] - 1) % 13; }
bool Coup::BankerPair() const { return banker.size() >= 2 && (banker[0] - 1) % 13 == (banker[1] - 1) % 13; }

void Shoe::Shuffle(Random& random) {
  std::vector<int> cards;
  cards.reserve(52 * kDecks);
  for (int deck = 0; deck < kDecks; ++deck) {
    for (int card = 1; card <= 52; ++card) cards.push_back(card);
  }
  random.Shuffle(cards);
  cards_.assign(cards.begin(), cards.end());
}

void Shoe::Stack(const std::vector<int>& cards) {
  // Pushed from last to first, as each card lands on top of the one before: 1, 2, 13 leaves 1 on
  // top.
  for (auto card = cards.rbegin(); card != cards.rend(); ++card) cards_.push_front(*card);
}

int Shoe::Draw(Random& random) {
  if (cards_.empty()) Shuffle(random);
  const int card = cards_.front();
  cards_.pop_front();
  return card;
}

Coup Shoe::Deal(Random& random) {
  Coup coup;
  for (int i = 0; i < 2; ++i) {
    coup.player.push_back(Draw(random));
    coup.banker.push_back(Draw(random));
  }
  if (Natural(coup.PlayerPoint(), coup.BankerPoint())) return coup;
  const int* third = nullptr;
  if (PlayerDraws(coup.PlayerPoint())) {
    coup.player.push_back(Draw(random));
    third = &coup.player.back();
  }
  if (BankerDraws(coup.BankerPoint(), third)) coup.banker.push_back(Draw(random));
  return coup;
}

}  // namespace hall::sandbox::baccarat
