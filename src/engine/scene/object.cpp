#include "engine/scene/object.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/base/packed_heap.h"
#include "engine/base/type.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/time/delayed_calls.h"

namespace hall {

static_assert(std::is_trivially_copyable_v<ChildPtr>);

ChildList::~ChildList() { std::allocator<ChildPtr>().deallocate(block_, capacity_); }

void ChildList::PushBack(ChildPtr child) {
  if (first_ + size_ == capacity_) Grow();
  *at(size_++) = child;
}

void ChildList::Insert(size_t place, ChildPtr child) {
  if (place == size_) return PushBack(child);
  if (first_ > 0 && place < size_ / 2) {
    --first_;
    std::memmove(at(0), at(1), place * sizeof(ChildPtr));
  } else {
    if (first_ + size_ == capacity_) Grow();
    std::memmove(at(place + 1), at(place), (size_ - place) * sizeof(ChildPtr));
  }
  *at(place) = child;
  ++size_;
}

void ChildList::Erase(size_t place) {
  if (place < size_ / 2) {
    std::memmove(at(1), at(0), place * sizeof(ChildPtr));
    ++first_;
  } else {
    std::memmove(at(place), at(place + 1), (size_ - place - 1) * sizeof(ChildPtr));
  }
  if (--size_ == 0) first_ = 0;
}

// Where at least as much room is left at the front as the children take, they move down into it; else the
// block doubles. Either way, each child that comes in costs no more than a few moves.
void ChildList::Grow() {
  if (first_ > 0 && first_ >= size_) {
    std::memmove(block_, at(0), size_ * sizeof(ChildPtr));
    first_ = 0;
    return;
  }
  std::allocator<ChildPtr> allocator;
  const uint32_t capacity = std::max<uint32_t>(4, 2 * capacity_);
  ChildPtr* const block = allocator.allocate(capacity);
  if (size_ > 0) std::memcpy(block, at(0), size_ * sizeof(ChildPtr));
  allocator.deallocate(block_, capacity_);
  block_ = block;
  first_ = 0;
  capacity_ = capacity;
}

void* Object::operator new(std::size_t size) { return PackedHeap::TakeLinesForScene(size); }

void Object::operator delete(void* memory, std::size_t size) noexcept {
  PackedHeap::GiveLinesForScene(memory, size);
}

Object::Object(std::string_view name) : name_(name) { ++alive_; }
Object::~Object() {
  --alive_;
  ShapeChanged();
  // The components go first, then the children in their order.
  components_.clear();
  for (const ChildPtr& child : children_) delete child.get();
}

Object& Object::Create(std::string_view name, Object* parent) {
  Object& made = (parent ? *parent : The<World>().top()).Adopt(std::unique_ptr<Object>(new Object(name)));
  made.RefreshActivity();
  return made;
}

void Object::Destroy(float delay) {
  if (delay > 0) return The<DelayedCalls>().Arm(*this, "Destroy", delay, [this] { Destroy(); });
  if (!std::exchange(doomed_, true)) The<World>().doomed_.emplace_back(this);
}

void Object::Discard() {
  Destroy();
  SetActive(false);
  SetParent(nullptr);
}

void Object::DiscardChildren() {
  for (Object* child : Children()) child->Discard();
}

std::string Object::Path() const { return parent() ? parent()->Path() + "/" + name_ : name_; }

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  ShapeChanged(this);
  RefreshActivity();
}

