/*
 * Moves the first vertices of a mesh on sine waves, and runs a countdown drawn with digit
 * pictures. The wave computes each frame's heights from the vertices saved at the start, so no
 * error builds up from frame to frame. The countdown is a chain: each draw books a tween for one
 * second later, which lowers the number and draws again until it reaches zero.
 */
#include "games/fishing/seaking/decor.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/common/actions/paths.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/view/brief_effect.h"
#include "games/fishing/common/view/plane.h"

namespace hall {
namespace {

constexpr size_t kWavingVertices = 10;
constexpr int kDigits = 10;

}  // namespace

// Cycle runs one sine over x + z and stays within amplitude of base.y. The other type adds two
// sines, so with amplitude 1 it can move up to 2 either way.
float SeaWaveEffect::WaveHeight(EffectType type, Vec3 base, float t, float speed, float amplitude) {
  if (type == EffectType::Cycle) return base.y + std::sin(t * speed + base.x + base.z) * amplitude;
  return base.y + std::sin(t * speed + base.x) * amplitude + std::sin(t * speed + base.z) * amplitude;
}

void SeaWaveEffect::OnStart() {
  mesh_ = object().GetComponent<MeshRenderer>();
  if (!mesh_) return;
  baseVertex_ = nowVertex_ = mesh_->vertices();
}

void SeaWaveEffect::OnUpdate() {
  if (!mesh_ || baseVertex_.empty()) return;
  const auto t = static_cast<float>(The<Scenes>().Elapsed());
  nowVertex_ = baseVertex_;
  for (size_t i = 0; i < std::min(kWavingVertices, nowVertex_.size()); ++i) {
    nowVertex_[i].y = WaveHeight(effectType, baseVertex_[i], t, speed, amplitude);
  }
  mesh_->SetVertices(nowVertex_);
}

void SeaTimer::SetTime(int time) {
  // A tick still pending would start a second chain, and the time would fall by two each second.
  Tween::KillOwnedBy(*this);
  time_ = time;
  Show();
}

void SeaTimer::CloseTimer() { SetTime(0); }

void SeaTimer::Show() {
  // Returning before a tick is booked is what ends the chain.
  if (time_ < 1 || std::ssize(sprites_) < kDigits) {
    image1_->object().SetActive(false);
    image2_->object().SetActive(false);
    return;
  }
  image2_->object().SetActive(true);
  image2_->SetPicture(sprites_[static_cast<size_t>(time_ % kDigits)]);
  image1_->object().SetActive(time_ >= kDigits);
  // 47 shows 4 and 7; only two digits fit, so 123 shows 23.
  if (time_ >= kDigits) image1_->SetPicture(sprites_[static_cast<size_t>(time_ / kDigits % kDigits)]);
  Tween::After(*this, 1, [this] {
    --time_;
    Show();
  });
}

void SeaWaveEffect::Describe(Type<SeaWaveEffect>& type) {
  type.Field("amplitude", &SeaWaveEffect::amplitude).Field("speed", &SeaWaveEffect::speed);
  type.Field("effectType", &SeaWaveEffect::effectType);
}

void SeaTimer::Describe(Type<SeaTimer>& type) {
  type.Field("image1", &SeaTimer::image1_)
      .Field("image2", &SeaTimer::image2_)
      .Field("sprites", &SeaTimer::sprites_);
  type.Method("SetTime", &SeaTimer::SetTime).Method("CloseTimer", &SeaTimer::CloseTimer);
  type.Computed("time", [](const SeaTimer& self) { return self.time_; });
}

}  // namespace hall
