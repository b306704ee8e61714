// Components that a scene carries to open its first window.
#pragma once

#include "engine/scene/component.h"

namespace hall {

// Opens the lobby's main page, shows what a game left to be told, and takes up a purchase whose verification
// did not finish.
class UIStart : public Component {
 protected:
  void OnStart() override;
};

class UIFight : public Component {
 protected:
  void OnStart() override;
};

}  // namespace hall
