// A seated table's win or loss as the server writes it, a signed decimal of whole chips ("-12.5", "+5"),
// read exactly into thousandths, and shown with two decimals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hall {

// Nothing for a text that is no decimal number; digits past the third decimal are cut.
std::optional<int64_t> AccountThousandths(std::string_view text);
// "-12.50"; the third decimal rounds.
std::string AccountShown(int64_t thousandths);

}  // namespace hall
