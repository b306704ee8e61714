/*
 * Shows a seat's catch prompts, keeps them clear of what stands over the cannon and reports the
 * places they take, and flies eggs to a seat. showBlTips picks a prompt by the multiple,
 * ShowPrompt places and animates it, and BigTipsMoved moves a showing one when the height that it
 * needs has changed. The heights rest on promptHome_, which is read once, before the first prompt
 * is moved, and then serves both prompts. The egg effect works on its own and destroys itself.
 */
#include "games/fishing/common/birds/seat.h"

#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/widgets/label.h"
#include "games/fishing/common/birds/game.h"
#include "games/fishing/common/birds/window.h"
#include "games/fishing/common/lineage/window.h"
#include "games/fishing/common/window/clear_places.h"

namespace hall {
namespace {

// A prompt that grows and folds takes 0.25 + 2.08 + 0.34 = 2.67 seconds in all.
constexpr float kPromptGrowSeconds = 0.25f, kPromptHoldSeconds = 2.08f, kPromptFoldSeconds = 0.34f;
constexpr float kPromptMoveSeconds = 0.2f;
// How far a prompt reaches from its middle, and what it leaves between itself and what is under it.
constexpr float kPromptHalfHeight = 45, kPromptGap = 6;
constexpr Vec2 kPromptSize{220, 2 * kPromptHalfHeight};
// The most that a prompt grows beyond its size as it comes.
constexpr float kPromptGrowth = 1.1f;
constexpr float kEggsLeaveAt = 2, kEggSeconds = 0.3f, kEggStagger = 0.05f, kEggLife = 4;

}  // namespace

void BirdSeat::showBlTips(float bl, int64_t number) {
  const BirdGame* game = BirdGame::instance();
  if (!game) return;
  const Flock& flock = game->flock();
  // With the default ranges a multiple of 20 belongs to the small prompt alone, because the big
  // one starts just above it. Beyond 99 neither shows.
  if (bl >= flock.smallPrompt.from && bl <= flock.smallPrompt.to) {
    ShowPrompt(prompt1_, prompt2_, number);
  } else if (bl > flock.bigPrompt.from && bl <= flock.bigPrompt.to) {
    ShowPrompt(prompt2_, prompt1_, number);
  }
  auto* window = dynamic_cast<BirdWindow*>(getController().window());
  // Checked apart from the prompts, so a windfall can come with one of them if a game's ranges
  // overlap.
  if (bl >= flock.windfallFrom && mainPlayer() && window) window->PlayHengcaiAnim(number);
}

void BirdSeat::ShowPrompt(const Ref<Object>& shown, const Ref<Object>& hidden, int64_t number) {
  if (!shown) return;
  // Only one prompt may show, as both use the same height and RoomOverTips counts a single one.
  if (hidden) hidden->SetActive(false);
  shown->SetLocalY(PromptHeight(*shown));
  shown->SetActive(true);
  Label* amount = shown->GetComponentInChildren<Label>();
  if (amount) amount->SetText(std::to_string(number));
  // Ends the earlier run on this prompt, whose fold would otherwise work against the new growth.
  Tween::KillTarget(shown);
  const float seconds = BirdGame::instance() ? BirdGame::instance()->flock().promptSeconds : 0;
  if (seconds > 0) {
    shown->SetUniformScale(1);
    // An earlier prompt's timer still hides a later one.
    Tween::After(*this, seconds, [shown] {
      if (shown) shown->SetActive(false);
    });
    return;
  }
  shown->SetUniformScale(0);
  // The prompt is named as the target so that KillTarget finds this sequence when the next amount
  // comes.
  Tween::Sequence(*this)
      .Append(Tween::Scale(*this, shown, 1.0f, kPromptGrowSeconds).Ease(Ease::OutBack))
      .AppendInterval(kPromptHoldSeconds)
      .Append(Tween::Scale(*this, shown, 0.0f, kPromptFoldSeconds))
      .Target(shown)
      .OnComplete([shown] {
        if (shown) shown->SetActive(false);
      });
}

void BirdSeat::HidePrompts() {
  for (const Ref<Object>& prompt : {prompt1_, prompt2_}) {
    if (prompt) prompt->SetActive(false);
  }
}

float BirdSeat::ReachOverCannon() const {
  // The prompt has to clear both, so the farther reach counts; 0 means that nothing is in the way.
  return std::max(ShowsIsme() ? IsmeReach() : 0.0f, BigTipsReach(*this));
}

float BirdSeat::PromptHeight(const Object& prompt) {
  if (!promptHome_) promptHome_ = prompt.localPosition().y;
  // A home below the seat's origin makes the prompt move downwards. Heights are worked out without
  // a sign, which is put back at the end.
  const float away = *promptHome_ < 0 ? -1.0f : 1.0f;
  const float under = ReachOverCannon();
  // With a home at 60 and a reach of 40, the height is 40 + 6 + 45 = 91; with nothing under it, it
  // stays 60.
  float height = std::max(std::abs(*promptHome_), under > 0 ? under + kPromptGap + kPromptHalfHeight : 0.0f);
  if (const auto* window = dynamic_cast<const LineageWindow*>(getController().window())) {
    const float room =
        window->RoomOverSeat(*this, away, kPromptSize.x * kPromptGrowth) - kPromptHalfHeight * kPromptGrowth;
    // If the room allows only 80.5, 91 is cut to 80.5. The home is the lower bound, even where the
    // room is smaller still.
    height = std::max(std::abs(*promptHome_), std::min(height, room));
  }
  return away * height;
}

float BirdSeat::ColumnReach(float stack) const {
  // The home is read here without being stored, so this can be asked before any prompt has been
  // placed.
  const float home = std::abs(promptHome_.value_or(prompt1_ ? prompt1_->localPosition().y : 0));
  const float under = std::max(stack, ReachOverCannon());
  // The outer edge that a prompt over the stack would have, shown or not: a home of 60 and a stack
  // of 100, with nothing higher over the cannon, give 151 + 49.5 = 200.5.
  return std::max(home, under + kPromptGap + kPromptHalfHeight) + kPromptHalfHeight * kPromptGrowth;
}

float BirdSeat::RoomOverTips() const {
  const bool shows = (prompt1_ && prompt1_->activeSelf()) || (prompt2_ && prompt2_->activeSelf());
  // One prompt's full height and its gap, 2 * 45 + 6 = 96.
  return shows ? 2 * kPromptHalfHeight + kPromptGap : 0;
}

float BirdSeat::ColumnHalfWidth(float tips) const {
  float across = tips;
  // Hidden prompts count too, so the width does not change as they come and go. One at x = 10
  // reaches 10 + 110 * 1.1 = 131.
  for (const Ref<Object>& prompt : {prompt1_, prompt2_}) {
    if (prompt)
      across = std::max(across, std::abs(prompt->localPosition().x) + kPromptSize.x / 2 * kPromptGrowth);
  }
  return across;
}

void BirdSeat::ShownTips(const Object& space, std::vector<Rect>& tips) const {
  LineageSeat::ShownTips(space, tips);
  // A prompt that shows, as large as it grows.
  for (const Ref<Object>& prompt : {prompt1_, prompt2_}) {
    // A prompt that is active itself but under a hidden parent is not seen, so it is left out.
    if (!prompt || !prompt->activeInHierarchy()) continue;
    tips.push_back(
        Rect::Around(Vec2(space.InverseTransformPoint(prompt->position())), kPromptSize * kPromptGrowth));
  }
}

void BirdSeat::KeptPlaces(std::vector<Rect>& places, bool shownOnly) const {
  LineageSeat::KeptPlaces(places, shownOnly);
  // The seat's own position is added, which puts the places in the coordinates of the seat's
  // parent.
  const Vec2 seat(object().localPosition());
  for (const Ref<Object>& prompt : {prompt1_, prompt2_}) {
    if (!prompt || (shownOnly && !prompt->activeSelf())) continue;
    // Where it stands now while it shows, or at its home.
    const float y =
        prompt->activeSelf() ? prompt->localPosition().y : promptHome_.value_or(prompt->localPosition().y);
    places.push_back(Rect::Around(seat + Vec2(prompt->localPosition().x, y), kPromptSize));
  }
}

void BirdSeat::BigTipsMoved() {
  for (const Ref<Object>& prompt : {prompt1_, prompt2_}) {
    if (!prompt || !prompt->activeSelf()) continue;
    const float height = PromptHeight(*prompt);
    // A height that comes out the same starts no tween.
    if (height != prompt->localPosition().y) Tween::LocalMoveY(*this, prompt, height, kPromptMoveSeconds);
  }
}

void BirdSeat::Describe(Type<BirdSeat>& type) {
  type.Base<LineageSeat>().Field("prompt1", &BirdSeat::prompt1_).Field("prompt2", &BirdSeat::prompt2_);
  type.Method("showBlTips", &BirdSeat::showBlTips);
}

void BirdEggEffect::SetData(Vec2 start, Vec2 stop) {
  object().SetLocalXY(start);
  for (const Ref<Object>& egg : eggTrans_) egg->SetActive(false);
  // The object already stands at the start and the eggs move in its local coordinates, so their
  // goal is the difference.
  Tween::After(*this, kEggsLeaveAt, [this, there = stop - start] {
    for (size_t i = 0; i < eggTrans_.size(); ++i) {
      const Ref<Object>& egg = eggTrans_[i];
      if (!egg) continue;
      egg->SetActive(true);
      // The eggs leave together but land one after another: the first after 0.3 seconds, the third
      // after 0.4.
      Tween::LocalMove(*this, egg, Vec3(there, 0), kEggSeconds + kEggStagger * static_cast<float>(i))
          .OnComplete([egg] {
            if (egg) egg->SetActive(false);
          });
    }
  });
  // Counted from now, not from when the eggs leave: the third lands at 2.4 seconds, well within
  // the 4. A longer wait or many more eggs would need a longer life.
  object().Destroy(kEggLife);
}

void BirdEggEffect::Describe(Type<BirdEggEffect>& type) {
  type.Field("eggTrans", &BirdEggEffect::eggTrans_).Method("SetData", &BirdEggEffect::SetData);
}

}  // namespace hall
