// Components of effect templates that adjust the particles and trails on and below their object.
#pragma once

#include "engine/scene/component.h"

namespace hall {

// Puts them in the drawing order: a queue of 3000 is the depth of the widgets around, and higher is in front.
class ParticleQueuer : public Component {
 public:
  int queue = 3100;

  static void Describe(Type<ParticleQueuer>& type);

 protected:
  void OnCreate() override;
};

class ParticleSysSpeed : public Component {
 public:
  float Speed = 1;
  bool IsRecursive = false;  // Else only the system on the object itself.

  static void Describe(Type<ParticleSysSpeed>& type);

 protected:
  void OnStart() override;
};

class CParticleScale : public Component {
 public:
  float ParticleScale = 1;
  bool ScaleGameobject = true;

  void ScaleTrailRenderers(float factor);

  static void Describe(Type<CParticleScale>& type);
};

}  // namespace hall
