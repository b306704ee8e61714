// What is wrong with the content: one line for each problem, as "file:line: what".
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hall::pack {

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string_view place, std::string_view what)
      : std::runtime_error(fmt::format("{}: {}", place, what)) {}
  explicit ContentError(const std::vector<std::string>& problems)
      : std::runtime_error(fmt::format("{}", fmt::join(problems, "\n"))) {}
};

}  // namespace hall::pack
