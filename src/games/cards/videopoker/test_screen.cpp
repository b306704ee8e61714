/*
 * Lets a developer tune the chance of going on and run the doubling chain many times over. Taps
 * are bound in `OnStart`; the adjusting ones only change a number and redraw the percentages, so a
 * new setting shows in the results after the next `PlayTest`. `PlayTest` fills `starCount`, which
 * `Total` then weighs into the payout.
 */
#include "games/cards/videopoker/test_screen.h"

#include "core/base/offer.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"

namespace hall {
namespace {

constexpr int kStep = 5, kWhole = 100;

std::string Percent(int value) { return std::to_string(value) + "%"; }

}  // namespace

void VPTest::OnStart() {
  OnTap(*this, playObj, [this] { PlayTest(); });
  OnTap(*this, conIncObj, [this] { ConInc(); });
  OnTap(*this, conDrcObj, [this] { ConDrc(); });
  OnTap(*this, incObj, [this] { Inc(); });
  OnTap(*this, drcObj, [this] { Dec(); });
  ShowPercentages();
}

void VPTest::ShowPercentages() {
  if (possiblityLabel) possiblityLabel->SetText(Percent(curpossiblity));
  if (continueLabel) continueLabel->SetText(Percent(continePer));
}

// Stops at 100 and `ConDrc` at 0: from 40 one tap gives 45, and from 98 it gives 100.
void VPTest::ConInc() {
  Log::Info("ConInc...............");
  continePer = std::min(continePer + kStep, kWhole);
  ShowPercentages();
}

void VPTest::ConDrc() {
  continePer = std::max(continePer - kStep, 0);
  ShowPercentages();
}

void VPTest::Inc() {
  Log::Info("Inc...............");
  curpossiblity = std::min(curpossiblity + 1, kWhole);
  ShowPercentages();
}

void VPTest::Dec() {
  Log::Info("Dec...............");
  curpossiblity = std::max(curpossiblity - 1, 0);
  ShowPercentages();
}

// Each play climbs until it loses, which counts nowhere, or collects, which adds one to the level
// reached; so a play enters at most one count.
void VPTest::PlayTest() {
  Log::Info("PlayTest...............");
  starCount.fill(0);
  Random& chance = The<Random>();
  for (int play = 0; play < playCount; ++play) {
    for (int level = 0; level < kLevels; ++level) {
      // A roll below the chance wins: at level 0, 52 wins against 53 and 53 loses.
      if (chance.Range(0, kWhole) >= starPossiblity[static_cast<size_t>(level)]) break;
      // The top level collects without a roll, as there is nothing left to go on to.
      if (level == kLevels - 1 || chance.Range(0, kWhole) >= continePer) {
        ++starCount[static_cast<size_t>(level)];
        break;
      }
    }
  }
  // In the order of `starCount`, whose index picks the label.
  const Ref<Label>* labels[] = {&star1Label, &star2Label, &star3Label, &star4Label,
                                &star5Label, &star6Label, &star7Label};
  for (size_t i = 0; i < starCount.size(); ++i) {
    if (*labels[i]) (*labels[i])->SetText(std::to_string(starCount[i]));
  }
  const int64_t total = Total();
  if (playerTotalLabel) playerTotalLabel->SetText(std::to_string(total));
  // The stakes are multiplied as floats, so a large play count cannot overflow an int. A total of
  // 960,000,000 over 1,000,000 plays of 1,000 gives 96.
  const float percent = static_cast<float>(total) / (static_cast<float>(playCount) * baseValue) * kWhole;
  if (playerPercentLabel) playerPercentLabel->SetText(fmt::format("{}%", percent));
}

// Wide enough for a million plays that all reach the top.
int64_t VPTest::Total() const {
  int64_t total = 0;
  // Index 0 pays 2 stakes and index 6 pays 128. Three plays collected at index 0 and one at index
  // 1 give 3 * 2 + 1 * 4 = 10, times `baseValue`.
  for (size_t level = 0; level < starCount.size(); ++level) total += int64_t{starCount[level]} << (level + 1);
  return total * baseValue;
}

void VPTest::Describe(Type<VPTest>& type) {
  using Self = VPTest;
  type.FIELD(Self, possiblityLabel).FIELD(Self, continueLabel).FIELD(Self, playerTotalLabel);
  type.FIELD(Self, playerPercentLabel).FIELD(Self, incObj).FIELD(Self, drcObj).FIELD(Self, playObj);
  type.FIELD(Self, conIncObj).FIELD(Self, conDrcObj).FIELD(Self, continePer).FIELD(Self, playCount);
  type.FIELD(Self, baseValue).FIELD(Self, curpossiblity);
  type.FIELD(Self, star1Label).FIELD(Self, star2Label).FIELD(Self, star3Label).FIELD(Self, star4Label);
  type.FIELD(Self, star5Label).FIELD(Self, star6Label).FIELD(Self, star7Label);
  type.Method("PlayTest", &Self::PlayTest).Method("ConInc", &Self::ConInc).Method("ConDrc", &Self::ConDrc);
  type.Method("Inc", &Self::Inc).Method("Dec", &Self::Dec).Computed("Total", &Self::Total);
  type.Computed("star1Count", [](const Self& self) { return self.starCount[0]; });
  type.Computed("star7Count", [](const Self& self) { return self.starCount[6]; });
}

}  // namespace hall
