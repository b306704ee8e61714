/*
 * Keeps the scene tree together: packed child lists, moves between parents, lookups, component
 * searches and the spread of activity. A move is a Release from one list followed by an Adopt into
 * another, after which RefreshActivity settles who is active. Between the two a `unique_ptr` owns
 * the object; otherwise its parent's list does, through a plain pointer. Changes to the tree,
 * activity and components go through ShapeChanged, which raises a shared revision and notes where
 * the change lies, so that a reader can redo that part alone.
 */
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

// Grow moves the list with `memcpy`, which the language allows for such types alone.
static_assert(std::is_trivially_copyable_v<ChildPtr>);

ChildList::~ChildList() { std::allocator<ChildPtr>().deallocate(block_, capacity_); }

// `index` must be below size(), since nothing else ends the loop. Places holding A, none, B give B
// for index 1: the empty one does not count down.
const ChildPtr& ChildList::operator[](size_t index) const {
  if (gaps() == 0) return block_[first_ + index];
  for (uint32_t place = first_;; ++place) {
    if (block_[place] && index-- == 0) return block_[place];
  }
}

size_t ChildList::IndexOf(uint32_t place) const {
  if (gaps() == 0) return place - first_;
  const auto before = std::span(block_ + first_, block_ + place);
  return before.size() -
         static_cast<size_t>(std::ranges::count_if(before, [](ChildPtr child) { return !child; }));
}

void ChildList::Put(uint32_t place, Object& child) {
  block_[place] = ChildPtr(&child);
  child.place_ = place;
  ++size_;
}

void ChildList::PushBack(Object& child) {
  if (end_ == capacity_) Grow();
  Put(end_++, child);
}

void ChildList::Insert(size_t index, Object& child) {
  if (index >= size_) return PushBack(child);
  if (index == 0 && first_ == 0) {
    // Room at the front for as many again, so that more that come in there move nothing.
    const uint32_t front = std::max<uint32_t>(4, size_);
    // With 3 children in places 0 to 2 and a capacity of 4, `front` is 4 and the new block has 8
    // places: they move to 4 to 6, and the newcomer takes 3.
    Relay(front, std::max(capacity_, front + size_ + 1));
  }
  uint32_t place = (*this)[index]->place_;
  // An empty place just before is taken without moving anyone. Places before `first_` may hold
  // anything, so they must not be read.
  if (place > first_ && !block_[place - 1]) return Put(place - 1, child);
  if (index == 0) return Put(--first_, child);
  // Those from the place up to the next empty one move up by one.
  uint32_t gap = place;
  while (gap < end_ && block_[gap]) ++gap;
  if (gap == end_ && end_ == capacity_) {
    Grow();
    // Grow may have closed the children up, which leaves `place` and `gap` out of date, so the
    // search starts over.
    return Insert(index, child);
  }
  // From the top down, so that no pointer is overwritten before it has moved up.
  for (uint32_t at = gap; at > place; --at) {
    block_[at] = block_[at - 1];
    block_[at]->place_ = at;
  }
  if (gap == end_) ++end_;
  Put(place, child);
}

void ChildList::Erase(uint32_t place) {
  block_[place] = ChildPtr();
  // The return also keeps the loops below from running on with no child to stop them.
  if (--size_ == 0) {
    first_ = end_ = 0;
    return;
  }
  while (!block_[first_]) ++first_;
  while (!block_[end_ - 1]) --end_;
  // With 10 children left, 18 empty places are let be and 19 close the list up.
  if (gaps() > size_ + 8) Relay(first_, capacity_);
}

// Where at least half as much room is free as the children take, they close up into it; else the block
// doubles, and each keeps its place.
void ChildList::Grow() {
  if (first_ + gaps() > size_ / 2) return Relay(0, capacity_);
  std::allocator<ChildPtr> allocator;
  const uint32_t capacity = std::max<uint32_t>(4, 2 * capacity_);
  ChildPtr* const block = allocator.allocate(capacity);
  // The offsets stay the same, so each `place_` stays true. The check spares `memcpy` the null
  // block of a list that has held nothing yet.
  if (end_ > first_) std::memcpy(block + first_, block_ + first_, (end_ - first_) * sizeof(ChildPtr));
  allocator.deallocate(block_, capacity_);
  block_ = block;
  capacity_ = capacity;
}

void ChildList::Relay(uint32_t front, uint32_t capacity) {
  std::allocator<ChildPtr> allocator;
  // Within one block the children may move down or stay, but not up: then `next` cannot pass
  // `place`, and nothing unread is overwritten.
  const bool inPlace = capacity == capacity_ && front <= first_;
  ChildPtr* const block = inPlace ? block_ : allocator.allocate(capacity);
  uint32_t next = front;
  for (uint32_t place = first_; place < end_; ++place) {
    const ChildPtr child = block_[place];
    if (!child) continue;
    block[next] = child;
    if (next != place) child->place_ = next;
    ++next;
  }
  if (!inPlace) {
    allocator.deallocate(block_, capacity_);
    block_ = block;
    capacity_ = capacity;
  }
  first_ = size_ > 0 ? front : 0;
  end_ = size_ > 0 ? next : 0;
}

