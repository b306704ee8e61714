// The join of a table: the request goes out at once and again every three seconds until the server answers.
// The retries are named calls of the owner, so they end with it, and with its `CancelCalls()`.
//
//   TableJoin join_{*this, [this] { SendJoin(); }};
//   join_.Request();             on entering, on a reconnection, on a return from the background
//   join_.Answered();            in the join reply's handler
//   join_.Refused(code, what);   for a refusal: told once, for a request that waits (true then)
//   join_.Stop();                on leaving
#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "net/awaited.h"

namespace hall {

class Component;

class TableJoin {
 public:
  static constexpr float kRetrySeconds = 3;
  static constexpr char kCheck[] = "checkEnterGame";

  TableJoin(Component& owner, Action send);

  // Sends the request now, and arms the check three seconds on.
  void Request();
  // The check: asks again unless the server has answered since.
  void Check();
  void Answered();
  // A refusal answers one request that waits (true), once, and is told under `what`: a second copy of it, or
  // one that nothing asked for, finds none and is only logged. The retries go on.
  bool Refused(int code, std::string_view what);
  void Stop();
  // Since the last request.
  bool answered() const { return answered_; }

 private:
  Component& owner_;
  Action send_;
  bool answered_ = false;
  Awaited<> waiting_;
};

}  // namespace hall
