#include "games/cards/common/banker/banker_table.h"

#include <algorithm>

#include "core/services/audio_manager.h"
#include "engine/animation/tween_components.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/banker/rules/results.h"
#include "ui/table/niu_poker.h"

// The hands of a round: cleared between rounds, laid out by a snapshot, dealt and turned by a result.

namespace hall {
namespace {

// The settlement's steps (the setup's times): the hands open, the losing areas go to the banker, the banker
// pays the winners, and the winners' chips go home.
constexpr float kDealSeconds = 0.4f, kDealStep = 0.2f, kTurnSeconds = 0.2f, kTurnCardStep = 0.1f;

template <class T>
void StopTween(Object& object) {
  if (T* tween = object.GetComponent<T>()) tween->SetEnabled(false);
}

}  // namespace

// Between rounds the hands lie nowhere: the next result deals them.
void BankerTable::ClearHands() {
  for (int hand = 0; hand < kHands; ++hand) {
    for (const Ref<Niu_Poker>& card : hands[static_cast<size_t>(hand)]) {
      if (!card) continue;
      card->SetPokerInfo(0);
      card->object().SetActive(false);
    }
    ShowBadge(hand, -1);
  }
}

void BankerTable::ShowHands(const std::vector<banker::Hand>& entries) {
  for (int hand = 0; hand < std::min<int>(kHands, std::ssize(entries)); ++hand) {
    ShowHand(hand, entries[static_cast<size_t>(hand)], true);
    ShowBadge(hand, entries[static_cast<size_t>(hand)].type);
  }
}

void BankerTable::OpenHands(const std::vector<banker::Hand>& entries) {
  for (int hand = 0; hand < std::min<int>(kHands, std::ssize(entries)); ++hand) {
    DealHand(hand);
    steps_.Do(setup_.times.firstTurn + setup_.times.turnStep * static_cast<float>(hand),
              [this, hand, cards = entries[static_cast<size_t>(hand)]] {
                OpenHand(hand, cards);
                ShowBadge(hand, cards.type);
              });
  }
}

void BankerTable::ShowHand(int hand, const banker::Hand& cards, bool turned) {
  const auto& row = hands[static_cast<size_t>(hand)];
  for (size_t i = 0; i < row.size(); ++i) {
    if (!row[i]) continue;
    Object& card = row[i]->object();
    StopTween<PositionTween>(card);
    StopTween<RotationTween>(card);
    card.SetActive(true);
    card.SetLocalPosition(CardSlot(hand, i));
    row[i]->SetPokerInfo(i < cards.cards.size() ? cards.cards[i] : 0);
    card.SetLocalEulerAngles(Vec3(0, turned ? 0 : 180, 0));
  }
}

Vec3 BankerTable::CardSlot(int hand, size_t card) const {
  const auto& slots = cardSlots_[static_cast<size_t>(hand)];
  return card < slots.size() ? slots[card] : Vec3(0);
}

// The hand's cards fly face down from the dealer to their places, one every 0.2 s, each in 0.4 s.
void BankerTable::DealHand(int hand) {
  ShowHand(hand, {}, false);
  const Vec3 deck = dealer ? dealer->position() : Vec3(0);
  const auto& row = hands[static_cast<size_t>(hand)];
  for (size_t i = 0; i < row.size(); ++i) {
    if (!row[i]) continue;
    Object& card = row[i]->object();
    const Vec3 from = card.parent() ? card.parent()->InverseTransformPoint(deck) : Vec3(0);
    PositionTween& flight = RestingTween<PositionTween>(card);
    flight.from = Vec3(from.x, from.y, 0);
    flight.to = CardSlot(hand, i);
    flight.duration = kDealSeconds;
    flight.delay = kDealStep * static_cast<float>(i);
    flight.ResetToBeginning();
    flight.SetEnabled(true);
    flight.PlayForward();
    dealtBy_ = std::max(dealtBy_, flight.delay + flight.duration);
    steps_.Do(flight.delay, [] { AudioManager::Ins().play("effect_fapai"); });
  }
}

// The cards take their faces while still turned away, then turn one every 0.1 s, each in 0.2 s.
void BankerTable::OpenHand(int hand, const banker::Hand& cards) {
  const auto& row = hands[static_cast<size_t>(hand)];
  for (size_t i = 0; i < row.size(); ++i) {
    if (!row[i]) continue;
    Object& card = row[i]->object();
    card.SetActive(true);
    row[i]->SetPokerInfo(i < cards.cards.size() ? cards.cards[i] : 0);
    RotationTween& turn = RestingTween<RotationTween>(card);
    turn.from = Vec3(0, 180, 0);
    turn.to = Vec3(0);
    turn.duration = kTurnSeconds;
    turn.delay = kTurnCardStep * static_cast<float>(i);
    turn.ResetToBeginning();
    turn.SetEnabled(true);
    turn.PlayForward();
  }
}

void BankerTable::ShowBadge(int hand, int type) {
  const banker::HandBadge badge = banker::BadgeOf(type);
  const auto show = [](const Ref<Sprite>& sprite, const std::string& picture) {
    if (!sprite) return;
    sprite->object().SetActive(!picture.empty());
    if (!picture.empty()) sprite->SetSpriteName(picture);
  };
  show(badgeLeft[static_cast<size_t>(hand)], badge.left);
  show(badgeRight[static_cast<size_t>(hand)], badge.right);
  show(badgeCenter[static_cast<size_t>(hand)], badge.center);
  if (badge.shown) AudioManager::Ins().play(banker::HandVoice(type));
}

}  // namespace hall
