/*
 * Samples a spline path at a time between 0 and 1, and tells the script type system which fields
 * and methods of the path records it may reach. A mover asks for a sample by time and gets
 * position, rotation, pace and node number together, then looks that node up for its event.
 * Lookups outside the data give empty records, so callers need no checks of their own.
 * Registration has to be kept in step with the structs by hand.
 */
#include "games/fishing/common/spline/spline.h"

#include <algorithm>

#include "engine/base/type.h"

namespace hall {
namespace {

template <class Item>
Item ItemOrEmpty(const std::vector<Item>& items, int index) {
  // The signed size keeps a negative index from being cast to a huge unsigned one, and Item{}
  // gives the fields their defaults.
  return index >= 0 && index < std::ssize(items) ? items[static_cast<size_t>(index)] : Item{};
}

// One template serves the float and the byte form, as both inherit the same four names from
// ReductionData. A field added there needs a line here to reach scripts.
template <class T>
void DeclareReduction(Types& types) {
  Type<T> type = types.Declare<T>();
  type.Constructible().Field("speed", &T::speed).Field("duration1", &T::duration1);
  type.Field("duration2", &T::duration2).Field("duration3", &T::duration3);
}

// Declares what both kinds of group inherit from GroupLook and returns the type, so that the
// caller can chain its own fields.
template <class T>
Type<T> DeclareGroup(Types& types) {
  Type<T> type = types.Declare<T>();
  type.Constructible().Field("fishID", &T::fishID).Field("fishScaling", &T::fishScaling);
  type.Field("actionSpd", &T::actionSpd).Field("actionUnite", &T::actionUnite);
  return type;
}

}  // namespace

SplineSampleData CatchFishFishMoveInterpolator::GetPosRotTimeScaling(float t) const {
  if (splineDataArray.empty()) return {};
  // Four samples and t = 0.3 give place 1.2: one fifth of the way from sample 1 to sample 2. A t
  // below 0, or one that is not a number, counts as 0.
  const float place = t > 0 ? static_cast<float>(splineDataArray.size()) * std::min(t, 1.0f) : 0;
  const auto index = static_cast<size_t>(place);
  // Sample index + 1 must exist for the blend below. With four samples, t = 0.75 gives index 3, so
  // from there on the last sample is returned unblended.
  if (index + 1 >= splineDataArray.size()) return splineDataArray.back();
  const SplineSampleData &from = splineDataArray[index], &to = splineDataArray[index + 1];
  const float share = place - static_cast<float>(index);
  // A node number cannot be blended, so it stays that of the earlier sample until the next one is
  // reached.
  return {Lerp(from.pos, to.pos, share), glm::slerp(from.rot, to.rot, share),
          Lerp(from.timeScaling, to.timeScaling, share), from.nodeID};
}

LinearNodeData CatchFishFishMoveInterpolator::GetNode(int n) const { return ItemOrEmpty(nodeArray, n); }

// Goes by sample index, not by time, and gives only the pace; 0 for a sample that is not there.
float CatchFishFishMoveInterpolator::GetSplineDataUnzip(int i) const {
  return ItemOrEmpty(splineDataArray, i).timeScaling;
}

void SplineSampleData::Describe(Type<SplineSampleData>& type) {
  using Self = SplineSampleData;
  type.Constructible().Field("pos", &Self::pos).Field("timeScaling", &Self::timeScaling);
  type.Field("nodeID", &Self::nodeID);
  // Goes through ToParts and FromParts because the quaternion's constructor takes w first, while
  // scripts put it last.
  type.Property(
      "rot", [](const Self& self) { return ToParts(self.rot); },
      [](Self& self, Vec4 parts) { self.rot = FromParts(parts); });
}

void LinearNodeData::Describe(Type<LinearNodeData>& type) {
  type.Constructible().Field("eventType", &LinearNodeData::eventType).Field("times", &LinearNodeData::times);
}

void CatchFishFishMoveInterpolator::Describe(Type<CatchFishFishMoveInterpolator>& type) {
  using Self = CatchFishFishMoveInterpolator;
  type.Constructible().Field("splineDataArray", &Self::splineDataArray).Field("nodeArray", &Self::nodeArray);
  type.Field("maxDistance", &Self::maxDistance).Field("sampleMaxDistance", &Self::sampleMaxDistance);
  type.Field("hasMIEvent", &Self::hasMIEvent);
  type.Computed("worldRot", [](const Self& self) { return ToParts(self.worldRot); });
  type.Computed("worldMatrix", [](const Self& self) {
    return std::array{self.worldMatrix[0], self.worldMatrix[1], self.worldMatrix[2], self.worldMatrix[3]};
  });
  type.Method("GetPos", &Self::GetPos).Method("GetTimeScaling", &Self::GetTimeScaling);
  type.Method("GetPosRotTimeScaling", &Self::GetPosRotTimeScaling).Method("GetNode", &Self::GetNode);
  type.Method("GetSplineDataUnzip", &Self::GetSplineDataUnzip)
      .Method("SetWorldPosition", &Self::SetWorldPosition);
  // Multiplies onto the present rotation, so two calls add up, whereas SetWorlMatrix replaces the
  // whole matrix.
  type.Method("SetWorldRot", [](Self& self, Vec4 parts) { self.SetWorldRot(FromParts(parts)); });
  type.Method("SetWorlMatrix", [](Self& self, std::array<Vec4, 4> columns) {
    self.SetWorlMatrix({columns[0], columns[1], columns[2], columns[3]});
  });
}

void RegisterSplineData(Types& types) {
  types.Add<SplineSampleData, LinearNodeData, CatchFishFishMoveInterpolator>();
  DeclareReduction<CatchFishReductionData>(types);
  DeclareReduction<CatchFishReductionDataByte>(types);
  DeclareGroup<CatchFishGroupData>(types)
      .Field("positions", &CatchFishGroupData::positions)
      .Field("speedScaling", &CatchFishGroupData::speedScaling)
      .Field("fishNum", &CatchFishGroupData::fishNum);
  DeclareGroup<CatchFishMIGroupData>(types)
      .Field("groupID", &CatchFishMIGroupData::groupID)
      .Field("speed", &CatchFishMIGroupData::speed);
  types.Declare<CatchFishGroupDataList>()
      .Constructible()
      .Field("miGroupData", &CatchFishGroupDataList::miGroupData)
      .Field("groupDatasArray", &CatchFishGroupDataList::groupDatasArray)
      .Field("frontPos", &CatchFishGroupDataList::frontPos)
      .Field("miList", &CatchFishGroupDataList::miList);
}

}  // namespace hall
