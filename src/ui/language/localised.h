// Components that make the label or the sprite beside them follow the language.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace hall {

class Label;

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

// Remembers the amount that a label shows in a form that follows the language ("64万" in Chinese, "640K"
// in English), so that a change of language writes it again. Put there by ShowCompact and ShowGrouped; and by
// ShowText for a text of the language that code fills with values, some of them such amounts, which a change
// of language writes again whole, its words and its figures.
class ChipFigure : public Component {
 public:
  enum class Form { Compact, Grouped, AsIs };

  // One value of a composed text: words or a count as they are, or an amount in a form of the language's.
  struct Part {
    Part(std::string words) : words(std::move(words)) {}
    Part(const char* words) : words(words) {}
    Part(int64_t count) : words(std::to_string(count)) {}
    Part(int count) : words(std::to_string(count)) {}
    static Part Compact(int64_t amount) { return Part(Form::Compact, amount); }
    static Part Grouped(int64_t amount) { return Part(Form::Grouped, amount); }
    std::string Text() const;

    Form form = Form::AsIs;
    int64_t amount = 0;
    std::string words;

   private:
    Part(Form form, int64_t amount) : form(form), amount(amount) {}
  };

  // What the label then shows: `before`, the amount, `after`.
  static void ShowCompact(Label* label, int64_t amount, std::string before = {}, std::string after = {});
  static void ShowGrouped(Label* label, int64_t amount, std::string before = {}, std::string after = {});
  // Text `textId` of the language, its "{0}", "{1}"... filled with `parts`.
  static void ShowText(Label* label, int textId, std::vector<Part> parts = {});

  // Unless code has written something else on the label since.
  void Refresh();

  static void Describe(Type<ChipFigure>& type);

 private:
  static void Show(Label* label, Form form, int64_t amount, std::string before, std::string after);
  std::string Text() const;

  Form form_ = Form::Compact;
  int64_t amount_ = 0;
  std::string before_, after_, shown_;
  int textId_ = 0;  // 0: the amount between `before_` and `after_`
  std::vector<Part> parts_;
};

// Applies the language to all of them on and below `root`, inactive ones too. What lies under the scene's UI
// root gets this by itself.
void RefreshLanguage(Object& root);
// Shows each picture with words, and each figure, on and below `root` in the current language.
void RefreshPictures(Object& root);

}  // namespace hall
