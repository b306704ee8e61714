// How fast the device is thought to be. Start-up takes every device for a fast one; the estimate from the
// hardware is there for scripts.
#pragma once

#include <span>
#include <string_view>

namespace hall {

enum class EGraphicLevel { LOW, MIDDLE, HIGH, INVALID };

class APerformanceTest {
 public:
  struct ChipInfo {
    int version = 0;
    int fillRate = 0;
    int triangleRate = 0;
  };

  static APerformanceTest& defaultPerformance();
  static int DeviceRank() { return defaultPerformance().getRank(); }

  int getRank();
  int estimateRank();
  void EstimateEditorRank();
  void EstimateAndroidRank();

  // The graphics chip's share of the rank, judged by its name. The series take the name in lower case.
  static int estimateRankForRenderer(std::string_view renderer);
  static int rankForPowerVRSeries(std::string_view renderer);
  static int rankForAdrenoSeries(std::string_view renderer);
  static int rankForGeforceSeries(std::string_view renderer);
  static int rankForMaliSeries(std::string_view renderer);
  static int rankForVivanteGCSeries(std::string_view renderer);
  // The row of `info` for a chip version; all zeros when there is none.
  static ChipInfo getDrawPerformance(int version, std::span<const ChipInfo> info);

  EGraphicLevel DeviceLevel = EGraphicLevel::LOW;

 private:
  static constexpr int kNotEstimated = -1;

  int deviceRank_ = kNotEstimated;
};

}  // namespace hall
