// The server-information file "ip.txt": where the servers and download lines are, and whether the service is
// open. Reading it changes nothing; only a file that is usable as a whole is applied.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/global_variable.h"

namespace hall {

class ServerInformation {
 public:
  // Nothing, with the reason logged, when a required member is missing or of the wrong kind. A file that
  // closes the service needs no more than its switches.
  static std::optional<ServerInformation> Parse(std::string_view text);

  // Spreads the members over the global state.
  void Apply() const;

  // The notice that sends players to another client; empty while there is none.
  std::string stopPlatform;
  // The notice that the servers are closed; empty while they are open.
  std::string closerServer;
  // The newest version of the client.
  std::string version;

 private:
  bool ClosesService() const { return !stopPlatform.empty() || !closerServer.empty(); }
  void ReadSwitches();
  void ReadAddresses();

  // Each throws ValueError when its member cannot be used.
  const Value& Required(std::string_view member) const;
  std::string Text(std::string_view member) const;
  std::string ServerAddressText(std::string_view member) const;
  std::vector<std::string> Lines(std::string_view member) const;

  Value release_;
  int rateOfExchange_ = 0;
  std::string storePage_;
  std::string login_;
  std::string gate_;
  std::vector<std::string> chinaLines_;
  std::vector<std::string> globalLines_;
  std::vector<std::pair<std::string GlobalVariable::*, std::string>> webAddresses_;
};

}  // namespace hall
