// Web requests for game code. They run in the background; replies arrive on the main thread at the start of a
// frame.
//
//   The<Http>().Send(*this, HttpRequest::Get(url), [this](HttpReply reply) { ... });
//   HttpReply reply = co_await Fetch(HttpRequest::PostForm(url, {{"phone", phone}}));
#pragma once

#include <functional>
#include <memory>

#include "engine/base/ref.h"
#include "engine/platform/http_message.h"

namespace hall {

// A request that its holder polls, or a routine awaits. Destroying the handle cancels the request.
class HttpTransfer {
 public:
  HttpTransfer(HttpTransfer&&) noexcept;
  HttpTransfer& operator=(HttpTransfer&&) noexcept;
  ~HttpTransfer();

  bool IsDone() const;
  float Progress() const;                            // Of the download, from 0 to 1.
  HttpReply& Reply();                                // Filled once it is done.
  HttpReply Result() { return std::move(Reply()); }  // What awaiting it gives.

 private:
  friend class Http;
  struct State;
  HttpTransfer();

  std::shared_ptr<State> state_;
};

// One instance, in the registry.
class Http : public Tracked {
 public:
  // The request is carried out even when `owner` goes first; only the reply is dropped.
  void Send(Tracked& owner, HttpRequest request, std::function<void(HttpReply)> onReply);
  [[nodiscard]] HttpTransfer Start(HttpRequest request);

  // Requests whose reply has not reached the main thread.
  int InFlight() const { return inFlight_; }

 private:
  int inFlight_ = 0;
};

// Starts a request for a routine to await. Stopping the routine cancels it.
[[nodiscard]] HttpTransfer Fetch(HttpRequest request);

}  // namespace hall
