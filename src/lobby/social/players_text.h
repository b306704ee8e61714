// Keeps what other players wrote within bounds, and tells a face from a line that only looks like one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hall {

// Valid UTF-8 on one line, ending in an ellipsis where it had more than `characters`. A character counts with
// its combining marks, of which it keeps three at most.
std::string OneLine(std::string_view text, size_t characters);
std::string ShortName(std::string_view name);

// Letters, digits and underscores: nothing that could name another bundle or folder.
bool IsPictureName(std::string_view name);
// The picture's name when the whole line is "<face=", that name and one closing mark.
std::optional<std::string> FaceOf(std::string_view line);

}  // namespace hall
