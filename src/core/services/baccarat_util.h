// The table games' lookups of a room's chips, odds and names, and the chip formatters under the names that
// scripts know (`ChipFormat` does the work). Amounts are thousandths of a shown chip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/chip_format.h"

namespace hall {

class Object;
namespace rows {
class RoomModeInfo;
}

struct BaccaratUtil {
  static std::string FormatNumsShow(int64_t num) { return ChipFormat::Compact(num); }
  static std::string FormatNumsWithComma(int64_t num) { return ChipFormat::WithCommas(num); }
  static std::string FormatRealNums(int64_t num) { return ChipFormat::Exact(num); }

  // The `ChipsInfo` keys of a room's betting chips; empty for an unknown room.
  static std::vector<int> GetChipsIconID(int roomid);
  // The values of those chips, in the same order; 0 for a chip without a row.
  static std::vector<int> GetRoomChipsNum(int roomid);
  static const rows::RoomModeInfo* GetRoomInfo(int roomid);
  static int GetCurrentSlectedPrice(int chipsid);

  // The preference under which the chip picker keeps the chip last picked in a room.
  static std::string SelectedChipKey(int roomId) { return "Baccarat_SelectedChips" + std::to_string(roomId); }
  static int GetCurrentSelectedID(int roomId);

  // The odds shown for a baccarat bet area.
  static int GetOddsByType(int type);

  // The name of the last of `players` (`BJL_PlayerData` messages) with that id, or the empty text.
  template <class Players>
  static std::string GetNickNameByID(int id, const Players& players) {
    std::string name;
    for (const auto& player : players) {
      if (player.iplayerid() == id) name = player.sznickname();
    }
    return name;
  }

  // Makes a few instances of a flying chip ahead.
  static void PreCreatePoolObj(Object* prototype);
};

}  // namespace hall
