/*
 * Turns a device into a rank and a graphics level. `getRank` estimates on its first call and then
 * answers from the stored rank. `DeviceLevel` is written together with that rank, so it tells
 * something only after an estimate. `estimateRank` gives the fixed high result, while
 * `EstimateAndroidRank` has to be called by name and adds up processors, memory and the graphics
 * chip. The chip's share goes from the series word in the renderer's name to a version number, to
 * a table's fill rate, to a percentage of it.
 */
#include "core/services/device_rank.h"

#include <algorithm>

#include "core/base/string_util.h"
#include "engine/base/registry.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"

namespace hall {
namespace {

using ChipInfo = APerformanceTest::ChipInfo;

constexpr int kHighRank = 5000;
constexpr int kMiddleRank = 3000;
constexpr int kUnknownRendererRank = 500;

// In this table and the next four a row is found by its exact version, so the order of the rows is
// free. The ranks use the fill rate alone.
constexpr ChipInfo kPowerVr[] = {{6450, 8000, 30}, {6430, 6400, 30}, {6230, 6000, 30}, {554, 2000, 100},
                                 {544, 1300, 55},  {543, 1200, 55},  {545, 500, 40},   {540, 400, 30},
                                 {535, 200, 20},   {531, 150, 15},   {530, 120, 12},   {520, 100, 10}};
constexpr ChipInfo kTegra[] = {{4, 6400, 0}, {3, 1600, 0}, {2, 1200, 0}};
constexpr ChipInfo kAdreno[] = {{420, 10000, 0}, {330, 6000, 0}, {320, 3200, 0},   {306, 800, 80},
                                {305, 800, 80},  {302, 600, 80}, {230, 2500, 125}, {225, 2400, 125},
                                {220, 1600, 88}, {205, 540, 57}, {203, 600, 50},   {200, 245, 42}};
constexpr ChipInfo kMali[] = {{760, 10000, 0}, {720, 10000, 0}, {678, 8000, 0}, {658, 8000, 0},
                              {628, 6000, 0},  {624, 6000, 0},  {622, 5000, 0}, {604, 5000, 0},
                              {450, 1100, 50}, {400, 400, 30},  {300, 300, 30}, {200, 275, 16}};
constexpr ChipInfo kVivante[] = {
    {4000, 2500, 200}, {2000, 1250, 100}, {1000, 650, 50}, {800, 325, 35}, {400, 150, 15}};

bool Has(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

int VersionAfter(std::string_view renderer, std::string_view word) {
  // Without this test `find` could return npos, and the start computed from it would mean nothing.
  if (!Has(renderer, word)) return 0;
  int at = static_cast<int>(renderer.find(word) + word.size());
  return StringUtil::transferString2IntFrom(renderer, at);
}

// The percentage weighs one series against another: version 330 of the Adreno table gives 6000 *
// 40 / 100 = 2400, version 628 of the Mali table 6000 * 25 / 100 = 1500. A version without a row
// has fill rate 0 and adds nothing.
int SeriesRank(std::string_view renderer, std::string_view word, std::span<const ChipInfo> series,
               int percent) {
  return APerformanceTest::getDrawPerformance(VersionAfter(renderer, word), series).fillRate * percent / 100;
}

}  // namespace

APerformanceTest& APerformanceTest::defaultPerformance() { return The<APerformanceTest>(); }

int APerformanceTest::getRank() { return deviceRank_ == kNotEstimated ? estimateRank() : deviceRank_; }

int APerformanceTest::estimateRank() {
  EstimateEditorRank();
  return deviceRank_;
}

void APerformanceTest::EstimateEditorRank() {
  deviceRank_ = kHighRank;
  DeviceLevel = EGraphicLevel::HIGH;
}

void APerformanceTest::EstimateAndroidRank() {
  const auto& facts = The<Device>().facts;
  // Apart from the chip, the shares reach at most 600 + 400 + 1500 = 2500. Four processors, 2048
  // MB of memory, 256 MB of graphics memory and an Adreno 330 give 600 + 400 + 768 + 2400 = 4168,
  // the middle level.
  const int processors = 200 * std::clamp(facts.processorCount, 1, 3);
  const int memory = std::min(400, facts.systemMemoryMb);
  const int graphicsMemory = 3 * std::clamp(facts.graphicsMemoryMb, 0, 500);
  deviceRank_ = processors + memory + graphicsMemory + estimateRankForRenderer(facts.graphicsName);
  DeviceLevel = deviceRank_ >= kHighRank     ? EGraphicLevel::HIGH
                : deviceRank_ >= kMiddleRank ? EGraphicLevel::MIDDLE
                                             : EGraphicLevel::LOW;
}

int APerformanceTest::estimateRankForRenderer(std::string_view renderer) {
  // The series functions search for lower-case words, so the name is lowered once here. The first
  // match wins; being last, the short "gc" cannot claim a name that holds one of the longer words.
  const std::string name = LowerCase(renderer);
  if (Has(name, "powervr") || Has(name, "power vr")) return rankForPowerVRSeries(name);
  if (Has(name, "adreno")) return rankForAdrenoSeries(name);
  if (Has(name, "geforce") || Has(name, "tegra")) return rankForGeforceSeries(name);
  if (Has(name, "mali")) return rankForMaliSeries(name);
  if (Has(name, "gc")) return rankForVivanteGCSeries(name);
  return kUnknownRendererRank;
}

int APerformanceTest::rankForPowerVRSeries(std::string_view renderer) {
  // Both spellings, "powervr" and "power vr", end in "vr", so one word serves for the two.
  return SeriesRank(renderer, "vr", kPowerVr, 50);
}

int APerformanceTest::rankForAdrenoSeries(std::string_view renderer) {
  return SeriesRank(renderer, "adreno", kAdreno, 40);
}

int APerformanceTest::rankForMaliSeries(std::string_view renderer) {
  return SeriesRank(renderer, "mali", kMali, 25);
}

int APerformanceTest::rankForGeforceSeries(std::string_view renderer) {
  // A name with both words is ranked by the table: Tegra 4 gives 6400 * 35 / 100 = 2240.
  if (Has(renderer, "tegra")) return SeriesRank(renderer, "tegra", kTegra, 35);
  const int version = VersionAfter(renderer, "geforce");
  return version >= 16 ? 560 : version <= 12 ? 420 : 0;
}

int APerformanceTest::rankForVivanteGCSeries(std::string_view renderer) {
  const int version = VersionAfter(renderer, "gc");
  int fillRate = getDrawPerformance(version, kVivante).fillRate;
  // The endings tell apart chips that share a version number. A 1000 ending in "t" gives 2800 * 15
  // / 100 = 420 instead of 97; an 800 ending in "g+" gives 575 * 15 / 100 = 86, the fraction
  // dropped.
  if (version == 1000 && renderer.ends_with("t")) fillRate = 2800;
  if (version == 800 && renderer.ends_with("g+")) fillRate += 250;
  if (version == 800 && renderer.ends_with("lp")) fillRate -= 10;
  return fillRate * 15 / 100;
}

ChipInfo APerformanceTest::getDrawPerformance(int version, std::span<const ChipInfo> info) {
  const auto row = std::ranges::find(info, version, &ChipInfo::version);
  return row == info.end() ? ChipInfo{} : *row;
}

}  // namespace hall
