#include "engine/platform/http_message.h"

#include "engine/platform/uri.h"

namespace hall {

HttpRequest HttpRequest::Get(std::string url) { return {.url = std::move(url)}; }

HttpRequest HttpRequest::PostForm(std::string url, const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += EscapeUriComponent(name) + '=' + EscapeUriComponent(value);
  }
  return {.url = std::move(url),
          .headers = {"Content-Type: application/x-www-form-urlencoded"},
          .body = std::move(body)};
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
  return {.url = std::move(url), .headers = {"Content-Type: application/json"}, .body = std::move(json)};
}

HttpRequest HttpRequest::PostMultipart(std::string url, std::vector<FormPart> parts) {
  return {.url = std::move(url), .parts = std::move(parts)};
}

HttpRequest HttpRequest::WithTimeout(float seconds) && {
  timeout = seconds;
  return std::move(*this);
}

}  // namespace hall
