// Local stand-ins for the operator's servers: web, login, gate and one for each game, with one wallet and one
// clock. It knows no game and no lobby feature; those add themselves (features.cpp). All of it runs on the
// thread that calls Advance or Run, and none of it uses the client's registry.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/base/value.h"
#include "sandbox/address.h"
#include "sandbox/server.h"
#include "sandbox/tables.h"
#include "sandbox/timers.h"
#include "sandbox/wallet.h"
#include "sandbox/web.h"

namespace hall::sandbox {

class Feature;

// Where, below its entrance, a sandbox on the real clock offers its settings to a driver in another process.
inline constexpr char kPublishedSettings[] = "sandbox-settings.json";

struct Options {
  std::filesystem::path content{};  // What the packer wrote; empty for a sandbox without files.
  uint64_t seed = 1;
  std::chrono::system_clock::time_point start = std::chrono::system_clock::now();
};

// The packer's output beside the running program.
std::filesystem::path DefaultContentFolder();

class Sandbox {
 public:
  using Control = std::function<Value(const Value& arguments)>;

  explicit Sandbox(Options options);
  ~Sandbox();

  // Makes a feature as `F(sandbox, arguments...)` and keeps it.
  template <class F, class... Arguments>
  F& Add(Arguments&&... arguments) {
    auto feature = std::make_shared<F>(*this, std::forward<Arguments>(arguments)...);
    features_.push_back(feature);
    return *feature;
  }

  // The first feature of that class; throws when there is none.
  template <class F>
  F& Get() const {
    for (const auto& feature : features_) {
      if (auto* found = dynamic_cast<F*>(feature.get())) return *found;
    }
    throw std::logic_error("the sandbox has no " + TypeName(typeid(F)));
  }

  // Serves what has arrived, without waiting. False when there was nothing to do.
  bool Poll();
  // Moves the clock, for whoever steps it.
  void Advance(double seconds) { timers_.AdvanceTo(timers_.now() + seconds); }
  // Serves on the real clock until told to stop.
  void Run(const std::stop_token& stop);

  Server& login() { return *servers_[0]; }
  Server& gate() { return *servers_[1]; }
  // By the game's mode name, such as "Baccarat". It opens when it is first named.
  Server& game(std::string_view mode);
  // Calls `setup` with each game server, present and future: for what all games answer alike.
  void OnEveryGame(std::function<void(Server&)> setup);
  Server* FindServer(std::string_view name) const;
  // Server::AnswerTwice for every server, present and future.
  void AnswerTwice(bool twice);
  // Server::PushTwice for every server, present and future.
  void PushTwice(bool twice);
  const std::vector<std::unique_ptr<Server>>& servers() const { return servers_; }
  void SetFilter(Server::Filter filter) { filter_ = std::move(filter); }
  // Server::FilterOutbound for every server, present and future.
  void SetOutboundFilter(Server::Filter filter) { outbound_ = std::move(filter); }

  // Binds the client to the account that the id and token prove; null when they prove none.
  Account* Authenticate(Client& client, int32_t user_id, std::string_view token);
  // The person that a journey plays: the one at the gate, else the newest account. Throws before there is
  // one.
  Account& player();

  const Options& options() const { return options_; }
  Wallet& wallet() { return wallet_; }
  Tables& tables() { return tables_; }
  Timers& timers() { return timers_; }
  Web& web() { return *web_; }
  int64_t UnixMilliseconds() const;

  // A member of "release" in "ip.txt"; nil removes it.
  void SetServerInfo(const std::string& member, Value value);
  const Value::Map& server_info() const { return server_info_; }
  // The deployment settings that make a client play against this sandbox.
  Value::Map& settings() { return settings_; }
  std::string SettingsJson() const;
  std::string entrance() const { return web_->Url("/"); }

  // Journeys work a control as `sandbox.NAME{...}`.
  void AddControl(std::string name, Control control);
  Value Operate(std::string_view name, const Value& arguments) const;

 private:
  Server& Open(std::string_view name);
  void PublishServerInfo();

  const Options options_;
  std::unique_ptr<asio::io_context> io_;
  Tables tables_{options_.content};
  Timers timers_;
  Wallet wallet_;
  Server::Filter filter_;
  Server::Filter outbound_;
  bool answer_twice_everywhere_ = false;
  bool push_twice_everywhere_ = false;
  std::vector<std::unique_ptr<Server>> servers_;  // Login, gate, then the games.
  std::vector<std::function<void(Server&)>> game_setups_;
  std::unique_ptr<Web> web_;
  Value::Map server_info_;
  Value::Map settings_;
  std::map<std::string, Control, std::less<>> controls_;
  std::vector<std::shared_ptr<Feature>> features_;
};

// The settings that match the packed content: its version and its keys.
Value::Map PackedSettings(const std::filesystem::path& content);

}  // namespace hall::sandbox
