// Verification codes by text message, for every form that asks for one: the request, and the two kinds of
// countdown that follow it.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

class Button;
class Label;

// Posts to the deployment's two services in turn. The player hears nothing of the outcome.
void RequestVCode(const std::string& phone, const std::string& countryCode);

// Keeps the button off while its label counts real seconds from `time` to 0. Start it on the window.
Routine SendVCodeTimer(Ref<Button> button, Ref<Label> label, int time);

// A minute's countdown, which shows its own object only while it runs. It blocks nothing.
class CodeCountdown : public Component {
 public:
  static void Describe(Type<CodeCountdown>& type);

  // From the top, also while it runs.
  void Start();
  void Stop();

 private:
  void OnUpdate() override;

  Ref<Label> txt_tick;
  float tickTime = 0;
};

}  // namespace hall
