/*
 * Serves HTTP on the library's worker threads, while route code runs on the thread that runs the
 * io_context. A request is matched against the published texts, then the routes, then the files of
 * the tree, and Write applies a matching mishap to the answer. Site's mutex guards what these
 * threads share, and a worker waits on answered_ until its route's answer is posted back.
 */
#include "sandbox/web.h"

#include <fmt/format.h>
#include <httplib.h>

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_writer.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "sandbox/address.h"

namespace hall::sandbox {
namespace {

constexpr size_t kThreads = 4;
constexpr size_t kMaxUpload = 16 << 20;

WebRequest Translate(const httplib::Request& from) {
  WebRequest request{from.method, from.path, from.body, {from.params.begin(), from.params.end()}};
  // Runs of slashes become one, so "//a///b" is matched as "/a/b".
  const auto doubled = std::ranges::unique(request.path, [](char a, char b) { return a == '/' && b == '/'; });
  request.path.erase(doubled.begin(), doubled.end());
  // An uploaded part replaces a query parameter of the same name.
  for (const auto& [name, part] : from.files) request.fields[name] = part.content;
  return request;
}

WebAnswer ReadFromTree(const std::filesystem::path& tree, const std::string& path) {
  const auto file = JoinInside(tree, std::string_view(path).substr(path.starts_with('/') ? 1 : 0));
  std::error_code unreadable;
  if (tree.empty() || !file || !is_regular_file(*file, unreadable)) return {"not found", 404};
  return {ReadFile(*file).value_or(""), 200, "application/octet-stream"};
}

// The same bundle, written anew with the asset cut short.
std::string WithAssetCut(const std::string& bundle, const std::string& asset) {
  const auto read = Bundle::FromBytes(bundle);
  BundleWriter writer;
  for (const AssetEntry& entry : read->entries()) {
    std::string bytes = read->Read(entry);
    if (entry.name == asset) bytes.resize(bytes.size() / 2);
    writer.Add(entry, std::move(bytes));
  }
  for (const std::string& fallback : read->fallbacks()) writer.AddFallback(fallback);
  return writer.Finish();
}

void Write(WebAnswer answer, const Mishap& mishap, httplib::Response& response) {
  // The mishap's own status comes first; a mishap with only a body turns even a 404 into 200.
  response.status = mishap.status.value_or(mishap.body ? 200 : answer.status);
  std::string body = mishap.body.value_or(std::move(answer.body));
  // Only a successful answer is taken for a bundle; the text of an error could not be read as one.
  if (mishap.cutAsset && answer.status == 200) body = WithAssetCut(body, *mishap.cutAsset);
  // XOR with a value other than 0 is sure to change the middle byte, and the length stays the
  // same.
  if (mishap.corrupt && !body.empty()) body[body.size() / 2] ^= 0x5A;
  if (!mishap.cut || body.empty()) return response.set_content(body, answer.type);

  // Announces the full length but sends half, then ends the transfer by returning false: of 1000
  // bytes the client receives 500. The body is captured by value because the library calls this
  // after Write has returned.
  response.set_content_provider(body.size(), answer.type, [body](size_t, size_t, httplib::DataSink& sink) {
    sink.write(body.data(), body.size() / 2);
    return false;
  });
}

}  // namespace

std::string WebRequest::field(const std::string& name) const {
  const auto found = fields.find(name);
  return found == fields.end() ? std::string() : found->second;
}

class Web::Site {
 public:
  Site(asio::io_context& io, std::filesystem::path tree) : io_(io), tree_(std::move(tree)) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
      const WebRequest translated = Translate(request);
      Write(Answer(translated), TakeMishap(translated.path), response);
    };
    // A worker is held for as long as its route takes to answer, so this is also the number of
    // routes that can be waited for at once.
    server_.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server_.Get(".*", serve).Post(".*", serve);
    // An idle kept-alive connection would hold a thread, and delay the end of the sandbox.
    server_.set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(kMaxUpload);
    // The library's default options would let a second sandbox be given the same port.
    server_.set_socket_options([](socket_t) {});
    port = server_.bind_to_any_port(kHost);
    if (port < 0) throw std::runtime_error("the sandbox found no free port for its web server");
    // The constructor then waits for the server to run, because stop() acts only on a running
    // server and the join in ~Site would otherwise not end.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~Site() {
    {
      // Workers that wait for a route must be released before the join, which needs them to
      // finish. Setting the flag under the lock keeps a worker from missing the notification
      // between its check and its sleep.
      std::scoped_lock lock(mutex);
      closing_ = true;
    }
    answered_.notify_all();
    server_.stop();
    thread_.join();
  }

  int port = 0;
  std::mutex mutex;  // guards all that follows
  // Descending order puts a longer path before its own prefix, so "/a/b/" is tried before "/a/"
  // and the more specific route wins.
  std::map<std::string, Route, std::greater<>> routes;
  std::map<std::string, std::string> texts;
  std::vector<Mishap> mishaps;
  // Without a value, requests are not recorded.
  std::optional<std::vector<WebRequest>> record;

 private:
  WebAnswer Answer(const WebRequest& request) {
    std::unique_lock lock(mutex);
    if (record) record->push_back(request);
    if (const auto text = texts.find(request.path); text != texts.end()) return {text->second};
    for (const auto& [path, route] : routes) {
      // A path that ends in a slash also takes everything below it; other paths must match
      // exactly.
      if (request.path == path || (path.ends_with('/') && request.path.starts_with(path))) {
        return RunOnSandboxThread(route, request, lock);
      }
    }
    // Reading a file needs none of the guarded state, so other requests need not wait for the
    // disk.
    lock.unlock();
    return ReadFromTree(tree_, request.path);
  }

  WebAnswer RunOnSandboxThread(const Route& route, const WebRequest& request,
                               std::unique_lock<std::mutex>& lock) {
    // Shared with the posted task, because on closing the worker may return before the task has
    // run.
    const auto result = std::make_shared<std::optional<WebAnswer>>();
    // The route runs without the lock, so it may itself call Publish or Add. The reference to it
    // holds because routes are never erased and map entries do not move.
    asio::post(io_, [this, &route, request, result] {
      WebAnswer answer{"the route failed", 500};
      Guarded("sandbox web route " + request.path, [&] { answer = route(request); });
      std::scoped_lock answer_lock(mutex);
      *result = std::move(answer);
      answered_.notify_all();
    });
    // Waiting gives up the caller's lock, which the posted task needs to store its answer.
    answered_.wait(lock, [&] { return result->has_value() || closing_; });
    return result->value_or(WebAnswer{"closing", 503});
  }

  Mishap TakeMishap(const std::string& path) {
    std::scoped_lock lock(mutex);
    for (Mishap& mishap : mishaps) {
      // times counts down to 0, after which the mishap is skipped; a negative count never runs
      // out. The path matches anywhere in the request's path, and the mishap added first wins.
      if (mishap.times == 0 || path.find(mishap.path) == std::string::npos) continue;
      if (mishap.times > 0) --mishap.times;
      return mishap;
    }
    return {};
  }

  asio::io_context& io_;
  const std::filesystem::path tree_;
  httplib::Server server_;
  std::thread thread_;
  std::condition_variable answered_;
  bool closing_ = false;
};

