// UTF-8 text, measured and cut by characters, and the checked reading of numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hall {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the character at `offset` and moves past it. An invalid byte reads as the replacement character.
char32_t NextCharacter(std::string_view text, size_t& offset);
void AppendCharacter(std::string& text, char32_t character);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
size_t CharacterCount(std::string_view text);
// Up to `count` characters from the `first`; empty past the end.
std::string Characters(std::string_view text, size_t first, size_t count = std::string_view::npos);

bool EqualIgnoringCase(std::string_view a, std::string_view b);
std::string LowerCase(std::string_view text);
std::string_view Trimmed(std::string_view text);
// Keeps empty pieces.
std::vector<std::string> SplitText(std::string_view text, char separator);
std::string Replaced(std::string_view text, std::string_view from, std::string_view to);

// The whole text, spaces around it aside, must be one number that fits (and is finite).
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace hall
