// Where Zwbs's light stops. Its ring has 26 slots; the head starts on slot 0 and runs towards lower slots,
// so that after `steps` moves it stands on slot (26 − steps mod 26) mod 26. The search for the stop starts
// at slot `steps` mod 26, not at the head's slot, and passes over the first slot carrying the id.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "ui/table/lamp_ring.h"

namespace hall::wheel {

inline constexpr int kZwbsSlots = 26;

// The ring, slot by slot: the areas of each half in the same order, so that slot k and slot k + 13 carry the
// same area and stand opposite each other. The wide slots, the hole (9) at the bottom and the door (22) at
// the top, carry none. From slot 13 up each character's three areas lie side by side (13 to 15 the bull
// demon's, then the sand monk's, the red boy's, and past the door the monkey king's), and each colour's
// areas every third or fourth slot. The template's slots take their names from it, and the sandbox its
// prizes.
inline constexpr int kZwbsWide = -1;
inline constexpr int kZwbsHole = 9, kZwbsDoor = 22;
inline constexpr int kZwbsRing[kZwbsSlots] = {13, 8, 3, 12, 7, 2, 11, 6, 1, kZwbsWide, 10, 5, 0,
                                              13, 8, 3, 12, 7, 2, 11, 6, 1, kZwbsWide, 10, 5, 0};
// The name of a slot: its area's number, or "Hole" and "Door".
std::string ZwbsSlotName(int slot);

// The slot the head stands on after `steps` moves.
int ZwbsHeadSlot(int steps);
// The second slot carrying `id` from slot `steps` mod 26, and the moves that bring the head there; a run
// of fewer than four moves takes a full turn more. None when no second slot carries it.
std::optional<LampStop> ZwbsStop(std::span<const int> ring, int steps, int id);

}  // namespace hall::wheel
