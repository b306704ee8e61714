/*
 * Launches a random number of cloned chips from scattered points around a start towards an end
 * object. Each clone moves and shrinks under two tweens that run side by side on the owner, and
 * destroys itself when its move completes, so nothing is kept between calls.
 */
#include "games/wheels/common/wheel_chip_flights.h"

#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/type.h"

namespace hall {

void ChipFlights::Fly(Component& owner, const ChipFlight& flight, Object& end, const Object& start,
                      bool rings) {
  if (chipPrefabs.empty()) return;
  Random& chance = The<Random>();
  // The integer Range leaves out its upper bound, as the pick below relies on, so fewest 5 and
  // most 8 give five to eight chips.
  const int count = chance.Range(flight.fewest, flight.most + 1);
  const Object* origin = start.parent() ? start.parent() : &start;
  for (int left = count; left > 0; --left) {
    const auto pick = static_cast<size_t>(chance.Range(0, static_cast<int>(chipPrefabs.size())));
    Object& chip = chipPrefabs[pick]->Clone(&end);
    chip.SetPosition(origin->position() + Vec3(chance.Range(flight.left, flight.right),
                                               chance.Range(flight.bottom, flight.top), 0));
    chip.SetUniformScale(0.4f);
    chip.SetActive(true);
    const float seconds = chance.Range(1.8f, 2.0f);
    const Ease ease = flight.cubic ? Ease::InCubic : Ease::InExpo;
    // A scaleSeconds of zero or less makes the shrinking last as long as the flight.
    Tween::Scale(owner, chip, 0.3f, flight.scaleSeconds > 0 ? flight.scaleSeconds : seconds).Ease(ease);
    const bool last = left == 1 && rings;
    Tween::Move(owner, chip, end.position(), seconds).Ease(ease).OnComplete([&chip, last] {
      if (last) AudioManager::Ins().play("zb_jiesuandaliang");
      chip.Destroy();
    });
  }
}

void ChipFlights::Describe(Type<ChipFlights>& type) { type.Field("chipPrefabs", &ChipFlights::chipPrefabs); }

}  // namespace hall
