// Small readers of the texts that configure a running client.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/game_servers.h"

namespace hall {

struct AnalysisCustomConfig {
  // "WIFI", "Mobile" or "NoNetWork".
  static std::string netType();

  // The "versionNumber" of a version file; empty when the text has none.
  static std::string getVersionByStr(std::string_view str);

  // "host:port"; nothing for any other text.
  static std::optional<ServerAddress> ParseAddress(std::string_view text);
  // Take such a text as the server's address, with `lanIP` for its host in LAN mode. A bad one changes
  // nothing.
  static void SetLoginIP(std::string_view loginIP);
  static void SetGateIP(std::string_view gateIP);
};

}  // namespace hall
