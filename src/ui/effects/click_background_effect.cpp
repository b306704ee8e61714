/*
 * Clones its effects once at the start, then moves one picked at random to each tapped point and
 * plays it there. The clones are reused from tap to tap and destroyed with the component.
 */
#include "ui/effects/click_background_effect.h"

#include "core/base/app_facade.h"
#include "engine/base/random.h"
#include "engine/input/pointer_listener.h"
#include "resources/loaders/resources_load_manager.h"

namespace hall {
namespace {

constexpr const char* kEffects[] = {"Prefab/Effect/C_UI_DengLu_03", "Prefab/Effect/C_UI_DengLu_04"};

}  // namespace

void ClickBackGroundEffect::OnStart() {
  OnTap(*this, object(), [this] { OnTapped(); });
  object().GetOrAddComponent<PlayCustom>();
  for (size_t i = 0; i < effectList_.size(); ++i) {
    const Object* const prototype = ResourcesLoadManager::Ins().LoadPrefab(kEffects[i]);
    // A prefab that fails to load leaves its slot empty; a tap that picks that slot shows nothing.
    if (!prototype) continue;
    effectList_[i] = prototype->Clone(&object());
    effectList_[i]->SetActive(false);
    effectList_[i]->ResetTransform();
  }
}

void ClickBackGroundEffect::OnDestroy() {
  for (Object* effect : effectList_) {
    if (effect) effect->Destroy();
  }
}

void ClickBackGroundEffect::OnTapped() {
  if (Object* effect = The<Random>().Pick(effectList_)) {
    // Switching the effect off and on again restarts it if it is still showing from an earlier
    // tap.
    effect->SetActive(false);
    effect->SetLocalXY(PointerListener::Of(object()).pointer().LocalPosition(object()));
    effect->SetUniformScale(1);
    effect->SetActive(true);
  }
  facade().SendNotification("hide_Mainpage_Survey");
}

}  // namespace hall
