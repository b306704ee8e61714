/*
 * Sets the picture, visibility or size of sprites for templates and scripts. SimpleImage and
 * TextureSetNavieSize act when called and look up their sprite on first use if the template gave
 * none. UITextureTab keeps one flag and shows the matching one of its two sprites. TextureChange
 * and TextureOriginalSize work on every update instead, so they follow a picture that is replaced
 * later and override a size set by others.
 */
#include "ui/sprites/picture_widgets.h"

#include <cmath>

#include "engine/base/type.h"
#include "engine/input/box_collider.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void SimpleImage::setData(const std::string& url, int depth) {
  // The same path returns before the depth and the default size are applied, so a changed depth
  // alone has no effect.
  if (url == mUrl_) return;
  // An empty path is remembered too: the old picture stays, but the next call with its path loads
  // it again.
  mUrl_ = url;
  if (url.empty()) return;
  Sprite& sprite = Texture();
  sprite.SetShader("Unlit/Transparent Colored");
  // The path may be a server's, and a colon would have it name a bundle to download.
  const bool builtIn = url.find(':') == std::string::npos;
  sprite.SetPicture(
      builtIn ? ResourcesLoadManager::Ins().Load(url, AssetKind::Picture, false).Or(PicturePtr()) : nullptr);
  sprite.SetDepth(depth);
  setSize(defaultWidth, defaultHeight);
}

void SimpleImage::setSize(int w, int h) { Texture().SetSize(Vec2(w, h)); }

Sprite& SimpleImage::Texture() {
  if (!mTexture) mTexture = object().GetOrAddComponent<Sprite>();
  return *mTexture;
}

void SimpleImage::Describe(Type<SimpleImage>& type) {
  type.Field("mTexture", &SimpleImage::mTexture);
  type.Field("defaultWidth", &SimpleImage::defaultWidth).Field("defaultHeight", &SimpleImage::defaultHeight);
  type.Method("setData", &SimpleImage::setData).Method("setSize", &SimpleImage::setSize);
}

void UITextureTab::SetIsOn(bool on) {
  isOn_ = on;
  if (backGround) backGround->SetEnabled(!on);
  if (foreGround) foreGround->SetEnabled(on);
}

void UITextureTab::SetEnable(bool enable) {
  // The collider and the tint change together. Enabling sets plain white, so another tint on the
  // sprites is lost.
  BoxCollider::Ensure(object()).SetEnabled(enable);
  for (Sprite* sprite : {backGround.get(), foreGround.get()}) {
    if (sprite) sprite->SetColor(enable ? Color::White() : kDimmed);
  }
}

void UITextureTab::Describe(Type<UITextureTab>& type) {
  using Self = UITextureTab;
  type.Field("backGround", &Self::backGround)
      .Field("foreGround", &Self::foreGround)
      .Field("isOn", &Self::isOn_);
  type.Computed("IsOn", &Self::IsOn, &Self::SetIsOn).Method("SetEnable", &Self::SetEnable);
}

void TextureChange::OnUpdate() {
  if (!mTexture_ || !mTexture_->picture()) return;
  const Vec2 native = mTexture_->picture()->size;
  // A side of zero would make the ratio useless as a divisor. A picture of 400 by 200 on a sprite
  // 301 wide gives 301 / 2 = 150.5, cut to a height of 150.
  if (native.x > 0 && native.y > 0)
    mTexture_->SetHeight(std::trunc(mTexture_->width() / (native.x / native.y)));
}

void TextureOriginalSize::OnUpdate() {
  if (tex_) tex_->SetNativeSize();
}

void TextureSetNavieSize::SetTexture(const std::string& bundleName, const std::string& path) {
  if (!mTexture) mTexture = object().Get<Sprite>();
  mTexture->SetPicture(SyncLoadManager::Ins().LoadImage(bundleName, path));
  // This has to follow SetPicture, so that the size is the new picture's.
  mTexture->SetNativeSize();
}

void TextureSetNavieSize::Describe(Type<TextureSetNavieSize>& type) {
  type.Field("mTexture", &TextureSetNavieSize::mTexture)
      .Method("SetTexture", &TextureSetNavieSize::SetTexture);
}

}  // namespace hall
