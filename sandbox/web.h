// The stand-in for the operator's web servers, on a free loopback port: the distribution tree, texts that the
// sandbox makes up, and routes that features add. Files and texts are served from threads of its own; routes
// run on the sandbox's thread.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace asio {
class io_context;
}

namespace hall::sandbox {

struct WebRequest {
  // The query, form or multipart field of that name; empty when there is none.
  std::string field(const std::string& name) const;

  std::string method;
  std::string path;  // doubled slashes made single
  std::string body;
  std::map<std::string, std::string> fields;
};

struct WebAnswer {
  std::string body;
  int status = 200;
  std::string type = "text/plain; charset=utf-8";
};

// A way to spoil the answers to the paths that contain `path`.
struct Mishap {
  std::string path;
  int times = -1;  // how many answers it spoils; negative: all of them
  std::optional<int> status{};
  std::optional<std::string> body{};
  bool corrupt = false;  // one byte in the middle is changed
  bool cut = false;      // the connection ends halfway through the body
  // A bundle whose asset of this name holds only the first half of its bytes, though the bundle is whole.
  std::optional<std::string> cutAsset{};
};

class Web {
 public:
  using Route = std::function<WebAnswer(const WebRequest&)>;

  Web(asio::io_context& io, std::filesystem::path tree);
  ~Web();

  // "http://127.0.0.1:PORT" followed by `path`.
  std::string Url(std::string_view path = {}) const;

  // Paths begin with a slash. A route that ends with one also answers everything below it.
  void Add(std::string path, Route route);
  void Publish(std::string path, std::string text);

  void Spoil(Mishap mishap);
  void Mend();

  // Keeps the requests from now on, for requests().
  void Record();
  std::vector<WebRequest> requests() const;

 private:
  class Site;
  std::unique_ptr<Site> site_;
};

}  // namespace hall::sandbox
