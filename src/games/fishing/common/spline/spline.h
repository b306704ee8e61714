// A second way to move a fish, for scripts: a sampled 3D path with a pace of its own and events at its nodes.
// This is the data, which scripts fill; spline_mover.h travels along it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/fwd.h"
#include "engine/base/math.h"

namespace hall {

enum class CatchFishMoveEventType { NONE, STAY, LAUGH, ATTACK };

struct SplineSampleData {
  Vec3 pos{0};
  Quat rot{1, 0, 0, 0};
  float timeScaling = 0;
  int16_t nodeID = 0;

  static void Describe(Type<SplineSampleData>& type);
};

struct LinearNodeData {
  CatchFishMoveEventType eventType = CatchFishMoveEventType::NONE;
  uint16_t times = 0;  // The milliseconds of a stay, or the number of laughs.

  static void Describe(Type<LinearNodeData>& type);
};

// Times run from 0 to 1. A path without samples, or a node or sample that it lacks, gives an empty record.
struct CatchFishFishMoveInterpolator {
  SplineSampleData GetPosRotTimeScaling(float t) const;
  Vec3 GetPos(float t) const { return GetPosRotTimeScaling(t).pos; }
  float GetTimeScaling(float t) const { return GetPosRotTimeScaling(t).timeScaling; }
  LinearNodeData GetNode(int n) const;
  float GetSplineDataUnzip(int i) const;

  void SetWorldRot(const Quat& rotation) { worldRot *= rotation; }
  void SetWorlMatrix(const Mat4& matrix) { worldMatrix = matrix; }
  void SetWorldPosition(Vec3 position) { worldMatrix[3] = Vec4(position, worldMatrix[3].w); }

  static void Describe(Type<CatchFishFishMoveInterpolator>& type);

  std::vector<SplineSampleData> splineDataArray;
  std::vector<LinearNodeData> nodeArray;
  float maxDistance = 0;
  float sampleMaxDistance = 0;  // The length by which the pace is reckoned.
  bool hasMIEvent = false;
  Quat worldRot{1, 0, 0, 0};
  Mat4 worldMatrix{1};
};

// A slow-down: its factor on the speed, and the seconds of slowing, holding and recovering.
template <class Number>
struct ReductionData {
  Number speed = 0, duration1 = 0, duration2 = 0, duration3 = 0;
};
struct CatchFishReductionData : ReductionData<float> {};
struct CatchFishReductionDataByte : ReductionData<uint8_t> {};

// Formations of fish on such paths.
struct GroupLook {
  int fishID = 0;
  float fishScaling = 0;
  float actionSpd = 1;
  bool actionUnite = false;
};

struct CatchFishGroupData : GroupLook {
  std::vector<Vec3> positions;
  float speedScaling = 0;
  int fishNum = 0;
};

struct CatchFishMIGroupData : GroupLook {
  uint16_t groupID = 0;
  float speed = 0;
};

struct CatchFishGroupDataList {
  CatchFishMIGroupData miGroupData;
  std::vector<CatchFishGroupData> groupDatasArray;
  Vec3 frontPos{0};
  std::vector<uint16_t> miList;
};

// Scripts see a rotation as x, y, z and w.
inline Vec4 ToParts(const Quat& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat FromParts(Vec4 parts) { return {parts.w, parts.x, parts.y, parts.z}; }

void RegisterSplineData(Types& types);

}  // namespace hall
