// Small behaviours that scenes and scripts attach to their objects.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

// Sinks a little each frame, and starts again from the top.
class MoveTest : public Component {
 protected:
  void OnUpdate() override;
};

// Fires its animator's "turnover" every seven seconds.
class MRYControll : public Component {
 protected:
  void OnUpdate() override;

 private:
  float timer_ = 0;
};

// Turns slowly about the up axis.
class Galaxy_Rotation_01 : public Component {
 protected:
  void OnUpdate() override;
};

// A switch for the scripts' test code.
class TestCodeInser : public Component {
 public:
  static TestCodeInser* Instance() { return The<Ref<TestCodeInser>>(); }
  void OpenOrClose(bool isOpen) { OpenTestCode = isOpen; }

  bool OpenTestCode = false;

 protected:
  void OnCreate() override { The<Ref<TestCodeInser>>() = this; }
};

// Names a sound, for whoever looks.
class PlayCustom : public Component {
 public:
  std::string soundName;
};

// Makes every component believe that the application went to the background, or came back.
class SimulateSwitchBackground : public Component {
 public:
  void sendApplicationPauseMessage(bool isPause);
  void sendEnterBackgroundMessage() { sendApplicationPauseMessage(true); }
  void sendEnterFoegroundMessage() { sendApplicationPauseMessage(false); }
};

}  // namespace hall
