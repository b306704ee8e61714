/*
 * Runs an HTTP server on a thread of its own and answers from a table of pages that the test
 * fills. Handlers and test meet in `State`: the mutex guards the pages and the recorded requests,
 * while the atomic flag holds back stalled bodies. Every GET or POST is recorded before its page
 * is looked up, so requests for unknown paths count too.
 */
#include "tests/support/test_site.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace hall {

struct TestSite::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mutex);
    Request& seen = requests.emplace_back(
        Request{request.method, request.path, request.get_header_value("Content-Type"), request.body});
    // For a repeated parameter the first value stays, since insert() skips names already there.
    seen.fields.insert(request.params.begin(), request.params.end());
    for (const auto& [name, part] : request.files) {
      seen.fields[name] =
          part.filename.empty() ? part.content : part.filename + "|" + part.content_type + "|" + part.content;
    }
    const Page page = pages.contains(request.path) ? pages.at(request.path) : Page{"Not found", 404};
    response.status = page.status;
    if (!page.location.empty()) response.set_header("Location", page.location);
    if (page.manner == Manner::Whole) return response.set_content(page.body, "text/plain");
    // The full length is announced up front, so a cut body reaches the client as a broken
    // transfer. The provider runs after Answer() has released the mutex, hence its own copy of the
    // page.
    response.set_content_provider(page.body.size(), "text/plain",
                                  [this, page](size_t, size_t, httplib::DataSink& sink) {
                                    const size_t half = page.body.size() / 2;
                                    sink.write(page.body.data(), half);
                                    if (page.manner == Manner::Cut) return false;
                                    // The flag is never lowered again: after one Resume(), later
                                    // stalled pages no longer wait.
                                    resumed.wait(false);
                                    return sink.write(page.body.data() + half, page.body.size() - half);
                                  });
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::atomic<bool> resumed = false;
  std::mutex mutex;
  std::map<std::string, Page> pages;
  std::vector<Request> requests;
};

TestSite::TestSite() : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  const auto answer = std::bind_front(&State::Answer, state_.get());
  server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
  // The port is bound before the thread starts, so Url() is valid once the constructor returns.
  state_->port = server.bind_to_any_port("127.0.0.1");
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

TestSite::~TestSite() {
  // A handler still waiting in a stalled page would keep the server from finishing, so it is let
  // go first.
  Resume();
  state_->server.stop();
  state_->thread.join();
}

std::string TestSite::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void TestSite::Serve(const std::string& path, Page page) {
  const std::scoped_lock lock(state_->mutex);
  state_->pages[path] = std::move(page);
}

void TestSite::Resume() {
  state_->resumed = true;
  state_->resumed.notify_all();
}

std::vector<TestSite::Request> TestSite::Requests() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

int TestSite::CountOf(const std::string& path) const {
  return static_cast<int>(std::ranges::count(Requests(), path, &Request::path));
}

}  // namespace hall
