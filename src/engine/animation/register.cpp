/*
 * Hands the caller's `Types` three groups of types: the tween components, the clip player with its
 * data, and the animator with its own.
 */
#include "engine/animation/register.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/tween_components.h"
#include "engine/base/type.h"

namespace hall {

void RegisterAnimation(Types& types) {
  types.Add<PositionTween, RotationTween, ScaleTween, AlphaTween, ColorTween>();
  types.Add<ClipTrack, ClipMark, Clip, ClipPlayer>();
  types.Add<StateCondition, StateTransition, Animator>();
}

}  // namespace hall
