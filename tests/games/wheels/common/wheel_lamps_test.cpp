/*
 * Builds a full ring of masks on a mounted stage, moves it, and compares every slot's picture and
 * size with what that slot should show. The constructor makes the slots, then the masks, then the
 * links between masks, and places them last. The test reads masks by position, since a mask
 * changes slot with each move.
 */
#include "games/wheels/common/wheel_lamps.h"

#include "games/wheels/zwbs/zwbs_lamps.h"
#include "tests/support/widget_stage.h"

namespace hall {
namespace {

// Zwbs's masks: mask i on slot i, each following the one before, the head taking the last mask's slot, so
// that the light runs towards lower slots. Slot 6 is the hole and slot 19 the door.
class ZwbsMasks : public WidgetStage {
 protected:
  ZwbsMasks() {
    Mount("zwbsgameres", {"Hole_01", "Door_02", "black_01"});
    const auto load = [](const char* name) { return SyncLoadManager::Ins().LoadImage("zwbsgameres", name); };
    pictures = {load("images/Hole_01"), load("images/Door_02"), load("images/black_01")};
    for (int k = 0; k < wheel::kZwbsSlots; ++k) {
      // The hole and the door stand at the places that ZwbsTurntableNode names; the other slots
      // lie in a row, 40 apart.
      const Vec2 at = k == 6    ? Vec2(ZwbsTurntableNode::kHoleAt)
                      : k == 19 ? Vec2(ZwbsTurntableNode::kDoorAt)
                                : Vec2(40.0f * static_cast<float>(k), 0);
      ring.slots.push_back(&Node(masks, std::to_string(k), at));
    }
    for (int k = 0; k < wheel::kZwbsSlots; ++k) {
      Object& mask = Node(masks, "Mask");
      mask.AddComponent<Sprite>();
      ZwbsTurntableNode& node = mask.AddComponent<ZwbsTurntableNode>();
      node.pictures = &pictures;
      node.iHead = k == 0;
      ring.lamps.push_back(&node);
    }
    // Linking needs a loop of its own, because mask 0 targets the last mask, which must exist by
    // then. Adding kZwbsSlots before the remainder keeps the index from going negative at k = 0.
    // The last mask gets no nextNode.
    for (int k = 0; k < wheel::kZwbsSlots; ++k) {
      LampNode& node = *ring.lamps[static_cast<size_t>(k)];
      node.targetNode = ring.lamps[static_cast<size_t>((k + wheel::kZwbsSlots - 1) % wheel::kZwbsSlots)];
      if (k + 1 < wheel::kZwbsSlots) node.nextNode = ring.lamps[static_cast<size_t>(k + 1)];
    }
    ring.Place([](int k) { return k; });
  }
  const Sprite& MaskOn(int slot) const {
    for (const Ref<LampNode>& lamp : ring.lamps) {
      if (lamp->object().position() == ring.slots[static_cast<size_t>(slot)]->position()) {
        return *lamp->object().GetComponent<Sprite>();
      }
    }
    throw std::logic_error("no mask on the slot");
  }

  // The order of these members matters: ring is a component of masks, so masks must be initialised
  // first, and both are ready before the constructor's body runs.
  Object& masks = Node(root, "TurntableMask");
  LampRing& ring = masks.AddComponent<LampRing>();
  MaskPictures pictures;
};

TEST_F(ZwbsMasks, EachMoveRepicturesTheMasksByTheirSlotsAndTheHeadRunsDown) {
  // The moves add up on one ring, so the checks come after 1, 8, 34 and 37 moves in all.
  for (const int moves : {1, 7, 26, 3}) {
    for (int n = 0; n < moves; ++n) ring.Move();
    EXPECT_EQ(ring.head()->object().position(),
              ring.slots[static_cast<size_t>(wheel::ZwbsHeadSlot(ring.steps()))]->position());
    for (int slot = 0; slot < wheel::kZwbsSlots; ++slot) {
      const Sprite& mask = MaskOn(slot);
      const bool wide = slot == 6 || slot == 19;
      EXPECT_EQ(mask.picture(), slot == 6    ? pictures.hole
                                : slot == 19 ? pictures.door
                                             : pictures.plain)
          << slot;
      EXPECT_EQ(mask.size(), wide ? ZwbsTurntableNode::kWideSize : ZwbsTurntableNode::kPlainSize) << slot;
    }
  }
}

}  // namespace
}  // namespace hall
