/*
 * Gives fish their cry and their touch handling, and cross-fades the sea behind them. The backdrop
 * keeps two layers and a flag for the one in front: each change puts a picture on the hidden
 * layer, flips the flag and swaps the alphas.
 */
#include "games/fishing/common/lineage/fish.h"

#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/common/buffs/held_catches.h"
#include "games/fishing/common/view/touch.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall {

void LineageFishView::OnDead(int catchTag) {
  ModelFishView::OnDead(catchTag);
  // The tag tested is the fish's own, not the one it was caught by.
  if (fish()->getTag() == BuffTag::kGather && !fish()->data().szvoicename().empty()) {
    AudioManager::Ins().play("sea_voice4");
  }
}

// A mesh that has the pointer already keeps it, so a repeated call adds no second one.
void LineageFishView::MakeTouchable(Object& mesh) { mesh.GetOrAddComponent<FishPointer>(); }

void LineageBackdrop::SetSeas(std::vector<std::shared_ptr<const Picture>> seas) {
  dynamicBGs_ = std::move(seas);
  front_->SetAlpha(1);
  back_->SetAlpha(0);
}

std::shared_ptr<const Picture> LineageBackdrop::RandomBG() const {
  // A room without pictures gives null, which FadeTo passes on to the layer.
  return dynamicBGs_.empty() ? nullptr : The<Random>().Pick(dynamicBGs_);
}

void LineageBackdrop::FadeTo(std::shared_ptr<const Picture> picture, float seconds) {
  Sprite& incoming = frontShown_ ? *back_ : *front_;
  Sprite& outgoing = frontShown_ ? *front_ : *back_;
  incoming.SetPicture(std::move(picture));
  // The flag flips before the fade ends, so the next change already takes the outgoing layer as
  // the hidden one.
  frontShown_ = !frontShown_;
  if (seconds <= 0) {
    incoming.SetAlpha(1);
    outgoing.SetAlpha(0);
    return;
  }
  Tween::Fade(*this, incoming.object(), 1, seconds);
  Tween::Fade(*this, outgoing.object(), 0, seconds);
}

void LineageBackdrop::SwithBackGround(bool bFade) { FadeTo(RandomBG(), FadeSeconds(bFade)); }

void LineageBackdrop::Describe(Type<LineageBackdrop>& type) {
  using Self = LineageBackdrop;
  type.Field("mFrontBG", &Self::front_).Field("mBackBG", &Self::back_);
  type.Method("SwithBackGround", &Self::SwithBackGround);
  type.Computed("frontShown", [](const Self& self) { return self.frontShown_; });
}

}  // namespace hall
