// The markup that labels understand: "[rrggbb]" and "[rrggbbaa]" begin a colour, "[-]" returns to the one
// before, "[u]" and "[/u]" enclose underlined text. Anything else in brackets is ordinary text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hall {

// How markup asks for a character to be drawn.
struct Ink {
  std::optional<uint32_t> rgba;  // none: the label's own colour
  bool underline = false;
};

// The characters to show, each with its ink.
struct InkedText {
  std::u32string characters;
  std::vector<Ink> inks;
};

// Fills `out`, reusing its storage. Bytes that are not UTF-8 become U+FFFD.
void ParseText(std::string_view text, bool markup, InkedText& out);

// Makes outside text, such as a player's name, safe to put between markup: it shows exactly as written.
std::string EscapeMarkup(std::string_view text);

// The text as a reader sees it.
std::string StripMarkup(std::string_view text);

}  // namespace hall
