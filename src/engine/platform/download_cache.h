// Fetched files kept in the data folder under their address and a version number, for use without a network.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hall {

struct DownloadCache {
  static bool Has(std::string_view url, int version);
  static std::optional<std::string> Read(std::string_view url, int version);

  // Replaces whatever version of the address was kept. False, with a log line, when it cannot be written.
  static bool Store(std::string_view url, int version, std::string_view bytes);

  // False when something could not be removed.
  static bool Clear();
};

}  // namespace hall
