// Notes in the preferences that the player has just had a win worth asking for a rating, and what the player
// answered in the window "RateApp". The games call the three triggers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/fwd.h"
#include "engine/base/ref.h"

namespace hall {

class RateAppCondition : public Tracked {
 public:
  static constexpr char kWindow[] = "RateApp";

  static RateAppCondition& Ins();
  static void Describe(Type<RateAppCondition>& type);

  // In thousandths of a chip.
  void WinChipMoreThenOneMillion(int64_t chips);
  void WinBigMegaWinJackPot() { MarkDue(); }
  // With the hand's pay multiple.
  void WinVideoPoker(int winBet);

  // Whether to ask unprompted; the hall never does.
  bool Check() const { return false; }

  void SureRate();
  void CancelRate() { Answer("no"); }

  std::string prefsPrefixe = "RateApp";

 private:
  void MarkDue();
  void Answer(std::string_view answer);
};

}  // namespace hall
