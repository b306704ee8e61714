// What is sent to a web server and what comes back, as plain values.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hall {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// One part of a multipart form: a text field, or a file when it has a file name.
struct FormPart {
  std::string name;
  std::string content;
  std::string fileName{};
  std::string contentType{};
};

struct HttpRequest {
  static constexpr size_t kDefaultMaxBytes = size_t{512} << 20;

  std::string url;
  std::vector<std::string> headers{};  // Each "Name: value".
  std::optional<std::string> body{};   // A body or parts make it a POST.
  std::vector<FormPart> parts{};

  // Real seconds for the whole exchange; 0 for no limit. A connection that stays silent ends it in any case.
  float timeout = 0;
  size_t maxBytes = kDefaultMaxBytes;

  // Lets `url` be a "file" address. Never set it for an address that a server or a player chose.
  bool allowLocalFile = false;

  static HttpRequest Get(std::string url);
  static HttpRequest PostForm(std::string url, const FormFields& fields);
  static HttpRequest PostJson(std::string url, std::string json);
  static HttpRequest PostMultipart(std::string url, std::vector<FormPart> parts);

  HttpRequest WithTimeout(float seconds) &&;
};

struct HttpReply {
  int status = 0;     // 0 when no server answered.
  std::string body;   // Also that of an error status.
  std::string error;  // Empty on success; otherwise why the transport failed, or the error status.

  bool Ok() const { return error.empty(); }
};

}  // namespace hall
