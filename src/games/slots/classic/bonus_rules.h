// What the classic machine's bonus games decide by themselves: where the odds wheel stops, which charm face
// a multiple shows, and which card the double-up guess turns over for the server's answer. The server has
// decided every outcome; these only choose how to show it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace hall {
class Random;
}

namespace hall::slots {

// The odds wheel

// The wheel's angle, in degrees, under which a multiplier's sector sits beneath the pointer; a multiplier
// that has no sector keeps the previous target.
float WheelTarget(int multiplier, float previous);
// The multipliers the wheel rolls, in order: those that have a sector (2, 3, 5, 8, 10 and 20). The others
// count for nothing.
std::vector<int> WheelRolls(std::span<const int> lucky);

// The charm

// The charm face of a multiple: its place in the theme's table from 0, or -1 when the table lacks it.
int CharmFace(std::span<const int> table, int multiple);

// The double-up guess

enum class GuessType { None = 0, Red = 1, Black = 2, FangKuai = 3, HongTao = 4, HeiTao = 5, MeiHua = 6 };

// The guess of a button by its object's name; another name keeps `previous`.
GuessType GuessOfButton(std::string_view name, GuessType previous);
// What the request says: 1 for a colour, 2 for a suit.
int GuessRequestType(GuessType guess);
// The cards, 1 to 52, that agree with the answer: of the guessed colour or suit when won, the others when
// lost; card 0 (the back) for no guess. Spades 1 to 13, hearts 14 to 26, clubs 27 to 39, diamonds 40 to 52.
std::vector<int> CardsForAnswer(GuessType guess, bool won);
int PickCard(GuessType guess, bool won, Random& chance);
// The suit of a card: HeiTao, HongTao, MeiHua or FangKuai.
GuessType SuitOfCard(int card);
// Adds a revealed card's suit to the history, which keeps the seven newest, oldest first.
void AddToHistory(std::vector<GuessType>& history, GuessType suit);
inline constexpr size_t kHistoryKept = 7;

}  // namespace hall::slots
