#pragma once

#include <deque>

#include "engine/base/fwd.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace hall {

class FishingGame;

// Shows an effect of the game's bundle at a place in `parent`, until it is handed back to its pool. Null when
// there is no such effect for this device.
Object* ShowEffect(FishingGame& game, int id, Object& parent, Vec2 place = Vec2(0));
// The same, handed back after that many seconds.
Object* PlayBriefEffect(FishingGame& game, int id, Object& parent, float seconds, Vec2 place = Vec2(0));

// Effects that are each handed back the same number of seconds after they were shown, on the frame on which
// a delayed tween of those seconds would call: they come back in the order they went out, so one queue in
// the tweens' step serves them all, where a timer for each would take a step of its own in every frame. It
// lets go of them when it ends.
class BriefEffects : public Tracked {
 public:
  explicit BriefEffects(float seconds);

  // An effect from the pool of effects.
  void Add(Object& effect);
  size_t size() const { return out_.size(); }

 private:
  struct Out {
    Ref<Object> effect;
    double since = 0;  // the clock when it went out
  };

  void Step();

  double seconds_;
  // The frames' seconds since this began, counted as a tween counts them: what each effect has been out for
  // is the clock less its `since`, so that a step reads only the oldest.
  double clock_ = 0;
  std::deque<Out> out_;
};

}  // namespace hall
