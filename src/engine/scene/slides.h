// What has lately been led across the screen (a panel sliding in, a board, a row of buttons), so that a press
// that the player aimed before it came under the finger is not taken for one on it. Moves that an object
// makes by itself, such as a fish swimming, are not slides. One instance, in the registry.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace hall {

class Object;

class Slides {
 public:
  // How long after its last step a slide still counts: about the time a person takes to see that something
  // moved under the finger.
  static constexpr double kSettleSeconds = 0.2;

  // At each step of a slide.
  void Note(Object& object);
  // Whether the object, or anything that holds it, has slid in the last kSettleSeconds.
  bool Unsettled(const Object& object) const;

 private:
  std::vector<std::pair<Ref<Object>, double>> moved_;  // Each object once, with the time of its last step.
};

}  // namespace hall
