// Scrolls all that lies below its object through the clip area of the object's panel. It moves the
// object itself and the panel's clip offset against it, so the area stays where it is; code may set
// those two directly. A drag may start anywhere in the area, also on a button, which then gets no click.
#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/input/input_handler.h"

namespace hall {

class Panel;
struct Bounds;

class ScrollView : public InputHandler {
 public:
  enum class Movement { Horizontal, Vertical, Free };

  Movement movement = Movement::Vertical;
  // Content that is pulled beyond its ends resists, and springs back.
  bool restrictWithinPanel = true;
  bool momentum = true;
  Vec2 padding{0};        // Room kept between the content's ends and the area's edges.
  float wheelStep = 120;  // Units for each notch.
  // When set, scrolling comes to rest with one of this object's active children in the middle.
  Ref<Object> pages;

  Event<> onScroll;   // In each frame in which the content has moved.
  Event<int> onPage;  // With the page that it has begun to centre.

  // The object's panel, which is added when there is none.
  Panel& panel() const;

  // How far the content is from where the template put it. Down a list, y grows; along a row, x falls.
  Vec2 offset() const;
  // These stop any motion, and take effect at once.
  void SetOffset(Vec2 offset);
  void ScrollToStart() { SetProgress(Vec2(0)); }
  void ScrollToEnd() { SetProgress(Vec2(1)); }
  // From 0 at the left and the top to 1 at the right and the bottom; 0 for content that fits.
  Vec2 Progress() const;
  // How far the content can move on each axis; 0 where it fits.
  Vec2 Reach() const;
  void SetProgress(Vec2 progress);
  void StopMotion();
  // Brings the content back within its ends without a spring.
  void UpdatePosition();

  // These glide.
  void SpringTo(Vec2 offset);
  // As the wheel does: positive is towards the start.
  void Scroll(float notches);
  // Brings an object of the content to the middle, as far as the ends allow.
  void CenterOn(const Object& item);
  // Brings an object of the content wholly into the area by the least way, as far as the ends allow; one
  // larger than the area comes to the middle.
  void ShowWhole(const Object& item);
  void ShowPage(int page);

  // The page being centred, else the one nearest the middle; -1 without pages.
  int Page() const;
  bool IsDragging() const { return dragging_; }
  bool IsMoving() const { return dragging_ || goal_ || velocity_ != Vec2(0); }

  void OnPressWithin(const Pointer&) override;
  bool TakesDrag(const Pointer& pointer) const override;
  void OnDragBegin(const Pointer&) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;
  bool OnWheel(float notches) override;

  static void Describe(Type<ScrollView>& type);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  // 1 on each axis that moves.
  Vec2 Axes() const;
  // The offsets at which the content may rest.
  Bounds Range() const;
  Vec2 Restricted(Vec2 offset) const;
  Vec2 OffsetThatCenters(const Object& item) const;
  void MoveBy(Vec2 step);
  void Glide(float seconds);
  void Coast(float seconds);

  Vec2 velocity_{0};
  Vec2 lastOffset_{0};
  std::optional<Vec2> goal_;
  int dragStartPage_ = 0;
  bool dragging_ = false;
  bool wheeling_ = false;  // The wheel's motion stops dead at the ends.
};

// Lets an object outside a scroll view scroll it.
class ScrollDragArea : public InputHandler {
 public:
  Ref<ScrollView> scrollView;

  void OnPressWithin(const Pointer& pointer) override { Forward(&ScrollView::OnPressWithin, pointer); }
  bool TakesDrag(const Pointer& pointer) const override {
    return IsLinked() && scrollView->TakesDrag(pointer);
  }
  void OnDragBegin(const Pointer& pointer) override { Forward(&ScrollView::OnDragBegin, pointer); }
  void OnDrag(const Pointer& pointer) override { Forward(&ScrollView::OnDrag, pointer); }
  void OnDragEnd(const Pointer& pointer) override { Forward(&ScrollView::OnDragEnd, pointer); }
  bool OnWheel(float notches) override { return IsLinked() && scrollView->OnWheel(notches); }

  static void Describe(Type<ScrollDragArea>& type);

 protected:
  void OnCreate() override;

 private:
  bool IsLinked() const;
  void Forward(void (ScrollView::*method)(const Pointer&), const Pointer& pointer);
};

}  // namespace hall
