#include "core/base/string_util.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <optional>

#include "engine/base/text.h"

namespace hall {
namespace {

constexpr std::string_view kDigits = "0123456789";

bool Matches(std::string_view pattern, std::string_view text) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code(
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), PCRE2_DOLLAR_ENDONLY,
                    &error, &offset, nullptr),
      &pcre2_code_free);
  if (!code) return false;
  const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
      pcre2_match_data_create(1, nullptr), &pcre2_match_data_free);
  const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
  return pcre2_match(code.get(), subject, text.size(), 0, 0, match.get(), nullptr) >= 0;
}

// What stands for the placeholder whose inside is `inside` ("0" or "0:00"), if it names an argument.
std::optional<std::string> Substitute(std::string_view inside, std::span<const std::string> args) {
  const size_t colon = inside.find(':');
  const auto index = ParseInt(inside.substr(0, colon));
  if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
  const std::string_view padding = colon == std::string_view::npos ? "" : inside.substr(colon + 1);
  const bool padded = !padding.empty() && padding.find_first_not_of('0') == std::string_view::npos;
  return padded ? fmt::format("{:0>{}}", args[*index], padding.size()) : args[*index];
}

}  // namespace

std::string StringUtil::getStringRejectSymbol(std::string_view str) {
  std::string clean(Trimmed(str));
  std::erase_if(clean, [](char c) { return c == '\n' || c == '\t' || c == '\r'; });
  return clean;
}

bool StringUtil::isNullOrEmpty(std::string_view text) { return Trimmed(text).empty(); }

std::string StringUtil::StringSplicing(std::span<const std::string> pieces) {
  std::string joined;
  for (const std::string& piece : pieces) joined += piece;
  return joined;
}

std::string StringUtil::FillPlaceholders(std::string_view pattern, std::span<const std::string> args) {
  if (isNullOrEmpty(pattern)) return "";
  if (args.empty()) return std::string(pattern);
  std::string filled;
  while (!pattern.empty()) {
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      filled += pattern.front();
      pattern.remove_prefix(2);
      continue;
    }
    const size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
    const auto argument =
        close == std::string_view::npos ? std::nullopt : Substitute(pattern.substr(1, close - 1), args);
    filled += argument ? *argument : pattern.substr(0, 1);
    pattern.remove_prefix(argument ? close + 1 : 1);
  }
  return filled;
}

std::string StringUtil::SetFileSuffixByPlatform(std::string_view fileName) {
  const std::string path(Trimmed(fileName));
  if (path.empty()) return "";
  const auto pieces = SplitText(path, '/');
  const std::string name = pieces.size() > 1 ? pieces[1] : "";
  if (name.starts_with('_')) return path + ".mp3";
  if (name.starts_with('~')) return path + ".wav";
  return path + ".ab";
}

std::string StringUtil::getFileNameByPath(std::string_view path) {
  if (isNullOrEmpty(path)) return "";
  return std::string(path.substr(path.find_last_of("/\\") + 1));
}

bool StringUtil::isNumber(std::string_view text) { return Matches(R"(^[-]?[1-9]{1}\d*$|^[0]{1}$)", text); }
bool StringUtil::AllNumber(std::string_view text) { return Matches("^[0-9]*$", text); }
bool StringUtil::IsPhoneNumber(std::string_view text) { return Matches(R"(^[1]+[3,9]+\d{9})", text); }
bool StringUtil::IsAlphaOrNumber(std::string_view text) { return Matches("^[A-Za-z0-9]+$", text); }

bool StringUtil::IsAlphanumeric(std::string_view source, int min, int max) {
  return Matches(fmt::format("^(?![0-9]+$)(?![a-zA-Z]+$)[0-9A-Za-z]{{{},{}}}$", min, max), source);
}

int StringUtil::transferString2IntFrom(std::string_view str, int& searchIndex) {
  const size_t from = static_cast<size_t>(std::max(searchIndex, 0));
  if (from >= str.size()) return 0;
  const size_t first = std::min(str.find_first_of(kDigits, from), str.size());
  const size_t end = std::min(str.find_first_not_of(kDigits, first), str.size());
  searchIndex = static_cast<int>(end);
  if (first == end) return 0;
  return ParseInt(str.substr(first, end - first)).value_or(std::numeric_limits<int>::max());
}

double StringUtil::transferString2DoubleFrom(std::string_view str, int searchIndex) {
  const size_t first = str.find_first_of(".0123456789", static_cast<size_t>(std::max(searchIndex, 0)));
  if (first == std::string_view::npos) return 0;
  double number = 0;
  std::from_chars(str.data() + first, str.data() + str.size(), number, std::chars_format::fixed);
  return number;
}

}  // namespace hall
