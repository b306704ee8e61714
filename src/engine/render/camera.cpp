/*
 * Turns a camera's settings and its object's pose into a view-projection matrix and point
 * conversions, and finds the cameras that run. World points are brought into camera space, divided
 * by the extent seen at their distance to give viewport points, then multiplied by the pixel size;
 * the way back undoes these steps in reverse. `OnEnable` fills a shared list, which `All` filters
 * and sorts afresh on every call, and `For` and `Main` choose from that result.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace hall {
namespace {

constexpr float kNearestPerspective = 0.1f;

// Every camera that has been enabled, in that order.
struct KnownCameras {
  std::vector<Ref<Camera>> list;
};

bool DrawsBefore(const Camera* a, const Camera* b) {
  // False sorts before true, so cameras with a target come first whatever their depth; depth
  // decides only within each group.
  return std::pair(a->target == nullptr, a->depth) < std::pair(b->target == nullptr, b->depth);
}

}  // namespace

PicturePtr Camera::DrawToPicture(int width, int height) {
  return target = Picture::Of(Texture::Target(width, height));
}

Vec2 Camera::PixelSize() const {
  return target ? Vec2(target->texture->width(), target->texture->height()) : The<Screen>().size();
}

float Camera::Aspect() const {
  const Vec2 size = PixelSize();
  return size.x / size.y;
}

Vec2 Camera::HalfExtent(float distance) const {
  // An orthographic view ignores the distance. In perspective, 60 degrees at distance 10 gives 10
  // * tan(30°), about 5.77.
  const float half = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return {half * Aspect(), half};
}

// A perspective frustum needs a near plane in front of the eye, which the default `nearClip` of
// -10000 is not.
float Camera::Near() const { return orthographic ? nearClip : std::max(nearClip, kNearestPerspective); }

Mat4 Camera::ViewProjection() const {
  // The frustum's sides are given where they cross the near plane, so the extent is taken at that
  // distance.
  const Vec2 half = HalfExtent(Near());
  const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near(), farClip)
                                       : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, Near(), farClip);
  return projection * glm::translate(glm::mat4_cast(glm::inverse(object().rotation())), -object().position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 seen = glm::inverse(object().rotation()) * (world - object().position());
  const Vec2 half = HalfExtent(seen.z);
  // In perspective the extent shrinks to nothing at distance 0; the centre stands in for a
  // division by zero.
  if (half.y == 0) return {0.5f, 0.5f, seen.z};
  return {Vec2(seen) / (2.0f * half) + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 seen((Vec2(viewport) - 0.5f) * 2.0f * HalfExtent(viewport.z), viewport.z);
  return object().position() + object().rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // The slope is the sideways offset per unit of depth; with 0, all orthographic rays run
  // parallel.
  const Vec2 slope = orthographic ? Vec2(0) : (screen / PixelSize() - 0.5f) * 2.0f * HalfExtent(1);
  return {ScreenToWorldPoint({screen, Near()}), object().rotation() * glm::normalize(Vec3(slope, 1))};
}

void Camera::All(std::vector<Camera*>& cameras) {
  cameras.clear();
  for (const Ref<Camera>& known : The<KnownCameras>().list) {
    if (!known || !known->IsRunning()) continue;
    // `upper_bound` inserts after equals, so cameras of the same depth keep the order in which
    // they were enabled.
    cameras.insert(std::ranges::upper_bound(cameras, &*known, DrawsBefore), &*known);
  }
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras;
  All(cameras);
  return cameras;
}

Camera* Camera::For(const Object& object) {
  const int layer = DrawnLayer(object);
  Camera* last = nullptr;
  for (Camera* camera : All()) {
    // Later cameras paint over earlier ones, so the search runs on to the end.
    if (!camera->target && camera->Sees(layer)) last = camera;
  }
  return last;
}

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : All()) {
    if (camera->object().tag() == "MainCamera") return camera;
    if (!first && !camera->target) first = camera;
  }
  return first;
}

void Camera::OnEnable() {
  auto& list = The<KnownCameras>().list;
  // Enabling again moves a camera to the end instead of listing it twice, and empty entries are
  // dropped here.
  std::erase_if(list, [this](const Ref<Camera>& known) { return !known || &*known == this; });
  list.emplace_back(this);
}

void Camera::Describe(Type<Camera>& type) {
  type.Field("orthographic", &Camera::orthographic).Field("orthographicSize", &Camera::orthographicSize);
  type.Field("fieldOfView", &Camera::fieldOfView).Field("nearClip", &Camera::nearClip);
  type.Field("farClip", &Camera::farClip).Field("depth", &Camera::depth);
  type.Field("layerMask", &Camera::layerMask).Field("background", &Camera::background);
  type.Field("target", &Camera::target);
  type.Computed("aspect", &Camera::Aspect).Static("Main", &Camera::Main);
  type.Method("DrawToPicture", &Camera::DrawToPicture)
      .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint);
  type.Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
      .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint);
  type.Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint);
}

}  // namespace hall
