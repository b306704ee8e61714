// Looks along its object's z axis and draws the layers in its mask, to the screen or into a picture.
// Cameras draw in order of depth, each over the last; those with a target draw before the rest.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace hall {

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // of length 1
};

class Camera : public Component {
 public:
  static constexpr uint32_t kAllLayers = ~0u;

  bool orthographic = true;
  float orthographicSize = 375;  // half the height seen
  float fieldOfView = 60;        // from top to bottom, in degrees
  float nearClip = -10000;       // a perspective camera sees no nearer than 0.1
  float farClip = 10000;
  float depth = 0;
  uint32_t layerMask = kAllLayers;  // bit n: layer n
  Color background{0, 0, 0, 0};     // wipes what earlier cameras drew, unless its alpha is 0
  PicturePtr target;                // null: the screen

  // Makes a picture of that size the target and returns it, for a sprite or a material to show.
  PicturePtr DrawToPicture(int width, int height);

  Vec2 PixelSize() const;
  float Aspect() const;
  // Half the width and height seen at that distance.
  Vec2 HalfExtent(float distance) const;
  Mat4 ViewProjection() const;
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (layerMask >> layer & 1u) != 0; }

  // Screen points are pixels from the bottom left corner; viewport points run from 0 to 1.
  // In both, z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  // Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  // The enabled cameras in drawing order. The second form fills a list that the caller keeps.
  static std::vector<Camera*> All();
  static void All(std::vector<Camera*>& cameras);
  // The last camera to draw `object` on the screen; null when none does.
  static Camera* For(const Object& object);
  // The enabled camera tagged "MainCamera", else the first that draws to the screen, else null.
  static Camera* Main();

  static void Describe(Type<Camera>& type);

 protected:
  void OnEnable() override;

 private:
  float Near() const;
};

}  // namespace hall
