/*
 * Rebuilds a hand for someone who joins while it runs, and checks single dealt cards against the
 * pack and the id numbering. RestoreOf switches once on the state code: it sets phase and card
 * counts, then walks the listed cards and gives each a side, a slot and its stages. The first four
 * get their place from their id alone, while a third card's side depends on the state. Nothing is
 * kept between calls, so the result depends on the arguments only.
 */
#include "games/cards/baccarat/baccarat_restore.h"

#include "games/cards/common/deck.h"

namespace hall::baccarat {
namespace {

constexpr int kPlayerSide = 1, kBankerSide = 2;
// The four third-card states are consecutive, 3 to 6, and the range check at the end of RestoreOf
// relies on that.
constexpr int kReady = 0, kChipIn = 1, kNormal = 2, kBankerAndPlayer = 3, kBanker = 4, kPlayer = 5,
              kPlayerBanker = 6;

// The first four cards alternate between the sides, the player's first.
PlacedCard FirstFour(int id) {
  // Id 3 is odd, so the player's, in slot (3 - 1) / 2 = 1; id 4 is the banker's, also in slot 1.
  // Callers filter ids to 1 to 4 first.
  return {.id = id, .side = id % 2 == 1 ? Side::Player : Side::Banker, .slot = (id - 1) / 2};
}

// A card at a squeeze place, the own side's or the other's, turned there when it was turned over.
std::vector<CardStage> Squeezed(bool own, bool open) {
  // The squeeze place comes before the turn, so an open card carries both stages in the order they
  // happen.
  std::vector<CardStage> stages{own ? kOwnSqueeze : kOtherSqueeze};
  if (open) stages.push_back(kTurned);
  return stages;
}

}  // namespace

Restored RestoreOf(int gameState, std::span<const ListedCard> listed, Side own) {
  Restored restored;
  // Places a third card. With `forEveryone` it lies at the own squeeze place whichever side holds
  // it; `alone` replaces the squeeze stages with that single stage.
  const auto third = [&](Side side, const ListedCard& card, bool forEveryone, CardStage alone = kStageNone) {
    PlacedCard placed{.id = card.id, .side = side, .slot = 2};
    placed.stages =
        alone != kStageNone ? std::vector{alone} : Squeezed(forEveryone || side == own, card.open);
    restored.cards.push_back(std::move(placed));
  };
  // Once third cards are out, the first four lie face up, whatever their open flags say.
  const auto faceUpFirstFour = [&] {
    for (const ListedCard& card : listed) {
      if (card.id < 1 || card.id > 4) continue;
      PlacedCard placed = FirstFour(card.id);
      placed.stages = {kFaceUp};
      restored.cards.push_back(std::move(placed));
    }
  };
  switch (gameState) {
    case kReady: restored.phase = HandPhase::None; break;
    case kChipIn:
      restored.phase = HandPhase::None;
      restored.bettingOpens = true;
      restored.moment = DealerMoment::Betting;
      break;
    case kNormal: {
      restored.phase = HandPhase::Normal;
      // Four or more entries mean that the first four are all dealt and being squeezed. With
      // fewer, the deal is still running, and each card lies face down and is counted for its
      // side.
      const bool squeezing = listed.size() > 3;
      if (squeezing) restored.bankerCards = restored.playerCards = 2;
      int banker = 0, player = 0;
      for (const ListedCard& card : listed) {
        if (card.id < 1 || card.id > 4) continue;
        PlacedCard placed = FirstFour(card.id);
        placed.stages = squeezing ? Squeezed(placed.side == own, card.open) : std::vector{kDealt};
        ++(placed.side == Side::Banker ? banker : player);
        restored.cards.push_back(std::move(placed));
      }
      if (!squeezing) {
        restored.bankerCards = banker;
        restored.playerCards = player;
      }
      // With no card of the first four listed yet, betting has closed but the deal has not begun.
      restored.moment = squeezing             ? DealerMoment::Squeezing
                        : banker + player > 0 ? DealerMoment::Dealing
                                              : DealerMoment::Closed;
      break;
    }
    case kBankerAndPlayer:
      restored.phase = HandPhase::BankerAndPlayer;
      restored.bankerCards = restored.playerCards = 3;
      faceUpFirstFour();
      for (const ListedCard& card : listed) {
        if (card.id == 5) third(Side::Player, card, false);
        if (card.id == 6) third(Side::Banker, card, false);
      }
      break;
    case kBanker:
    case kPlayer: {
      const bool banker = gameState == kBanker;
      restored.phase = banker ? HandPhase::Banker : HandPhase::Player;
      restored.bankerCards = banker ? 3 : 2;
      restored.playerCards = banker ? 2 : 3;
      faceUpFirstFour();
      for (const ListedCard& card : listed) {
        // Only one side draws here, so its third card has id 5 even when it is the banker's.
        if (card.id == 5) third(banker ? Side::Banker : Side::Player, card, true);
      }
      break;
    }
    case kPlayerBanker:
      restored.phase = HandPhase::PlayerBanker;
      restored.bankerCards = restored.playerCards = 3;
      faceUpFirstFour();
      for (const ListedCard& card : listed) {
        // In this state the player's third card is already done and lies face up; only the
        // banker's is still squeezed.
        if (card.id == 5) third(Side::Player, card, true, kFaceUp);
        if (card.id == 6) third(Side::Banker, card, true);
      }
      break;
    // An unknown state leaves the phase and the counts unset and the moment Quiet.
    default: break;
  }
  // A third card is squeezed as the first four were.
  if (gameState >= kBankerAndPlayer && gameState <= kPlayerBanker) restored.moment = DealerMoment::Squeezing;
  return restored;
}

bool DealtCardCanBe(int cardId, int who, int face, bool third) {
  if (!InPack(face)) return false;
  // A third card's id does not tell its side, so the side must be given as 1 or 2.
  if (third) return (who == kPlayerSide || who == kBankerSide) && (cardId == 5 || cardId == 6);
  if (cardId < 1 || cardId > 4) return false;
  // A first card told without a side lies where its id puts it; one told for the other side cannot be.
  const int side = cardId % 2 == 1 ? kPlayerSide : kBankerSide;
  // Id 2 passes with `who` 2 or with a value such as 0, which counts as no side told, but not with
  // 1.
  return who == side || (who != kPlayerSide && who != kBankerSide);
}

// Expects a card that DealtCardCanBe accepted; for a first card `who` is ignored.
bool DealtToBanker(int cardId, int who, bool third) { return third ? who == kBankerSide : cardId % 2 == 0; }

}  // namespace hall::baccarat
