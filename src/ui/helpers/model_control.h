// Plays the clips of a figure: by name, at random, or as they arrive in bundles.
#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace hall {

class ClipPlayer;
struct LoadReturn;

class ModelControl : public Component {
 public:
  Event<ModelControl*> onLoaded;
  // For each clip, the name of the template that carries it.
  std::map<std::string, std::string> m_TableData;

  // Does nothing without such a clip.
  void PlayAnimation(const std::string& aniName, bool needLoop);
  // Plays any clip but the last once, then loops "stand". Does nothing while such a clip plays.
  void PlayRandom();
  // Takes the clip that the load's parameter names from the load's bundle, and plays it.
  void LoadCompelete(const LoadReturn& load);

  static void Describe(Type<ModelControl>& type);

 protected:
  void OnCreate() override { Player(); }

 private:
  ClipPlayer& Player();
};

}  // namespace hall
