/*
 * Spells a string of up to 16 digits in formal Chinese numerals, taking it from the left in groups
 * of four places and naming the group after its digits.
 */
#include "core/base/string_util.h"
#include "core/base/util.h"

namespace hall {
namespace {

constexpr std::string_view kNumerals[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
constexpr std::string_view kPlaces[] = {"", "拾", "佰", "仟"};
constexpr std::string_view kGroups[] = {"", "万", "亿", "万亿"};
constexpr std::string_view kZero = kNumerals[0];
constexpr size_t kGroupSize = std::size(kPlaces);

void AppendGroup(std::string& text, std::string_view digits) {
  for (size_t i = 0; i < digits.size(); ++i) {
    const size_t place = digits.size() - i - 1;
    if (digits[i] == '0') {
      // A run of zeros gives one 零, at its last zero and when another digit follows in the group:
      // "10005" becomes 壹万零伍.
      if (place > 0 && digits[i + 1] != '0' && !text.ends_with(kZero)) text += kZero;
      continue;
    }
    // A leading ten drops its one: "12" is 拾贰, but "112" is 壹佰壹拾贰.
    const bool bareTen = digits[i] == '1' && place == 1 && (text.empty() || text.ends_with(kZero));
    if (!bareTen) text += kNumerals[digits[i] - '0'];
    text += kPlaces[place];
  }
}

}  // namespace

std::string Util::NumToChinese(std::string_view x) {
  if (x.size() > kGroupSize * std::size(kGroups) || !StringUtil::AllNumber(x)) return "";
  std::string text;
  for (bool leftmost = true; !x.empty(); leftmost = false) {
    // The first group takes the odd digits, so that whole fours remain: 5 digits give (5 - 1) % 4
    // + 1 = 1.
    const std::string_view group = x.substr(0, (x.size() - 1) % kGroupSize + 1);
    x.remove_prefix(group.size());
    AppendGroup(text, group);
    if (leftmost || group != "0000") text += kGroups[x.size() / kGroupSize];
  }
  return text;
}

}  // namespace hall
