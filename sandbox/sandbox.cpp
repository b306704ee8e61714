#include "sandbox/sandbox.h"

#include <fmt/format.h>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <ranges>

#include "engine/base/files.h"
#include "engine/base/json.h"

namespace hall::sandbox {
namespace {

constexpr size_t kLobbyServers = 2;
constexpr auto kTick = std::chrono::milliseconds(10);
constexpr char kIpLookupPath[] = "/my-ip";

std::string AddressOf(const Server& server) { return fmt::format("{}:{}", kHost, server.port()); }

}  // namespace

std::filesystem::path DefaultContentFolder() { return ProgramFolder().parent_path() / "content"; }

Value::Map PackedSettings(const std::filesystem::path& content) {
  if (content.empty()) return {};
  return ParseJson(ReadFile(content / "settings.json").value_or("")).value_or(Value()).AsMap();
}

Sandbox::Sandbox(Options options)
    : options_(std::move(options)),
      io_(std::make_unique<asio::io_context>()),
      web_(std::make_unique<Web>(*io_, options_.content.empty() ? "" : options_.content / "distribution")),
      settings_(PackedSettings(options_.content)) {
  Open("login");
  Open("gate");
  settings_["FormalDress"] = settings_["TestDress"] = Value::List{entrance()};
  web_->Publish(kIpLookupPath, kHost);
  server_info_ = {
      {"RateOfExchange", 100},
      {"stopPlatform", ""},
      {"closerServer", ""},
      {"version", Value(settings_)["appVersion"].Or<std::string>("1.2.3")},
      {"newVersionUrl", web_->Url("/store")},
      {"assetBundleRootURL", Value::List{web_->Url()}},
      {"assetBundleRootURLGlobal", Value::List{web_->Url()}},
      {"GetIpByUrl", web_->Url(kIpLookupPath)},
      {"loginIP", AddressOf(login())},
      {"logicIP", AddressOf(gate())},
  };
  PublishServerInfo();
}

Sandbox::~Sandbox() = default;

bool Sandbox::Poll() {
  io_->restart();
  return io_->poll() > 0;
}

void Sandbox::Run(const std::stop_token& stop) {
  web_->Publish(std::string("/") + kPublishedSettings, SettingsJson());
  const auto keep_running = asio::make_work_guard(*io_);
  io_->restart();
  for (auto last = std::chrono::steady_clock::now(); !stop.stop_requested();) {
    io_->run_for(kTick);
    const auto now = std::chrono::steady_clock::now();
    Advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());
  }
}

Server& Sandbox::Open(std::string_view name) {
  const auto filter = [this](Client& client, MsgID id, std::string_view body) {
    return filter_ && filter_(client, id, body);
  };
  Server& server =
      *servers_.emplace_back(std::make_unique<Server>(*io_, std::string(name), filter, &timers_));
  server.FilterOutbound([this](Client& client, MsgID id, std::string_view body) {
    return outbound_ && outbound_(client, id, body);
  });
  server.AnswerTwice(answer_twice_everywhere_);
  server.PushTwice(push_twice_everywhere_);
  return server;
}

Server& Sandbox::game(std::string_view mode) {
  if (Server* known = FindServer(mode)) return *known;
  Server& server = Open(mode);
  for (const auto& setup : game_setups_) setup(server);
  return server;
}

void Sandbox::OnEveryGame(std::function<void(Server&)> setup) {
  for (const auto& server : servers_ | std::views::drop(kLobbyServers)) setup(*server);
  game_setups_.push_back(std::move(setup));
}

void Sandbox::AnswerTwice(bool twice) {
  answer_twice_everywhere_ = twice;
  for (const auto& server : servers_) server->AnswerTwice(twice);
}

void Sandbox::PushTwice(bool twice) {
  push_twice_everywhere_ = twice;
  for (const auto& server : servers_) server->PushTwice(twice);
}

Server* Sandbox::FindServer(std::string_view name) const {
  const auto found = std::ranges::find(servers_, name, &Server::name);
  return found == servers_.end() ? nullptr : found->get();
}

Account* Sandbox::Authenticate(Client& client, int32_t user_id, std::string_view token) {
  Account* account = wallet_.Find(user_id);
  if (!account || token.empty() || token != account->token) return nullptr;
  client.Bind(*account);
  return account;
}

Account& Sandbox::player() {
  Account* found = nullptr;
  for (Account& account : wallet_.accounts()) {
    if (!account.house) found = &account;
  }
  for (Client* client : gate().clients()) {
    if (client->bound()) found = &client->account();
  }
  if (!found) throw std::runtime_error("no player has signed in yet");
  return *found;
}

int64_t Sandbox::UnixMilliseconds() const {
  const auto now = options_.start.time_since_epoch() + std::chrono::duration<double>(timers_.now());
  return std::chrono::round<std::chrono::milliseconds>(now).count();
}

void Sandbox::SetServerInfo(const std::string& member, Value value) {
  server_info_.erase(member);
  if (!value.IsNil()) server_info_.emplace(member, std::move(value));
  PublishServerInfo();
}

void Sandbox::PublishServerInfo() { web_->Publish("/ip.txt", ToJson(Value::Map{{"release", server_info_}})); }

std::string Sandbox::SettingsJson() const { return ToJson(settings_); }

void Sandbox::AddControl(std::string name, Control control) {
  if (!controls_.emplace(name, std::move(control)).second)
    throw std::logic_error("two controls are named " + name);
}

Value Sandbox::Operate(std::string_view name, const Value& arguments) const {
  if (const auto control = controls_.find(name); control != controls_.end())
    return control->second(arguments);
  throw std::runtime_error(fmt::format("the sandbox has no control '{}', only {}", name,
                                       fmt::join(controls_ | std::views::keys, ", ")));
}

}  // namespace hall::sandbox
