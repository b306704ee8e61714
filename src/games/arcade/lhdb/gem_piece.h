// The gem-drop game's two small pieces. `GemController` sits on the gem template: it shows the gem's kind and
// plays its idle clip, moves the gem, and plays its burst, after which the gem removes itself. `LhdbBoom`
// sits on the board panel: at the end of a round it throws every gem still under the panel out and down along
// a curve.
#pragma once

#include <string>

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace hall {

class ClipPlayer;
class Sprite;

inline constexpr char kLhdbBundle[] = "lhdbgameres";

class GemController : public Component {
 public:
  static constexpr char kBurst[] = "boom";

  Ref<ClipPlayer> genAnim;
  Ref<Sprite> face;  // shows the kind's picture, "gem_" and the kind less one
  int type = 0;
  bool isDestory = false;

  int IID() const { return iID_; }
  void SetIID(int id) { iID_ = id; }
  int Key() const { return key_; }
  void SetKey(int key) { key_ = logIndex_ = key; }

  // The kind's picture and its clip "gem_" + (kind - 1), at a random speed from 1.8 to 2.0 once
  // `SetAnimTimeScale` is called.
  void PlayAnim(int kind);
  void SetAnimTimeScale();
  // To `position` with a cubic ease-in; the gem comes to its full size as soon as it is 350 or lower.
  Tween MovePosition(Vec3 position, float seconds);
  // The burst; the gem's object goes when it ends.
  void ShowDestroy();

  static void Describe(Type<GemController>& type);

 protected:
  void OnCreate() override;

 private:
  int iID_ = 0;
  int key_ = 0;
  int logIndex_ = 0;
};

class LhdbBoom : public Component {
 public:
  float p = 800;  // the fall, in units a second squared
  float v = 200;  // the last speed drawn
  ValueCurve vCurve;
  float xMax = 300;
  float xPer = 0.4f, yPer = 0.3f;

  // Throws every active gem under the panel.
  void Boom();
  // A random speed for a gem at (x, y): 400 to 599, scaled by the curve at its place.
  float GetV(float x, float y);

  static void Describe(Type<LhdbBoom>& type);
};

}  // namespace hall
