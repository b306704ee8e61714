// The glitter of a square chip in flight, on any table: it comes a moment after the chip is filled, unless
// the chip is filled again, or gone, by then.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "ui/effects/ui_fx.h"

namespace hall {

// A member of the chip's component.
class ChipGlitter {
 public:
  static constexpr int kEffect = 1040;

  // The chip shows another value: the glitter stops, and one still waiting never comes.
  void Refill();
  // The glitter on `chip` after `seconds`. A table may own the routine, so the chip can be back in its pool,
  // or be another bet's, by the end of the wait.
  Routine PlayAfter(Component& chip, float seconds);
  Object* shown() const { return effect_.get(); }

 private:
  HeldEffect effect_;
  int64_t fillings_ = 0;
};

}  // namespace hall
