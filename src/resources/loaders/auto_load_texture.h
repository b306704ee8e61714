// Fills a sprite with the picture at a path, when its object is created.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

class Sprite;

class AutoLoadTexture : public Component {
 public:
  Ref<Sprite> texture;
  std::string path;
  bool isPixelPerfect = false;  // Gives the sprite the picture's own size.

  static void Describe(Type<AutoLoadTexture>& type);

 protected:
  void OnCreate() override;
};

}  // namespace hall
