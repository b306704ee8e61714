// The packer's command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hall::pack {

struct Options {
  std::filesystem::path content = "content";
  // More trees whose files join the content's under the same names; a name is in one tree only.
  std::vector<std::filesystem::path> also;
  std::filesystem::path schema;
  std::filesystem::path out;
  std::filesystem::path cache;
  std::filesystem::path figures;
  std::filesystem::path key;
  std::filesystem::path updateScript;
  std::string version = "1.2.3";
  std::string platform = "Standalones";
  uint8_t luaKey = 90;
  uint8_t bundleKey = 0;

  // The tree that holds the content file of that name.
  std::filesystem::path TreeOf(const std::string& name) const;

  // Throws std::invalid_argument.
  static Options Parse(std::span<const std::string> arguments);
  static std::string_view Usage();
};

}  // namespace hall::pack
