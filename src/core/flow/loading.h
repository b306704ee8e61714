// The loading scene: a tip and a bar while the target scene's bundles load, then the scene itself, which
// takes over after a least time on screen.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

class Label;
class ProgressBar;

class Loading : public Component {
 public:
  // The name of one of the four loading icons.
  static std::string GetRandSign();

  static void Describe(Type<Loading>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowTip();
  Routine LoadTarget();
  Routine WaitForBundles();
  Routine OfferRetryOrLeave(bool damaged);
  void ShowShare(float share);

  Ref<Label> LoadingTips_;
  Ref<Label> progressLabel_;
  Ref<ProgressBar> progressFore_;
  float loadingMinTime_ = 1.5f;

  // The part of the bar that the bundles have filled: at most half.
  float curResProgress_ = 0;
  bool retryChosen_ = false;
};

// Marks the loading scene's window for scripts.
class LoadingWindow : public Component {};

}  // namespace hall
