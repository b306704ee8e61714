// How the cowboy table's server judges a round. Each side holds two hole cards and shares five public ones,
// and plays the best five of its seven. Cards are 1 to 52, thirteen to a suit from the ace up to the king.
// The thirteen areas: 0 the tie, 1 the cowboy, 2 the bull; 3 to 7 the hole cards either side holds (suited,
// consecutive, a pair, suited and consecutive, a pair of aces); 8 to 12 the winning hand's class.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace hall::sandbox::cowboy {

inline constexpr int kAreas = 13, kTie = 0, kCowboy = 1, kBull = 2, kFirstHole = 3, kFirstClass = 8;
inline constexpr int kHoleCards = 2, kPublicCards = 5;

// A side's best five: its type (1 high card to 10 royal flush, as the table names them), the five cards, and
// the ranks that order two hands of one type, from the most telling.
struct Best {
  int type = 0;
  std::vector<int> cards;
  std::array<int, 5> ranks{};
};
Best BestOf(std::span<const int> hole, std::span<const int> board);
// Above 0 when `a` beats `b`, below 0 when `b` beats `a`, 0 for equal hands.
int Compare(const Best& a, const Best& b);

// The type of two hole cards, as the table names them: 5 a pair of aces, 4 suited and consecutive, 3 a pair,
// 2 consecutive, 1 suited; 0 none of these. The ace is next to the king and to the two.
int HoleType(std::span<const int> hole);
// Whether hole cards of `type` win the hole-card area of that area's type: a pair of aces is a pair too, and
// suited consecutive cards are suited and consecutive.
bool HoleWins(int type, int area);

// The class of a winning hand of `type`: 1 high card or one pair, 2 two pairs, 3 three of a kind, straight or
// flush, 4 full house, 5 four of a kind or better.
int ClassOf(int type);

// How many times its stake each area pays when it wins; a lost stake is lost whole.
inline constexpr std::array<int, kAreas> kPays = {20, 1, 1, 1, 2, 7, 10, 100, 1, 2, 3, 18, 240};

// A round of the table: both sides' hands, and which areas won.
struct Round {
  Best cowboy, bull;
  int cowboyHole = 0, bullHole = 0;
  int winner = 0;  // 1 the cowboy, 2 the bull, 0 a tie
  std::array<bool, kAreas> won{};
};
// `cards` holds the cowboy's two hole cards, the bull's two, then the five public ones.
Round Judge(std::span<const int> cards);

}  // namespace hall::sandbox::cowboy
