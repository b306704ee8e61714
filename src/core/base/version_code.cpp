#include "core/base/version_code.h"

#include <algorithm>

#include "core/base/string_util.h"
#include "engine/base/text.h"

namespace hall {

BVersionCode::BVersionCode(std::string versionCode) : versionCode_(std::move(versionCode)) {
  const auto numbers = SplitText(versionCode_, '.');
  const auto isNumber = [](const std::string& text) { return StringUtil::AllNumber(text) && ParseInt(text); };
  if (numbers.size() != 3 || !std::ranges::all_of(numbers, isNumber)) return;
  first_ = *ParseInt(numbers[0]);
  second_ = *ParseInt(numbers[1]);
  third_ = *ParseInt(numbers[2]);
  isSucceed_ = true;
}

void BVersionCode::Clear() {
  versionCode_.clear();
  isSucceed_ = false;
}

}  // namespace hall
