// What the chip widgets know of the `ChipsInfo` table, and what the games tell them about their own chips.
// One instance, in the registry; a game adds itself in its Register function.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/picture.h"

namespace hall {

namespace rows {
class ChipsInfo;
}

using ChipList = std::vector<const rows::ChipsInfo*>;

// The values of `iShape` that are not round.
inline constexpr int kBrickShape = 2, kSquareShape = 3;

// Orders chip rows by their price.
struct ItemSort {
  const rows::ChipsInfo* sortItem = nullptr;

  bool operator<(const ItemSort& other) const;
};

class ChipRows {
 public:
  // A game whose chips are looked up among those of its room, not in the whole table.
  struct RoomList {
    int gameMode = 0;
    std::string scene;
    std::function<ChipList()> chips;
  };

  static ChipRows& Ins();

  std::vector<RoomList> roomLists;
  // Where the local player's chip button of that price lies, for chip stacks.
  std::function<Vec3(int price)> buttonPosition;

  // The first row of that price, in the list of the current game mode or scene. Null when there is none.
  const rows::ChipsInfo* FindForGameMode(int64_t price) const;
  const rows::ChipsInfo* FindForScene(int64_t price) const;

  // The whole table: in file order, and cheapest first.
  static ChipList All();
  static ChipList ByPrice();
  static PicturePtr PictureOf(const rows::ChipsInfo& row);
};

}  // namespace hall
