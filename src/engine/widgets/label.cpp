/*
 * Keeps a label's settings and brings its text layout up to date on demand. A setter invalidates
 * no more than it must: text, font and weight go through Reshape, sizes and limits through
 * Rearrange, and what only alters the painting just marks the widget dirty. Whatever measures the
 * text goes through Layout(), which redoes the stale stages in order, shaping before arranging.
 * The two resizing modes can't wait for that, so Rearrange lays the text out at once and changes
 * the rectangle.
 */
#include "engine/widgets/label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/registry.h"
#include "engine/base/text.h"
#include "engine/base/type.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace hall {
namespace {

constexpr float kLargestFontSize = 1000;

// Assigns, and tells whether that changed anything.
template <class T>
bool Assign(T& field, const T& value) {
  // The new value is in place before the comparison, so a setter may rearrange straight after this
  // returns true.
  return std::exchange(field, value) != value;
}

}  // namespace

Label::Label() : layout_(std::make_unique<TextLayout>()) {}

Label::~Label() = default;

void Label::SetText(std::string_view text) { Show(text, false); }

void Label::SetLiteral(std::string_view text) { Show(text, true); }

// Setting the same text again costs one comparison. The flag counts as well: after SetLiteral, a
// SetText with the same string must shape anew, since its brackets may now be markup.
void Label::Show(std::string_view text, bool literal) {
  if (text == text_ && literal == literal_) return;
  text_ = text;
  literal_ = literal;
  Reshape();
}

std::string Label::PlainText() const { return markup_ && !literal_ ? StripMarkup(text_) : text_; }

void Label::SetMarkup(bool markup) {
  if (Assign(markup_, markup)) Reshape();
}

void Label::SetFont(const std::string& address) {
  if (Assign(font_, address)) Reshape();
}

void Label::SetBold(bool bold) {
  if (Assign(bold_, bold)) Reshape();
}

void Label::SetFontSize(float size) {
  // The order of the arguments matters for a NaN: std::max then returns its first argument, so the
  // size becomes 1. A size of 0 becomes 1 too, and 5000 becomes 1000.
  if (Assign(fontSize_, std::min(kLargestFontSize, std::max(1.0f, size)))) Rearrange();
}

void Label::SetOverflow(Overflow overflow) {
  if (Assign(overflow_, overflow)) Rearrange();
}

void Label::SetMaxLines(int lines) {
  if (Assign(maxLines_, lines)) Rearrange();
}

void Label::SetMaxWidth(float width) {
  if (Assign(maxWidth_, width)) Rearrange();
}

void Label::SetSpacing(Vec2 spacing) {
  if (Assign(spacing_, spacing)) Rearrange();
}

void Label::SetAlignment(Pivot alignment) {
  if (Assign(alignment_, alignment)) MarkDirty();
}

void Label::SetOutlineWidth(float width) {
  if (Assign(outlineWidth_, std::max(0.0f, width))) MarkDirty();
}

void Label::SetOutlineColor(const Color& color) {
  if (Assign(outlineColor_, color)) MarkDirty();
}

void Label::SetShadowOffset(Vec2 offset) {
  if (Assign(shadowOffset_, offset)) MarkDirty();
}

void Label::SetShadowColor(const Color& color) {
  if (Assign(shadowColor_, color)) MarkDirty();
}

void Label::SetGradient(const Color& top, const Color& bottom) {
  // Colours enter when the quads are made, so the layout stays valid. Nothing is compared here:
  // each call causes a rebuild.
  gradientTop_ = top;
  gradientBottom_ = bottom;
  MarkDirty();
}

void Label::OnRectChanged() { Rearrange(); }

void Label::Reshape() {
  // Cleared before Rearrange, which in a resizing mode lays the text out before it returns and
  // would otherwise measure the old shapes.
  shaped_ = false;
  Rearrange();
}

void Label::Rearrange() {
  // Must come before PrintedSize, which would otherwise return the size of the old arrangement.
  arranged_ = false;
  MarkDirty();
  if (overflow_ != Overflow::ResizeFreely && overflow_ != Overflow::ResizeHeight) return;
  const Vec2 printed = PrintedSize();
  // ResizeHeight keeps the width, because the lines wrap at it. Text of 40.2 by 28.1 gives 41 by
  // 29 under ResizeFreely, and the present width by 29 under ResizeHeight.
  const Vec2 fitted{overflow_ == Overflow::ResizeFreely ? printed.x : width(), printed.y};
  // The comparison also ends the recursion when SetSize leads back here through OnRectChanged: the
  // second time round the size already fits.
  if (fitted != size()) SetSize(fitted);
}

const TextLayout& Label::Layout() const {
  // The exchange tests the flag and sets it in one go. Reshape clears both flags, so newly shaped
  // text is also arranged below.
  if (!std::exchange(shaped_, true))
    layout_->SetText(text_, markup_ && !literal_, The<Fonts>().Get(font_), bold_);
  if (std::exchange(arranged_, true)) return *layout_;

  TextFrame frame{
      fontSize_, width(), height(), maxLines_, spacing_.x, spacing_.y, overflow_ == Overflow::Shrink};
  // The rectangle's own width is left out here, since it is the result of this layout; using it
  // would keep the label from growing with its text.
  if (overflow_ == Overflow::ResizeFreely) frame.width = maxWidth_ > 0 ? maxWidth_ : TextFrame::kEndless;
  if (overflow_ == Overflow::ResizeFreely || overflow_ == Overflow::ResizeHeight)
    frame.height = TextFrame::kEndless;
  layout_->Arrange(frame);
  return *layout_;
}

