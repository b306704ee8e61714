/*
 * Deals, turns and lays out one group of cards with tweens that the group owns, so OnQuitGame can
 * stop them together. The calls that set the cards' places anew stop the old tweens first, since a
 * running one would go on moving the card. In a round, Deal brings the cards in on their backs,
 * SetFace gives them their codes and Turn rotates them. A hidden card is one scaled to zero; its
 * object stays active.
 */
#include "games/cards/cowboy/cowboy_cards.h"

#include <algorithm>

#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "ui/table/niu_poker.h"

namespace hall {
namespace {

// A card shows its back turned half round about its upright axis.
constexpr Vec3 kFaceDown{0, 180, 0}, kFaceUp{0, 0, 0};

}  // namespace

void CowBoyPokerMgr::defaultCard() {
  OnQuitGame();
  for (const Ref<Niu_Poker>& card : Pokers) {
    if (!card) continue;
    card->SetCowPokerInfo(0);
    card->SetMask(false);
    Object& object = card->object();
    object.SetLocalEulerAngles(kFaceDown);
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(Vec3(0));
  }
}

void CowBoyPokerMgr::SetFace(size_t card, int code) {
  if (card < Pokers.size() && Pokers[card]) Pokers[card]->SetCowPokerInfo(code);
}

// `starts` holds a delay for each card and must not be empty, because cards beyond its end take
// the last delay: with {0, 0.2} a third card would also leave at 0.2 s.
void CowBoyPokerMgr::Deal(const std::vector<float>& starts) {
  OnQuitGame();
  for (size_t i = 0; i < Pokers.size(); ++i) {
    if (!Pokers[i]) continue;
    Niu_Poker& card = *Pokers[i];
    card.SetCowPokerInfo(0);
    card.SetMask(false);
    Object& object = card.object();
    object.SetLocalEulerAngles(kFaceDown);
    object.SetLocalScale(Vec3(0));
    // The deal point's world position is converted to the parent's space, since the tween moves
    // the card locally to its parent's origin. Without a deal point or a parent the card starts
    // from where it lies.
    if (tran_fapai && object.parent())
      object.SetLocalPosition(object.parent()->InverseTransformPoint(tran_fapai->position()));
    const float start = i < starts.size() ? starts[i] : starts.back();
    // The card appears only when its delay is over, so waiting cards are not seen piled on the
    // deal point. The sound plays once for each card.
    Tween::LocalMove(*this, object, Vec3(0), kMove).Delay(start).OnStart([&object] {
      object.SetLocalScale(Vec3(1));
      AudioManager::Ins().play("effect_fapai");
    });
  }
}

void CowBoyPokerMgr::Fapai() { Deal({0, kStep}); }

// The last four land after 0.6 s: 0.2 s of delay and 0.4 s of moving.
void CowBoyPokerMgr::PublicFapai() { Deal({0, kStep, kStep, kStep, kStep}); }

void CowBoyPokerMgr::Turn(size_t card, float delay) {
  if (card >= Pokers.size() || !Pokers[card]) return;
  Object& object = Pokers[card]->object();
  // Full size comes at once, not after the delay, so a card still hidden shows its back while it
  // waits to turn.
  object.SetLocalScale(Vec3(1));
  Tween::LocalRotate(*this, object, kFaceUp, kTurn).Delay(delay);
}

// Faces go only as far as the codes, but every card turns. Two cards start at 0 and 0.2 s and are
// done after 0.5 s.
void CowBoyPokerMgr::Kaipai(std::span<const int> codes) {
  for (size_t i = 0; i < Pokers.size() && i < codes.size(); ++i) SetFace(i, codes[i]);
  for (size_t i = 0; i < Pokers.size(); ++i) Turn(i, kStep * static_cast<float>(i));
}

void CowBoyPokerMgr::PublicKaiPai(std::span<const int> codes) {
  for (size_t i = 0; i < Pokers.size() && i < codes.size(); ++i) SetFace(i, codes[i]);
  // Only card 0 turns; the others keep their faces hidden for PublicLeftKaiPai. An empty list
  // turns nothing.
  if (!codes.empty()) Turn(0, 0);
}

// `codes` is the whole board, so codes[1] belongs to card 1 and codes[0] is passed over. The last
// turn ends after 0.4 s.
void CowBoyPokerMgr::PublicLeftKaiPai(std::span<const int> codes) {
  for (size_t i = 1; i < Pokers.size() && i < codes.size(); ++i) SetFace(i, codes[i]);
  for (size_t i = 1; i < Pokers.size(); ++i) Turn(i, i == 1 ? 0 : kLeftStep);
}

// Matches by face, not by position, and only ever darkens: defaultCard and Deal take the mask off
// again.
void CowBoyPokerMgr::MaskCards(std::span<const int> codes) {
  for (const Ref<Niu_Poker>& card : Pokers) {
    if (card && std::ranges::find(codes, card->cowserialNum()) == codes.end()) card->SetMask(true);
  }
}

// No tween is used. With three codes, cards 0 to 2 lie face up and the rest on their backs.
void CowBoyPokerMgr::ShowFaces(std::span<const int> codes) {
  OnQuitGame();
  for (size_t i = 0; i < Pokers.size(); ++i) {
    if (!Pokers[i]) continue;
    Object& object = Pokers[i]->object();
    Pokers[i]->SetCowPokerInfo(i < codes.size() ? codes[i] : 0);
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(Vec3(1));
    object.SetLocalEulerAngles(i < codes.size() ? kFaceUp : kFaceDown);
  }
}

void CowBoyPokerMgr::OnQuitGame() { Tween::KillOwnedBy(*this); }

void CowBoyPokerMgr::Describe(Type<CowBoyPokerMgr>& type) {
  using Self = CowBoyPokerMgr;
  type.FIELD(Self, Pokers).FIELD(Self, tran_fapai).Method("defaultCard", &Self::defaultCard);
  type.Method("Fapai", &Self::Fapai)
      .Method("PublicFapai", &Self::PublicFapai)
      .Method("OnQuitGame", &Self::OnQuitGame);
}

}  // namespace hall
