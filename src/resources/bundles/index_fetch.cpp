/*
 * Fetches the bundle index in two requests, one after the other: first the redirect file under the
 * configured root, then the index under the root that results. A missing or unusable redirect
 * leaves the configured root in force. With the offline cache on, a good index is stored and a
 * failed fetch is answered from the store. The outcome reaches the caller as one FetchedIndex,
 * whose error text tells success from failure.
 */
#include "resources/bundles/index_fetch.h"

#include <memory>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/base/text.h"
#include "engine/platform/background.h"
#include "engine/platform/download_cache.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "resources/bundles/bundle_urls.h"

namespace hall {
namespace {

constexpr const char* kRedirectFile = "BMRedirect.txt";
constexpr const char* kIndexFile = "BM.data";
constexpr const char* kCachedVersionKey = "BMDataVersion";
// Applies to each request by itself, so the two in a row can take about 40 seconds.
constexpr float kTimeoutSeconds = 20;

BMUrls BuiltInUrls() {
  const auto text = The<Assets>().Find<std::string>("Urls");
  return text ? BMUrls::Parse(*text) : BMUrls{};
}

// A manual address wins over the built-in settings and is interpreted for the platform as they
// are.
std::string ConfiguredRoot(const std::string& manualUrl, const BMUrls& urls) {
  const BuildPlatform platform = getRuntimePlatform();
  if (!manualUrl.empty()) return BMUtility::InterpretPath(manualUrl, platform);
  return urls.downloadFromOutput ? urls.GetInterpretedOutputPath(platform)
                                 : urls.GetInterpretedDownloadUrl(platform);
}

std::optional<Uri> AsFolder(const std::string& address) {
  if (address.empty()) return {};
  return Uri::Parse(address.ends_with('/') ? address : address + '/');
}

HttpRequest RequestFor(const Uri& root, const char* file) {
  HttpRequest request = HttpRequest::Get(root.Resolve(file).value_or(root).text).WithTimeout(kTimeoutSeconds);
  request.allowLocalFile = root.IsFile();
  return request;
}

Uri Redirected(const Uri& root, const HttpReply& redirect) {
  if (!redirect.Ok()) return root;
  const auto target = AsFolder(BMUtility::InterpretPath(Trimmed(redirect.body), getRuntimePlatform()));
  // A web root can lead only to another web address, while a local root may lead to a local folder
  // as well.
  if (target && (target->IsWeb() || (target->IsFile() && root.IsFile()))) return *target;
  Log::Error("{} is ignored: it names no web address", kRedirectFile);
  return root;
}

// Each fetched index is kept under the next number, and the last one kept stands in when the network fails.
void UseOfflineCache(FetchedIndex& fetched) {
  Preferences& preferences = The<Preferences>();
  const int version = preferences.GetInt(kCachedVersionKey);
  if (fetched.error.empty()) {
    // The number is raised only after the store succeeded, so it keeps pointing at a copy that
    // exists. From 4, the new index is stored as 5 and then 5 is recorded; a failed store leaves 4
    // in use.
    if (DownloadCache::Store(fetched.url, version + 1, fetched.bytes))
      preferences.SetInt(kCachedVersionKey, version + 1);
    return;
  }
  Log::Info("Cannot load BMData from target url. Try load it from cache.");
  if (auto cached = DownloadCache::Read(fetched.url, version)) {
    fetched.bytes = std::move(*cached);
    // Clearing the error makes the cached index count as a success. Without a cached copy the
    // network error stays for the caller.
    fetched.error.clear();
  }
}

void FetchFrom(const Uri& root, bool offlineCache, Tracked& owner, std::function<void(FetchedIndex)> onDone) {
  const HttpRequest request = RequestFor(root, kIndexFile);
  // Root and callback are captured by value, since the reply arrives after this function has
  // returned.
  The<Http>().Send(owner, request, [=, url = request.url](HttpReply reply) {
    FetchedIndex fetched{root, url, std::move(reply.body), std::move(reply.error)};
    if (offlineCache) UseOfflineCache(fetched);
    onDone(std::move(fetched));
  });
}

}  // namespace

void FetchIndex(const std::string& manualUrl, Tracked& owner, std::function<void(FetchedIndex)> onDone) {
  const BMUrls urls = BuiltInUrls();
  const std::string address = ConfiguredRoot(manualUrl, urls);
  const std::optional<Uri> root = AsFolder(address);
  if (!root) {
    // Posted rather than called directly, so that onDone does not run inside FetchIndex on this
    // path either.
    return The<Background>().Post(
        owner, [=] { onDone({.url = address, .error = "The download root is no address"}); });
  }
  The<Http>().Send(owner, RequestFor(*root, kRedirectFile), [=, &owner](const HttpReply& redirect) {
    FetchFrom(Redirected(*root, redirect), urls.offlineCache, owner, onDone);
  });
}

}  // namespace hall
