/*
 * Makes the types of rendering, and the widgets that paint, known to the type registry in one
 * call.
 */
#include "engine/render/register.h"

#include "engine/base/type.h"
#include "engine/render/camera.h"
#include "engine/render/camera_shake.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/trail.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/flip_book.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"

namespace hall {

void RegisterRender(Types& types) {
  // Screen is declared apart from the others, as a single one whose width and height are computed
  // by its methods.
  types.Declare<Screen>().Single().Computed("width", &Screen::width).Computed("height", &Screen::height);
  types.Add<Material, MeshRenderer::Shape>();
  types.Add<Camera, CameraShake, MeshRenderer, ParticleSystem, Trail>();
  types.Add<Panel, UiRoot, Widget, Sprite, Anchor, FlipBook>();
}

}  // namespace hall
