// Reads those columns of the fishing rows whose value has to be worked out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "resources/tables/rows.h"

namespace hall {

// "20-80" for the range 20|80, and "50" for 50|50; a single value as it stands.
std::string MultipleText(const rows::FishRow& fish);
// The same, but none for a column that holds no range.
std::optional<std::string> MultipleRange(const rows::FishRow& fish);

// Red, green, blue and alpha of the hit flash; none unless the column holds exactly four numbers.
std::optional<std::array<int, 4>> HitTint(const rows::FishRow& fish);

// The radius of each collision circle; 0 when the column holds no number.
float BoundRadius(const rows::FishRow& fish);

// The price of one shot, given the room's rates; none when the cannon's price step has no rate.
std::optional<int64_t> ShotPrice(const rows::WeaponRow& cannon, std::span<const float> rates);

}  // namespace hall
