#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hall {

// A button for developers: with `GlobalVariable::TestCodePort` set, the way into a game leads to its scene.
class TestEntry : public Component {
 public:
  static void Describe(Type<TestEntry>& type);
  // The one set up last, while it lives.
  static TestEntry* Instance();

  void SelfOnClick();
  std::string GetTestScreenName() const { return screenName; }

  std::string screenName = "Game_HorseRacking";
  int roomId = 630001;
  int iGameId = 1001;
  std::vector<std::string> bundles = {"fightlandlordres", "sounds"};

 protected:
  void OnCreate() override;
};

}  // namespace hall