void Object::SetParent(Object* parent, Keep keep) {
  Object& adopter = parent ? *parent : The<World>().top();
  if (&adopter == parent_) return;
  if (adopter.IsWithin(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
  if (keep == Keep::Local) {
    adopter.Adopt(Release());
  } else {
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = WorldScale();
    adopter.Adopt(Release());
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vec3 above = adopter.WorldScale();
    SetLocalScale(glm::mix(worldScale / above, localScale_, glm::equal(above, Vec3(0))));
  }
  RefreshActivity();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount())
    throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return *children_[index];
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

// Within where it can have gone since it was last known to lie, and from both ends of that at once: what
// moves or goes from a long list is most often near one of them. Children that leave a list of thousands
// from its front, as a pool's do, leave a window of one.
int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const Object& holder = *parent_;
  const ChildList& siblings = holder.children_;
  const auto search = [&](size_t front, size_t back) {
    while (front < back) {
      if (siblings[front].get() == this) return front;
      if (siblings[--back].get() == this) return back;
      ++front;
    }
    return siblings.size();
  };
  const uint32_t down = holder.removals_ - removalsAt_, up = holder.insertions_ - insertionsAt_;
  const size_t low = siblingHint_ >= down ? siblingHint_ - down : 0;
  size_t found = search(low, std::min(siblings.size(), size_t{siblingHint_} + up + 1));
  // The counts wrap, after billions.
  if (found == siblings.size()) found = search(0, siblings.size());
  if (found == siblings.size()) throw std::logic_error(name_ + " is not among its parent's children");
  NoteSiblingIndex(found);
  return static_cast<int>(found);
}

void Object::NoteSiblingIndex(size_t index) const {
  siblingHint_ = static_cast<uint32_t>(index);
  removalsAt_ = parent_->removals_;
  insertionsAt_ = parent_->insertions_;
}

void Object::SetSiblingIndex(int index) {
  Object& holder = *parent_;
  if (SiblingIndex() == std::clamp(index, 0, holder.ChildCount() - 1)) return;  // it is there already
  auto self = Release();
  parent_ = &holder;
  const int place = std::clamp(index, 0, holder.ChildCount());
  if (place < holder.ChildCount()) ++holder.insertions_;
  holder.children_.Insert(static_cast<size_t>(place), ChildPtr(self.get()));
  holder.hasChildren_ = true;
  NoteSiblingIndex(static_cast<size_t>(place));
  self.release();
}

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    if (Object* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Object& Object::At(std::string_view path) const {
  if (Object* found = Find(path)) return *found;
  throw std::out_of_range(fmt::format("{} has no child {}", Path(), path));
}

Object* Object::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Object* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  CountVisuals();
  added.CatchUp();
  return added;
}

Component& Object::AddComponentNamed(std::string_view type) {
  const TypeInfo* const info = The<Types>().Find(type);
  if (!info || !info->newComponent) throw ValueError(fmt::format("there is no component {}", type));
  return AddComponent(std::unique_ptr<Component>(info->newComponent()));
}

Component* Object::GetComponentNamed(std::string_view type) const {
  const Types& types = The<Types>();
  const TypeInfo* const wanted = types.Find(type);
  for (const auto& held : components_) {
    const Component& component = *held;
    const TypeInfo* const actual = types.Find(typeid(component));
    if (wanted && actual && actual->Is(*wanted)) return held.get();
  }
  return nullptr;
}

void Object::ShapeChanged(const Object* where, bool whole) {
  const uint64_t revision = shapeRevision_.fetch_add(1, std::memory_order_relaxed) + 1;
  // A busier scene makes more changes a frame: the marks grow with it.
  if (!where || marks_.size() >= std::max(kShapeMarks, alive_)) {
    marks_.clear();
    marksFrom_ = revision;
    return;
  }
  if (!marks_.empty() && marks_.back().object == where && marks_.back().whole >= whole) return;
  marks_.push_back({where, whole});
}

bool Object::ShapeMarksSince(uint64_t revision, std::span<const ShapeMark>& marks) {
  if (revision < marksFrom_) return false;
  marks = marks_;
  return true;
}

void Object::ForgetShapeMarks() {
  marks_.clear();
  marksFrom_ = ShapeRevision();
}

std::vector<Tracked*> Object::Companions() { return Collect<Tracked>(Reach::Self); }

void* Object::FindComponent(Caster cast, Reach reach) const {
  for (const auto& component : components_) {
    if (void* found = cast(component.get())) return found;
  }
  if (reach == Reach::Up) return parent_ ? parent_->FindComponent(cast, reach) : nullptr;
  if (reach == Reach::Self) return nullptr;
  for (const auto& child : children_) {
    if (void* found = child->FindComponent(cast, reach)) return found;
  }
  return nullptr;
}

void Object::CollectComponents(Caster cast, Reach reach, std::vector<void*>& found) const {
  for (const auto& component : components_) {
    if (void* match = cast(component.get())) found.push_back(match);
  }
  if (reach != Reach::Down) return;
  for (const auto& child : children_) child->CollectComponents(cast, reach, found);
}

void Object::CountVisuals() {
  ShapeChanged(this);
  visuals_ = 0;
  for (size_t i = 0; i < std::min<size_t>(components_.size(), 64); ++i)
    visuals_ |= uint64_t{components_[i]->IsVisual()} << i;
}

void Object::ThrowNoComponent(const std::type_info& type) const {
  throw std::out_of_range(fmt::format("{} has no {}", Path(), TypeName(type)));
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  child->MarkMoved();
  ShapeChanged(child.get());
  children_.PushBack(ChildPtr(child.get()));
  hasChildren_ = true;
  child->NoteSiblingIndex(children_.size() - 1);
  return *child.release();
}

std::unique_ptr<Object> Object::Release() {
  const auto place = static_cast<size_t>(SiblingIndex());
  std::unique_ptr<Object> self(parent_->children_[place].get());
  Object* const left = std::exchange(parent_, nullptr);
  left->children_.Erase(place);
  ++left->removals_;
  left->hasChildren_ = !left->children_.empty();
  ShapeChanged(left, false);
  ShapeChanged(this);
  return self;
}

void Object::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->CatchUp();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !building_ && parent_->activeInHierarchy_;
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

}  // namespace hall