void* Object::operator new(std::size_t size) { return PackedHeap::TakeLinesForScene(size); }

void Object::operator delete(void* memory, std::size_t size) noexcept {
  PackedHeap::GiveLinesForScene(memory, size);
}

Object::Object(std::string_view name) : name_(name) { ++alive_; }
Object::~Object() {
  --alive_;
  // With no place given this clears every mark, so that none is left pointing at this object.
  ShapeChanged();
  // The components go first, then the children in their order.
  components_.clear();
  for (const ChildPtr& child : children_) delete child.get();
}

Object& Object::Create(std::string_view name, Object* parent) {
  Object& made = (parent ? *parent : The<World>().top()).Adopt(std::unique_ptr<Object>(new Object(name)));
  // A new object starts out inactive in the hierarchy, so under an active parent this is what
  // turns it on.
  made.RefreshActivity();
  return made;
}

void Object::Destroy(float delay) {
  if (delay > 0) return The<DelayedCalls>().Arm(*this, "Destroy", delay, [this] { Destroy(); });
  if (!std::exchange(doomed_, true)) The<World>().doomed_.emplace_back(this);
}

void Object::Discard() {
  Destroy();
  // Switched off before the move, so that an active new parent cannot wake it.
  SetActive(false);
  SetParent(nullptr);
}

void Object::DiscardChildren() {
  // The loop needs the copy that Children() gives, because each Discard takes a child out of
  // `children_`.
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
  // Checked before anything changes: a cycle would leave walks up the tree without an end.
  if (adopter.IsWithin(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
  if (keep == Keep::Local) {
    adopter.Adopt(Release());
  } else {
    // Read before Release, since they are worked out through the old parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = WorldScale();
    adopter.Adopt(Release());
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vec3 above = adopter.WorldScale();
    // A world scale of 6 under a parent scaled by 2 gives a local 3. On an axis where the parent's
    // scale is 0 the division is of no use, so the local scale stays.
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

int Object::SiblingIndex() const {
  return parent_ ? static_cast<int>(parent_->children_.IndexOf(place_)) : 0;
}

void Object::SetSiblingIndex(int index) {
  // Release clears `parent_`, so the holder is kept aside; the object must have one.
  Object& holder = *parent_;
  if (SiblingIndex() == std::clamp(index, 0, holder.ChildCount() - 1)) return;  // it is there already
  auto self = Release();
  parent_ = &holder;
  // The count is now one lower: of 5 children, INT32_MAX gives 4 here, which Insert takes as the
  // end.
  holder.children_.Insert(static_cast<size_t>(std::clamp(index, 0, holder.ChildCount())), *self);
  holder.hasChildren_ = true;
  self.release();
}

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    // Siblings may share a name: when the first "Panel" has no "Title", the next "Panel" is tried.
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
  // A repeated mark counts if it widens the last one: whole after not whole is noted, the reverse
  // is not.
  if (!marks_.empty() && marks_.back().object == where && marks_.back().whole >= whole) return;
  marks_.push_back({where, whole});
}

bool Object::ShapeMarksSince(uint64_t revision, std::span<const ShapeMark>& marks) {
  // Marks carry no revision, so the span may also name changes older than `revision`.
  if (revision < marksFrom_) return false;
  marks = marks_;
  return true;
}

void Object::ForgetShapeMarks() {
  marks_.clear();
  marksFrom_ = ShapeRevision();
}

std::vector<Tracked*> Object::Companions() { return Collect<Tracked>(Reach::Self); }

// `cast` gives a `T*` as a `void*`, so the caller must turn it back into that same `T`.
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
  // A visual, a plain component and a visual give the bits 101, or 5. Those past the 64th get no
  // bit, and MayBeVisual says yes for them.
  for (size_t i = 0; i < std::min<size_t>(components_.size(), 64); ++i)
    visuals_ |= uint64_t{components_[i]->IsVisual()} << i;
}

void Object::ThrowNoComponent(const std::type_info& type) const {
  throw std::out_of_range(fmt::format("{} has no {}", Path(), TypeName(type)));
}

// Activity is left to the caller: Create and SetParent refresh it afterwards.
Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  child->MarkMoved();
  ShapeChanged(child.get());
  children_.PushBack(*child);
  hasChildren_ = true;
  return *child.release();
}

std::unique_ptr<Object> Object::Release() {
  std::unique_ptr<Object> self(this);
  Object* const left = std::exchange(parent_, nullptr);
  left->children_.Erase(place_);
  left->hasChildren_ = !left->children_.empty();
  // The old parent changed in its list of children alone, so its mark is the narrow one.
  ShapeChanged(left, false);
  ShapeChanged(this);
  return self;
}

// All flags below are set before the first component hears of it, so none sees a half-updated
// branch, and a CatchUp that changes the tree disturbs no walk.
void Object::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->CatchUp();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !building_ && parent_->activeInHierarchy_;
  // What lies below depends on this flag and its own, so while this one stands the branch needs no
  // walk.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

}  // namespace hall
