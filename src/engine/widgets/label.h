// A widget that shows text. The text may hold colour and underline markup (engine/text/markup.h); what comes
// from players or servers is shown with SetLiteral, or passed through EscapeMarkup first.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/widgets/widget.h"

namespace hall {

class TextLayout;
struct TextLine;

class Label : public Widget {
 public:
  // What gives when the text and the rectangle differ in size. Lines wrap at the width in every mode.
  enum class Overflow {
    Shrink,        // the text gets smaller, down to half its size, and then ends in an ellipsis
    Clamp,         // the text ends in an ellipsis
    ResizeFreely,  // the rectangle takes the text's size, no wider than maxWidth() if that is set
    ResizeHeight,  // the rectangle takes the text's height
  };

  // The character and the line that a quad of the geometry belongs to.
  struct QuadSource {
    int character = 0;
    int line = 0;
  };

  Label();
  ~Label() override;

  // A label that resizes has its new size when these return.
  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  void SetLiteral(std::string_view text);  // this text's brackets are never markup
  std::string PlainText() const;           // as a reader sees it

  bool markup() const { return markup_; }
  void SetMarkup(bool markup);
  // The address of a font; empty is the standard one.
  const std::string& font() const { return font_; }
  void SetFont(const std::string& address);
  bool bold() const { return bold_; }
  void SetBold(bool bold);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);

  Overflow overflow() const { return overflow_; }
  void SetOverflow(Overflow overflow);
  int maxLines() const { return maxLines_; }  // 0 is no limit
  void SetMaxLines(int lines);
  float maxWidth() const { return maxWidth_; }
  void SetMaxWidth(float width);
  // Added between characters (x) and between lines (y).
  Vec2 spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing);
  // Where the text lies in the rectangle.
  Pivot alignment() const { return alignment_; }
  void SetAlignment(Pivot alignment);

  float outlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float width);
  Color outlineColor() const { return outlineColor_; }
  void SetOutlineColor(const Color& color);
  Vec2 shadowOffset() const { return shadowOffset_; }  // zero is no shadow
  void SetShadowOffset(Vec2 offset);
  Color shadowColor() const { return shadowColor_; }
  void SetShadowColor(const Color& color);
  // Multiplied into the colour at the top and bottom of each line. Text coloured by markup keeps its colour.
  Color gradientTop() const { return gradientTop_; }
  Color gradientBottom() const { return gradientBottom_; }
  void SetGradient(const Color& top, const Color& bottom);

  // The size of the text as it is laid out.
  Vec2 PrintedSize() const;
  float PrintedFontSize() const;
  int LineCount() const;
  // Whether some of the text has given way to an ellipsis.
  bool IsCut() const;
  // The sum of the advances of each character by itself, at this label's font, weight and size.
  float AdvanceWidth(std::string_view text) const;

  // A caret before a shown character, as a rectangle without width, and the caret position nearest a point.
  Rect CaretRect(size_t character) const;
  size_t CaretAt(Vec2 local) const;
  // The layout that `text` would get here, were the rectangle endlessly high, and endlessly wide unless
  // `wrap`.
  void Measure(std::string_view text, bool wrap, TextLayout& layout) const;

  // Listeners may change the new geometry. It is made of quads, four vertices each: the shadows, the
  // outlines, then the glyphs. A listener whose settings have changed calls Rebuild.
  Event<Geometry&> geometryBuilt;
  std::span<const QuadSource> QuadSources() const { return sources_; }
  void Rebuild() { MarkDirty(); }

  static void Describe(Type<Label>& type);

 protected:
  void Build(Geometry& geometry) override;
  bool Outdated() const override;
  void OnRectChanged() override;

 private:
  class Painter;

  void Show(std::string_view text, bool literal);
  void Reshape();
  void Rearrange();
  const TextLayout& Layout() const;
  Vec2 LineOrigin(const TextLine& line) const;
  float PixelsPerUnit() const;

  std::string text_;
  std::string font_;
  bool literal_ = false;
  bool markup_ = true;
  bool bold_ = false;
  float fontSize_ = 24;
  Overflow overflow_ = Overflow::Shrink;
  int maxLines_ = 0;
  float maxWidth_ = 0;
  Vec2 spacing_{0};
  Pivot alignment_ = Pivot::Center;
  float outlineWidth_ = 0;
  Color outlineColor_{0, 0, 0, 1};
  Vec2 shadowOffset_{0};
  Color shadowColor_{0, 0, 0, 0.5f};
  Color gradientTop_{1, 1, 1, 1};
  Color gradientBottom_{1, 1, 1, 1};

  // Brought up to date when first asked for, so that a label nobody sees or measures costs nothing.
  std::unique_ptr<TextLayout> layout_;
  mutable bool shaped_ = false;
  mutable bool arranged_ = false;

  std::vector<QuadSource> sources_;
  float builtDensity_ = 0;
  int builtGeneration_ = 0;
  // What the two above were last found to hold for: while these stand, they still hold.
  struct Seen {
    uint32_t axes = 0;
    uint64_t screen = 0;
    uint64_t atlas = 0;

    bool operator==(const Seen&) const = default;
  };
  Seen Now() const;
  mutable Seen seen_;
};

}  // namespace hall
