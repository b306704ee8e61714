// The servers' side of one feature of the lobby, or of one game. It keeps its own state, and in its
// constructor says which requests it answers and which controls it offers to journeys. The sandbox owns it
// for its whole life.
//
//   Dice::Dice(Sandbox& sandbox) : Feature(sandbox, "dice") {
//     Handle(game("Dice"), MsgID::MSGID_DICE_BET, &Dice::OnBet);  // void OnBet(Client&, const pb::DiceBet&)
//     Control("dice_next", [this](const Value& roll) { next_ = roll["eyes"].As<int>(); });
//   }
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/random.h"
#include "sandbox/sandbox.h"

namespace hall::sandbox {

// False, with a log line, when the body is no such message.
bool DecodeRequest(std::string_view body, pb::Message& request);

class Feature {
 public:
  virtual ~Feature();

 protected:
  // The name picks the feature's own stream of chance, so that its outcomes do not shift when another draws
  // more.
  Feature(Sandbox& sandbox, std::string_view name);

  Sandbox& sandbox() const { return sandbox_; }
  Server& login() const { return sandbox_.login(); }
  Server& gate() const { return sandbox_.gate(); }
  Server& game(std::string_view mode) const { return sandbox_.game(mode); }
  Wallet& wallet() const { return sandbox_.wallet(); }
  Tables& tables() const { return sandbox_.tables(); }
  Web& web() const { return sandbox_.web(); }
  // Seconds since the sandbox started.
  double now() const { return sandbox_.timers().now(); }

  Random& chance() { return chance_; }
  // An index into `weights`, each as likely as its weight.
  int DrawWeighted(std::span<const int> weights);

  template <class Self, class Request>
  void Handle(Server& server, MsgID id, void (Self::*handler)(Client&, const Request&)) {
    server.HandleBody(id, [self = static_cast<Self*>(this), handler](Client& client, std::string_view body) {
      if (Request request; DecodeRequest(body, request)) (self->*handler)(client, request);
    });
  }

  // For a request whose body does not matter.
  template <class Self>
  void Handle(Server& server, MsgID id, void (Self::*handler)(Client&)) {
    server.HandleBody(id, std::bind(handler, static_cast<Self*>(this), std::placeholders::_1));
  }

  // Each `action` below is a lambda or a member function.
  template <class Action>
  TimerId After(double seconds, Action action) {
    return sandbox_.timers().After(seconds, Bound(std::move(action)));
  }
  template <class Action>
  TimerId Every(double seconds, Action action) {
    return sandbox_.timers().Every(seconds, Bound(std::move(action)));
  }
  void Cancel(TimerId timer) { sandbox_.timers().Cancel(timer); }

  // `action(Client&)`, when a connection to the server has closed.
  template <class Action>
  void OnLeave(Server& server, Action action) {
    server.OnLeave(Bound(std::move(action)));
  }

  // `action(const Value& arguments)` may return anything that makes a Value.
  template <class Action>
  void Control(std::string name, Action action) {
    sandbox_.AddControl(std::move(name), [call = Bound(std::move(action))](const Value& arguments) {
      if constexpr (std::is_void_v<decltype(call(arguments))>) {
        call(arguments);
        return Value();
      } else {
        return Value(call(arguments));
      }
    });
  }

  // Answers `path` with `action(const WebRequest&)`, which returns a WebAnswer. Gives the route's address.
  template <class Action>
  std::string Route(const std::string& path, Action action) {
    web().Add(path, Bound(std::move(action)));
    return web().Url(path);
  }

 private:
  template <class Action>
  static Action Bound(Action action) {
    return action;
  }
  template <class Signature, class Self>
  auto Bound(Signature Self::* method) {
    return std::bind_front(method, static_cast<Self*>(this));
  }

  Sandbox& sandbox_;
  Random chance_;
};

}  // namespace hall::sandbox
