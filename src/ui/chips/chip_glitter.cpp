#include "ui/chips/chip_glitter.h"

namespace hall {

void ChipGlitter::Refill() {
  ++fillings_;
  effect_.Cancel();
}

Routine ChipGlitter::PlayAfter(Component& chip, float seconds) {
  const Ref<Component> alive = &chip;
  const int64_t filling = fillings_;
  co_await Seconds(seconds);
  // The glitter lives in the chip: only a chip still there may be asked.
  if (alive && filling == fillings_) effect_.Play(kEffect, chip.object());
}

}  // namespace hall
