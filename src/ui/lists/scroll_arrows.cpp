#include "ui/lists/scroll_arrows.h"

#include <algorithm>

#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/panel.h"

namespace hall {
namespace {

// Less than this far from an end counts as at it, so that a list at rest shows no arrow towards where it is.
constexpr float kAtEnd = 2;
// A tap keeps a little of the last view in sight, so that the eye finds its place.
constexpr float kPageShare = 0.8f;

struct Shown {
  bool back = false, on = false;
};

// Which arrows show for a list that can move `reach` along its way and has gone `progress` of it (0 at its
// start, 1 at its end).
Shown ShownFor(float reach, float progress) {
  if (reach <= kAtEnd) return {};
  return {.back = progress * reach > kAtEnd, .on = (1 - progress) * reach > kAtEnd};
}

// Where a tap takes the list: most of a view's worth (`page` of a `reach`) on, or back.
float Stepped(float progress, float page, float reach, bool forward) {
  if (reach <= 0) return 0;
  const float step = page * kPageShare / reach;
  return std::clamp(progress + (forward ? step : -step), 0.0f, 1.0f);
}

}  // namespace

void ScrollArrows::OnCreate() {
  OnTap(*this, back, [this] { Step(false); });
  OnTap(*this, on, [this] { Step(true); });
}

int ScrollArrows::Axis() const { return view && view->movement == ScrollView::Movement::Horizontal ? 0 : 1; }

void ScrollArrows::Step(bool forward) {
  if (!view) return;
  const int axis = Axis();
  Vec2 progress = view->Progress();
  progress[axis] = Stepped(progress[axis], view->panel().clipSize[axis], view->Reach()[axis], forward);
  view->SetProgress(progress);
}

void ScrollArrows::OnLateUpdate() {
  if (!view) return;
  const int axis = Axis();
  const Shown shown = ShownFor(view->Reach()[axis], view->Progress()[axis]);
  if (back && back->activeSelf() != shown.back) back->SetActive(shown.back);
  if (on && on->activeSelf() != shown.on) on->SetActive(shown.on);
}

void ScrollArrows::Describe(Type<ScrollArrows>& type) {
  type.Field("view", &ScrollArrows::view).Field("back", &ScrollArrows::back).Field("on", &ScrollArrows::on);
}

}  // namespace hall
