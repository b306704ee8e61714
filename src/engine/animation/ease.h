// The standard easings: how far a movement has come when a share of its time has passed.
#pragma once

namespace hall {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Step,  // Stays at the start until the time is over.
};

float EasedCurve(Ease ease, float progress);

// Exactly 0 at or before the start, and exactly 1 at or after the end. The commonest, a linear movement
// under way, takes no call.
inline float Eased(Ease ease, float progress) {
  return ease == Ease::Linear && progress > 0 && progress < 1 ? progress : EasedCurve(ease, progress);
}

}  // namespace hall
