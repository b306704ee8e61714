// The text side of rich text: cutting the markup up, and writing it for players' names.
//
//   <s>…</s>                       a piece of its own
//   img=path,width,height          a piece that is a built-in picture
//   sprite=name,width,height       a piece that is skipped
//   <br=10>                        a new line, 10 units below this one
//   <f=30>…</f>                    a font size
//   click=text,parameter,…         a link
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fwd.h"

namespace hall {

struct RichTextUtil {
  // Stands between a font size and its text in the parts.
  static constexpr std::string_view kSizeSeparator = "ξ";

  // The segments' contents and the texts between them.
  static std::vector<std::string> Pieces(std::string_view value);
  // The parts of a text piece: line-break tags, plain texts, and "24ξtext".
  static std::vector<std::string> GroupString(std::string_view s);
  // The same for a text without line breaks.
  static std::vector<std::string> analysisFontSize(std::string_view value);

  // Replaces each <name param=nick,level,chips> by the decorated name. Throws std::invalid_argument for a tag
  // without those two numbers.
  static std::string analysisMarqueeName(std::string_view marquee);
  // The name is shown exactly as it is written.
  static std::string GetRichTextName(std::string_view name, int vipLevel, int64_t chips);
  static std::string GetRichTextName(std::string_view name, int64_t chips);
  // "ico_title_1" to "ico_title_11".
  static std::string GetChipTitle(int64_t chips);

  // Makes a player's text safe to put into rich text; the layout undoes it with `Unescaped`.
  static std::string Escaped(std::string_view text);
  static std::string Unescaped(std::string_view text);

  static void Describe(Type<RichTextUtil>& type);
};

}  // namespace hall
