/*
 * Scrolls by moving its own object while the panel's clip offset moves the other way, so the area
 * stays put and the content slides through it. MoveBy makes both changes and is the way that all
 * scrolling here goes. Input leaves behind a velocity or a goal, and OnLateUpdate carries the
 * content on from there: towards the goal if there is one, else by coasting. StopMotion clears
 * both, so whatever starts a new motion calls it first. Range works out the permitted offsets from
 * the content, and Restricted clamps to them.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/widgets/bounds.h"
#include "engine/widgets/panel.h"

namespace hall {
namespace {

// Rates of exponential decay, for each second.
constexpr float kCoastFriction = 3.5f;
constexpr float kWheelFriction = 14;
// Much stronger than the friction of coasting, so that a flick soon dies once it is past the end.
constexpr float kOvershootFriction = 30;
constexpr float kSpringRate = 13;
constexpr float kVelocityFollowRate = 30;

// In units per second, and the distance below in units. Decay alone would creep on without
// arriving.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;
// How much of the pointer's movement the content follows beyond its range.
constexpr float kOverpullShare = 0.4f;
// A drag at least this long turns the page, though another page is not yet nearer.
constexpr float kPageTurnDistance = 50;
// Offsets grow as the content moves right and up, so the start has the greatest x and the least y.
constexpr Vec2 kTowardsEnd{-1, 1};

// The share of a gap that closes in this time. Two steps of 0.01 seconds close as much as one of
// 0.02, so the motion doesn't depend on the frame rate. At rate 13, a frame of 1/60 second closes
// about 19%.
float Decayed(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

Vec2 Approach(Vec2 from, Vec2 to, float seconds) {
  // Returns `to` itself once near, which lets Glide test for arrival with ==.
  return glm::distance(from, to) < kRestDistance ? to : glm::mix(from, to, Decayed(kSpringRate, seconds));
}

// The index in this list is the page number, so hiding a child renumbers those after it.
std::vector<const Object*> ActiveChildren(const Ref<Object>& parent) {
  std::vector<const Object*> children;
  if (!parent) return children;
  for (const auto& child : parent->children()) {
    if (child->activeSelf()) children.push_back(child.get());
  }
  return children;
}

}  // namespace

Panel& ScrollView::panel() const { return object().GetOrAddComponent<Panel>(); }

Vec2 ScrollView::offset() const { return -panel().clipOffset; }

void ScrollView::SetOffset(Vec2 to) {
  // Otherwise a running glide or coast would carry the content off again. The offset isn't clamped
  // here: with restrictWithinPanel, Coast draws it back over the next frames.
  StopMotion();
  MoveBy(to - offset());
}

Vec2 ScrollView::Progress() const {
  const Bounds range = Range();
  // Measured from the start: the greatest x and the least y. With x ranging from -500 to 0, an
  // offset of -125 is 0.25 of the way. An axis without range stays at 0.
  const Vec2 done{range.max.x - offset().x, offset().y - range.min.y};
  Vec2 progress{0};
  for (int axis = 0; axis < 2; ++axis) {
    if (range.Size()[axis] > 0) progress[axis] = std::clamp(done[axis] / range.Size()[axis], 0.0f, 1.0f);
  }
  return progress;
}

Vec2 ScrollView::Reach() const { return Range().Size(); }

void ScrollView::SetProgress(Vec2 progress) {
  const Bounds range = Range();
  SetOffset(Vec2(range.max.x, range.min.y) + range.Size() * kTowardsEnd * glm::clamp(progress, 0.0f, 1.0f));
}

void ScrollView::StopMotion() {
  velocity_ = {};
  goal_.reset();
  wheeling_ = false;
}

// Jumps into the range without a spring, and leaves velocity and goal alone.
void ScrollView::UpdatePosition() { MoveBy(Restricted(offset()) - offset()); }

void ScrollView::SpringTo(Vec2 to) {
  // Must come first, as it clears the goal.
  StopMotion();
  goal_ = to;
}

void ScrollView::Scroll(float notches) {
  if (notches == 0) return;
  // One page for each call, however many notches; positive ones go back.
  if (pages) return ShowPage(Page() + (notches > 0 ? -1 : 1));
  // The first notch drops what is left of a flick or glide, while later ones add to the wheel's
  // own speed. With a wheelStep of 40, a notch adds 40 * 14 = 560 a second, which that friction
  // spends over about 40 units.
  if (!wheeling_) StopMotion();
  wheeling_ = true;
  const Vec2 axis = movement == Movement::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
  // Under friction, a speed carries the content as far as itself divided by the rate.
  velocity_ -= axis * kTowardsEnd * notches * wheelStep * kWheelFriction;
}

void ScrollView::CenterOn(const Object& item) { SpringTo(Restricted(OffsetThatCenters(item))); }

void ScrollView::ShowWhole(const Object& item) {
  const Bounds bounds = BoundsInParent(item);
  const Vec2 centred = OffsetThatCenters(item);
  // How far the item's middle lies from the area's, and how far it may.
  const Vec2 away = offset() - centred;
  const Vec2 room = panel().clipSize / 2.0f - (bounds.empty() ? Vec2(0) : bounds.Size() / 2.0f);
  Vec2 goal = offset();
  for (int axis = 0; axis < 2; ++axis) {
    if (Axes()[axis] == 0) continue;
    // An item larger than the area can't show whole, so it is centred.
    if (room[axis] < 0) {
      goal[axis] = centred[axis];
    } else {
      // Goes no further than needed. In an area of 300, an item of 100 may lie 100 from the
      // middle; at 130 away, the goal moves by 30.
      goal[axis] -= away[axis] - std::clamp(away[axis], -room[axis], room[axis]);
    }
  }
  goal = Restricted(goal);
  if (goal != offset()) SpringTo(goal);
}

void ScrollView::ShowPage(int page) {
  const std::vector<const Object*> all = ActiveChildren(pages);
  if (all.empty()) return;
  // Page numbers beyond either end give the first or last page. The event below comes when the
  // glide starts, not when it arrives, and also if the page was already showing.
  page = std::clamp(page, 0, static_cast<int>(all.size()) - 1);
  CenterOn(*all[page]);
  onPage.Emit(page);
}

int ScrollView::Page() const {
  const std::vector<const Object*> all = ActiveChildren(pages);
  // During a glide the distance counts from its goal, so quick notches of the wheel each advance a
  // page from the one being headed for.
  const auto nearest = std::ranges::min_element(all, {}, [this](const Object* page) {
    return glm::distance(OffsetThatCenters(*page), goal_.value_or(offset()));
  });
  return all.empty() ? -1 : static_cast<int>(nearest - all.begin());
}

void ScrollView::OnPressWithin(const Pointer&) {
  // A tap must not leave a page half turned.
  if (!pages) StopMotion();
}

bool ScrollView::TakesDrag(const Pointer& pointer) const {
  const Vec2 moved =
      glm::abs(pointer.LocalPosition(object()) - pointer.ToLocal(object(), pointer.pressPosition));
  const Vec2 along = moved * Axes();
  const Vec2 across = moved - along;
  // With nothing to scroll, a restricted view leaves the drag alone. When both axes move, `across`
  // is zero and any direction will do.
  const bool canMove = !restrictWithinPanel || Range().Size() != Vec2(0);
  return canMove && along.x + along.y >= across.x + across.y;
}

void ScrollView::OnDragBegin(const Pointer&) {
  // Read before StopMotion clears the goal, so a drag that catches a glide counts from the page it
  // was heading for.
  dragStartPage_ = Page();
  dragging_ = true;
  StopMotion();
}

void ScrollView::OnDrag(const Pointer& pointer) {
  // Both pointer positions are converted through the object as it lies now, so its own movement
  // since the last event doesn't enter the step.
  const Vec2 step =
      (pointer.LocalPosition(object()) - pointer.ToLocal(object(), pointer.position - pointer.delta)) *
      Axes();
  const auto overpull = [this](Vec2 at) { return at - Restricted(at); };
  // Takes back 60% of whatever the step adds to the overpull. Starting 5 inside the edge, a step
  // of 15 would end 10 outside, so 6 is taken back and the content moves 9. Coming back inwards is
  // slowed alike.
  MoveBy(step - (overpull(offset() + step) - overpull(offset())) * (1 - kOverpullShare));
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
  dragging_ = false;
  if (!momentum) StopMotion();
  if (!pages) return;
  const Vec2 moved = pointer.LocalPosition(object()) - pointer.ToLocal(object(), pointer.pressPosition);
  const float onwards = glm::dot(moved * Axes(), kTowardsEnd);
  const int page = Page();
  // A drag past the halfway point has already changed the nearest page and mustn't turn a second
  // one. A swipe of 60 to the left gives +60 onwards, hence the next page.
  const bool turns = page == dragStartPage_ && std::abs(onwards) >= kPageTurnDistance;
  ShowPage(turns ? page + (onwards > 0 ? 1 : -1) : page);
}

bool ScrollView::OnWheel(float notches) {
  if (restrictWithinPanel && Range().Size() == Vec2(0)) return false;
  // During a drag the wheel is used up without effect, so that it can't fight the finger.
  if (!dragging_) Scroll(notches);
  return true;
}

void ScrollView::OnCreate() {
  panel().clip = true;
  BoxCollider::Ensure(object());
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::Delta();
  // The drag's end never arrives when its drag area is hidden under the finger.
  if (The<Input>().Touches().empty()) dragging_ = false;
  if (!dragging_) {
    // The goal comes before any velocity.
    goal_ ? Glide(seconds) : Coast(seconds);
  } else if (seconds > 0) {
    // Follows the measured speed smoothly, so one uneven frame doesn't decide the flick, and a
    // finger that rests before letting go loses its speed. The check above avoids dividing by zero
    // when time stands still.
    velocity_ =
        glm::mix(velocity_, (offset() - lastOffset_) / seconds, Decayed(kVelocityFollowRate, seconds));
  }
  // Reports at most once a frame, whatever moved the content. It has to follow the velocity above,
  // which needs the previous offset.
  if (std::exchange(lastOffset_, offset()) != offset()) onScroll.Emit();
}

void ScrollView::OnDisable() {
  // No more frames will finish the glide, so it ends at once, and a page isn't left half turned.
  if (goal_) MoveBy(*goal_ - offset());
  dragging_ = false;
  StopMotion();
}

// A mask: 1 on each axis that scrolls, 0 on the other.
Vec2 ScrollView::Axes() const { return {movement != Movement::Vertical, movement != Movement::Horizontal}; }

Bounds ScrollView::Range() const {
  const Bounds content = ContentBounds(object());
  const Vec2 half = panel().clipSize / 2.0f - padding;
  // An axis that doesn't scroll keeps this empty range, so clamping leaves it where it is.
  Bounds range{offset(), offset()};
  for (int axis = 0; axis < 2; ++axis) {
    if (Axes()[axis] == 0) continue;
    // The offsets at which the content's high and low ends lie on the area's.
    const float high = content.empty() ? 0 : panel().clipCenter[axis] + half[axis] - content.max[axis];
    // An area from -150 to 150 with content from -150 to 450 gives high -300 and low 0, the two
    // ends of the scroll. Content from -50 to 50 gives high 100 and low -100: it fits, and rests
    // at 0.
    const float low = content.empty() ? 0 : panel().clipCenter[axis] - half[axis] - content.min[axis];
    if (high >= low) {
      // Content that fits rests where the template put it, if it shows whole there.
      range.min[axis] = range.max[axis] = std::clamp(0.0f, low, high);
    } else {
      // A margin that the template leaves at the start is kept. A wider gap is that of a recycling
      // list, whose cells must not be outrun.
      range.min[axis] = high > 0 && high < half[axis] ? 0 : high;
      range.max[axis] = low < 0 && -low < half[axis] ? 0 : low;
    }
  }
  // Widens the range so that the first and last pages can be centred too, even where that shows
  // space beyond the content.
  for (const Object* page : ActiveChildren(pages)) range.Include(OffsetThatCenters(*page));
  return range;
}

Vec2 ScrollView::Restricted(Vec2 at) const {
  if (!restrictWithinPanel) return at;
  const Bounds range = Range();
  return glm::clamp(at, range.min, range.max);
}

Vec2 ScrollView::OffsetThatCenters(const Object& item) const {
  const Bounds bounds = BoundsInParent(item);
  Vec4 middle(bounds.empty() ? Vec2(item.localPosition()) : bounds.Center(), 0, 1);
  // The bounds are in the space of the item's parent, so the climb starts there and ends in this
  // object's space. Scrolling doesn't change positions in that space.
  for (const Object* above = item.parent(); above && above != &object(); above = above->parent()) {
    middle = ToParent(*above) * middle;
  }
  // Takes the centring offset on the axes that scroll and the present one on the others.
  return glm::mix(offset(), panel().clipCenter - Vec2(middle), Axes());
}

void ScrollView::MoveBy(Vec2 step) {
  if (step == Vec2(0)) return;
  // The step is in the object's own space. Mapping it as a point to the parent's space gives the
  // new position with scale and rotation counted: at scale 2, a step of 10 moves the object by 20.
  panel().clipOffset -= step;
  object().SetLocalPosition(Vec3(ToParent(object()) * Vec4(step, 0, 1)));
}

void ScrollView::Glide(float seconds) {
  const Vec2 next = Approach(offset(), *goal_, seconds);
  MoveBy(next - offset());
  if (next == *goal_) goal_.reset();
}

void ScrollView::Coast(float seconds) {
  // Also becomes true when the content shrinks, so the view springs back without any input.
  const bool outside = Restricted(offset()) != offset();
  if (!outside && velocity_ == Vec2(0)) return;
  const float friction = wheeling_ ? kWheelFriction : outside ? kOvershootFriction : kCoastFriction;
  const Vec2 lost = velocity_ * Decayed(friction, seconds);
  // The distance covered while speed decays is the speed lost divided by the friction: 700 a
  // second at friction 3.5 fades out over 200 units.
  const Vec2 next = offset() + lost / friction;
  // The wheel stops dead at the edge; a flick may pass it and is drawn back.
  MoveBy((wheeling_ ? Restricted(next) : Approach(next, Restricted(next), seconds)) - offset());
  velocity_ -= lost;
  // Also ends the wheel's mode, so its friction doesn't carry over. The return to the range goes
  // on, as it doesn't depend on speed.
  if (glm::length(velocity_) < kRestSpeed) StopMotion();
}

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("movement", &ScrollView::movement);
  type.Field("restrictWithinPanel", &ScrollView::restrictWithinPanel);
  type.Field("momentum", &ScrollView::momentum);
  type.Field("padding", &ScrollView::padding);
  type.Field("wheelStep", &ScrollView::wheelStep);
  type.Field("pages", &ScrollView::pages);
  type.Field("onScroll", &ScrollView::onScroll);
  type.Field("onPage", &ScrollView::onPage);
  type.Method("SetOffset", &ScrollView::SetOffset);
  type.Method("ScrollToStart", &ScrollView::ScrollToStart);
  type.Method("ScrollToEnd", &ScrollView::ScrollToEnd);
  type.Method("Progress", &ScrollView::Progress);
  type.Method("SetProgress", &ScrollView::SetProgress);
  type.Method("StopMotion", &ScrollView::StopMotion);
  type.Method("UpdatePosition", &ScrollView::UpdatePosition);
  type.Method("Scroll", &ScrollView::Scroll);
  type.Method("ShowPage", &ScrollView::ShowPage);
  type.Method("Page", &ScrollView::Page);
}

void ScrollDragArea::OnCreate() { BoxCollider::Ensure(object()); }

// False without a view or while it isn't running; Forward then drops the call.
bool ScrollDragArea::IsLinked() const { return scrollView && scrollView->IsRunning(); }

void ScrollDragArea::Forward(void (ScrollView::*method)(const Pointer&), const Pointer& pointer) {
  // The pointer passes unchanged, since the view's handlers convert it to their own object's
  // space.
  if (IsLinked()) (scrollView.get()->*method)(pointer);
}

void ScrollDragArea::Describe(Type<ScrollDragArea>& type) {
  type.Field("scrollView", &ScrollDragArea::scrollView);
}

}  // namespace hall
