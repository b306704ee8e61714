/*
 * Rolls a shown number towards a target, one step for each frame. `ChangeTo` sets the target and
 * the speed, `OnUpdate` moves `fCurrent_` and redraws, and `End` lands exactly on the target
 * before it calls the callback. `ToString` turns the current amount into text by type and format,
 * and `Redraw` puts that into the label if there is one. The amounts stay integers throughout;
 * only the speed is a float.
 */
#include "ui/labels/number_change.h"

#include <algorithm>

#include "core/base/global_variable.h"
#include "core/base/number_text.h"
#include "core/services/catch_fish_utils.h"
#include "core/services/chip_format.h"
#include "engine/base/type.h"

namespace hall {
namespace {

constexpr int kJumpingFrameRate = 30;
constexpr float kSlowestKeptSpeed = 0.5f;
// Just under 2^63, about 9.22e18, so that the cast of a step to `int64_t` stays in range.
constexpr float kLargestStep = 9e18f;

// An automatic roll takes longer with the distance, between these two.
constexpr uint64_t kNear = 1'000, kFar = 100'000'000;
constexpr float kNearSeconds = 2.8f, kFarSeconds = 7.8f;
constexpr float kSecondsPerUnit = 5.100051e-8f;

uint64_t Distance(int64_t a, int64_t b) {
  // Subtracts as unsigned, since two amounts of opposite sign can lie further apart than `int64_t`
  // can hold.
  return static_cast<uint64_t>(std::max(a, b)) - static_cast<uint64_t>(std::min(a, b));
}

// Gives the amount for each frame. For a distance of 10'000'000 without a time, the roll takes
// about 2.8 + 0.51 = 3.31 seconds, which at 60 frames a second is about 50'350 a frame. The added
// 0.1 keeps the speed above zero for a distance of 0.
float SpeedFor(uint64_t distance, float seconds) {
  const auto length = static_cast<float>(distance);
  // Written this way round, the test also takes a negative time or a NaN as "no time given".
  if (!(seconds > 0)) {
    seconds = distance < kNear  ? kNearSeconds
              : distance > kFar ? kFarSeconds
                                : kNearSeconds + length * kSecondsPerUnit;
  }
  return (length + 0.1f) / (static_cast<float>(Time::TargetFrameRate()) * seconds);
}

bool CanRoll() { return Time::TargetFrameRate() > kJumpingFrameRate; }

}  // namespace

void UINumberChange::SetValue(NumberType type, std::string_view format, int64_t min, int64_t max,
                              int64_t current) {
  // The type and the range go in first, because the call at the end redraws with them.
  eType = type;
  fMin = min;
  fMax = max;
  SetValue(current, format);
}

void UINumberChange::SetValue(int64_t current, std::string_view format) {
  SetValue(format);
  // The target moves along, so that a later `ChangeDelta` counts from this amount.
  fCurrent_ = fTarget_ = current;
  Redraw();
}

void UINumberChange::SetValue(std::string_view format) {
  strFormat = format;
  bInChange_ = false;
}

void UINumberChange::Change() {
  fCurrent_ = fTarget_ = 0;
  if (UIText) UIText->SetText("");
}

// Leaves `bInChange_` alone: a roll that is running finds a distance of 0 in its next update, and
// ends there with the callback stored here.
void UINumberChange::Change(int64_t target, Callback callback) {
  fCurrent_ = fTarget_ = Clamped(target);
  endCallback_ = std::move(callback);
  Redraw();
}

void UINumberChange::ChangeTo(int64_t target, float time, Callback callback) {
  if (!CanRoll()) {
    bInChange_ = false;
    return Change(target, std::move(callback));
  }
  fTarget_ = Clamped(target);
  // The speed is worked out from the clamped target, for a new roll or one that has become too
  // slow to keep.
  if (!bInChange_ || fSpeed_ < kSlowestKeptSpeed) {
    fSpeed_ = SpeedFor(Distance(fTarget_, fCurrent_), time);
  }
  endCallback_ = std::move(callback);
  bInChange_ = true;
}

void UINumberChange::ChangeDelta(int64_t delta, float time) {
  int64_t target = 0;
  // Counts from the target rather than the shown amount, so that changes during a roll add up:
  // with a target of 500, +200 and then +300 lead to 1'000. A sum that overflows goes to the limit
  // on the side of `delta`.
  if (__builtin_add_overflow(fTarget_, delta, &target)) target = delta > 0 ? fMax : fMin;
  ChangeTo(target, time);
}

void UINumberChange::ChangeNotZero(int64_t target, float time) {
  // Compares the text, not the amount, so the type and the format have a say in what counts as
  // zero.
  ToString() == "0" ? Change(target) : ChangeTo(target, time);
}

void UINumberChange::End() {
  // The state is settled before the callback runs, so that a roll started from the callback is not
  // undone here.
  bInChange_ = false;
  fCurrent_ = fTarget_;
  Redraw();
  endCallback_();
}

void UINumberChange::OnUpdate() {
  if (!bInChange_) return;
  // Rounds to a whole step of at least 1, so that a slow roll still gets on: a speed of 0.3 gives
  // 1.
  const auto step = static_cast<int64_t>(std::clamp(fSpeed_ + 0.5f, 1.0f, kLargestStep));
  // Checked before the step is taken, so the amount never passes its target. A frame rate that
  // drops during a roll ends it as well.
  if (!CanRoll() || Distance(fCurrent_, fTarget_) <= static_cast<uint64_t>(step)) return End();
  fCurrent_ += fCurrent_ < fTarget_ ? step : -step;
  Redraw();
}

std::string UINumberChange::PlainAmount() const {
  // 1'234'567 becomes 123'456 hundredths and then "1234.56". The sign is written apart, because
  // -50 gives -5 hundredths, whose whole part is 0 and would lose it: "-0.05".
  const int64_t hundredths = fCurrent_ / 10;
  return fmt::format("{}{}.{:02}", hundredths < 0 ? "-" : "", std::abs(hundredths / 100),
                     std::abs(hundredths % 100));
}

std::string UINumberChange::ToString() const {
  const bool grouped = strFormat == kGrouped;
  const std::string amount = PlainAmount();
  if (eType == NumberType::VALUE) {
    if (fCurrent_ == 0) return "0";
    if (strFormat == kDigits)
      return ChipFormat::Digits(fCurrent_ / static_cast<int64_t>(GlobalVariable::ChipsScale));
    if (strFormat == kCompact) return ChipFormat::Compact(fCurrent_);
    if (!grouped && strFormat != "f0") return amount;
    const std::string text = CatchFishUtils::ConvertFloatNum(amount);
    // Without a point, `find` gives `npos` and the text stays whole.
    return grouped ? text : text.substr(0, text.find('.'));
  }
  if (eType != NumberType::VALUEwithMAX) return {};
  if (fCurrent_ == 0) return "0 / " + (grouped ? GroupDigits(std::to_string(fMax), 3) : std::to_string(fMax));
  // Drops the thousandths first, so that nothing is left to round up: 1'999 counts as 1'990.
  const std::string most = ScaledText(fMax - fMax % 10, 3, 2);
  return grouped ? CatchFishUtils::ConvertFloatNum(amount, most) : amount + " / " + most;
}

// If `fMin` lies above `fMax`, the result is `fMax`; `std::clamp` would be undefined there.
int64_t UINumberChange::Clamped(int64_t amount) const { return std::min(std::max(amount, fMin), fMax); }

void UINumberChange::Redraw() {
  if (UIText) UIText->SetText(ToString());
}

void UINumberChange::Describe(Type<UINumberChange>& type) {
  using Self = UINumberChange;
  type.Field("eType", &Self::eType).Field("UIText", &Self::UIText).Field("strFormat", &Self::strFormat);
  type.Field("fMin", &Self::fMin).Field("fMax", &Self::fMax);
  type.Computed("fCurrent", &Self::fCurrent).Computed("bInChange", &Self::bInChange);
  // Scripts choose among the forms by the number of arguments.
  type.Method("SetValue", [](Self& self, const Value& first, const std::optional<std::string>& format,
                             std::optional<int64_t> min, int64_t max, int64_t current) {
    // `first` is the format when it stands alone, the amount when a format follows, and the type
    // when a range follows too.
    if (!format) return self.SetValue(first.AsText());
    if (!min) return self.SetValue(first.AsInt(), *format);
    self.SetValue(first.As<NumberType>(), *format, *min, max, current);
  });
  type.Method("Change", [](Self& self, std::optional<int64_t> target, Action ended) {
    target ? self.Change(*target, {self, std::move(ended)}) : self.Change();
  });
  type.Method("ChangeTo", [](Self& self, int64_t target, float time, Action ended) {
    self.ChangeTo(target, time, {self, std::move(ended)});
  });
  type.Method("ChangeDelta", &Self::ChangeDelta).Method("ChangeNotZero", &Self::ChangeNotZero);
  type.Method("End", &Self::End).Method("GetTargetValue", &Self::GetTargetValue);
  type.Method("ToString", &Self::ToString);
}

}  // namespace hall
