// Where Zwbs's light stops. Its ring has 26 slots; the head starts on slot 0 and runs towards lower slots,
// so that after `steps` moves it stands on slot (26 − steps mod 26) mod 26. The search for the stop starts
// at slot `steps` mod 26, not at the head's slot, and passes over the first slot carrying the id.
#pragma once

#include <optional>
#include <span>

#include "ui/table/lamp_ring.h"

namespace hall::wheel {

inline constexpr int kZwbsSlots = 26;

// The slot the head stands on after `steps` moves.
int ZwbsHeadSlot(int steps);
// The second slot carrying `id` from slot `steps` mod 26, and the moves that bring the head there; a run
// of fewer than four moves takes a full turn more. None when no second slot carries it.
std::optional<LampStop> ZwbsStop(std::span<const int> ring, int steps, int id);

}  // namespace hall::wheel
