// Where Fksg's light stops and what its ring then shows. The ring has 24 slots, each carrying an ordinary
// area (0 to 3, 5 to 8, 10 to 13) twice: the block 0, 5, 10, 1, 6, 11, 2, 7, 12, 3, 8, 13 on slots 0 to 11
// and again on 12 to 23. The light's head stands on slot `steps` mod 24 and runs towards higher slots.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "ui/table/lamp_ring.h"

namespace hall::wheel {

inline constexpr int kFksgSlots = 24;
inline constexpr int kFksgRing[kFksgSlots] = {0, 5, 10, 1, 6, 11, 2, 7, 12, 3, 8, 13,
                                              0, 5, 10, 1, 6, 11, 2, 7, 12, 3, 8, 13};

// The ids of a draw worth showing: areas 0 to 14, 100 and -100, in message order.
std::vector<int> FksgDrawnIds(std::span<const int> results);

// The special picture of a draw: 27 for all three specials, else 4, 9, 14, 100 or -100; none for the rest.
std::optional<int> FksgPictureCode(std::span<const int> ids);
// The draw without the first 4, 9 and 14: what the light stops on.
std::vector<int> FksgStopIds(std::span<const int> ids);

// The id that the light seeks: the lowest of a row or a column, the one id of a single, `houseTarget`
// (0 to 3, picked at random) when the house takes or pays all; none when nothing is left to seek.
std::optional<int> FksgTargetId(std::span<const int> stopIds, int houseTarget);

// The second slot carrying `id` from the head's slot, and the moves that bring the head there; a run of
// fewer than four moves takes a full turn more, so that it can slow down. None when no second slot carries
// it.
std::optional<LampStop> FksgStop(std::span<const int> ring, int steps, int id);

// The slots that light up for the stop ids once the light stands on `slot`: one slot for a single, four
// three apart for a row, three side by side for a column (round the ring), and for any other draw a slot of
// each id, looked for from `slot` on.
std::vector<int> FksgMarkedSlots(std::span<const int> ring, int slot, std::span<const int> stopIds);

// What a row or a column is: the sorted stop ids of one row (four) or one column (three).
enum class FksgShape { Single, Row, Column, Other, House, Nothing };
FksgShape FksgShapeOf(std::span<const int> stopIds);

// The line light after a stop: 0 keeps the idle light (any draw but a single); a single puts it out and
// lights light 1 up to area 3, light 2 for areas 5 to 8, and none beyond (-1).
int FksgLineLight(std::span<const int> stopIds);

}  // namespace hall::wheel
