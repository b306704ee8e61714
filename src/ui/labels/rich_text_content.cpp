/*
 * Places the pieces of a marked-up text one after another by a cursor. `setData` has the text
 * split, clears the earlier layout and sends each piece to `AddPiece`, which picks a picture, a
 * line break, a link or a label. `Place` clones a template at the cursor, and `Advance` then moves
 * the cursor by the size of the piece and keeps the height of the tallest one, which `BreakLine`
 * uses to go down. A piece therefore needs its final size before `Advance` is called.
 */
#include "ui/labels/rich_text_content.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "engine/base/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/labels/rich_text_util.h"
#include "ui/sprites/picture_widgets.h"

namespace hall {
namespace {

constexpr int kPictureGap = 5;
// The markup comes from servers, so its figures are kept to what can be drawn.
constexpr int kLongestSide = 4096, kLargestFont = 200, kFarthest = 1'000'000;

// Thrown from wherever a figure is read and caught in `setData`, so the steps between need no
// error results.
struct BadNumber {
  std::string text;
};

int WholeNumber(std::string_view text, int most) {
  const std::optional<int> number = ParseInt(text);
  if (!number) throw BadNumber{std::string(text)};
  // With a limit of 4096, "-5" gives 0 and "9999" gives 4096; only text that does not parse
  // throws.
  return std::clamp(*number, 0, most);
}

bool Has(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

struct SizedText {
  std::string_view text;
  int fontSize = 0;  // 0 keeps the template's.
};

// Reads what `analysisFontSize` writes: "24", the separator and "Hi" give "Hi" at 24. The text is
// a view into `part`, which has to outlive it.
SizedText SplitSize(std::string_view part) {
  const size_t separator = part.find(RichTextUtil::kSizeSeparator);
  if (separator == std::string_view::npos) return {part};
  return {part.substr(separator + RichTextUtil::kSizeSeparator.size()),
          WholeNumber(part.substr(0, separator), kLargestFont)};
}

// The digits of a part that is a line-break tag, else nothing.
std::string_view BreakDigits(std::string_view part) {
  constexpr std::string_view kOpen = "<br=";
  if (!part.starts_with(kOpen) || !part.ends_with('>')) return {};
  // "<br=12>" gives "12". "<br=>" gives an empty view, which the caller takes for no break.
  const std::string_view digits = part.substr(kOpen.size(), part.size() - kOpen.size() - 1);
  return digits.find_first_not_of("0123456789") == std::string_view::npos ? digits : std::string_view();
}

}  // namespace

void RichTextContent::setData(std::string_view value, int depth) {
  if (value.empty()) return;
  const std::vector<std::string> pieces = RichTextUtil::Pieces(value);
  Clear();
  if (depth != 0) mdepth = depth;
  try {
    for (const std::string& piece : pieces) AddPiece(piece);
  } catch (const BadNumber& bad) {
    // The pieces placed before the bad number stay.
    Log::Error("Rich text: \"{}\" is not a whole number", bad.text);
  }
}

void RichTextContent::Disable() {
  HideTemplates();
  if (!contentParent) return;
  // Only the texts go; pictures and the cursor stay as they are.
  for (Label* label : contentParent->GetComponentsInChildren<Label>()) label->SetText("");
}

void RichTextContent::HideTemplates() {
  for (Object* prototype : {labelTrans.get(), spriteTrans.get(), imageTrans.get()}) {
    if (prototype) prototype->SetActive(false);
  }
}

void RichTextContent::Clear() {
  if (contentParent) contentParent->DiscardChildren();
  cursorX_ = cursorY_ = 0;
  lineHeight_ = kLeastLineHeight;
}

void RichTextContent::OnDestroy() {
  if (!contentParent) return;
  // The pieces hang under `contentParent`, which need not be below this object, so they are
  // destroyed explicitly.
  for (Object* piece : contentParent->Children()) piece->Destroy();
}

void RichTextContent::AddPiece(const std::string& piece) {
  // Such a piece is passed over whole, and takes no room in the line.
  if (Has(piece, "sprite=")) return;
  if (Has(piece, "img=")) return AddPicture(piece);
  for (const std::string& part : RichTextUtil::GroupString(piece)) {
    if (const std::string_view gap = BreakDigits(part); !gap.empty()) {
      BreakLine(WholeNumber(gap, kLongestSide));
    } else if (Has(part, "click=")) {
      AddLink(part);
    } else {
      const auto [text, fontSize] = SplitSize(part);
      AddLabel(text, fontSize);
    }
  }
}

void RichTextContent::AddPicture(const std::string& piece) {
  std::vector<std::string> fields = SplitText(Replaced(piece, "img=", ""), ',');
  // Fills up missing fields with empty strings, so that the indexes below are in range.
  fields.resize(3);
  // Both figures are read before anything is placed, so a bad one leaves no half-made picture.
  const int width = WholeNumber(fields[1], kLongestSide), height = WholeNumber(fields[2], kLongestSide);
  cursorX_ += kPictureGap;
  SimpleImage& image = Place(*imageTrans).GetOrAddComponent<SimpleImage>();
  image.setData(fields[0], mdepth);
  image.setSize(width, height);
  // The cursor marks the top left corner of a piece, so the picture has to hang from that corner.
  image.mTexture->SetPivot(Pivot::TopLeft);
  Advance(Vec2(width, height));
}

void RichTextContent::AddLink(const std::string& part) {
  // A sized link arrives as "20", the separator and "click=Shop,7". Without "click=" it splits
  // into the size 20 and the parameters "Shop" and "7", the first of which is shown. `rest` points
  // into `bare`, which is why that has a name.
  const std::string bare = Replaced(part, "click=", "");
  const auto [rest, fontSize] = SplitSize(bare);
  std::vector<std::string> parameters =
      SplitText(rest.substr(0, rest.find(RichTextUtil::kSizeSeparator)), ',');
  // `front()` below needs at least one entry.
  if (parameters.empty()) parameters.emplace_back();
  // The button brings a collider, which follows the label.
  Object& link = AddLabel(parameters.front(), fontSize).object();
  link.AddComponent<Button>();
  for (std::string& parameter : parameters) parameter = RichTextUtil::Unescaped(parameter);
  link.AddComponent<RichTextClick>().currentParams = std::move(parameters);
}

Label& RichTextContent::AddLabel(std::string_view text, int fontSize) {
  Label& label = Place(*labelTrans).Get<Label>();
  if (fontSize > 0) label.SetFontSize(static_cast<float>(fontSize));
  label.SetText(RichTextUtil::Unescaped(text));
  Advance(label.size());
  return label;
}

void RichTextContent::BreakLine(int gap) {
  cursorX_ = 0;
  cursorY_ = std::max(cursorY_ - lineHeight_ - gap, -kFarthest);
  lineHeight_ = kLeastLineHeight;
}

Object& RichTextContent::Place(const Object& prototype) {
  Object& piece = prototype.Clone(&*contentParent);
  piece.SetUniformScale(1);
  piece.SetLocalPosition(Vec3(cursorX_, cursorY_, 0));
  // The templates are hidden, so a clone has to be switched on.
  piece.SetActive(true);
  return piece;
}

void RichTextContent::Advance(Vec2 size) {
  // Rounds up so that pieces do not overlap: 40.2 takes 41. The size is capped while still a
  // float, because converting one beyond the range of `int` is undefined.
  const glm::ivec2 whole = glm::ceil(glm::min(size, Vec2(kFarthest)));
  cursorX_ = std::min(cursorX_ + whole.x, kFarthest);
  lineHeight_ = std::max(lineHeight_, whole.y);
}

void RichTextContent::Describe(Type<RichTextContent>& type) {
  using Self = RichTextContent;
  type.Field("mdepth", &Self::mdepth).Field("contentParent", &Self::contentParent);
  type.Field("labelTrans", &Self::labelTrans).Field("spriteTrans", &Self::spriteTrans);
  type.Field("imageTrans", &Self::imageTrans).Computed("width", &Self::width);
  type.Method("setData", &Self::setData).Method("Disable", &Self::Disable);
}

void RichTextClick::OnClick(const Pointer&) {
  paramsNum = static_cast<int>(currentParams.size());
  if (paramsNum > 0) Log::Info("当前点击的文本：{}", currentParams.front());
}

void RichTextClick::Describe(Type<RichTextClick>& type) {
  type.Field("currentParams", &RichTextClick::currentParams).Field("paramsNum", &RichTextClick::paramsNum);
}

}  // namespace hall
