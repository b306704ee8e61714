/*
 * Runs HTTP exchanges on worker threads in two ways: `Send` passes the reply to a callback, and
 * `Start` returns a transfer to be polled. The transfer shares its state with the work and its
 * completion, so any of them may go first. `inFlight_` rises on asking and falls when the reply is
 * delivered.
 */
#include "engine/platform/http.h"

#include <stop_token>

#include "engine/base/registry.h"
#include "engine/platform/background.h"
#include "engine/platform/http_exchange.h"

namespace hall {

struct HttpTransfer::State {
  std::stop_source cancel;
  const std::shared_ptr<WorkProgress> progress = std::make_shared<WorkProgress>();
  bool done = false;  // This and the reply belong to the main thread.
  HttpReply reply;
};

HttpTransfer::HttpTransfer() : state_(std::make_shared<State>()) {}
HttpTransfer::HttpTransfer(HttpTransfer&&) noexcept = default;

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
  HttpTransfer taken(std::move(other));
  // The old state leaves with `taken`, whose destructor cancels that transfer. Moving an object to
  // itself only swaps its own state back.
  std::swap(state_, taken.state_);
  return *this;
}

HttpTransfer::~HttpTransfer() {
  // A transfer that was moved from has no state, so its end does not cancel the work.
  if (state_) state_->cancel.request_stop();
}

bool HttpTransfer::IsDone() const { return state_->done; }
float HttpTransfer::Progress() const { return state_->progress->Seen(); }
HttpReply& HttpTransfer::Reply() { return state_->reply; }

void Http::Send(Tracked& owner, HttpRequest request, std::function<void(HttpReply)> onReply) {
  ++inFlight_;
  // The service itself is the owner here, because a dropped callback would leave `inFlight_` too
  // high. The caller's owner is checked once the count is down.
  The<Background>().Run(
      *this,
      [request = std::move(request)](std::stop_token stop) { return Exchange(request, std::move(stop)); },
      [this, owner = Ref<Tracked>(&owner), onReply = std::move(onReply)](HttpReply reply) {
        --inFlight_;
        if (owner && onReply) onReply(std::move(reply));
      });
}

HttpTransfer Http::Start(HttpRequest request) {
  ++inFlight_;
  HttpTransfer transfer;
  The<Background>().Run(
      *this, transfer.state_->progress,
      [state = transfer.state_, request = std::move(request)](const std::stop_token& shutdown) {
        // The exchange watches a single token, so a stop from `Background` is passed on to the one
        // that dropping the transfer uses.
        const std::stop_callback cancel(shutdown, [&state] { state->cancel.request_stop(); });
        return Exchange(request, state->cancel.get_token(), state->progress.get());
      },
      [this, state = transfer.state_](HttpReply reply) {
        --inFlight_;
        // A failed transfer keeps the progress it had reached.
        if (reply.Ok()) state->progress->Settle(1);
        state->reply = std::move(reply);
        state->done = true;
      });
  return transfer;
}

HttpTransfer Fetch(HttpRequest request) { return The<Http>().Start(std::move(request)); }

}  // namespace hall
