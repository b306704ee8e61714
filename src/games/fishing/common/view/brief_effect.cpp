#include "games/fishing/common/view/brief_effect.h"

#include <algorithm>

#include "engine/animation/timeline.h"
#include "engine/animation/tween.h"
#include "engine/base/registry.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/widgets/anchor.h"
#include "games/fishing/common/room/fishing_game.h"
#include "ui/effects/ui_fx.h"

namespace hall {
namespace {

// As a tween ends: frame times are rounded, and sixty sixtieths must still make a second.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Object* ShowEffect(FishingGame& game, int id, Object& parent, Vec2 place) {
  Object* effect = AUIFxManager::PlayUIFx(id, parent, false, game.setup().bundle);
  if (!effect) return nullptr;
  effect->SetLocalXY(place);
  // What covers the screen keeps covering it wherever the rest of the effect is put.
  for (Anchor* cover : effect->GetComponentsInChildren<Anchor>()) {
    if (cover->to != Anchor::To::Screen || cover->stretch == Anchor::Stretch::None) continue;
    cover->offset = -place;
    cover->Apply();
  }
  effect->SetActive(true);
  return effect;
}

Object* PlayBriefEffect(FishingGame& game, int id, Object& parent, float seconds, Vec2 place) {
  Object* effect = ShowEffect(game, id, parent, place);
  if (effect) Tween::After(game, seconds, [held = Ref<Object>(effect)] { AUIFxManager::CancelUIFx(held); });
  return effect;
}

BriefEffects::BriefEffects(float seconds) : seconds_(std::max(seconds, 0.0f)) {
  // The tweens step first, so that these come back where the tweens' calls would come.
  The<Tweens>();
  The<World>().updated.Add(*this, [this] { Step(); });
}

void BriefEffects::Add(Object& effect) { out_.push_back({&effect, clock_}); }

void BriefEffects::Step() {
  clock_ += Time::Delta();
  while (!out_.empty() && clock_ - out_.front().since + kTimeSlack >= seconds_) {
    const Ref<Object> effect = std::move(out_.front().effect);
    out_.pop_front();
    AUIFxManager::CancelUIFx(effect);
  }
}

}  // namespace hall
