/*
 * Gives the scene's classes names by which their members can be reached as text, as templates do
 * with components and fields. Object lists its own members in Describe, while World, Scenes and
 * Time are described in place by RegisterScene, which also brings the template library and the
 * scene changer into being.
 */
#include "engine/base/type.h"
#include "engine/engine.h"
#include "engine/scene/pools.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace hall {

void Object::Describe(Type<Object>& type) {
  // "active" reads and sets the object's own switch, activeSelf, while "activeInHierarchy" has no
  // setter. Nor has "parent": it is changed through the method SetParent.
  type.Computed("name", &Object::name, &Object::SetName)
      .Computed("tag", &Object::tag, &Object::SetTag)
      .Computed("layer", &Object::layer, &Object::SetLayer)
      .Computed("active", &Object::activeSelf, &Object::SetActive)
      .Computed("activeInHierarchy", &Object::activeInHierarchy)
      .Computed("path", &Object::Path)
      .Computed("parent", &Object::parent)
      .Computed("children", &Object::Children)
      .Computed("siblingIndex", &Object::SiblingIndex, &Object::SetSiblingIndex)
      .Computed("localPosition", &Object::localPosition, &Object::SetLocalPosition)
      .Computed("localEulerAngles", &Object::localEulerAngles, &Object::SetLocalEulerAngles)
      .Computed("localScale", &Object::localScale, &Object::SetLocalScale)
      .Computed("position", &Object::position, &Object::SetPosition)
      .Computed("eulerAngles", &Object::eulerAngles, &Object::SetEulerAngles);
  type.Static("Create", &Object::Create).Static("Instantiate", &Instantiate);
  // "AddComponent" here means AddComponentNamed, which takes the type's name as text.
  type.Method("Clone", &Object::Clone)
      .Method("Destroy", &Object::Destroy)
      .Method("Discard", &Object::Discard)
      .Method("DiscardChildren", &Object::DiscardChildren)
      .Method("KeepAcrossScenes", &Object::KeepAcrossScenes)
      .Method("SetActive", &Object::SetActive)
      .Method("SetParent", &Object::SetParent)
      .Method("Find", &Object::Find)
      .Method("FindDescendant", &Object::FindDescendant)
      .Method("AddComponent", &Object::AddComponentNamed)
      .Method("GetComponent", &Object::GetComponentNamed);
}

void RegisterScene(Types& types) {
  // Called for the making alone: the constructor has NamedReferences look addresses up in the
  // library, which must be in place before a field that names a template is read.
  The<TemplateLibrary>();
  The<Scenes>();  // First in line at the beginning of a frame.
  types.Add<Object, Component, SpawnPool>();
  types.Declare<World>().Single().Method("Find", &World::Find).Method("FindTagged", &World::FindTagged);
  types.Declare<Scenes>().Single().Computed("current", &Scenes::current).Method("Load", &Scenes::Load);
  types.Declare<Time>()
      .Static("Delta", &Time::Delta)
      .Static("Now", &Time::Now)
      .Static("Real", &Time::Real)
      .Static("Frame", &Time::Frame);
}

}  // namespace hall
