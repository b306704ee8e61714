// The chips that fly across a wheel table, copied from the template's chip pictures
// (`flights.chipPrefabs[]`): how many, from how far around their start and how fast is the game's
// `ChipFlight`.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "games/wheels/common/wheel_setup.h"

namespace hall {

// The chips that fly across a wheel table, copied from the template's chip pictures.
class ChipFlights {
 public:
  std::vector<Ref<Object>> chipPrefabs;

  // Some chips fly from around `start` (its parent when it has one) into `end`, where they vanish; with
  // `rings`, the last of them rings as it lands.
  void Fly(Component& owner, const ChipFlight& flight, Object& end, const Object& start, bool rings);

  static void Describe(Type<ChipFlights>& type);
};

}  // namespace hall
