/*
 * Limits the length and stacked marks of a text in one pass over its characters, and recognises a
 * line that is nothing but a picture tag. ShortName is OneLine with a fixed limit, and FaceOf
 * relies on IsPictureName for the part inside the tag. No state is kept between calls.
 */
#include "lobby/social/players_text.h"

#include <algorithm>
#include <cctype>

#include "engine/base/text.h"
#include "engine/text/font.h"

namespace hall {
namespace {

constexpr size_t kNameLength = 16;
// Marks stacked on one character beyond these would draw over the rows above and below.
constexpr size_t kMarksPerCharacter = 3;
constexpr std::string_view kFaceTag = "<face=";

bool IsNameCharacter(unsigned char character) { return std::isalnum(character) || character == '_'; }

}  // namespace

std::string OneLine(std::string_view text, size_t characters) {
  std::string line;
  size_t offset = 0;
  size_t count = 0;
  size_t marks = 0;
  while (offset < text.size()) {
    const size_t start = offset;
    // Control characters below the space, line breaks and tabs among them, become spaces and count
    // as characters.
    const char32_t character = std::max(NextCharacter(text, offset), U' ');
    if (IsCombiningMark(character)) {
      if (++marks <= kMarksPerCharacter) AppendCharacter(line, character);
      continue;
    }
    if (count == characters) {
      // Stepping back leaves this character unread, which is how the return below knows that text
      // was cut. Marks after the last counted character are still taken, since they are handled
      // before this test.
      offset = start;
      break;
    }
    ++count;
    marks = 0;
    AppendCharacter(line, character);
  }
  return offset < text.size() ? line + "…" : line;
}

std::string ShortName(std::string_view name) { return OneLine(name, kNameLength); }

bool IsPictureName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, IsNameCharacter);
}

std::optional<std::string> FaceOf(std::string_view line) {
  if (!line.starts_with(kFaceTag) || line == kFaceTag) return std::nullopt;
  // For "<face=ab>" the sizes are 9 and 6, so the name is the 9 - 6 - 1 = 2 characters "ab".
  const std::string_view name = line.substr(kFaceTag.size(), line.size() - kFaceTag.size() - 1);
  const auto mark = static_cast<unsigned char>(line.back());
  // An underscore is punctuation too, so it has to be ruled out as the closing mark separately.
  if (!IsPictureName(name) || IsNameCharacter(mark) || !std::ispunct(mark)) return std::nullopt;
  return std::string(name);
}

}  // namespace hall
