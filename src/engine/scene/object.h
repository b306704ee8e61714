// A node of the scene tree: a name, a transform, components and children. Its parent (at the top, the world)
// owns it; others hold a `Ref`. Destruction waits for the end of the frame, so a plain pointer is good until
// then.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/fwd.h"
#include "engine/base/math.h"
#include "engine/base/packed_heap.h"
#include "engine/base/ref.h"

namespace hall {

// What stays the same when an object gets a new parent.
enum class Keep { Local, World };

// A child as its parent holds it; the parent deletes it. It copies as a plain pointer; a place that a child
// left holds none.
class ChildPtr {
 public:
  explicit ChildPtr(Object* object = nullptr) : object_(object) {}
  Object* get() const { return object_; }
  Object* operator->() const { return object_; }
  Object& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  Object* object_;
};

// An object's children in their order, side by side in one block. Each child knows its place in the block, so
// that one leaves in constant time: its place is emptied, and the list closes up once more places are empty
// than are held, or as it fills, so that each child that leaves or comes in costs no more than a few moves.
// The first and last places always hold a child. Going through the list passes over the empty places;
// `places()` hands them over too, to a walk that passes over them itself.
class ChildList {
 public:
  class Iterator {
   public:
    using value_type = ChildPtr;
    using difference_type = std::ptrdiff_t;
    using iterator_concept = std::forward_iterator_tag;
    Iterator() = default;
    Iterator(const ChildPtr* at, const ChildPtr* end) : at_(at), end_(end) {}
    const ChildPtr& operator*() const { return *at_; }
    const ChildPtr* operator->() const { return at_; }
    Iterator& operator++() {
      do ++at_;
      while (at_ != end_ && !*at_);
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    const ChildPtr* at_ = nullptr;
    const ChildPtr* end_ = nullptr;
  };

  ChildList() = default;
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;
  ~ChildList();

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Iterator begin() const { return {block_ + first_, block_ + end_}; }
  Iterator end() const { return {block_ + end_, block_ + end_}; }
  // By its place among the children: at once while no place is empty, else by counting.
  const ChildPtr& operator[](size_t index) const;
  // From the first child to the last, with the empty places among them.
  std::span<const ChildPtr> places() const { return {block_ + first_, end_ - first_}; }
  // Where the child in that place of the block stands among the children.
  size_t IndexOf(uint32_t place) const;

  void PushBack(Object& child);
  void Insert(size_t index, Object& child);
  void Erase(uint32_t place);

 private:
  uint32_t gaps() const { return end_ - first_ - size_; }
  void Put(uint32_t place, Object& child);
  // Makes room for one more after the last.
  void Grow();
  // Lays the children out again from `front` on, with no empty places, in a block of `capacity`.
  void Relay(uint32_t front, uint32_t capacity);

  ChildPtr* block_ = nullptr;
  uint32_t first_ = 0, end_ = 0;  // the places of the first child and past the last
  uint32_t size_ = 0;
  uint32_t capacity_ = 0;
};

// Each begins a line of memory, so that what a frame reads of one that only moves lies in one line.
class alignas(PackedHeap::kLine) Object final : public Tracked {
 public:
  // An active, empty object; without a parent, at the top of the current scene.
  static Object& Create(std::string_view name, Object* parent = nullptr);
  // A copy of this and all below it, as the last child of `parent`, with the same name and local transform.
  // Declared fields are copied, and references into the copied tree follow into the copy.
  Object& Clone(Object* parent = nullptr) const;
  // The same without an object of its own: this one's components and children are copied onto `target`,
  // which keeps its name, transform and activity, and references to this follow to `target`. Nothing that
  // is copied wakes before every copied field is filled.
  void CloneOnto(Object& target) const;

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override;

  // Objects and components come from a heap of their own (`PackedHeap`), which keeps them close together.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;

