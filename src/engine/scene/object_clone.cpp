/*
 * Copies a branch of the scene in two passes. The first makes the objects and bare components and
 * records which copy stands for which source; the second fills the fields and turns references
 * into the copied tree towards the copies. The passes cannot be merged, since a field may refer to
 * an object that comes later in the tree. Clone builds a new object this way, while CloneOnto puts
 * the components on an existing one and settles them at the end.
 */
#include <unordered_map>

#include "engine/base/type.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace hall {
namespace {

// Containers are peeled off from the left until the kind of the items is left: "list:ref:X"
// becomes "ref:X", which may hold references.
bool MayHoldReferences(std::string_view kind) {
  while (kind.starts_with("list:") || kind.starts_with("map:")) kind.remove_prefix(kind.find(':') + 1);
  return kind == "object" || kind == "handler" || kind == "any" || kind.starts_with("ref:") ||
         kind.starts_with("struct:");
}

class Cloner {
 public:
  // The objects and their bare components. `skip` keeps a copy that is put inside its source out of itself.
  void CopyShape(const Object& source, Object& copy, const Object& skip) {
    copies_[&source] = &copy;
    copy.SetActive(source.activeSelf());
    copy.SetTag(source.tag());
    copy.SetLayer(source.layer());
    copy.SetLocalPosition(source.localPosition());
    copy.SetLocalEulerAngles(source.localEulerAngles());
    copy.SetLocalScale(source.localScale());
    for (const auto& component : source.components()) CopyComponent(*component, copy);
    for (const auto& child : source.children()) {
      // Without the check for `skip`, a copy placed inside its source would be met by this walk
      // and copied into itself. References to a doomed child that is left out here still lead to
      // the source's.
      if (child.get() == &skip || child->doomed()) continue;
      CopyShape(*child, Object::Create(child->name(), &copy), skip);
    }
  }

  // This one's components onto `target`, asleep, and copies of its children below `waiting`, which sleeps.
  void CopyOnto(const Object& source, Object& target, Object& waiting) {
    // References to the source itself will lead to `target`, as no new object stands for it.
    copies_[&source] = &target;
    for (const auto& held : source.components()) {
      const Component& component = *held;
      const TypeInfo* const type = types_.Find(typeid(component));
      if (!type || !type->newComponent) continue;
      Component& copy = TreeBuilder::AddAsleep(target, std::unique_ptr<Component>(type->newComponent()));
      copy.SetEnabled(component.enabled());
      copies_[&component] = &copy;
      components_.push_back({type, component, copy});
      asleep_.push_back(&copy);
    }
    for (const auto& child : source.children()) {
      if (child->doomed()) continue;
      CopyShape(*child, Object::Create(child->name(), &waiting), waiting);
    }
  }
  std::span<Component* const> asleep() const { return asleep_; }

  // To be called once the shape is complete, because Follow takes whatever is not yet in `copies_`
  // for something outside the tree.
  void CopyFields() {
    for (const Pair& pair : components_) CopyFields(*pair.type, pair.source, pair.copy);
  }

 private:
  struct Pair {
    const TypeInfo* type;
    Value source, copy;
  };

  void CopyComponent(const Component& source, Object& holder) {
    // One that is not described was added by code, which will do the same for the copy.
    const TypeInfo* const type = types_.Find(typeid(source));
    if (!type || !type->newComponent) return;
    Component& copy = holder.AddComponent(std::unique_ptr<Component>(type->newComponent()));
    copy.SetEnabled(source.enabled());
    copies_[&source] = &copy;
    components_.push_back({type, source, copy});
  }

  void CopyFields(const TypeInfo& type, const Value& source, const Value& copy) const {
    // A type lists its own fields, so those of its bases are reached by going up the chain, the
    // topmost first.
    if (type.base) CopyFields(*type.base, source, copy);
    for (const auto& field : type.fields) {
      if (!field->stored) continue;
      if (MayHoldReferences(field->kind)) {
        field->Set(copy, Rewritten(field->Get(source), [this](const Value& value) { return Follow(value); }));
      } else {
        field->Copy(source, copy);
      }
    }
  }

  Tracked* CopyOf(Tracked* source) const {
    const auto found = copies_.find(source);
    // A target outside the copied tree is shared: source and copy both refer to it.
    return found == copies_.end() ? source : found->second;
  }

  // Gives the value to put in place of this one, or nothing when it has no replacement of its own.
  std::optional<Value> Follow(const Value& value) const {
    if (Tracked* target = value.AsReference()) return Value(CopyOf(target));
    if (const Value::Binding* binding = value.AsBinding()) {
      const Value arguments =
          Rewritten(binding->arguments, [this](const Value& item) { return Follow(item); });
      // Both ends of a handler are followed: its target, and references among its arguments.
      return Value(Value::Binding{CopyOf(binding->target), binding->method, arguments.AsList()});
    }
    // Any other function was made for the source alone.
    if (value.kind() == Value::Kind::Function) return Value();
    // A record comes as a fresh copy, which can be mended in place. An asset is shared, and has no
    // references.
    if (const TypeInfo* record = value.BoxedType() && value.Unshared() ? types_.Of(value) : nullptr) {
      // Source and copy are the same record here, so each field is read, rewritten and stored back
      // where it was, and records inside it are reached the same way.
      CopyFields(*record, value, value);
    }
    return std::nullopt;
  }

  const Types& types_ = The<Types>();
  std::unordered_map<const Tracked*, Tracked*> copies_;
  std::vector<Pair> components_;
  std::vector<Component*> asleep_;
};

}  // namespace

Object& Object::Clone(Object* parent) const {
  TreeBuilder builder(name_, parent ? *parent : The<World>().top());
  Cloner cloner;
  // The root is passed twice: as the copy to fill, and as the branch to leave out.
  cloner.CopyShape(*this, builder.root(), builder.root());
  cloner.CopyFields();
  return builder.Finish();
}

void Object::CloneOnto(Object& target) const {
  TreeBuilder waiting(name_, target);
  Cloner cloner;
  cloner.CopyOnto(*this, target, waiting.root());
  cloner.CopyFields();
  // Comes last, so that the components put to sleep on `target` have their fields by then.
  TreeBuilder::Settle(cloner.asleep(), waiting.root(), target);
}

}  // namespace hall
