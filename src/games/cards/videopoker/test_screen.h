// A developer's screen that estimates, by simulation, what share of the stakes a chain of seven doubling
// levels pays back: each level is won with its own chance, and after a win the player goes on with a fixed
// chance or collects 2^k stakes at level k. Nothing opens it but its own scene.
#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/component.h"

namespace hall {

class Label;

class VPTest : public Component {
 public:
  static constexpr int kLevels = 7;

  Ref<Label> possiblityLabel, continueLabel, playerTotalLabel, playerPercentLabel;
  Ref<Label> star1Label, star2Label, star3Label, star4Label, star5Label, star6Label, star7Label;
  Ref<Object> incObj, drcObj, playObj, conIncObj, conDrcObj;

  int continePer = 40;
  int playCount = 1'000'000;
  int baseValue = 1000;
  std::array<int, kLevels> starPossiblity{53, 46, 45, 44, 43, 42, 41};
  int curpossiblity = 0;
  std::array<int, kLevels> starCount{};

  void PlayTest();
  void ConInc();
  void ConDrc();
  void Inc();
  void Dec();
  // What the last run paid, in stake units times `baseValue`.
  int64_t Total() const;

  static void Describe(Type<VPTest>& type);

 protected:
  void OnStart() override;

 private:
  void ShowPercentages();
};

}  // namespace hall