  void Destroy(float delay = 0);
  // Also deactivates it and takes it out of its parent at once, so that a list can be refilled in the same
  // frame.
  void Discard();
  void DiscardChildren();
  bool doomed() const { return doomed_; }
  // For an object at the top of the scene.
  void KeepAcrossScenes() { kept_ = true; }

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string_view tag) { tag_ = tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) {
    if (std::exchange(layer_, layer) != layer) ShapeChanged(this);
  }
  // "Root/Window/Button".
  std::string Path() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // The tree. Lookups include inactive objects.
  Object* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  void SetParent(Object* parent, Keep keep = Keep::Local);
  // True for the object itself too.
  bool IsWithin(const Object& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Throws when there is no such child.
  Object& Child(int index) const;
  // A copy of the list, so the tree may change during the loop.
  std::vector<Object*> Children() const;
  // The list itself, for walks that change nothing.
  const ChildList& children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFirst() { SetSiblingIndex(0); }
  void MoveToLast() { SetSiblingIndex(INT32_MAX); }
  // By a path of child names, "Panel/Title". `Find` gives null where `At` throws.
  Object* Find(std::string_view path) const;
  Object& At(std::string_view path) const;
  // The first of that name at any depth below, in tree order.
  Object* FindDescendant(std::string_view name) const;

  // Components.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(std::unique_ptr<Component>(new T())));
  }
  Component& AddComponent(std::unique_ptr<Component> component);
  // These go by a described type's name; adding an unknown one throws.
  Component& AddComponentNamed(std::string_view type);
  Component* GetComponentNamed(std::string_view type) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Whether the component in that place may be a visual; the frame's walk looks at no other.
  bool MayBeVisual(size_t index) const { return index >= 64 || (visuals_ >> index & 1) != 0; }

  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(FindComponent(Cast<T>, Reach::Self));
  }
  // Throws when there is none.
  template <class T>
  T& Get() const {
    T* const found = GetComponent<T>();
    if (!found) ThrowNoComponent(typeid(T));
    return *found;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* const found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }
  // These begin with the object itself.
  template <class T>
  T* GetComponentInChildren() const {
    return static_cast<T*>(FindComponent(Cast<T>, Reach::Down));
  }
  template <class T>
  T* GetComponentInParent() const {
    return static_cast<T*>(FindComponent(Cast<T>, Reach::Up));
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    return Collect<T>(Reach::Self);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren() const {
    return Collect<T>(Reach::Down);
  }

  // The transform, relative to the parent. Euler angles read back as 0 to 360.
  const Vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalXY(Vec2 position) { SetLocalPosition({position, localPosition_.z}); }
  void SetLocalX(float x) { SetLocalXY({x, localPosition_.y}); }
  void SetLocalY(float y) { SetLocalXY({localPosition_.x, y}); }
  const Quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& rotation);
  const Vec3& localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(const Vec3& degrees);
  // Anticlockwise in the screen's plane.
  void SetLocalAngle(float degrees) { SetLocalEulerAngles({0, 0, degrees}); }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& scale);
  void SetUniformScale(float scale) { SetLocalScale(Vec3(scale)); }
  void ResetTransform();

  // The same in the world.
  Vec3 position() const { return LocalToWorld()[3]; }
  void SetPosition(const Vec3& position);
  Quat rotation() const;
  void SetRotation(const Quat& rotation);
  Vec3 eulerAngles() const { return ToEuler(rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
  Vec3 WorldScale() const;
  // Counts the changes to the axes of LocalToWorld: the object's own rotation and scale, its parent's, or an
  // ancestor's. While it stands, so do rotation() and WorldScale(), which spares a walk up the tree.
  uint32_t AxesRevision() const {
    LocalToWorld();
    return axesRevision_;
  }
  const Mat4& LocalToWorld() const {
    if (moved_ || checked_ != moves_) Refresh();
    return localToWorld_;
  }
  // Asks for the memory that LocalToWorld reads, for a walk over many objects.
  void PrefetchTransform() const {
    __builtin_prefetch(&localToWorld_);
    PrefetchPlace();
  }
  // The same for one whose axes stand: its place, its parent, its flags and counts, in one line.
  void PrefetchPlace() const { __builtin_prefetch(&localToWorld_[3]); }
  // The same for its parent, whose counts and matrix LocalToWorld reads next, once something has moved.
  void PrefetchParentTransform() const {
    if (parent_) parent_->PrefetchTransform();
  }
  // The same for all that LocalToWorld may read or write once it or something above it has turned: the
  // matrix's axes too, and the local rotation and scale.
  void PrefetchRefresh() const {
    PrefetchTransform();
    __builtin_prefetch(&localRotation_);
  }
  // Counts the moves of objects that have children: while it stands, a matrix that was true since stays
  // true unless its own object moved.
  static uint64_t Moves() { return moves_; }
  // What tells whether it is active itself, which lies apart from its place.
  void PrefetchActivity() const { __builtin_prefetch(&activeSelf_); }
  Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(const Vec3& world) const;

  // Counts the changes to what the frame's walk finds: the tree and its order, activity, layers, components,
  // and the enabling and depth of visuals. A walk that saw the same count may keep what it found. The alphas
  // of visuals have a count of their own (`Visual::AlphaRevision`), since a fade changes nothing else.
  static uint64_t ShapeRevision() { return shapeRevision_.load(std::memory_order_relaxed); }
  // Where a change lies, so that a walk may redo only that part: what the walk finds on `where` and below it
  // changed, or with `whole` false, only which children it has. A change with no place, such as anything
  // destroyed, leaves the walk to be redone whole.
  static void ShapeChanged(const Object* where = nullptr, bool whole = true);
  struct ShapeMark {
    const Object* object;
    bool whole;
  };
  // The places of the changes since `revision`, all of them alive; false when some had none, or were too many
  // to note: more than there are objects, or than `kShapeMarks` in a smaller scene, where a walk of the whole
  // tree costs no more than following them.
  static bool ShapeMarksSince(uint64_t revision, std::span<const ShapeMark>& marks);
  // For the one who reads them: those noted so far are taken.
  static void ForgetShapeMarks();

  std::vector<Tracked*> Companions() override;
  static void Describe(Type<Object>& type);

 private:
  friend class ChildList;
  friend class Component;
  friend class TreeBuilder;
  friend class World;

  enum class Reach { Self, Down, Up };
  using Caster = void* (*)(Component*);

  explicit Object(std::string_view name);

  template <class T>
  static void* Cast(Component* component) {
    return dynamic_cast<T*>(component);
  }
  template <class T>
  std::vector<T*> Collect(Reach reach) const {
    std::vector<void*> found;
    CollectComponents(Cast<T>, reach, found);
    std::vector<T*> typed;
    for (void* component : found) typed.push_back(static_cast<T*>(component));
    return typed;
  }
  void* FindComponent(Caster cast, Reach reach) const;
  void CollectComponents(Caster cast, Reach reach, std::vector<void*>& found) const;
  [[noreturn]] void ThrowNoComponent(const std::type_info& type) const;

  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Release();
  // Brings `activeInHierarchy` up to date here and below, then lets the components catch up.
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  // `turned`: its rotation or scale changed too, and so the axes of all below.
  void MarkMoved(bool turned = true);
  void CountVisuals();
  // Brings the matrix up to date with the object's own place and with its parent's matrix.
  void Refresh() const;

  static inline std::atomic<uint64_t> shapeRevision_{1};  // objects may be made while loading
  static constexpr size_t kShapeMarks = 512;
  static inline uint64_t marksFrom_ = UINT64_MAX;  // the revision since which the marks are all there
  static inline std::vector<ShapeMark> marks_;     // it keeps its memory once it has grown
  static inline size_t alive_ = 0;                 // objects, on the main thread
  // Counts the moves of objects that have children: while it stands, a matrix brought up to date since
  // stays true without a look at the parent's.
  static inline uint64_t moves_ = 1;

  // What a frame reads of an object that only moves lies in its second line, from the matrix's last column
  // to its local place; the matrix's axes come before it, and all that working out its axes again reads (the
  // local angles, rotation and scale) fills the third, so that one that turns reads three lines. What a walk
  // of the tree reads begins the fourth.
  mutable Mat4 localToWorld_{1};
  Object* parent_ = nullptr;
  mutable uint64_t checked_ = 0;  // `moves_` when the matrix was last known to be true
  mutable bool moved_ = true;     // its own place changed since its matrix was worked out
  mutable bool turned_ = true;    // and so did its axes
  bool hasChildren_ = false;      // so that a move need not look at the list
  bool activeInHierarchy_ = false;
  mutable uint32_t axesRevision_ = 0;
  mutable uint32_t placeRevision_ = 0;  // counts the changes to the matrix, axes or place
  // The parent's two counts when the matrix was worked out: a change in either is a move of this one.
  mutable uint32_t abovePlace_ = 0;
  mutable uint32_t aboveAxes_ = 0;
  Vec3 localPosition_{0};
  Vec3 localEuler_{0};
  uint32_t place_ = 0;  // in its parent's list
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  alignas(PackedHeap::kLine) ChildList children_;
  std::vector<std::unique_ptr<Component>> components_;
  uint64_t visuals_ = 0;  // a bit for each of the first 64 components that is a visual
  int layer_ = 0;
  bool activeSelf_ = true;
  bool building_ = false;  // Its fields are still being filled, so it cannot be active yet.
  bool doomed_ = false;
  bool kept_ = false;
  std::string name_;
  std::string tag_;
};

}  // namespace hall
