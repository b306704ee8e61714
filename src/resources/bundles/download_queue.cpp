/*
 * Moves each requested file through four stages held in waiting_, running_, finished_ and failed_,
 * with its resolved address as the key throughout. A request enters by download(), which queues a
 * bundle's ancestors along with it, and the rest happens only while Step() is called. Each step
 * first settles the running transfers, then fails bundles whose ancestor failed, then fills the
 * free places, so a bundle can start in the very step in which its last ancestor finishes. Bundle
 * bytes go to the cache, while other files stay readable through Finished().
 */
#include "resources/bundles/download_queue.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/base/text.h"
#include "resources/bundles/bundle_cache.h"
#include "resources/bundles/bundle_index.h"

namespace hall {

DownloadQueue::DownloadQueue(Uri root, const BundleIndex& index, BundleCache& cache)
    : root_(std::move(root)), index_(index), cache_(cache) {}

// Every lookup goes through this, so a relative and an absolute spelling of one file meet under
// the same key. A name that cannot be resolved serves as its own key.
std::string DownloadQueue::formatUrl(const std::string& file) const {
  const std::optional<Uri> address = root_.Resolve(file);
  return address ? address->text : file;
}

bool DownloadQueue::isBundleUrl(std::string_view file) const {
  return LowerCase(file).ends_with("." + LowerCase(index_.configer().bundleSuffix));
}

// The extra 1 is the dot: with a two-letter suffix, 3 characters go and a 5-character file name
// leaves 2. The min keeps remove_suffix within bounds for shorter names.
std::string DownloadQueue::stripBundleSuffix(std::string_view file) const {
  file.remove_suffix(std::min(file.size(), index_.configer().bundleSuffix.size() + 1));
  return std::string(file);
}

std::string DownloadQueue::BundleFile(const std::string& name) const {
  return name + "." + index_.configer().bundleSuffix;
}

// Does nothing for a file that is running or finished; only Forget or Reject opens the way for a
// new download of a finished one. A file that failed earlier is queued afresh.
void DownloadQueue::download(const std::string& file, int priority) {
  const std::string url = formatUrl(file);
  if (running_.contains(url) || finished_.contains(url)) return;
  const bool byIndex = priority == kIndexPriority;
  // Only bundles have a priority in the index, so kIndexPriority becomes 0 for a plain file.
  if (!isBundleUrl(file)) return addRequestToWaitingList({url, {}, byIndex ? 0 : priority});

  const std::string name = stripBundleSuffix(file);
  if (!index_.Has(name))
    return Log::Error("Cannot download bundle [{}]. It's not in the bundle config.", name);
  // Ancestors are queued at their own index priority, whatever priority the caller gave, because
  // StartWaiting holds the bundle back until all of them are in finished_.
  for (const std::string& ancestor : index_.Ancestors(name)) {
    const std::string ancestorUrl = formatUrl(BundleFile(ancestor));
    if (running_.contains(ancestorUrl) || finished_.contains(ancestorUrl)) continue;
    addRequestToWaitingList({ancestorUrl, ancestor, index_.FindBundle(ancestor)->priority});
  }
  addRequestToWaitingList({url, name, byIndex ? index_.FindBundle(name)->priority : priority});
}

// Keeps each address at most once in waiting_: the same priority leaves the old entry in place,
// another priority moves it. Dropping the old failure first keeps FailOrphans from rejecting
// descendants because of it.
void DownloadQueue::addRequestToWaitingList(WWWRequest request) {
  failed_.erase(request.url);
  if (const auto same = std::ranges::find(waiting_, request.url, &WWWRequest::url); same != waiting_.end()) {
    if (same->priority == request.priority) return;
    waiting_.erase(same);
  }
  // Inserts behind all entries of equal or higher priority. With 5, 3, 1 waiting, a new 3 lands
  // just before the 1; as starting goes from the back, the 1 starts first, then the new 3, then
  // the older one.
  const auto lower = std::ranges::find_if(
      waiting_, [&](const WWWRequest& other) { return other.priority < request.priority; });
  waiting_.insert(lower, std::move(request));
}

void DownloadQueue::Step() {
  for (auto next = running_.begin(); next != running_.end();) {
    // The iterator moves on before the entry is extracted, since extraction takes the node out of
    // running_. The node itself changes maps, so the transfer inside is not rebuilt.
    const auto entry = next++;
    const Outcome outcome = Advance(entry->second);
    if (outcome == Outcome::Running) continue;
    (outcome == Outcome::Finished ? finished_ : failed_).insert(running_.extract(entry));
  }
  if (!failed_.empty()) FailOrphans();
  StartWaiting();
}

DownloadQueue::Outcome DownloadQueue::Advance(WWWRequest& request) {
  // Also completes a request that CreatWWW left without a transfer because the cache already held
  // the right version.
  if (IsCurrent(request.bundleName)) {
    request.www.reset();
    return Outcome::Finished;
  }
  if (request.www && !request.www->IsDone()) return Outcome::Running;
  if (request.www) {
    request.error = request.www->Reply().error;
    // Keep may set an error itself, which is why it is tested again: a failed write is retried
    // just like a failed transfer.
    if (request.error.empty()) Keep(request);
    if (request.error.empty()) return Outcome::Finished;
  }
  // The first try is not a retry. With downloadRetryTime at 2, tries 1 and 2 are followed by
  // another, and after try 3 the test 2 < 2 ends it.
  if (request.triedTimes - 1 < index_.configer().downloadRetryTime) {
    CreatWWW(request);
    return Outcome::Running;
  }
  Log::Error("Download {} failed for {} times.\nError: {}", request.url, request.triedTimes, request.error);
  request.www.reset();
  return Outcome::Failed;
}

// A bundle goes into the cache and out of memory; any other file stays with its transfer.
void DownloadQueue::Keep(WWWRequest& request) {
  const std::string& name = request.bundleName;
  if (name.empty()) return;
  Log::Error("资源下载完毕：{}", name);
  if (!cache_.Save(name, index_.FindState(name)->version, request.www->Reply().body)) {
    request.error = "The file cannot be written";
  }
  request.www.reset();
}

// Counts a try even when no transfer is needed; the next Advance then finds the bundle current and
// finishes it.
void DownloadQueue::CreatWWW(WWWRequest& request) {
  request.www.reset();
  ++request.triedTimes;
  if (IsCurrent(request.bundleName)) return;
  HttpRequest get = HttpRequest::Get(request.url);
  get.allowLocalFile = root_.IsFile();
  request.www = The<Http>().Start(std::move(get));
  Log::Info("{}需要更新下载...{}", request.bundleName, request.url);
}

bool DownloadQueue::AnyAncestor(const WWWRequest& request, const auto& test) const {
  return std::ranges::any_of(index_.Ancestors(request.bundleName), [&](const std::string& ancestor) {
    return test(formatUrl(BundleFile(ancestor)));
  });
}

// A bundle whose ancestor has failed would wait for ever.
void DownloadQueue::FailOrphans() {
  // Runs backwards because Reject erases the entry from waiting_, which leaves the lower indices
  // valid.
  for (size_t i = waiting_.size(); i-- > 0;) {
    if (AnyAncestor(waiting_[i], [this](const std::string& url) { return failed_.contains(url); })) {
      // The name is copied because Reject erases the waiting entry that holds it before using the
      // name a last time.
      Reject(std::string(waiting_[i].bundleName), "A parent bundle failed");
    }
  }
}

void DownloadQueue::StartWaiting() {
  // Blocked bundles are passed over without taking a place, so a later candidate can use it.
  // Erasing at i does not disturb the lower indices still to be visited.
  for (size_t i = waiting_.size();
       i-- > 0 && std::ssize(running_) < index_.configer().downloadThreadsCount;) {
    if (AnyAncestor(waiting_[i], [this](const std::string& url) { return !finished_.contains(url); }))
      continue;
    WWWRequest request = std::move(waiting_[i]);
    waiting_.erase(waiting_.begin() + static_cast<ptrdiff_t>(i));
    CreatWWW(request);
    running_.emplace(std::string(request.url), std::move(request));
  }
}

bool DownloadQueue::IsCurrent(const std::string& name) const {
  const BundleBuildState* state = index_.FindState(name);
  return state && cache_.Holds(name, state->version);
}

bool DownloadQueue::IsDownloading(const std::string& file) const {
  const std::string url = formatUrl(file);
  return running_.contains(url) || std::ranges::find(waiting_, url, &WWWRequest::url) != waiting_.end();
}

WWWRequest* DownloadQueue::Finished(const std::string& file) {
  const auto found = finished_.find(formatUrl(file));
  return found == finished_.end() ? nullptr : &found->second;
}

const WWWRequest* DownloadQueue::Failed(const std::string& file) const {
  if (failed_.empty()) return nullptr;
  const auto found = failed_.find(formatUrl(file));
  return found == failed_.end() ? nullptr : &found->second;
}

// Waiting, failed and unknown files all give 0, as does a running one without a transfer.
float DownloadQueue::ProgressOf(const std::string& file) const {
  const std::string url = formatUrl(file);
  if (finished_.contains(url)) return 1;
  const auto found = running_.find(url);
  return found != running_.end() && found->second.www ? found->second.www->Progress() : 0;
}

// Ancestors that download() queued for this file are left alone, and so is a finished or failed
// result.
void DownloadQueue::Stop(const std::string& file) {
  const std::string url = formatUrl(file);
  std::erase_if(waiting_, [&url](const WWWRequest& request) { return request.url == url; });
  running_.erase(url);
}

void DownloadQueue::StopAll() {
  waiting_.clear();
  running_.clear();
}

void DownloadQueue::Forget(const std::string& file) {
  Stop(file);
  finished_.erase(formatUrl(file));
  failed_.erase(formatUrl(file));
}

void DownloadQueue::ForgetAll() {
  finished_.clear();
  running_.clear();
  failed_.clear();
}

// Forget comes first so that the address is left in failed_ alone, and so that emplace, which
// keeps an existing entry, stores the new error. Waiting descendants fail in the next Step.
void DownloadQueue::Reject(const std::string& name, std::string error) {
  const std::string url = formatUrl(BundleFile(name));
  Log::Error("Download {} failed.\nError: {}", url, error);
  Forget(url);
  failed_.emplace(url, WWWRequest{.url = url, .bundleName = name, .error = std::move(error)});
}

}  // namespace hall
