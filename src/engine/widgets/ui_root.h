// The top of a tree of widgets. It keeps scale 1 and sizes its camera so that one unit is one design
// unit and the design size always fits the screen.
#pragma once

#include "engine/base/ref.h"
#include "engine/render/camera.h"
#include "engine/widgets/panel.h"

namespace hall {

class UiRoot : public Panel {
 public:
  // When none is set, the root takes the orthographic camera that draws it; without one it adds a camera
  // for its layer to its own object.
  Ref<Camera> camera;

  // The screen in design units.
  Vec2 ActiveSize() const;
  float ActiveHeight() const { return ActiveSize().y; }

  static void Describe(Type<UiRoot>& type);

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  Camera& OwnCamera();
  void FitCamera();
};

}  // namespace hall
