// Numbers as text, the same in every language and region: "." is the point and "," the only separator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hall {

// `number` with a "," between every `run` digits of its integer part. A sign and a fraction stay as they are.
std::string GroupDigits(std::string_view number, int run);

// `value` / 10^`scale` in exact integer arithmetic, rounded to `decimals` decimals (at most `scale`) with
// halves away from zero, and with `trim` without trailing zeros or a bare point. Amounts of money take this,
// never a float, which holds only seven significant digits. A value that rounds to zero has no sign.
std::string ScaledText(int64_t value, int scale, int decimals, bool trim = false);

// `value` cut to the seven significant digits that a float holds, then to exactly `decimals` decimals. Both
// roundings take halves away from zero, so 12.35f gives "12.4" where printf gives "12.3" or "12.4" by chance.
std::string FixedText(float value, int decimals);

// Like `FixedText`, without trailing zeros, and without the point when no decimal is left.
std::string ShortText(float value, int maxDecimals = 7);

// The nearest whole number; a half goes to the even one.
long long RoundHalfEven(double value);

}  // namespace hall
