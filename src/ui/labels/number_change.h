// Shows a chip amount (in thousandths) in a label, and rolls it towards a new one. `kit.Number` makes one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace hall {

enum class NumberType { VALUE, VALUEwithMAX };

class UINumberChange : public Component {
 public:
  using Callback = Owned<void()>;

  // "1,234.56". Besides, "f0" gives "1,234", `kDigits` the whole chips in plain digits, "1234", `kCompact`
  // the form of seats and win tips (`ChipFormat::Compact`: "12.3", "15.50万"), and any other format
  // "1234.56".
  static constexpr char kGrouped[] = "###,###";
  static constexpr char kDigits[] = "D";
  static constexpr char kCompact[] = "compact";

  NumberType eType = NumberType::VALUE;
  Ref<Label> UIText;
  int64_t fMin = 0;
  int64_t fMax = 1'000'000'000'000;
  std::string strFormat = "G";

  // These stop a roll without its callback. `current` is shown at once, and is not clamped.
  void SetValue(NumberType type, std::string_view format, int64_t min, int64_t max, int64_t current);
  void SetValue(int64_t current, std::string_view format);
  void SetValue(std::string_view format);

  // Back to 0, with an empty label.
  void Change();
  // Jumps. The callback is only kept, for the end of a roll that is running.
  void Change(int64_t target, Callback callback = {});
  // A `time` of 0 goes by the distance. A roll that is running keeps its speed. At 30 frames a second or less
  // it jumps.
  void ChangeTo(int64_t target, float time, Callback callback = {});
  void ChangeDelta(int64_t delta, float time);
  // Jumps from a shown "0", and rolls from anything else.
  void ChangeNotZero(int64_t target, float time);
  // Lands on the target now, and calls the callback.
  void End();

  int64_t GetTargetValue() const { return fTarget_; }
  int64_t fCurrent() const { return fCurrent_; }
  bool bInChange() const { return bInChange_; }
  virtual std::string ToString() const;

  static void Describe(Type<UINumberChange>& type);

 protected:
  void OnUpdate() override;
  // Cut to two decimals: "1234.56".
  std::string PlainAmount() const;

 private:
  int64_t Clamped(int64_t amount) const;
  void Redraw();

  Callback endCallback_;
  int64_t fCurrent_ = 0;
  int64_t fTarget_ = 0;
  float fSpeed_ = 0;  // for each frame
  bool bInChange_ = false;
};

// Always shows the plain amount with two decimals, whatever the type and the format.
class UGUINumberChange : public UINumberChange {
 public:
  std::string ToString() const override { return PlainAmount(); }
};

}  // namespace hall
