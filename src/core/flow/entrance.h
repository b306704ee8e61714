// Requests for the files at the entrance address in use.
#pragma once

#include <string_view>

#include "engine/platform/http.h"

namespace hall {

// A small file, which has to arrive within seconds so that a dead server does not hold start-up.
[[nodiscard]] HttpTransfer FetchSmallFile(const std::string& url);
[[nodiscard]] HttpTransfer FetchFromEntrance(std::string_view name);

}  // namespace hall