Web::Web(asio::io_context& io, std::filesystem::path tree)
    : site_(std::make_unique<Site>(io, std::move(tree))) {}

Web::~Web() = default;

std::string Web::Url(std::string_view path) const {
  return fmt::format("http://{}:{}{}", kHost, site_->port, path);
}

void Web::Add(std::string path, Route route) {
  std::scoped_lock lock(site_->mutex);
  // The path is copied into the map, not moved, because the error message still needs it.
  if (!site_->routes.emplace(path, std::move(route)).second) throw std::logic_error("two routes for " + path);
}

void Web::Publish(std::string path, std::string text) {
  std::scoped_lock lock(site_->mutex);
  // Replaces an earlier text for the path, and is served ahead of a route with the same path.
  site_->texts[std::move(path)] = std::move(text);
}

void Web::Spoil(Mishap mishap) {
  std::scoped_lock lock(site_->mutex);
  site_->mishaps.push_back(std::move(mishap));
}

void Web::Mend() {
  std::scoped_lock lock(site_->mutex);
  site_->mishaps.clear();
}

void Web::Record() {
  std::scoped_lock lock(site_->mutex);
  // Starts from an empty list, dropping what an earlier call had recorded.
  site_->record.emplace();
}

std::vector<WebRequest> Web::requests() const {
  std::scoped_lock lock(site_->mutex);
  // Returns a copy, which the caller can read without the lock while workers go on recording.
  return site_->record.value_or(std::vector<WebRequest>());
}

}  // namespace hall::sandbox
