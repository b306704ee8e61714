/*
 * Turns marked-up UTF-8 into two lists of equal length, the characters and the ink of each.
 * ParseText walks the text and offers each bracket to a Pen, which either takes a whole tag and
 * changes its ink or declines, and then the bracket is plain text. EscapeMarkup writes brackets in
 * a form that ParseText turns back into one character.
 */
#include "engine/text/markup.h"

#include <array>
#include <charconv>

#include "engine/base/text.h"

namespace hall {
namespace {

// A bracket and an invisible word joiner: no tag begins like this.
constexpr std::string_view kEscapedBracket = "[\u2060";
constexpr size_t kLongestTag = std::string_view("[rrggbbaa]").size();

std::optional<uint32_t> ParseColor(std::string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  // Stopping short of the end means a character that is no hex digit. Eight digits just fill 32
  // bits, so overflow cannot occur.
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  // Six digits get full alpha: ff8000 becomes ff8000ff.
  return digits.size() == 6 ? value << 8 | 0xff : value;
}

// Follows the tags of one text.
class Pen {
 public:
  // Obeys the tag that `text` begins with and returns its length, or 0 when there is none.
  size_t ReadTag(std::string_view text) {
    // Looking no further than the longest tag keeps a stray bracket cheap in a long text.
    const size_t close = text.substr(0, kLongestTag).find(']');
    if (close == std::string_view::npos) return 0;
    const std::string_view name = text.substr(1, close - 1);
    if (name == "u" || name == "/u") {
      ink_.underline = name == "u";
    } else if (name == "-") {
      // With no colour left to return to, the ink goes back to having none. Underlining is
      // untouched.
      ink_.rgba = depth_ > 0 ? outer_[--depth_] : std::nullopt;
    } else if (const auto rgba = ParseColor(name)) {
      if (depth_ < outer_.size()) outer_[depth_++] = ink_.rgba;
      ink_.rgba = rgba;
    } else {
      return 0;
    }
    return close + 1;
  }

  const Ink& ink() const { return ink_; }

 private:
  Ink ink_;
  std::array<std::optional<uint32_t>, 32> outer_;
  size_t depth_ = 0;
};

}  // namespace

void ParseText(std::string_view text, bool markup, InkedText& out) {
  out.characters.clear();
  out.inks.clear();
  Pen pen;
  for (size_t at = 0; at < text.size();) {
    const std::string_view rest = text.substr(at);
    if (markup && rest.starts_with(kEscapedBracket)) {
      out.characters.push_back(U'[');
      at += kEscapedBracket.size();
    } else if (const size_t tag = markup && rest.front() == '[' ? pen.ReadTag(rest) : 0) {
      at += tag;
      // A tag adds no character, so it must skip the ink below, or the two lists would drift
      // apart.
      continue;
    } else {
      out.characters.push_back(NextCharacter(text, at));
    }
    out.inks.push_back(pen.ink());
  }
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  // Going byte by byte is enough, as no byte of a longer UTF-8 sequence equals '['.
  for (const char byte : text) {
    if (byte == '[') {
      escaped += kEscapedBracket;
    } else {
      escaped += byte;
    }
  }
  return escaped;
}

std::string StripMarkup(std::string_view text) {
  InkedText parsed;
  ParseText(text, true, parsed);
  return EncodeUtf8(parsed.characters);
}

}  // namespace hall
