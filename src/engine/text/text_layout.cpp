/*
 * Turns text into placed glyphs in two stages: SetText parses and shapes in ems, and Arrange
 * scales those lengths by the font size, so a new frame needs no new shaping. Arrange shrinks the
 * size if asked, then cuts the glyphs line by line with FindBreak and stores each line as a range
 * of one shared array. Size and caret queries read that result, so they need an Arrange first.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font.h"

namespace hall {
namespace {

constexpr float kTolerance = 0.01f;
constexpr float kSmallestShare = 0.5f;  // of its size, to which a text may shrink
constexpr float kSmallestSize = 11;
constexpr float kShrinkStep = 0.96f;

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u200b'; }

// Scripts written without blanks may wrap between any two clusters.
bool WrapsAnywhere(char32_t c) {
  return (c >= 0x0e00 && c <= 0x109f) || (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xffef) ||
         c >= 0x20000;
}

// The order of the tests decides. Blanks stay with the word before them, a blank then permits a
// wrap, and only after that does punctuation forbid one. A hyphen permits a wrap only before
// characters above '9', so "well-known" may split while "3-4" stays whole.
bool MayWrapBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"，。、；：？！）】》」』”’…,.;:?!)]%";
  constexpr std::u32string_view kNeverLast = U"（【《「『“‘([";
  if (IsBlank(after)) return false;
  if (IsBlank(before)) return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return WrapsAnywhere(before) || WrapsAnywhere(after) || (before == U'-' && after > U'9');
}

}  // namespace

void TextLayout::SetText(std::string_view text, bool markup, const Font& font, bool bold) {
  // Kept because AddCutLine shapes the ellipsis later, so the font must outlive the arranging of
  // this text.
  font_ = &font;
  bold_ = bold;
  ParseText(text, markup, text_);
  shaped_.clear();
  font.Shape(text_.characters, bold, shaped_);
}

void TextLayout::Arrange(const TextFrame& frame) {
  frame_ = frame;
  if (frame.shrink) Shrink();
  placed_.clear();
  lines_.clear();
  cut_ = false;
  const size_t limit = LineLimit();
  for (size_t first = 0;;) {
    const Break line = FindBreak(first, frame_.width);
    const bool more = line.next < shaped_.size();
    const bool last = lines_.size() + 1 == limit;
    if (last && more) return AddCutLine(first);
    AddLine(first, line.end);
    // A text that ends in a line end gets one more, empty line for the caret: "a\n" gives two
    // lines if the limit allows.
    if (last || (!more && line.ending != Ending::LineEnd)) return;
    first = line.next;
  }
}

size_t TextLayout::PositionOf(size_t glyph) const {
  return glyph < shaped_.size() ? shaped_[glyph].character : text_.characters.size();
}

bool TextLayout::StartsCluster(size_t glyph) const {
  return glyph == 0 || PositionOf(glyph) != PositionOf(glyph - 1);
}

float TextLayout::AdvanceOf(size_t glyph) const {
  // Spacing follows only the last glyph of a cluster, so a letter and its separate mark are not
  // pulled apart.
  return shaped_[glyph].advance * frame_.fontSize + (StartsCluster(glyph + 1) ? frame_.letterSpacing : 0);
}

// A frame always has room for one line, and the leading above and below the block may stick out of it.
size_t TextLayout::LineLimit() const {
  constexpr float kMostLines = 100'000;
  const float pitch = std::max(1.0f, LineHeight() + frame_.lineSpacing);
  // The first line needs only the font size, each further one a full pitch. At size 24 without
  // line spacing the pitch is 30, so a height of 54 holds 1 + floor(30.01 / 30) = 2 lines.
  const float room = 1 + std::floor((frame_.height - frame_.fontSize + kTolerance) / pitch);
  const float wanted = frame_.maxLines > 0 ? static_cast<float>(frame_.maxLines) : kMostLines;
  return static_cast<size_t>(std::max(1.0f, std::min(wanted, room)));
}

TextLayout::Break TextLayout::FindBreak(size_t first, float width) const {
  size_t word = first;
  size_t cluster = first;
  // Cancels the spacing after the last cluster, which does not count towards the width.
  float x = -frame_.letterSpacing;
  for (size_t i = first; i < shaped_.size(); ++i) {
    const char32_t character = CharacterOf(i);
    if (character == U'\n') return {i, i + 1, Ending::LineEnd};
    if (i > first && StartsCluster(i)) {
      cluster = i;
      if (MayWrapBetween(CharacterOf(i - 1), character)) word = i;
    }
    x += AdvanceOf(i);
    // Blanks may hang over the edge, and the first cluster is taken however wide it is, so a line
    // makes progress even in a frame of no width.
    if (x <= width + kTolerance || IsBlank(character) || cluster == first) continue;
    if (word == first) return {cluster, cluster, Ending::InsideWord};
    // The blanks at the wrap belong to neither line: if "ab cd" overflows at "d", the line ends at
    // 2 and the next begins at 3.
    size_t end = word;
    while (end > first && IsBlank(CharacterOf(end - 1))) --end;
    return {end, word, Ending::BetweenWords};
  }
  return {shaped_.size(), shaped_.size(), Ending::Text};
}

bool TextLayout::FitsWhole() const {
  if (frame_.fontSize > frame_.height + kTolerance) return false;
  size_t first = 0;
  for (size_t room = LineLimit(); room > 0 && first < shaped_.size(); --room) {
    const Break line = FindBreak(first, frame_.width);
    // A split word counts as not fitting, so Shrink tries smaller sizes before words are broken.
    if (line.ending == Ending::InsideWord) return false;
    first = line.next;
  }
  return first == shaped_.size();
}

void TextLayout::Shrink() {
  // Size 24 may go down to 12, but 16 only to 11; a size of 11 or less stays as it is.
  const float smallest = std::max(frame_.fontSize * kSmallestShare, kSmallestSize);
  while (frame_.fontSize > smallest && !FitsWhole()) {
    frame_.fontSize = std::max(smallest, frame_.fontSize * kShrinkStep);
  }
}

void TextLayout::AddLine(size_t first, size_t end) {
  TextLine line{placed_.size(), placed_.size() + end - first, PositionOf(first), PositionOf(end)};
  line.top = static_cast<float>(lines_.size()) * (LineHeight() + frame_.lineSpacing);
  for (size_t i = first; i < end; ++i) {
    placed_.push_back({shaped_[i], line.width, AdvanceOf(i)});
    line.width += placed_.back().advance;
  }
  if (end > first) line.width -= frame_.letterSpacing;
  lines_.push_back(line);
}

void TextLayout::AddCutLine(size_t first) {
  ellipsis_.clear();
  font_->Shape(U"…", bold_, ellipsis_);
  ShapedGlyph dots = ellipsis_.front();
  const float dotsWidth = dots.advance * frame_.fontSize;

  size_t end = first;
  float x = 0;
  for (size_t i = first; i < shaped_.size() && CharacterOf(i) != U'\n'; ++i) {
    x += AdvanceOf(i);
    if (x + dotsWidth > frame_.width + kTolerance) break;
    // The cut moves on only past a whole cluster that is not blank, so the dots follow a visible
    // character. If not even one cluster fits beside them, they stand alone.
    if (StartsCluster(i + 1) && !IsBlank(CharacterOf(i))) end = i + 1;
  }
  AddLine(first, end);

  TextLine& line = lines_.back();
  dots.character = shaped_[end > first ? end - 1 : first].character;
  placed_.push_back({dots, line.width, dotsWidth});
  line.width += dotsWidth;
  ++line.endGlyph;
  cut_ = true;
}

std::span<const PlacedGlyph> TextLayout::Glyphs(const TextLine& line) const {
  return std::span(placed_).subspan(line.firstGlyph, line.endGlyph - line.firstGlyph);
}

float TextLayout::Width() const { return std::ranges::max(lines_, {}, &TextLine::width).width; }

size_t TextLayout::LineOf(size_t character) const {
  // Finds the first line that starts after the character and steps back one, so a position where a
  // word was split belongs to the later line.
  const auto after = std::ranges::upper_bound(lines_, character, {}, &TextLine::firstCharacter);
  return static_cast<size_t>(after - lines_.begin()) - 1;
}

float TextLayout::CaretX(const TextLine& line, size_t character) const {
  for (const PlacedGlyph& glyph : Glyphs(line)) {
    if (glyph.shape.character >= character) return glyph.x;
  }
  return line.width;
}

size_t TextLayout::CaretAt(const TextLine& line, float x) const {
  for (const PlacedGlyph& glyph : Glyphs(line)) {
    // The middle of a glyph divides its two caret positions: with x 10 and advance 8, 13 falls
    // before the glyph and 14 after it.
    if (x < glyph.x + glyph.advance / 2) return glyph.shape.character;
  }
  return line.endCharacter;
}

}  // namespace hall
