/*
 * Turns a drawn card's code into the board's picture number and rank text; the jokers are tested
 * first because the suit arithmetic does not cover them.
 */
#include "games/wheels/wxhh/wxhh_board.h"

#include "games/wheels/common/wheel_rules.h"

namespace hall::wheel {

int BoardPicture(int code) {
  if (code == kSmallJoker) return 41;
  if (code == kBigJoker) return 42;
  return CardArea(code);
}

std::string RankText(int code) {
  if (code >= kSmallJoker) return {};
  switch (const int rank = code % kCardsPerSuit) {
    case 0: return "K";
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    default: return std::to_string(rank);
  }
}

}  // namespace hall::wheel
