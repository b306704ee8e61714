/*
 * Splits marked-up text into flat lists of parts, and turns player names into such markup.
 * `Pieces` takes out the `<s>` segments; `GroupString` then cuts a piece at its line breaks and
 * hands the stretches between them to `analysisFontSize`. In the other direction,
 * `analysisMarqueeName` swaps player tags for what `GetRichTextName` builds, with the name escaped
 * so that the splitting cannot take its characters for markup. `Unescaped` therefore belongs after
 * the splitting. Nothing is kept between calls.
 */
#include "ui/labels/rich_text_util.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/base/text.h"
#include "engine/base/type.h"
#include "engine/text/markup.h"

namespace hall {
namespace {

using Texts = std::vector<std::string>;
constexpr size_t kNone = std::string_view::npos;

// The least amount of each title after the first.
constexpr int64_t kTitleAmounts[] = {200'000,    1'000'000,  2'000'000,   6'000'000,   16'000'000,
                                     40'000'000, 80'000'000, 140'000'000, 200'000'000, 2'000'000'000};

// Every element of the markup has one of these characters. Their stand-ins are noncharacters, which no text
// has a use for.
constexpr std::pair<std::string_view, std::string_view> kStandIns[] = {
    {"<", "\uFDD0"}, {"=", "\uFDD1"}, {RichTextUtil::kSizeSeparator, "\uFDD2"}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void AddUnlessEmpty(Texts& texts, std::string_view text) {
  if (!text.empty()) texts.emplace_back(text);
}

// Offsets into the text that was searched. They no longer fit once a prefix has been removed from
// it, and `In` needs a span that was found.
struct Span {
  size_t begin = kNone;
  size_t end = kNone;

  explicit operator bool() const { return begin != kNone; }
  std::string_view In(std::string_view text) const { return text.substr(begin, end - begin); }
};

// From an `open` to the next `close` on the same line, both included.
Span FindEnclosed(std::string_view text, std::string_view open, std::string_view close) {
  for (size_t begin = text.find(open); begin != kNone;) {
    const size_t end = text.find(close, begin + open.size());
    // With no `close` after this `open`, a later `open` has none either.
    if (end == kNone) break;
    const size_t lineEnd = text.substr(0, end).find('\n', begin);
    if (lineEnd == kNone) return {begin, end + close.size()};
    // A line end in between rules this `open` out, and the search goes on in the next line: in
    // "<s>a", a line end and "<s>b</s>", the second `<s>` is found.
    begin = text.find(open, lineEnd);
  }
  return {};
}

Span FindLineBreak(std::string_view text) {
  constexpr std::string_view kOpen = "<br=";
  for (size_t begin = text.find(kOpen); begin != kNone; begin = text.find(kOpen, begin + 1)) {
    const size_t digits = begin + kOpen.size();
    const size_t end = text.find_first_not_of("0123456789", digits);
    // Wants at least one digit and then ">" at once, so "<br=>" and "<br=x>" stay plain text.
    if (end != kNone && end > digits && text[end] == '>') return {begin, end + 1};
  }
  return {};
}

// The value of "param=" in a player tag, with or without quotes.
std::optional<std::string_view> ParameterOf(std::string_view tag) {
  constexpr std::string_view kAttribute = "param=";
  // The lower-case copy serves only to find the attribute in any case. The value is cut from `tag`
  // by the same offsets, so the copy must keep the length.
  const std::string lower = LowerCase(tag);
  for (size_t at = lower.find(kAttribute); at != kNone; at = lower.find(kAttribute, at + 1)) {
    std::string_view rest = tag.substr(at + kAttribute.size());
    const char quote = rest.starts_with('"') || rest.starts_with('\'') ? rest.front() : '\0';
    if (quote) rest.remove_prefix(1);
    const size_t end = rest.find_first_of("'\" \t\r\n\f\v>");
    // The value must not be empty, and one that opens with a quote must end at the same quote.
    // Otherwise the next "param=" in the tag is tried.
    if (end != 0 && end != kNone && (!quote || rest[end] == quote)) return rest.substr(0, end);
  }
  return std::nullopt;
}

// A nickname may hold commas of its own, so it runs up to the first two numbers.
std::string DecoratedName(std::string_view parameter) {
  const Texts fields = SplitText(Replaced(parameter, "，", ","), ',');
  std::string name = fields.front();
  // "A,B,3,5000" starts with the name "A". "B" is no number and joins it as "A,B"; then 3 and 5000
  // both parse, as the level and the chips. The first field belongs to the name even if it is a
  // number.
  for (size_t i = 1; i + 1 < fields.size(); ++i) {
    const auto level = ParseInt(fields[i]);
    const auto chips = ParseInt64(fields[i + 1]);
    if (level && chips) return RichTextUtil::GetRichTextName(name, *level, *chips);
    name += "," + fields[i];
  }
  // `analysisMarqueeName` does not catch this, so one such tag fails the whole text.
  throw std::invalid_argument(fmt::format("the player tag \"{}\" lacks its level or its chips", parameter));
}

std::string SpriteSegment(std::string_view name, int width, int height) {
  return fmt::format("<s>sprite={},{},{}</s>", name, width, height);
}

}  // namespace

// "a<s>img=x,10,10</s>b" gives "a", "img=x,10,10" and "b". A segment loses its tags and is kept
// even when empty, while empty text around it is dropped.
Texts RichTextUtil::Pieces(std::string_view value) {
  constexpr std::string_view kOpen = "<s>", kClose = "</s>";
  Texts pieces;
  while (const Span segment = FindEnclosed(value, kOpen, kClose)) {
    AddUnlessEmpty(pieces, value.substr(0, value.find(kOpen)));
    pieces.emplace_back(Span{segment.begin + kOpen.size(), segment.end - kClose.size()}.In(value));
    value.remove_prefix(segment.end);
  }
  AddUnlessEmpty(pieces, value);
  return pieces;
}

// Line breaks are cut out first, so a size tag does not reach across one. "Hi<br=10><f=20>Yo</f>"
// gives "Hi", "<br=10>" and a last part of "20", the separator and "Yo".
Texts RichTextUtil::GroupString(std::string_view s) {
  Texts parts;
  const auto addText = [&parts](std::string_view text) {
    std::ranges::move(analysisFontSize(text), std::back_inserter(parts));
  };
  while (const Span tag = FindLineBreak(s)) {
    addText(s.substr(0, tag.begin));
    parts.emplace_back(tag.In(s));
    s.remove_prefix(tag.end);
  }
  addText(s);
  return parts;
}

Texts RichTextUtil::analysisFontSize(std::string_view value) {
  constexpr std::string_view kOpen = "<f=", kClose = "</f>";
  Texts parts;
  while (const Span sized = FindEnclosed(value, kOpen, kClose)) {
    const std::string_view inner = Span{sized.begin + kOpen.size(), sized.end - kClose.size()}.In(value);
    // Finds the last character of the size, a digit with ">" right behind it. What stands before
    // that digit is not checked here.
    const auto tagEnd =
        std::ranges::adjacent_find(inner, [](char a, char b) { return IsDigit(a) && b == '>'; });
    if (tagEnd == inner.end()) {
      // Without a size, the tag stays in the text as written, together with what precedes it.
      parts.emplace_back(value.substr(0, sized.end));
    } else {
      AddUnlessEmpty(parts, value.substr(0, sized.begin));
      // For "20>Yo" the digit is at 1, so the size takes 2 characters and the text starts at 3,
      // behind the ">".
      const size_t sizeLength = tagEnd - inner.begin() + 1;
      parts.push_back(
          fmt::format("{}{}{}", inner.substr(0, sizeLength), kSizeSeparator, inner.substr(sizeLength + 1)));
    }
    value.remove_prefix(sized.end);
  }
  AddUnlessEmpty(parts, value);
  return parts;
}

std::string RichTextUtil::analysisMarqueeName(std::string_view marquee) {
  const std::string lower = LowerCase(marquee);
  std::string result;
  // How far `marquee` has been taken over into `result`. A tag without a usable parameter does not
  // move it, and so is copied unchanged with the text that follows.
  size_t copied = 0;
  for (size_t begin = lower.find("<name"); begin != kNone;) {
    const size_t close = marquee.find('>', begin);
    if (close == kNone) break;
    if (const auto parameter = ParameterOf(Span{begin, close + 1}.In(marquee))) {
      result += Span{copied, begin}.In(marquee);
      result += DecoratedName(*parameter);
      copied = close + 1;
    }
    begin = lower.find("<name", close);
  }
  return result += marquee.substr(copied);
}

std::string RichTextUtil::GetRichTextName(std::string_view name, int vipLevel, int64_t chips) {
  const std::string vip =
      vipLevel >= 1 ? SpriteSegment(fmt::format("ico_vip{}_small", vipLevel), 56, 26) : "";
  return vip + GetRichTextName(name, chips);
}

std::string RichTextUtil::GetRichTextName(std::string_view name, int64_t chips) {
  // Only the name is escaped; the segment before it has to remain markup.
  return SpriteSegment(GetChipTitle(chips), 46, 26) + Escaped(name);
}

std::string RichTextUtil::GetChipTitle(int64_t chips) {
  // Counts the amounts that are not above `chips`, which needs the table in rising order. 199'999
  // reaches none and gives "ico_title_1", 200'000 gives "ico_title_2", and from 2'000'000'000 on
  // it is "ico_title_11".
  const auto reached = std::ranges::upper_bound(kTitleAmounts, chips) - std::begin(kTitleAmounts);
  return "ico_title_" + std::to_string(reached + 1);
}

std::string RichTextUtil::Escaped(std::string_view text) {
  std::string escaped = EscapeMarkup(text);
  // Afterwards the text cannot form a tag, an "img=" or "click=", or a size separator of its own.
  for (const auto& [character, standIn] : kStandIns) escaped = Replaced(escaped, character, standIn);
  return escaped;
}

std::string RichTextUtil::Unescaped(std::string_view text) {
  std::string plain(text);
  for (const auto& [character, standIn] : kStandIns) plain = Replaced(plain, standIn, character);
  return plain;
}

void RichTextUtil::Describe(Type<RichTextUtil>& type) {
  type.Static("GroupString", &GroupString).Static("analysisFontSize", &analysisFontSize);
  type.Static("analysisMarqueeName", &analysisMarqueeName).Static("GetChipTitle", &GetChipTitle);
  type.Static("GetRichTextName", [](std::string_view name, const Value& second,
                                    std::optional<int64_t> chips) {
    // The second argument is the level when chips follow it, else the chips themselves.
    return chips ? GetRichTextName(name, second.As<int>(), *chips) : GetRichTextName(name, second.AsInt());
  });
}

}  // namespace hall
