// Checks and clean-ups of text that many features share.
#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hall {

struct StringUtil {
  // Trimmed, and without any line feed, tab or carriage return.
  static std::string getStringRejectSymbol(std::string_view str);
  // True for a text that holds nothing but white space.
  static bool isNullOrEmpty(std::string_view text);
  static std::string StringSplicing(std::span<const std::string> pieces);

  // Fills "{0}", "{1}"... from `args`; "{0:00}" pads with zeros, and "{{" is a brace. A placeholder without
  // an argument stays as it is, because patterns come from downloaded language files.
  static std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> args);
  template <class... Args>
  static std::string StringFormat(std::string_view pattern, const Args&... args) {
    return FillPlaceholders(pattern, std::vector<std::string>{fmt::to_string(args)...});
  }

  // "folder/_name" is music (".mp3"), "folder/~name" an effect (".wav"), anything else a bundle (".ab").
  static std::string SetFileSuffixByPlatform(std::string_view fileName);
  static std::string getFileNameByPath(std::string_view path);

  // An integer without leading zeros.
  static bool isNumber(std::string_view text);
  // Digits only; the empty text passes.
  static bool AllNumber(std::string_view text);
  // The password rule: ASCII letters and digits, with at least one of each.
  static bool IsAlphanumeric(std::string_view source, int min = 6, int max = 9);
  static bool IsPhoneNumber(std::string_view text);
  static bool IsAlphaOrNumber(std::string_view text);

  // The first run of digits at or after `searchIndex`, which ends up just behind it. 0 when there is none;
  // a run too long for an int gives the largest int.
  static int transferString2IntFrom(std::string_view str, int& searchIndex);
  // The same scan, where one "." may join the run.
  static double transferString2DoubleFrom(std::string_view str, int searchIndex);
};

}  // namespace hall
