/*
 * Turns JSON descriptions into object trees and keeps one prototype per address for cloning.
 * BuildTemplate works in two passes: MakeShape creates the objects and components, then FillFields
 * sets the fields, so that a field can refer to an object described further down. The library
 * reads a template when it is first asked for and reports a broken one as a fault, while
 * BuildTemplate and Instantiate throw.
 */
#include "engine/scene/templates.h"

#include "engine/base/json.h"
#include "engine/base/type.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace hall {
namespace {

class Loader {
 public:
  void MakeShape(const Value& node, Object& object) {
    if (node.kind() != Value::Kind::Map) node.Refuse("an object's description");
    // Numbered parent first, each child followed by its own children before its next sibling. $ref
    // counts in this order, so the object must be entered before the recursion.
    objects_.push_back(&object);
    object.SetActive(node["active"].IsNil() || node["active"].AsBool());
    object.SetTag(node["tag"].AsText());
    object.SetLayer(node["layer"].As<int>());
    object.SetLocalPosition(node["position"].As<Vec3>());
    object.SetLocalEulerAngles(node["rotation"].As<Vec3>());
    if (!node["scale"].IsNil()) object.SetLocalScale(node["scale"].As<Vec3>());
    for (const Value& description : node["components"].AsList()) {
      Component& component = object.AddComponentNamed(description["type"].AsText());
      component.SetEnabled(description["enabled"].IsNil() || description["enabled"].AsBool());
      components_.emplace_back(&component, description["fields"]);
    }
    for (const Value& child : node["children"].AsList()) {
      MakeShape(child, Object::Create(child["name"].AsText(), &object));
    }
  }

  void FillFields() const {
    for (const auto& [component, fields] : components_) {
      const TypeInfo& type = *The<Types>().Of(component);
      for (const auto& [name, value] : fields.AsMap()) {
        // Fill walks the declared fields and would pass over a misspelt name in silence, so the
        // names are checked first.
        if (!type.FindField(name)) throw ValueError(fmt::format("{} has no field {}", type.name, name));
      }
      Fill(type, component, fields);
    }
  }

 private:
  // In the order of declaration, which a component can rely on, not that of the file.
  void Fill(const TypeInfo& type, const Value& component, const Value& fields) const {
    if (type.base) Fill(*type.base, component, fields);
    for (const auto& field : type.fields) {
      const Value& value = fields[field->name];
      // A field left out keeps the value that the component was made with.
      if (!value.IsNil()) SetField(component, field->name, Resolved(value));
    }
  }

  Value Resolved(const Value& packed) const {
    return Rewritten(packed, [this](const Value& value) -> std::optional<Value> {
      if (value["$ref"].IsNil()) return std::nullopt;
      const auto index = value["$ref"].As<size_t>();
      // Three objects have the numbers 0 to 2, so 3 is refused. With $call the result is a binding
      // to that object, whose arguments may hold references of their own.
      if (index >= objects_.size()) value["$ref"].Refuse("the number of one of the template's objects");
      if (value["$call"].IsNil()) return Value(objects_[index]);
      return Value(
          Value::Binding{objects_[index], value["$call"].AsText(), Resolved(value["$args"]).AsList()});
    });
  }

  std::vector<Object*> objects_;
  std::vector<std::pair<Value, Value>> components_;
};

}  // namespace

TemplateLibrary::TemplateLibrary() {
  The<NamedReferences>().find = [](std::string_view address) { return The<TemplateLibrary>().Load(address); };
}

Object* TemplateLibrary::Find(std::string_view address) {
  const auto known = prototypes_.find(address);
  // An entry whose object is gone counts as unknown, and the template is read again from the
  // source.
  if (known != prototypes_.end() && known->second) return known->second;
  const auto json = source ? source(address) : std::nullopt;
  return json ? FromJson(address, *json) : nullptr;
}

Object* TemplateLibrary::Load(std::string_view address) {
  Object* const prototype = Find(address);
  // A template that failed to build leaves an empty entry and was already reported; only one
  // without an entry is reported as missing.
  if (!prototype && !prototypes_.contains(address)) ReportFault("missing template {}", address);
  return prototype;
}

Object* TemplateLibrary::FromJson(std::string_view key, std::string_view json) {
  Ref<Object>& prototype = prototypes_[std::string(key)];
  if (prototype) return prototype;
  try {
    // Entered before its fields are read, so that templates can refer to each other.
    BuildTemplate(json, The<World>().shelf(), [&](Object& root) { prototype = &root; });
  } catch (const std::exception& error) {
    // The root was entered before its fields were read, so a failure there has to take it out
    // again.
    prototype = nullptr;
    ReportFault("template {}: {}", key, error.what());
  }
  return prototype;
}

void TemplateLibrary::Clear() {
  for (const auto& [address, prototype] : std::exchange(prototypes_, {})) {
    if (prototype) prototype->Destroy();
  }
}

Object& BuildTemplate(std::string_view json, Object& parent, const std::function<void(Object&)>& begun) {
  std::string error;
  const auto root = ParseJson(json, &error);
  if (!root) throw ValueError(error);
  TreeBuilder builder((*root)["name"].AsText(), parent);
  Loader loader;
  loader.MakeShape(*root, builder.root());
  if (begun) begun(builder.root());
  loader.FillFields();
  return builder.Finish();
}

Object& Instantiate(std::string_view address, Object* parent) {
  const Object* const prototype = The<TemplateLibrary>().Find(address);
  if (!prototype) throw std::out_of_range(fmt::format("missing template {}", address));
  return prototype->Clone(parent);
}

}  // namespace hall
