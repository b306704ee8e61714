// Components that make the label or the sprite beside them follow the language.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

class CLabel : public Component {
 public:
  enum class LabelType {
    None,    // only the font
    Normal,  // the text too
  };

  LabelType mType = LabelType::None;
  int msgId = 0;

  // An id without a text shows nothing. Until the texts are loaded, it keeps trying.
  void SetText();

  static void Describe(Type<CLabel>& type);

 protected:
  // Also at creation, because the first frame may be drawn before the start.
  void OnCreate() override { SetText(); }
  void OnStart() override { SetText(); }
};

// Shows the picture named `IconTitleTrim` followed by the language's number, such as "title_10".
class CTexture : public Component {
 public:
  // `UISprite` takes it from the sprite's atlas, the others from the bundle.
  enum class RenderType { UITexture, UISprite, Image, RawImage };

  RenderType renderType = RenderType::UITexture;
  std::string assetBundleName;
  std::string IconTitleTrim;

  void SetTexture();

  static void Describe(Type<CTexture>& type);

 protected:
  void OnCreate() override { SetTexture(); }
  void OnStart() override { SetTexture(); }
};

// Applies the language to all of them on and below `root`, inactive ones too. What lies under the scene's UI
// root gets this by itself.
void RefreshLanguage(Object& root);

}  // namespace hall
