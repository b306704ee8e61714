#include "lobby/wallet/common/amount_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"

namespace hall {
namespace {

constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
// The slider's share is taken in millionths, so that the product stays exact.
constexpr int64_t kShareSteps = 1'000'000;

}  // namespace

std::optional<int64_t> ParseAmount(std::string_view text, int64_t unit) {
  if (text.empty() || unit <= 0) return std::nullopt;
  int64_t wire = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    if (__builtin_mul_overflow(wire, int64_t{10}, &wire) || __builtin_add_overflow(wire, digit - '0', &wire))
      return kLargest;
  }
  if (__builtin_mul_overflow(wire, unit, &wire)) return kLargest;
  return wire;
}

int64_t ShareOf(int64_t balance, float share, int64_t unit) {
  if (balance <= 0 || unit <= 0 || !(share > 0)) return 0;
  const int64_t steps = std::min<int64_t>(std::llround(double{share} * kShareSteps), kShareSteps);
  return static_cast<int64_t>(static_cast<__int128>(balance) * steps / kShareSteps / unit);
}

void AmountField::Bind(Tracked& owner, InputField& field, Slider* slider) {
  owner_ = &owner;
  UseField(field);
  if (!slider) return;
  slider_ = *slider;
  slider->onChange.Add(owner, [this](float share) { OnSlide(share); });
}

void AmountField::UseField(InputField& field) {
  field_ = field;
  Follow(field);
}

void AmountField::Follow(InputField& field) {
  if (!owner_ ||
      std::ranges::any_of(followed_, [&](const Ref<InputField>& known) { return known == &field; }))
    return;
  followed_.emplace_back(field);
  field.onChange.Add(*owner_, [this, &field] { OnTyped(field); });
}

void AmountField::OnTyped(InputField& field) {
  if (filling_ || field_ != &field) return;
  const std::string& text = field.text();
  const size_t zeros = text.find_first_not_of('0');
  if (zeros != 0 && zeros != std::string::npos) {
    filling_ = true;
    field.SetText(text.substr(zeros));
    filling_ = false;
  }
  const std::optional<int64_t> wire = Wire();
  SetShare(wire && balance_ > 0
               ? static_cast<float>(static_cast<double>(*wire) / static_cast<double>(balance_))
               : 0);
}

std::optional<int64_t> AmountField::Wire() const { return ParseAmount(field_->text(), unit_); }

bool AmountField::empty() const { return field_->text().empty(); }

void AmountField::OnSlide(float share) {
  if (quiet_) return;
  filling_ = true;
  field_->SetText(std::to_string(ShareOf(balance_, share, unit_)));
  filling_ = false;
}

void AmountField::SetShare(float share) {
  if (!slider_) return;
  quiet_ = true;
  slider_->SetValue(std::clamp(share, 0.0f, 1.0f));
  quiet_ = false;
}

void AmountField::SetSlider(float share) {
  SetShare(share);
  OnSlide(std::clamp(share, 0.0f, 1.0f));
}

void AmountField::Submit() {
  const std::optional<int64_t> wire = Wire();
  if (!wire) {
    field_->SetText("");
    return SetShare(0);
  }
  int64_t shown = *wire;
  if (shown > balance_) {
    const int64_t whole = std::max<int64_t>(balance_, 0) / unit_;
    field_->SetText(std::to_string(whole));
    shown = whole * unit_;
  }
  SetShare(balance_ > 0 ? static_cast<float>(static_cast<double>(shown) / static_cast<double>(balance_)) : 0);
}

}  // namespace hall
