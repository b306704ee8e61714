// Glides a row of cards to a place that allows for how many it holds. Each frame covers a share of what is
// left.
#pragma once

#include "engine/scene/component.h"

namespace hall {

class MovebleModel : public Component {
 public:
  enum class MoveType { Move_Circle, Move_Staright, None };

  // Moves aim at world positions; only `ResetModel` takes `resetPos` as a local one.
  Vec3 operatePos{0}, backPos{0}, resetPos{0};
  MoveType movingtype = MoveType::None;
  // How far to the left each card shifts the row.
  int distance = 15;

  void MoveToFront() { Begin(operatePos, MoveType::Move_Circle); }
  void MoveToBack() { Begin(backPos, MoveType::Move_Circle); }
  // Sideways only, to where it rests.
  void MoveStraight();
  // On to the last target.
  void MoveCircle() { movingtype = MoveType::Move_Circle; }
  void ResetModel();
  int GetChildCounts() const { return object().ChildCount(); }

  static void Describe(Type<MovebleModel>& type);

 protected:
  void OnUpdate() override;

 private:
  void Begin(Vec3 place, MoveType type);

  Vec3 targetPos_{0};
};

}  // namespace hall
