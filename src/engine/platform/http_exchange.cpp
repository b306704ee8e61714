#include "engine/platform/http_exchange.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/platform/background.h"
#include "engine/platform/uri.h"

namespace hall {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kSilentSeconds = 30;
constexpr long kMaxRedirects = 8;
constexpr int kPollMilliseconds = 1000;
constexpr int kFirstErrorStatus = 300;  // Redirects are followed, so one that is left over is an error.
constexpr const char* kWebProtocols = "http,https";

class Session {
 public:
  Session(const HttpRequest& request, const Uri& address, WorkProgress* progress)
      : request_(request), progress_(progress) {
    SetAddress(address);
    SetLimits();
    SetContent();
    Set(CURLOPT_WRITEFUNCTION, &Session::OnData);
    Set(CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(driver_.get(), handle_.get());
  }
  ~Session() { curl_multi_remove_handle(driver_.get(), handle_.get()); }

  HttpReply Run(const std::stop_token& stop) {
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(driver_.get()); });
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(driver_.get(), &running) == CURLM_OK && running > 0) {
      curl_multi_poll(driver_.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* end = curl_multi_info_read(driver_.get(), &queued);
    Conclude(end ? end->data.result : CURLE_ABORTED_BY_CALLBACK);
    return std::move(reply_);
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(handle_.get(), option, value);
  }

  void SetAddress(const Uri& address) {
    Set(CURLOPT_URL, address.text.c_str());
    Set(CURLOPT_PROTOCOLS_STR, address.IsFile() ? "file" : kWebProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, address.scheme == "https" ? "https" : kWebProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // A proxy from the environment cannot reach this machine's own servers.
    if (address.host == "localhost" || address.host == "127.0.0.1" || address.host == "[::1]")
      Set(CURLOPT_PROXY, "");
  }

  void SetLimits() {
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kSilentSeconds);
    if (request_.timeout > 0)
      Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeout * 1000)));
  }

  void SetContent() {
    AddHeader("Expect:");  // Spares uploads a round trip.
    for (const std::string& header : request_.headers) AddHeader(header.c_str());
    Set(CURLOPT_HTTPHEADER, headers_.get());
    if (request_.body) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
      Set(CURLOPT_POSTFIELDS, request_.body->data());
    } else if (!request_.parts.empty()) {
      form_.reset(curl_mime_init(handle_.get()));
      for (const FormPart& part : request_.parts) AddPart(part);
      Set(CURLOPT_MIMEPOST, form_.get());
    }
  }

  void AddHeader(const char* line) { headers_.reset(curl_slist_append(headers_.release(), line)); }

  void AddPart(const FormPart& part) {
    curl_mimepart* added = curl_mime_addpart(form_.get());
    curl_mime_name(added, part.name.c_str());
    curl_mime_data(added, part.content.data(), part.content.size());
    if (!part.fileName.empty()) curl_mime_filename(added, part.fileName.c_str());
    if (!part.contentType.empty()) curl_mime_type(added, part.contentType.c_str());
  }

  static size_t OnData(char* data, size_t size, size_t count, void* session) {
    return static_cast<Session*>(session)->Receive({data, size * count});
  }

  size_t Receive(std::string_view data) {
    if (reply_.body.size() + data.size() > request_.maxBytes) return 0;
    reply_.body += data;
    curl_off_t total = -1;
    curl_easy_getinfo(handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    if (progress_ && total > 0 && Status() < kFirstErrorStatus) {
      progress_->Report(std::min(1.0f, static_cast<float>(reply_.body.size()) / static_cast<float>(total)));
    }
    return data.size();
  }

  int Status() const {
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }

  // Error texts never quote the address, whose query may hold a secret.
  void Conclude(CURLcode result) {
    reply_.status = Status();
    if (result == CURLE_WRITE_ERROR) {
      reply_.error = "The reply is too large";
    } else if (result != CURLE_OK) {
      reply_.error = curl_easy_strerror(result);
    } else if (reply_.status >= kFirstErrorStatus) {
      reply_.error = fmt::format("HTTP status {}", reply_.status);
    }
  }

  const HttpRequest& request_;
  WorkProgress* progress_;
  HttpReply reply_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form_{nullptr, curl_mime_free};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver_{curl_multi_init(), curl_multi_cleanup};
};

HttpReply Failure(std::string error) { return {.status = 0, .body = {}, .error = std::move(error)}; }

}  // namespace

HttpReply Exchange(const HttpRequest& request, std::stop_token stop, WorkProgress* progress) {
  static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (kStarted != CURLE_OK) return Failure(curl_easy_strerror(kStarted));

  const std::optional<Uri> address = Uri::Parse(request.url);
  if (!address || !(address->IsWeb() || (address->IsFile() && request.allowLocalFile))) {
    return Failure("Not a web address");
  }
  return Session(request, *address, progress).Run(stop);
}

}  // namespace hall
