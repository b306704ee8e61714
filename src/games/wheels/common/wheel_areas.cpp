/*
 * Stores each area's own bet and total in thousandths and paints them on the widgets the template
 * has bound. `Open` comes first: it sizes both arrays, and until then `count()` is zero and no id
 * passes `IsArea`. Amounts enter through `ShowOwn` and `ShowTotal`, which store before they write,
 * so sums stay right for an area without a label. Two checks work side by side: `IsArea` guards
 * the arrays, and `At` guards widget lists that may be shorter.
 */
#include "games/wheels/common/wheel_areas.h"

#include <cstdlib>

#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/parts.h"
#include "games/wheels/common/wheel_rules.h"

namespace hall {
namespace {

constexpr float kPulseScale = 2, kPulseSeconds = 0.2f;
constexpr int kPulsePasses = 4;

Tween Pulse(Component& owner, Label& label) {
  Tween::KillTarget(label.object());
  // A pulse that was cut short may leave the label between 1 and 2; without the reset the next one
  // would grow from there and settle too large.
  label.object().SetUniformScale(1);
  return Tween::Scale(owner, label.object(), kPulseScale, kPulseSeconds).Loops(kPulsePasses, LoopMode::Yoyo);
}

template <class T>
T* At(const std::vector<Ref<T>>& list, int area) {
  // Area 5 of a four-entry list gives null, so callers test the pointer and need not know how long
  // a list is.
  return area >= 0 && static_cast<size_t>(area) < list.size() ? list[static_cast<size_t>(area)].get()
                                                              : nullptr;
}

void Tint(Drawable* drawable, const Color& color) {
  if (drawable) drawable->SetColor(color);
}

}  // namespace

// Opening again zeroes the amounts but leaves the labels as they were. A button's object name must
// begin with its area id: "3" reports 3, and a name without a leading number reports 0.
void WheelAreas::Open(Component& owner, int count, std::function<void(int)> tapped) {
  own_.assign(static_cast<size_t>(count), 0);
  total_.assign(static_cast<size_t>(count), 0);
  for (const Ref<Object>& button : betAreaBtnArr) {
    const int area = std::atoi(button->name().c_str());
    OnTap(owner, button, [tapped, area] { tapped(area); });
  }
}

void WheelAreas::ShowOwn(int area, int64_t amount) {
  if (!IsArea(area)) return;
  own_[static_cast<size_t>(area)] = amount;
  if (Label* label = At(myBetTxtArr, area)) label->SetText(wheel::Shown(amount));
  ShowMark(area, amount > 0);
}

// The map is the whole state, not a change to it: an area it lacks goes to zero and loses its
// mark.
void WheelAreas::ShowOwn(const std::map<int, int64_t>& bets) {
  for (int area = 0; area < count(); ++area) {
    const auto own = bets.find(area);
    ShowOwn(area, own == bets.end() ? 0 : own->second);
  }
}

int64_t WheelAreas::OwnSum() const {
  int64_t sum = 0;
  for (int64_t own : own_) sum += own;
  return sum;
}

bool WheelAreas::ShowTotal(int area, int64_t amount) {
  if (!IsArea(area)) return false;
  int64_t& shown = total_[static_cast<size_t>(area)];
  // Compared before the store, because `shown` refers to the stored amount. From 1500 to 1900 both
  // show 1, so the result is false though 1900 is kept; going on to 2000 gives true.
  const bool changed = shown / 1000 != amount / 1000;
  shown = amount;
  if (Label* label = At(totalAreaNumTxtArr, area)) label->SetText(std::to_string(amount / 1000));
  return changed;
}

// Areas that are not in the list keep the multiple they had.
void WheelAreas::ShowMultiples(const AreaAmounts& multiples) {
  for (const AreaAmount& multiple : multiples) {
    if (Label* label = At(totalAreaMulTxtArr, multiple.area))
      label->SetText(fmt::format("x{}", multiple.amount));
  }
}

void WheelAreas::Colour(const Color& color) {
  for (int area = 0; area < count(); ++area) {
    // The casts give the list one element type; a missing widget stays null and `Tint` skips it.
    for (Drawable* part :
         {static_cast<Drawable*>(At(myBetAreaBgArr, area)), static_cast<Drawable*>(At(myBetTxtArr, area)),
          static_cast<Drawable*>(At(totalAreaNumTxtArr, area)),
          static_cast<Drawable*>(At(totalAreaMulTxtArr, area)),
          static_cast<Drawable*>(At(totalAreaBgArr, area))}) {
      Tint(part, color);
    }
  }
}

// Only the listed areas change, so the others keep the colour that `Colour` gave them before.
void WheelAreas::Light(const std::vector<int>& areas) {
  for (int area : areas) {
    if (!IsArea(area)) continue;
    // A won area stands out of the dimmed board by its frame too, until the next round hides the marks.
    ShowMark(area, true);
    for (Drawable* part :
         {static_cast<Drawable*>(At(myBetAreaBgArr, area)), static_cast<Drawable*>(At(myBetTxtArr, area)),
          static_cast<Drawable*>(At(totalAreaNumTxtArr, area)),
          static_cast<Drawable*>(At(totalAreaMulTxtArr, area)),
          static_cast<Drawable*>(At(totalAreaBgArr, area))}) {
      Tint(part, Color::White());
    }
  }
}

// Runs over the label lists themselves, not over `count()`, so it works before `Open` too.
void WheelAreas::TintLabels(const Color& own, const Color& total) {
  for (const Ref<Label>& label : myBetTxtArr) label->SetColor(own);
  for (const Ref<Label>& label : totalAreaNumTxtArr) label->SetColor(total);
}

// Ignores the amounts: with true, an area without a bet is marked as well, until its next
// `ShowOwn`.
void WheelAreas::ShowMarks(bool shown) {
  for (int area = 0; area < count(); ++area) ShowMark(area, shown);
}

void WheelAreas::ShowMark(int area, bool shown) {
  if (Sprite* mark = At(myBetAreaBgArr, area)) mark->object().SetActive(shown);
}

void WheelAreas::ShowIcons(bool shown) {
  for (int area = 0; area < count(); ++area) {
    if (Sprite* icon = At(totalAreaBgArr, area)) icon->object().SetActive(shown);
  }
}

void WheelAreas::SetIcon(int area, std::shared_ptr<const Picture> picture) {
  if (Sprite* icon = At(totalAreaBgArr, area)) icon->SetPicture(std::move(picture));
}

void WheelAreas::PulseOwn(Component& owner, int area) {
  if (Label* label = OwnLabel(area)) Pulse(owner, *label);
}

void WheelAreas::PulseTotal(Component& owner, int area, bool even) {
  Label* label = TotalLabel(area);
  if (!label) return;
  Tween pulse = Pulse(owner, *label);
  // Changes the pulse already created; otherwise it keeps the tween's default easing.
  if (even) pulse.Ease(Ease::Linear);
}

Label* WheelAreas::OwnLabel(int area) const { return IsArea(area) ? At(myBetTxtArr, area) : nullptr; }

Label* WheelAreas::TotalLabel(int area) const {
  return IsArea(area) ? At(totalAreaNumTxtArr, area) : nullptr;
}

// Hiding a panel leaves the stored amounts alone.
void WheelAreas::ShowBets(bool shown) { ShowPart(myBetPanel, shown); }

void WheelAreas::ShowTable(bool shown) { ShowPart(tablePanel, shown); }

// The template binds widgets by these strings, so a renamed field needs the same change there. The
// amounts are not listed, as they come only from calls.
void WheelAreas::Describe(Type<WheelAreas>& type) {
  using Self = WheelAreas;
  type.Field("myBetAreaBgArr", &Self::myBetAreaBgArr).Field("myBetTxtArr", &Self::myBetTxtArr);
  type.Field("totalAreaNumTxtArr", &Self::totalAreaNumTxtArr)
      .Field("totalAreaMulTxtArr", &Self::totalAreaMulTxtArr);
  type.Field("totalAreaBgArr", &Self::totalAreaBgArr).Field("betAreaBtnArr", &Self::betAreaBtnArr);
  type.Field("myBetPanel", &Self::myBetPanel).Field("tablePanel", &Self::tablePanel);
}

}  // namespace hall
