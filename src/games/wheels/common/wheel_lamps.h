// The lamp nodes of the lamp-run wheels. Fksg's light is a ring of lamps over its slots; Zwbs covers every
// slot with a mask and keeps the head's clear, so that the slot under the head shows through. A mask takes
// the picture of the slot it stands on: the two wide slots have wide masks.
#pragma once

#include "engine/render/picture.h"
#include "engine/widgets/sprite.h"
#include "ui/table/lamp_ring.h"

namespace hall {

class FksgTurntableNode : public LampNode {
 public:
  static void Describe(Type<FksgTurntableNode>& type);
};

// Marks a slot of the ring in a template; it carries nothing.
class FksgTurntableSet : public Component {
 public:
  static void Describe(Type<FksgTurntableSet>& type);
};

// The three mask pictures, loaded once by the panel that owns the masks.
struct MaskPictures {
  PicturePtr hole, door, plain;
};

class ZwbsTurntableNode : public LampNode {
 public:
  // Where the wide slots stand, in the masks' parent.
  static constexpr Vec3 kHoleAt{9, -225, 0}, kDoorAt{4, 378, 0};
  static constexpr Vec2 kWideSize{320, 140}, kPlainSize{125, 125};

  // Given by the panel before the first move; the pictures outlive every move.
  const MaskPictures* pictures = nullptr;

  // Pictures the mask by the slot it stands on.
  void Repicture();

  static void Describe(Type<ZwbsTurntableNode>& type);

 protected:
  void OnMoved() override { Repicture(); }
};

// For the Register function of a game whose templates place them.
void AddWheelLamps(Types& types);

}  // namespace hall
