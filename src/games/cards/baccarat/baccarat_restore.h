// Where the cards of a baccarat hand lie when a player joins in the middle of it: the join reply's state
// and its list of cards (each with its id and whether it was turned over) give each card its side, its
// place in the side's hand and the stages it goes through, the phase, the cards each side holds, and
// whether betting is open. Card ids are 1 the player's first, 2 the banker's first, 3 the player's second,
// 4 the banker's second; 5 and 6 are third cards, whose side the state tells.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace hall::baccarat {

enum class Side { Player, Banker };

// The stages of a squeeze card, as bits.
enum CardStage {
  kStageNone = 0,
  kDealt = 1,         // face down on the table
  kOwnSqueeze = 2,    // at the player's own squeeze place
  kOtherSqueeze = 4,  // at the other side's squeeze place
  kTurned = 8,        // turned over there
  kFaceUp = 16,       // laid face up on the table
};

// The hand's phase: no cards yet, the first four being squeezed, or which third cards are squeezed.
enum class HandPhase { None, Normal, BankerAndPlayer, Banker, Player, PlayerBanker };

struct ListedCard {
  int id = 0;
  bool open = false;
};

struct PlacedCard {
  int id = 0;
  Side side = Side::Player;
  int slot = 0;  // 0 and 1 the first two, 2 the third
  std::vector<CardStage> stages;
};

// What the dealer last said of the moment a player joins in: nothing, bets asked for, bets closed, the
// cards dealt, or the cards squeezed.
enum class DealerMoment { Quiet, Betting, Closed, Dealing, Squeezing };

struct Restored {
  std::optional<HandPhase> phase;  // none: the phase stays
  std::optional<int> bankerCards, playerCards;
  bool bettingOpens = false;
  DealerMoment moment = DealerMoment::Quiet;
  std::vector<PlacedCard> cards;
};

// `own` is the side the player squeezes for, whoever squeezes it.
Restored RestoreOf(int gameState, std::span<const ListedCard> listed, Side own);

// Whether a card told dealt can be one: a face of the pack, and an id of the first four told for its own
// side (1 the player's, 2 the banker's) or for none, or, for a third card, 5 or 6 told for one of the two.
bool DealtCardCanBe(int cardId, int who, int face, bool third);
// The side of a card that can be: a first card's is the one its id names, a third card's the one told.
bool DealtToBanker(int cardId, int who, bool third);

}  // namespace hall::baccarat
