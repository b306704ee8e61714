#include "resources/loaders/auto_load_texture.h"

#include "engine/base/type.h"
#include "engine/widgets/sprite.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {

void AutoLoadTexture::OnCreate() {
  const PicturePtr picture = texture ? SyncLoadManager::Ins().LoadImage(path, true) : nullptr;
  if (!picture) return;
  texture->SetPicture(picture);
  if (isPixelPerfect) texture->SetNativeSize();
}

void AutoLoadTexture::Describe(Type<AutoLoadTexture>& type) {
  type.Field("texture", &AutoLoadTexture::texture)
      .Field("path", &AutoLoadTexture::path)
      .Field("isPixelPerfect", &AutoLoadTexture::isPixelPerfect);
}

}  // namespace hall
