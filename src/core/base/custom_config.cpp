/*
 * Reads the network state, a version file's number and "host:port" texts into plain values. The
 * two setters store a parsed address in the globals by way of SetAddress, which logs a text that
 * ParseAddress refuses.
 */
#include "core/base/custom_config.h"

#include "core/base/global_variable.h"
#include "engine/base/json.h"
#include "engine/base/registry.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"

namespace hall {
namespace {

void SetAddress(std::string_view text, std::string& host, int& port) {
  const auto address = AnalysisCustomConfig::ParseAddress(text);
  if (!address) return Log::Error("\"{}\" is no server address", text);
  // LAN mode swaps the host but keeps the port of the text: "login:9001" becomes lanIP with port
  // 9001.
  host = globals().isLan ? globals().lanIP : address->ip;
  port = address->port;
}

}  // namespace

std::string AnalysisCustomConfig::netType() {
  switch (The<Device>().NetworkReachability()) {
    case Reachability::LocalNetwork: return "WIFI";
    case Reachability::Carrier: return "Mobile";
    case Reachability::None: return "NoNetWork";
  }
  return "Unknown-Network";
}

std::string AnalysisCustomConfig::getVersionByStr(std::string_view str) {
  size_t start = 0;
  if (!str.empty() && !str.starts_with('{')) NextCharacter(str, start);  // A byte-order mark, as a rule.
  // Text that is no JSON turns into a nil value here, and so ends as the empty version instead of
  // an error.
  const Value version = ParseJson(str.substr(start)).value_or(Value())["versionNumber"];
  return version.Or<std::string>("");
}

std::optional<ServerAddress> AnalysisCustomConfig::ParseAddress(std::string_view text) {
  const auto parts = SplitText(text, ':');
  // A missing or non-numeric port, or a second colon, leaves 0, which the range check refuses;
  // "gate:70000" fails there too, being above 65535.
  const int port = parts.size() == 2 ? ParseInt(parts[1]).value_or(0) : 0;
  if (parts[0].empty() || port <= 0 || port > UINT16_MAX) return std::nullopt;
  return ServerAddress{parts[0], port};
}

void AnalysisCustomConfig::SetLoginIP(std::string_view loginIP) {
  SetAddress(loginIP, globals().loginIP, globals().loginPort);
}

void AnalysisCustomConfig::SetGateIP(std::string_view gateIP) {
  SetAddress(gateIP, globals().gateIP, globals().gatePort);
}

}  // namespace hall
