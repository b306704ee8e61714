// Small components that load, switch or size the picture of a sprite.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"

namespace hall {

// Shows a built-in picture by its path; nothing when there is none.
class SimpleImage : public Component {
 public:
  Ref<Sprite> mTexture;  // When none is set, the one on the object, which is added if need be.
  int defaultWidth = 30;
  int defaultHeight = 30;

  // The path that is already shown changes nothing.
  void setData(const std::string& url, int depth);
  void setSize(int w, int h);

  static void Describe(Type<SimpleImage>& type);

 private:
  Sprite& Texture();

  std::string mUrl_;
};

// A tab of two pictures, of which one shows. `kit.PictureTab` makes one.
class UITextureTab : public Component {
 public:
  Ref<Sprite> backGround;
  Ref<Sprite> foreGround;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  // A disabled tab is dimmed and takes no taps.
  void SetEnable(bool enable);

  static void Describe(Type<UITextureTab>& type);

 protected:
  void OnCreate() override { SetIsOn(isOn_); }

 private:
  bool isOn_ = false;
};

// Keeps its sprite in the picture's proportions, at the width that it has.
class TextureChange : public Component {
 protected:
  void OnCreate() override { mTexture_ = object().GetComponent<Sprite>(); }
  void OnUpdate() override;

 private:
  Ref<Sprite> mTexture_;
};

// Keeps its sprite at the picture's own size.
class TextureOriginalSize : public Component {
 protected:
  void OnStart() override { tex_ = object().GetComponent<Sprite>(); }
  void OnUpdate() override;

 private:
  Ref<Sprite> tex_;
};

// Shows a bundle's picture at its own size.
class TextureSetNavieSize : public Component {
 public:
  Ref<Sprite> mTexture;  // When none is set, the one on the object.

  void SetTexture(const std::string& bundleName, const std::string& path);

  static void Describe(Type<TextureSetNavieSize>& type);
};

}  // namespace hall
