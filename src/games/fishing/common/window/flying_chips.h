// The chips that jump out of a caught fish and fly to the catcher's seat. A group is a wrapper around an
// instance of a template, the chip root, whose children are the chips.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/component.h"

namespace hall {

class FishingSeat;

// Named for the six seats of the largest table.
enum class E_CatchFishSeat { LeftDown, LeftUp, UpCenter, RightUp, RightDown, BottomCenter };

// On a group, and on each of its chips.
class CFHFlyChip : public Component {
 public:
  const std::string& GetPath() const { return path_; }
  void setPath(std::string path) { path_ = std::move(path); }

  // Moves a chip under another parent, to that place there, until `SetToParent`.
  void LeaveGroup(Object& parent, Vec2 place);
  void SetToParent();

  static void Describe(Type<CFHFlyChip>& type);

  E_CatchFishSeat Seat = E_CatchFishSeat::LeftDown;
  float aniTime = 0;  // Of a group's jump, once it is known.

 private:
  std::string path_;
  Ref<Object> home_;
  Vec3 homePlace_{0};
};

// Idle groups by their template's path. The controller owns it.
class ChipPool : public Tracked {
 public:
  explicit ChipPool(std::string bundle) : bundle_(std::move(bundle)) {}

  // Hands an inactive group to this very request: at once when one is idle, else when it is loaded.
  void SpawnChip(const std::string& path, Owned<void(CFHFlyChip&)> onGroup);
  void PutChipInPool(CFHFlyChip& group);

 private:
  std::string bundle_;
  std::map<std::string, std::deque<Ref<CFHFlyChip>>> idle_;
};

// Lets a group of that template jump at a design point and fly to the seat, under `layer`, which is centred
// on the screen and owns the whole flight.
void ShowFlyChip(Component& layer, const std::string& path, FishingSeat& seat, Vec2 point);

}  // namespace hall
