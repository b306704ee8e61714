/*
 * Turns outcomes into something to show: a wheel angle, a charm face or a card to turn over. The
 * functions work on their arguments and constant tables, so only the Random given to PickCard
 * makes two equal calls differ. The double-up path runs from a button's name to a guess, from the
 * guess and the answer to a list of cards, and from a card back to a suit for the history.
 */
#include "games/slots/classic/bonus_rules.h"

#include <algorithm>
#include <array>

#include "engine/base/random.h"

namespace hall::slots {
namespace {

struct Sector {
  int multiplier;
  float angle;
};
// WheelTarget and WheelRolls both search this table, so a multiplier with an entry here is kept in
// the rolls and also has an angle to stop at: 8 stops at 180.
constexpr std::array<Sector, 6> kSectors{{{2, 0}, {3, 60}, {5, 120}, {8, 180}, {10, 240}, {20, 300}}};

constexpr int kSuitCards = 13;

std::vector<int> Run(int first, int last) {
  std::vector<int> cards;
  for (int card = first; card <= last; ++card) cards.push_back(card);
  return cards;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<int> Spades() { return Run(1, 13); }
std::vector<int> Hearts() { return Run(14, 26); }
std::vector<int> Clubs() { return Run(27, 39); }
std::vector<int> Diamonds() { return Run(40, 52); }
std::vector<int> Reds() { return Join(Hearts(), Diamonds()); }
std::vector<int> Blacks() { return Join(Spades(), Clubs()); }

}  // namespace

float WheelTarget(int multiplier, float previous) {
  for (const Sector& sector : kSectors) {
    if (sector.multiplier == multiplier) return sector.angle;
  }
  return previous;
}

// Order and repeats survive the filter: {2, 4, 10, 2} gives {2, 10, 2}.
std::vector<int> WheelRolls(std::span<const int> lucky) {
  std::vector<int> rolls;
  std::ranges::copy_if(lucky, std::back_inserter(rolls), [](int n) {
    return std::ranges::find(kSectors, n, &Sector::multiplier) != kSectors.end();
  });
  return rolls;
}

int CharmFace(std::span<const int> table, int multiple) {
  const auto found = std::ranges::find(table, multiple);
  return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

GuessType GuessOfButton(std::string_view name, GuessType previous) {
  constexpr std::array<std::pair<std::string_view, GuessType>, 6> kButtons{
      {{"btn_Red", GuessType::Red},
       {"btn_Black", GuessType::Black},
       {"btn_Fangkuai", GuessType::FangKuai},
       {"btn_Hongtao", GuessType::HongTao},
       {"btn_Heitao", GuessType::HeiTao},
       {"btn_Meihua", GuessType::MeiHua}}};
  for (const auto& [button, guess] : kButtons) {
    if (button == name) return guess;
  }
  return previous;
}

int GuessRequestType(GuessType guess) { return guess == GuessType::Red || guess == GuessType::Black ? 1 : 2; }

// A lost guess takes the exact complement of the won one within 1 to 52, so the card cannot
// contradict the answer: a lost HongTao draws from 40 to 52, 1 to 13 and 27 to 39.
std::vector<int> CardsForAnswer(GuessType guess, bool won) {
  switch (guess) {
    case GuessType::Red: return won ? Reds() : Blacks();
    case GuessType::Black: return won ? Blacks() : Reds();
    case GuessType::FangKuai: return won ? Diamonds() : Run(1, 39);
    case GuessType::HongTao: return won ? Hearts() : Join(Diamonds(), Blacks());
    case GuessType::HeiTao: return won ? Spades() : Run(14, 52);
    case GuessType::MeiHua: return won ? Clubs() : Join(Spades(), Reds());
    case GuessType::None: break;
  }
  return {0};
}

int PickCard(GuessType guess, bool won, Random& chance) {
  // The list holds at least one card even for None, so there is an index to draw.
  const std::vector<int> cards = CardsForAnswer(guess, won);
  return cards[static_cast<size_t>(chance.Range(0, static_cast<int>(cards.size())))];
}

// The bounds must agree with the runs above: 13 is HeiTao, 14 HongTao, 39 MeiHua and 40 FangKuai.
GuessType SuitOfCard(int card) {
  if (card <= kSuitCards) return GuessType::HeiTao;
  if (card <= 2 * kSuitCards) return GuessType::HongTao;
  if (card <= 3 * kSuitCards) return GuessType::MeiHua;
  return GuessType::FangKuai;
}

void AddToHistory(std::vector<GuessType>& history, GuessType suit) {
  history.push_back(suit);
  // One entry comes in per call, so dropping one from the front is enough to hold the limit.
  if (history.size() > kHistoryKept) history.erase(history.begin());
}

}  // namespace hall::slots