void Label::Measure(std::string_view text, bool wrap, TextLayout& layout) const {
  // Works in the caller's layout, so this label's own layout and flags stay as they are. The text
  // is taken literally, whatever markup() says.
  layout.SetText(text, false, The<Fonts>().Get(font_), bold_);
  layout.Arrange({.fontSize = fontSize_,
                  .width = wrap ? width() : TextFrame::kEndless,
                  .letterSpacing = spacing_.x,
                  .lineSpacing = spacing_.y});
}

// Rounded up, so that a rectangle given this size isn't smaller than the text.
Vec2 Label::PrintedSize() const { return {std::ceil(Layout().Width()), std::ceil(Layout().Height())}; }

float Label::PrintedFontSize() const { return Layout().FontSize(); }

int Label::LineCount() const { return static_cast<int>(Layout().Lines().size()); }

bool Label::IsCut() const { return Layout().IsCut(); }

// Reads the font alone and leaves the layout untouched. Spacing, wrapping and shrinking don't
// count, and markup brackets are measured as characters. Three characters of 0.5 em at size 24
// give 36.
float Label::AdvanceWidth(std::string_view text) const {
  const Font& font = The<Fonts>().Get(font_);
  float ems = 0;
  for (const char32_t character : DecodeUtf8(text)) ems += font.Advance(character, bold_);
  return ems * fontSize_;
}

// The top left corner of a line.
Vec2 Label::LineOrigin(const TextLine& line) const {
  const Rect rect = LocalRect();
  const float block = Layout().Height();
  // The width is that of this line, but the height that of the whole block: lines are aligned one
  // by one sideways and together vertically. In a centred rectangle 100 high, a block of 60 spares
  // 40, so its first line starts at -50 + 60 + 20 = 30.
  const Vec2 spare = size() - Vec2(line.width, block);
  return Vec2(rect.x, rect.y + block - line.top) + spare * PivotOffset(alignment_);
}

Rect Label::CaretRect(size_t character) const {
  const TextLayout& layout = Layout();
  const TextLine& line = layout.Lines()[layout.LineOf(character)];
  const Vec2 origin = LineOrigin(line);
  // A line's origin is its top, while a Rect starts at its bottom, hence the subtraction.
  return {origin.x + layout.CaretX(line, character), origin.y - layout.LineHeight(), 0, layout.LineHeight()};
}

size_t Label::CaretAt(Vec2 local) const {
  const TextLayout& layout = Layout();
  // Needs a layout with at least one line. The first is the answer for a point above them all.
  const TextLine* nearest = &layout.Lines().front();
  for (const TextLine& line : layout.Lines()) {
    // Lines run downwards, so the last one whose top is at or above the point wins. With tops at
    // 30, 0 and -30, a point at -10 falls in the second; one below the text falls in the last.
    if (local.y <= LineOrigin(line).y) nearest = &line;
  }
  return layout.CaretAt(*nearest, local.x - LineOrigin(*nearest).x);
}

void Label::Describe(Type<Label>& type) {
  // SetText clears the literal flag, so where both properties are set, literal has to come after
  // text.
  type.Base<Widget>()
      .Property("font", &Label::font, &Label::SetFont)
      .Property("bold", &Label::bold, &Label::SetBold)
      .Property("fontSize", &Label::fontSize, &Label::SetFontSize)
      .Property("markup", &Label::markup, &Label::SetMarkup)
      .Property("text", &Label::text, &Label::SetText)
      .Property(
          "literal", [](Label& label) { return label.literal_; },
          [](Label& label, bool literal) { label.Show(label.text_, literal); })
      .Property("maxLines", &Label::maxLines, &Label::SetMaxLines)
      .Property("maxWidth", &Label::maxWidth, &Label::SetMaxWidth)
      .Property("spacing", &Label::spacing, &Label::SetSpacing)
      .Property("overflow", &Label::overflow, &Label::SetOverflow)
      .Property("alignment", &Label::alignment, &Label::SetAlignment);
  // The gradient's ends are separate properties over one setter, so each passes the other end on
  // unchanged.
  type.Property("outlineWidth", &Label::outlineWidth, &Label::SetOutlineWidth)
      .Property("outlineColor", &Label::outlineColor, &Label::SetOutlineColor)
      .Property("shadowOffset", &Label::shadowOffset, &Label::SetShadowOffset)
      .Property("shadowColor", &Label::shadowColor, &Label::SetShadowColor)
      .Property("gradientTop", &Label::gradientTop,
                [](Label& label, Color top) { label.SetGradient(top, label.gradientBottom_); })
      .Property("gradientBottom", &Label::gradientBottom,
                [](Label& label, Color bottom) { label.SetGradient(label.gradientTop_, bottom); });
  type.Computed("printedSize", &Label::PrintedSize).Computed("plainText", &Label::PlainText);
  type.Method("SetLiteral", [](Label& label, const std::string& text) { label.SetLiteral(text); });
  type.Static("Escape", [](const std::string& text) { return EscapeMarkup(text); });
}

}  // namespace hall
