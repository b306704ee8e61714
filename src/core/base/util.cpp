#include "core/base/util.h"

#include <stdexcept>

#include "core/base/deployment.h"
#include "core/base/global_variable.h"
#include "engine/base/registry.h"
#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "engine/platform/http_exchange.h"

namespace hall {
namespace {

constexpr char kFallBackIp[] = "127.0.0.1";
constexpr float kLookUpSeconds = 2;
constexpr int kPublicPageMilliseconds = 4500;
// The address travels in every heartbeat, so a whole web page must not pass for one.
constexpr size_t kMaxAnswerBytes = 4096;

HttpRequest AddressRequest(const std::string& url) {
  HttpRequest request = HttpRequest::Get(url).WithTimeout(kLookUpSeconds);
  request.maxBytes = kMaxAnswerBytes;
  return request;
}

std::string FirstQuotedOrAll(const std::string& answer) {
  const auto pieces = SplitText(answer, '"');
  return pieces.size() > 2 ? pieces[1] : answer;
}

}  // namespace

std::string Util::GetIp() {
  const std::string& ip = The<Util>().ip_;
  return ip.empty() ? kFallBackIp : ip;
}

void Util::LookUpIp(Owned<void()> done) {
  Util& self = The<Util>();
  if (!self.ip_.empty()) return done();
  The<Http>().Send(self, AddressRequest(globals().GetIpByUrl), [&self, done](HttpReply reply) {
    if (reply.Ok()) self.ip_ = FirstQuotedOrAll(reply.body);
    self.ip_ = GetIp();
    done();
  });
}

void Util::GetIpFromHttps(const std::string& url) {
  Util& self = The<Util>();
  The<Http>().Send(self, AddressRequest(url), [&self](HttpReply reply) {
    if (reply.Ok()) self.ip_ = reply.body;
  });
}

std::string Util::GetExtenalIpAddress_0() {
  try {
    const std::string page =
        WebClientto{kPublicPageMilliseconds}.DownloadString(deployment().externalIpHost + "/ip2city.asp");
    const size_t open = page.find('[');
    const size_t close = page.find(']', open);
    if (close != std::string::npos) return page.substr(open + 1, close - open - 1);
  } catch (const std::runtime_error& error) {
    Log::Warn("the public address look-up failed: {}", error.what());
  }
  return "未获取到外网ip";
}

std::string WebClientto::DownloadString(const std::string& url) const {
  HttpReply reply = Exchange(HttpRequest::Get(url).WithTimeout(static_cast<float>(Timeout) / 1000));
  if (!reply.Ok()) throw std::runtime_error(reply.error);
  return std::move(reply.body);
}

}  // namespace hall
