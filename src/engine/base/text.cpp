/*
 * Decodes and encodes UTF-8, and parses, trims, splits and compares text. NextCharacter is the one
 * decoder: counting, cutting and DecodeUtf8 walk a text by handing it an offset that it moves
 * forward, so they agree on what one character is. AppendCharacter is its counterpart for writing.
 * The functions keep no state between calls, and they judge letter case and spaces by ASCII alone.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace hall {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

// Stops at the end of the text, so the result is at most text.size() and can go straight into
// substr.
size_t Skip(std::string_view text, size_t offset, size_t characters) {
  for (; characters > 0 && offset < text.size(); --characters) NextCharacter(text, offset);
  return offset;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and is refused;
  // without the second test it would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The check of `end` refuses "12px" and, for an int, "1.5". isfinite refuses "inf" and "nan",
  // which from_chars accepts.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

// Needs offset < text.size(). On bad input the offset has moved by one byte, not by the length
// that the lead byte announced, so reading resumes at the very next byte: a cut-off E2 82 gives
// two replacement characters.
char32_t NextCharacter(std::string_view text, size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < 0x80) return lead;
  const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC2 || lead > 0xF4 || offset + following > text.size()) return kReplacementCharacter;
  // The mask keeps the lead's share of the bits. E2 82 AC gives 2, then 0x82, then 0x20AC.
  char32_t code = lead & (0x3F >> following);
  for (size_t i = 0; i < following; ++i) {
    const auto byte = static_cast<unsigned char>(text[offset + i]);
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (byte & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Refuses a value spelled with more bytes than it needs, such as E0 80 AF for 0x2F, as well as
  // surrogates.
  if (code < kSmallest[following] || !IsCharacter(code)) return kReplacementCharacter;
  offset += following;
  return code;
}

void AppendCharacter(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacementCharacter;
  const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLeads[following] | character >> 6 * following);
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters += NextCharacter(text, offset);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) AppendCharacter(text, character);
  return text;
}

size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  for (size_t offset = 0; offset < text.size(); ++count) NextCharacter(text, offset);
  return count;
}

std::string Characters(std::string_view text, size_t first, size_t count) {
  // An invalid byte counts as one character but is copied as it stands, not replaced.
  const size_t begin = Skip(text, 0, first);
  return std::string(text.substr(begin, Skip(text, begin, count) - begin));
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = Lower(c);
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kSpace);
  return first == text.npos ? text.substr(0, 0)
                            : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> SplitText(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // n separators give n + 1 pieces, so an empty text gives one empty piece.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 and remove nothing, looping forever. What was put in is
  // not searched again: "aaa" with "aa" turned into "b" gives "ba".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;
       text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

}  // namespace hall
