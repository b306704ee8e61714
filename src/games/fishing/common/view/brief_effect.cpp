#include "games/fishing/common/view/brief_effect.h"

#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "engine/widgets/anchor.h"
#include "games/fishing/common/room/fishing_game.h"
#include "ui/effects/ui_fx.h"

namespace hall {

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

}  // namespace hall
