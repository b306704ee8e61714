// Breaks a text into lines and places its glyphs. Each label owns one layout, which keeps its storage from
// one text to the next. Lengths are in the label's units; x runs right and y down from the block's top left
// corner.
#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/markup.h"
#include "engine/text/typeface.h"

namespace hall {

class Font;

// The room that a text has and how it uses it. Text that does not fit ends in an ellipsis.
struct TextFrame {
  static constexpr float kEndless = std::numeric_limits<float>::infinity();

  float fontSize = 24;
  float width = kEndless;
  float height = kEndless;
  int maxLines = 0;  // 0: as many as there is room for
  float letterSpacing = 0;
  float lineSpacing = 0;
  bool shrink = false;  // try smaller sizes before the ellipsis

  bool operator==(const TextFrame&) const = default;
};

struct PlacedGlyph {
  ShapedGlyph shape;
  float x = 0;  // of the pen, from the start of its line
  float advance = 0;
};

struct TextLine {
  size_t firstGlyph = 0;
  size_t endGlyph = 0;
  size_t firstCharacter = 0;
  size_t endCharacter = 0;  // a line end is not counted
  float width = 0;          // without the blanks at which the line was wrapped
  float top = 0;
};

class TextLayout {
 public:
  // In ems. The baseline lies so that capitals, digits and ideographs sit in the middle of their line.
  static constexpr float kLineHeight = 1.25f;
  static constexpr float kBaseline = 0.982f;

  // Parses and shapes a text; `Arrange` must follow.
  void SetText(std::string_view text, bool markup, const Font& font, bool bold);
  void Arrange(const TextFrame& frame);

  const InkedText& Text() const { return text_; }
  std::span<const TextLine> Lines() const { return lines_; }  // at least one once arranged
  std::span<const PlacedGlyph> Glyphs(const TextLine& line) const;
  float FontSize() const { return frame_.fontSize; }  // after shrinking
  float LineHeight() const { return frame_.fontSize * kLineHeight; }
  float Width() const;
  float Height() const { return lines_.back().top + LineHeight(); }
  bool IsCut() const { return cut_; }

  // The line that holds a caret before `character`, and that caret's distance from the line's start.
  size_t LineOf(size_t character) const;
  float CaretX(const TextLine& line, size_t character) const;
  // The caret position in a line that is nearest to `x`.
  size_t CaretAt(const TextLine& line, float x) const;

 private:
  enum class Ending { Text, LineEnd, BetweenWords, InsideWord };
  struct Break {
    size_t end;   // of the glyphs shown in the line
    size_t next;  // where the next line begins
    Ending ending;
  };

  char32_t CharacterOf(size_t glyph) const { return text_.characters[shaped_[glyph].character]; }
  size_t PositionOf(size_t glyph) const;
  bool StartsCluster(size_t glyph) const;
  float AdvanceOf(size_t glyph) const;
  size_t LineLimit() const;
  Break FindBreak(size_t first, float width) const;
  bool FitsWhole() const;
  void Shrink();
  void AddLine(size_t first, size_t end);
  void AddCutLine(size_t first);

  const Font* font_ = nullptr;
  bool bold_ = false;
  InkedText text_;
  std::vector<ShapedGlyph> shaped_;
  std::vector<ShapedGlyph> ellipsis_;
  TextFrame frame_;
  std::vector<PlacedGlyph> placed_;
  std::vector<TextLine> lines_;
  bool cut_ = false;
};

}  // namespace hall
