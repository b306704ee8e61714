// An amount field and the slider beside it, over a balance: the slider's share of the balance goes into
// the field, and a typed amount moves the slider. Amounts are typed in whole chips (a unit of 1000 wire
// units) or in wire units (a unit of 1). The window that shows both owns this.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace hall {

class InputField;
class Slider;
class Tracked;

// The text as wire units: nothing unless it is ASCII digits only, and the greatest value for an amount that
// no balance can hold.
std::optional<int64_t> ParseAmount(std::string_view text, int64_t unit);
// That share of the balance, in whole units, rounded down; exact for any balance.
int64_t ShareOf(int64_t balance, float share, int64_t unit);

class AmountField {
 public:
  static constexpr int64_t kWholeChips = 1000;
  static constexpr int64_t kWireUnits = 1;

  explicit AmountField(int64_t unit) : unit_(unit) {}

  // The slider may be null. Both stay linked until the owner goes: as the player types, the field drops
  // leading zeros ("0" then "5000" reads "5000") and the slider follows.
  void Bind(Tracked& owner, InputField& field, Slider* slider);
  // For a window whose tabs take turns with one slider: each field that takes a turn is followed, from then
  // on, while it is the one in use.
  void UseField(InputField& field);
  void SetBalance(int64_t balance) { balance_ = balance; }
  int64_t balance() const { return balance_; }

  // What the field holds, as wire units.
  std::optional<int64_t> Wire() const;
  bool empty() const;
  // Without moving the field.
  void SetShare(float share);
  // Caps the field at the balance, then puts the slider where the field says.
  void Submit();
  // Moves the slider and fills the field with that share of the balance.
  void SetSlider(float share);

 private:
  void OnSlide(float share);
  void Follow(InputField& field);
  void OnTyped(InputField& field);

  int64_t unit_;
  int64_t balance_ = 0;
  Tracked* owner_ = nullptr;
  Ref<InputField> field_;
  std::vector<Ref<InputField>> followed_;
  Ref<Slider> slider_;
  bool quiet_ = false;
  bool filling_ = false;
};

}  // namespace hall
