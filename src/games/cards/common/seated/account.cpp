/*
 * Reads a signed decimal text into a whole number of thousandths and writes such a number with two
 * decimals, using integers throughout.
 */
#include "games/cards/common/seated/account.h"

#include <fmt/format.h>
#include <cstdlib>

namespace hall {

std::optional<int64_t> AccountThousandths(std::string_view text) {
  constexpr int64_t kLargest = INT64_MAX / 10 - 1;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int64_t whole = 0, fraction = 0;
  int decimals = 0, digits = 0;
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    ++digits;
    if (!point) {
      if (whole > kLargest / 1000) return std::nullopt;
      whole = whole * 10 + (c - '0');
    } else if (decimals < 3) {
      fraction = fraction * 10 + (c - '0');
      ++decimals;
    }
  }
  // An empty text, a bare sign or a lone point has no digit and is refused, while "5." and ".5"
  // pass.
  if (digits == 0) return std::nullopt;
  // Pads the missing decimals: "12.5" leaves fraction 5 after one decimal, which becomes 500, and
  // the amount 12500.
  for (; decimals < 3; ++decimals) fraction *= 10;
  const int64_t amount = whole * 1000 + fraction;
  return negative ? -amount : amount;
}

std::string AccountShown(int64_t thousandths) {
  const int64_t size = std::llabs(thousandths);
  // Rounding the size without its sign takes halves away from zero: -12345 gives 1235, shown as
  // "-12.35".
  const int64_t hundredths = (size + 5) / 10;
  // The sign depends on the rounded figure, so -4 shows as "0.00" and not "-0.00".
  return fmt::format("{}{}.{:02}", thousandths < 0 && hundredths > 0 ? "-" : "", hundredths / 100,
                     hundredths % 100);
}

}  // namespace hall
