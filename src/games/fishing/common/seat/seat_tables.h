// Where the seats of a four-seat table stand on the 1334x750 plane: two at the bottom, two at the top,
// counted from the bottom left and round. A game with other seats gives tables of its own in its
// `FishingSetup`.
#pragma once

#include <array>

#include "engine/base/math.h"

namespace hall {

// By seat: where its bullets start (`FishingSetup::seatPoints`), and where its gun stands.
inline constexpr std::array<Vec2, 4> kSeatBulletPositions = {
    {{398.6f, 58.3f}, {398.6f, 693.91f}, {890.5f, 693.91f}, {890.5f, 58.3f}}};
inline constexpr std::array<Vec2, 4> kSeatGunPositions = {
    {{398.6f, 43.3f}, {398.6f, 708.91f}, {890.5f, 708.91f}, {890.5f, 43.3f}}};

}  // namespace hall
