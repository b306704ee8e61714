// Lays marked-up text (see rich_text_util.h) out as labels, links and pictures, to the right of and below the
// origin of `contentParent`. Lines break only where the text says so. `kit.RichText` makes one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_handler.h"
#include "engine/scene/component.h"

namespace hall {

class Label;

class RichTextContent : public Component {
 public:
  int mdepth = 2;  // of the pictures
  Ref<Object> contentParent;
  // The templates of the pieces, which lie outside `contentParent`.
  Ref<Object> labelTrans;
  Ref<Object> spriteTrans;
  Ref<Object> imageTrans;

  // An empty value changes nothing; a depth of 0 keeps `mdepth`. A size that is no whole number is logged,
  // and ends the layout there.
  void setData(std::string_view value, int depth = 0);
  // Of the last line.
  int width() const { return cursorX_; }
  // Empties the labels.
  void Disable();

  static void Describe(Type<RichTextContent>& type);

 protected:
  void OnStart() override { HideTemplates(); }
  void OnDestroy() override;

 private:
  static constexpr int kLeastLineHeight = 25;

  void HideTemplates();
  void Clear();
  void AddPiece(const std::string& piece);
  void AddPicture(const std::string& piece);
  void AddLink(const std::string& part);
  Label& AddLabel(std::string_view text, int fontSize);
  void BreakLine(int gap);
  Object& Place(const Object& prototype);
  void Advance(Vec2 size);

  int cursorX_ = 0;
  int cursorY_ = 0;
  int lineHeight_ = kLeastLineHeight;
};

// Sits on each link, and logs its taps.
class RichTextClick : public InputHandler {
 public:
  std::vector<std::string> currentParams;  // The shown text comes first.
  int paramsNum = 0;                       // 0 until it is tapped.

  void OnClick(const Pointer& pointer) override;

  static void Describe(Type<RichTextClick>& type);
};

}  // namespace hall
