/*
 * Defines each channel as a pair of plain functions that carry one value of an object to and from
 * four numbers. The transform channels come from one template over a getter and a setter, while
 * alpha, colour and fill look up a component at each call. Named leads from a field's name to one
 * of these constants, which BoundTrack compares by address, so a copy of a channel would not be
 * taken for it.
 */
#include "engine/animation/channel.h"

#include <type_traits>
#include <utility>

#include "engine/scene/object.h"
#include "engine/widgets/sprite.h"

namespace hall {
namespace {

// Only a getter that returns a reference gets a `place`, as one that returns a value would leave
// the address of a temporary.
template <auto Get, auto Set>
constexpr Channel OfTransform() {
  Channel channel{[](Object& object) { return Vec4((object.*Get)(), 0); },
                  [](Object& object, Vec4 value) { (object.*Set)(Vec3(value)); }};
  // A local value is the object's own field; a world one is worked out.
  if constexpr (std::is_reference_v<decltype((std::declval<const Object&>().*Get)())>)
    channel.place = [](const Object& object) -> const void* { return &(object.*Get)(); };
  return channel;
}

}  // namespace

const Channel Channel::kPosition = OfTransform<&Object::position, &Object::SetPosition>();
const Channel Channel::kLocalPosition = OfTransform<&Object::localPosition, &Object::SetLocalPosition>();
const Channel Channel::kRotation = OfTransform<&Object::eulerAngles, &Object::SetEulerAngles>();
const Channel Channel::kLocalRotation =
    OfTransform<&Object::localEulerAngles, &Object::SetLocalEulerAngles>();
const Channel Channel::kScale = OfTransform<&Object::localScale, &Object::SetLocalScale>();

// Reading goes through AlphaOf too, so even a read can add a widget to the object.
const Channel Channel::kAlpha = {
    [](Object& object) { return Vec4(AlphaOf(object).alpha()); },
    [](Object& object, Vec4 value) { AlphaOf(object).SetAlpha(glm::clamp(value.x, 0.0f, 1.0f)); }};

const Channel Channel::kColor = {[](Object& object) {
                                   const auto* drawable = object.GetComponent<Drawable>();
                                   return drawable ? ToVec4(drawable->color()) : Vec4(1);
                                 },
                                 [](Object& object, Vec4 value) {
                                   if (auto* drawable = object.GetComponent<Drawable>())
                                     drawable->SetColor(ToColor(glm::clamp(value, 0.0f, 1.0f)));
                                 }};

// Unlike alpha and colour, the amount is passed on unclamped.
const Channel Channel::kFill = {[](Object& object) {
                                  const auto* sprite = object.GetComponent<Sprite>();
                                  return Vec4(sprite ? sprite->fillAmount() : 0);
                                },
                                [](Object& object, Vec4 value) {
                                  if (auto* sprite = object.GetComponent<Sprite>())
                                    sprite->SetFillAmount(value.x);
                                }};

Visual& Channel::AlphaOf(Object& object) {
  auto* visual = object.GetComponent<Visual>();
  return visual ? *visual : object.AddComponent<Widget>();
}

// Axis suffixes must be off by now: BoundTrack cuts "rotation.z" to "rotation" first. On null it
// searches the components' fields instead.
const Channel* Channel::Named(std::string_view name) {
  if (name == "position") return &kLocalPosition;
  if (name == "rotation") return &kLocalRotation;
  if (name == "scale") return &kScale;
  if (name == "alpha") return &kAlpha;
  return name == "color" ? &kColor : nullptr;
}

}  // namespace hall
