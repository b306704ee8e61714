/*
 * Adds a fading swing to an object's position in each late update while a shake lasts. Begin
 * restarts the clock, OnLateUpdate works out the offset for the present time, and Displace swaps
 * it for the last one, so that other movement in between is kept.
 */
#include "engine/render/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "engine/base/type.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace hall {

void CameraShake::Explosion() { Begin({.seconds = 0.5f, .swingsPerSecond = 13, .share = 1}); }

void CameraShake::Earthquake() { Begin({.seconds = 2, .swingsPerSecond = 8, .share = 0.8f}); }

void CameraShake::Begin(const Shake& shake) {
  shake_ = shake;
  elapsed_ = 0;
}

void CameraShake::OnDisable() {
  Begin({});
  Displace(Vec3(0));
}

void CameraShake::OnLateUpdate() {
  if (!IsShaking()) return;
  elapsed_ += Time::Delta();
  // The two axes swing out of step, so that the path never looks like a line or a circle.
  constexpr float kDetune = 1.37f;
  const float phase = glm::radians(360 * shake_.swingsPerSecond * elapsed_);
  // Fades evenly: halfway through an explosion at strength 14, the swing is 14 * 1 * 0.5 = 7. The
  // clamp gives the frame that passes the end a zero offset, which takes the shake out again.
  const float swing = strength * shake_.share * std::max(1 - elapsed_ / shake_.seconds, 0.0f);
  Displace(Vec3(std::sin(phase), std::sin(phase * kDetune), 0) * swing);
}

void CameraShake::Displace(Vec3 offset) {
  object().SetLocalPosition(object().localPosition() - offset_ + offset);
  offset_ = offset;
}

void CameraShake::Describe(Type<CameraShake>& type) {
  type.Field("strength", &CameraShake::strength);
  type.Method("Explosion", &CameraShake::Explosion).Method("Earthquake", &CameraShake::Earthquake);
}

}  // namespace hall
