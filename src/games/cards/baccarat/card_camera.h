// The camera of the table's 3D cards keeps its view as tall as the interface's, so that a card stands where
// the interface's design units put it, over its touch area, on a screen of any shape.
#pragma once

#include "engine/scene/component.h"

namespace hall {

class CardCamera : public Component {
 public:
  static constexpr float kDesignHeight = 750;
  // The view, top to bottom in degrees, over the design's height.
  float designField = 70;

  static void Describe(Type<CardCamera>& type);

 protected:
  void OnLateUpdate() override;
};

}  // namespace hall
