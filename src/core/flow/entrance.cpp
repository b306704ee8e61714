/*
 * Builds GET requests with a limit on time and size, for a full address or for a name under the
 * current entrance root.
 */
#include "core/flow/entrance.h"

#include "core/base/global_variable.h"

namespace hall {
namespace {

constexpr float kSmallFileSeconds = 8;
// The shift makes 4 * 1048576 = 4194304 bytes.
constexpr size_t kSmallFileBytes = size_t{4} << 20;

}  // namespace

HttpTransfer FetchSmallFile(const std::string& url) {
  HttpRequest request = HttpRequest::Get(url).WithTimeout(kSmallFileSeconds);
  request.maxBytes = kSmallFileBytes;
  return Fetch(std::move(request));
}

HttpTransfer FetchFromEntrance(std::string_view name) {
  // The name is joined on without a separator, so the root has to end with its own slash.
  return FetchSmallFile(globals().GameSiteURLRoot() + std::string(name));
}

}  // namespace hall
