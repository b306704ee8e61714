/*
 * Carries the settings of three template components over to what they sit on: depth when the
 * component is created, playback speed when it starts, trail widths when ScaleTrailRenderers is
 * called. Nothing here runs in each frame, so a field changed after that moment has no effect by
 * itself.
 */
#include "ui/effects/particle_settings.h"

#include "engine/base/type.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail.h"

namespace hall {
namespace {

constexpr int kWidgetQueue = 3000;

}  // namespace

void ParticleQueuer::OnCreate() {
  // The default queue of 3100 gives depth 100, and 2990 would give -10, behind the widgets.
  for (Drawable* drawable : object().GetComponentsInChildren<Drawable>())
    drawable->SetDepth(queue - kWidgetQueue);
}

void ParticleQueuer::Describe(Type<ParticleQueuer>& type) { type.Field("queue", &ParticleQueuer::queue); }

void ParticleSysSpeed::OnStart() {
  const auto systems = IsRecursive ? object().GetComponentsInChildren<ParticleSystem>()
                                   : object().GetComponents<ParticleSystem>();
  // Replaces the speed that the system had, rather than multiplying it.
  for (ParticleSystem* system : systems) system->playbackSpeed = Speed;
}

void ParticleSysSpeed::Describe(Type<ParticleSysSpeed>& type) {
  type.Field("Speed", &ParticleSysSpeed::Speed).Field("IsRecursive", &ParticleSysSpeed::IsRecursive);
}

// Works on the present widths, so calls compound: a factor of 2 given twice makes a trail four
// times as wide.
void CParticleScale::ScaleTrailRenderers(float factor) {
  for (Trail* trail : object().GetComponentsInChildren<Trail>()) {
    trail->startWidth *= factor;
    trail->endWidth *= factor;
  }
}

void CParticleScale::Describe(Type<CParticleScale>& type) {
  using Self = CParticleScale;
  type.Field("ParticleScale", &Self::ParticleScale).Field("ScaleGameobject", &Self::ScaleGameobject);
  type.Method("ScaleTrailRenderers", &Self::ScaleTrailRenderers);
}

}  // namespace hall
