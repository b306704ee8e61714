/*
 * Passes one shared Types registry through the folders' registration functions in a fixed order,
 * then calls RegisterAssets, which takes no registry argument.
 */
#include "engine/engine.h"

#include "engine/animation/register.h"
#include "engine/audio/audio_source.h"
#include "engine/base/type.h"
#include "engine/input/register.h"
#include "engine/platform/register.h"
#include "engine/render/register.h"

namespace hall {

void RegisterEngine() {
  Types& types = The<Types>();
  RegisterScene(types);
  RegisterRender(types);
  RegisterText(types);
  RegisterInput(types);
  RegisterAnimation(types);
  RegisterPlatform(types);
  RegisterAudio(types);
  RegisterAssets();
}

}  // namespace hall
