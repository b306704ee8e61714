/*
 * Fetches the server's bundle index, then uses it to download, cache, load and hand out bundles.
 * Initialise starts the fetch and Adopt builds Ready from the result; until then ready_ is null
 * and requests for single files are held back. Afterwards OnUpdate steps the queue, and callers
 * poll GetAssetBundle, which loads a bundle's closure from the cache. A failed load comes back
 * through OnLoadFailed, which drops the copy and fetches it again until the tries are used up.
 * Tasks record which names were asked for and which of them they list as their own, for the
 * failure and progress measures.
 */
#include "resources/bundles/download_manager.h"

#include <algorithm>
#include <filesystem>

#include "core/base/global_variable.h"
#include "engine/assets/bundle.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/platform/download_cache.h"
#include "engine/scene/object.h"
#include "resources/bundles/bundle_cache.h"
#include "resources/bundles/bundle_index.h"
#include "resources/bundles/download_queue.h"
#include "resources/bundles/index_fetch.h"
#include "resources/bundles/loaded_bundles.h"
#include "resources/bundles/size_weighted_progress.h"

namespace hall {
namespace {

// The most that a measure shows while its work is not over, however the sums round.
constexpr float kAlmostDone = 0.999f;

// The address lives beside the manager, not in it, because it has to be set before the manager
// exists.
struct ManagerSlot {
  Ref<DownloadManager> manager;
  std::string manualUrl;
};

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (std::ranges::find(names, name) == names.end()) names.push_back(name);
}

}  // namespace

// What exists once the index is read.
struct DownloadManager::Ready {
  Ready(Uri root, BundleIndex read, LoadedBundles::FailureHandler onLoadFailed)
      : index(std::move(read)),
        cache(globals().ABRoot, index),
        queue(std::move(root), index, cache),
        loaded(std::move(onLoadFailed)) {}

  // Members are initialised in this order, whatever the constructor's list says. The cache is
  // built from the index, and the queue from both, so neither may move up.
  const BundleIndex index;
  BundleCache cache;
  DownloadQueue queue;
  LoadedBundles loaded;
};

DownloadManager::DownloadManager() = default;
DownloadManager::~DownloadManager() = default;

DownloadManager& DownloadManager::Instance() {
  Ref<DownloadManager>& manager = The<ManagerSlot>().manager;
  if (!manager) {
    Object& host = Object::Create("Download Manager");
    host.KeepAcrossScenes();
    manager = &host.AddComponent<DownloadManager>();
  } else if (manager->initFailed_) {
    // Only a failed download of the index is retried here. An index that arrived but was unusable
    // is fetched again by the next StartDownload of a task.
    manager->Initialise();
  }
  return *manager;
}

DownloadManager* DownloadManager::instance() { return The<ManagerSlot>().manager; }

void DownloadManager::SetManualUrl(const std::string& url) {
  if (instance()) {
    return Log::Error(
        "Cannot use SetManualUrl after accessed DownloadManager.Instance. Make sure call SetManualUrl before "
        "access to "
        "DownloadManager.Instance.");
  }
  The<ManagerSlot>().manualUrl = url;
}

std::string DownloadManager::GetManualUrl() { return The<ManagerSlot>().manualUrl; }
bool DownloadManager::IsInitFailed() { return instance() && instance()->initFailed_; }

void DownloadManager::OnStart() { Initialise(); }

void DownloadManager::OnUpdate() {
  if (ready_) ready_->queue.Step();
}

void DownloadManager::Initialise() {
  // Clearing initFailed_ before the fetch keeps further calls of Instance from starting a second
  // attempt while this one runs.
  initFailed_ = indexUnusable_ = false;
  FetchIndex(GetManualUrl(), *this, [this](FetchedIndex fetched) { Adopt(std::move(fetched)); });
}

void DownloadManager::Adopt(FetchedIndex fetched) {
  // The two failures are kept apart: this one leaves tasks waiting for a retry through Instance,
  // while an unusable index makes IsTaskFailed true for each known task.
  if (!fetched.error.empty()) {
    Log::Error("Download BMData failed.\ninitDataWWW.error: {}/ url = {}", fetched.error, fetched.url);
    initFailed_ = true;
    return;
  }
  try {
    // If the index throws, ready_ stays null and the held requests and tasks are kept for the next
    // attempt. The callback may hold a bare this, since the manager owns Ready.
    ready_ = std::make_unique<Ready>(std::move(fetched.root), BundleIndex::FromFile(std::move(fetched.bytes)),
                                     std::bind_front(&DownloadManager::OnLoadFailed, this));
  } catch (const std::runtime_error& error) {
    Log::Error("{} is unusable: {}", fetched.url, error.what());
    indexUnusable_ = true;
    return;
  }
  // The list is emptied as it is taken over, and with ready_ set these calls go straight to the
  // queue. They must come after ready_ is assigned, or they would be held back again.
  for (const auto& [url, priority] : std::exchange(requestedBeforeInit_, {})) StartDownload(url, priority);
  // Tasks made before the index arrived hold only the names as asked; now unknown ones can be
  // removed and referred bundles added.
  for (auto& [id, task] : tasks_) CompleteTask(task);
}

std::vector<BundleData> DownloadManager::BuiltBundles() const {
  return ready_ ? ready_->index.bundles() : std::vector<BundleData>{};
}

std::vector<BundleBuildState> DownloadManager::BuildStates() const {
  return ready_ ? ready_->index.buildStates() : std::vector<BundleBuildState>{};
}

bool DownloadManager::IsUseCRC() const { return ready_ && ready_->index.configer().useCRC; }

bool DownloadManager::IsUseLocalAssetBundle(const std::string& bundleName, int version) const {
  if (!ready_) return false;
  // Without a version the question is whether the bundle is current by the index; with one,
  // whether the cache holds exactly that version.
  return version == kFromIndex ? ready_->queue.IsCurrent(bundleName)
                               : ready_->cache.Holds(bundleName, version);
}

void DownloadManager::StartDownload(int iRoomId, const Names& urls) {
  Log::Error("下载：{}", iRoomId);
  // This clears indexUnusable_, so a known task does not count as failed on the next line for that
  // reason. It stays as it is, and Adopt completes it when the new index comes.
  if (indexUnusable_) Initialise();
  if (tasks_.contains(iRoomId) && !IsTaskFailed(iRoomId)) return;
  // A failed task starts over with empty lists. AddToTask then lists just the names that have
  // failed or were never listed, so the progress of the new try leaves out what earlier tasks
  // listed.
  Task& task = tasks_[iRoomId] = {};
  for (const std::string& name : urls) AddToTask(task, name);
  if (ready_) CompleteTask(task);
}

void DownloadManager::AddToTask(Task& task, const std::string& name) {
  AddOnce(task.asked, name);
  // Failure is tested first, because a failed name is usually in readyDownload_ already and would
  // otherwise be skipped. Its count of failed loads is erased, so it gets all its tries anew. A
  // name that was listed before and has not failed is only noted in asked.
  if (HasFailed(name)) {
    failedLoads_.erase(name);
  } else if (!readyDownload_.insert(name).second) {
    return;
  }
  task.listed.push_back(name);
  StartDownload(name + std::string(kBundleExtension));
}

// Only the index knows which names exist and what they refer to.
void DownloadManager::CompleteTask(Task& task) {
  // ModelDownloadProgress measures the listed names, and DownloadedShare logs an error at each
  // poll for one without a build state.
  std::erase_if(task.listed, [this](const std::string& name) { return !ready_->index.Has(name); });
  // The loop runs over a copy, because AddToTask appends to task.asked and could move its
  // elements. The names added need no pass of their own: Referred already follows references
  // through the whole closure.
  for (const std::string& name : Names(task.asked)) {
    for (const std::string& referred : ready_->index.Referred(name)) AddToTask(task, referred);
  }
}

bool DownloadManager::HasFailed(const std::string& name) const {
  return ready_ && ready_->queue.Failed(ready_->queue.BundleFile(name));
}

bool DownloadManager::IsTaskFailed(int iRoomId) const {
  const auto task = tasks_.find(iRoomId);
  if (task == tasks_.end()) return false;
  // All asked names count, not just the listed ones, so a task also learns of the failure of a
  // bundle that an earlier task had listed.
  return indexUnusable_ ||
         std::ranges::any_of(task->second.asked, [this](const auto& name) { return HasFailed(name); });
}

void DownloadManager::StartDownload(const std::string& url, int priority) {
  if (ready_) {
    ready_->queue.download(url, priority);
  } else if (!IsUrlRequested(url)) {
    // A url is held once, with the priority of its first request; later ones before the index
    // arrives change nothing.
    requestedBeforeInit_.push_back({url, priority});
  }
}

// The url is taken by value because the coroutine goes on after the caller's argument may be gone.
// It waits for the index by itself and is not among the held requests, so StopDownload cannot
// cancel it before then. It ends when the download is no longer running, whether it succeeded or
// not; GetError tells which.
Routine DownloadManager::WaitDownload(std::string url, int priority) {
  while (!ready_) co_await NextFrame();
  ready_->queue.download(url, priority);
  while (ready_->queue.IsDownloading(url)) co_await NextFrame();
}

bool DownloadManager::IsUrlRequested(const std::string& url) const {
  if (!ready_)
    return std::ranges::find(requestedBeforeInit_, url, &HeldRequest::url) != requestedBeforeInit_.end();
  // A failed download still counts as requested, until its record is forgotten.
  return ready_->queue.IsDownloading(url) || ready_->queue.Finished(url) || ready_->queue.Failed(url);
}

std::optional<std::string> DownloadManager::GetError(const std::string& url) const {
  const WWWRequest* failed = ready_ ? ready_->queue.Failed(url) : nullptr;
  return failed ? std::optional(failed->error) : std::nullopt;
}

std::optional<std::string> DownloadManager::GetWWW(const std::string& url) {
  if (!ready_) return {};
  Log::Info("GetWWW:{}", ready_->queue.formatUrl(url));
  WWWRequest* finished = ready_->queue.Finished(url);
  if (!finished) return {};
  // A request that still has its reply answers from memory. Otherwise the bytes are read from the
  // bundle's file in the cache, after a load of its ancestors has been set going; their results
  // are not awaited.
  if (finished->www) return finished->www->Reply().body;
  const std::string name = finished->bundleName;
  for (const std::string& ancestor : ready_->index.Ancestors(name)) GetAssetBundle(ancestor);
  return ReadFile(ready_->cache.FileOf(name));
}

uint32_t DownloadManager::GetCRC(const std::string& url) const {
  const WWWRequest* finished = ready_ ? ready_->queue.Finished(url) : nullptr;
  const BundleBuildState* state = finished ? ready_->index.FindState(finished->bundleName) : nullptr;
  // This is the checksum that the index states, not one computed from the bytes. 0 stands for a
  // download that has not finished or a file without a build state.
  return state ? state->crc : 0;
}

bool DownloadManager::IsBundleCached(const std::string& url) const {
  if (!ready_) {
    Log::Error("Cannot get bundle cache state before initialization finished.");
  } else if (Uri::Parse(url)) {
    // Only files in the index have a version to look up, so absolute addresses and unlisted files
    // are answered with false.
    Log::Warn("BM cannot cache files downloaded by absolute url.");
  } else if (const BundleBuildState* state = ready_->index.FindState(ready_->queue.stripBundleSuffix(url))) {
    return DownloadCache::Has(ready_->queue.formatUrl(url), state->version);
  } else {
    Log::Warn("BM cannot cache files out of the bundle list.");
  }
  return false;
}

void DownloadManager::StopDownload(const std::string& url) {
  // The url may be waiting in either place: held back until the index arrives, or in the queue.
  std::erase_if(requestedBeforeInit_, [&url](const HeldRequest& request) { return request.url == url; });
  if (ready_) ready_->queue.Stop(url);
}

void DownloadManager::StopAll() {
  requestedBeforeInit_.clear();
  if (ready_) ready_->queue.StopAll();
}

void DownloadManager::DisposeWWW(const std::string& url) {
  StopDownload(url);
  if (ready_) ready_->queue.Forget(url);
}

void DownloadManager::DisposeAllWWW() {
  if (ready_) ready_->queue.ForgetAll();
}

std::shared_ptr<Bundle> DownloadManager::GetAssetBundle(std::string bundleName) {
  if (bundleName.find(kBundleExtension) != std::string::npos) bundleName.resize(bundleName.find('.'));
  if (!ready_) return nullptr;
  // A loaded bundle is withheld until its whole closure is loaded too, so that nothing it refers
  // to is absent when the caller uses it.
  if (IsLoadedWhole(bundleName)) return ready_->loaded.Find(bundleName);
  if (!ready_->index.Has(bundleName)) {
    if (unknownNames_.insert(bundleName).second)
      Log::Error("There is no bundle [{}] in the bundle config.", bundleName);
  } else if (ready_->queue.IsCurrent(bundleName)) {
    // The load starts only when the bundle's own copy is current; otherwise nothing is fetched for
    // it here. Even then this call returns null, and a later poll picks up the result.
    for (const std::string& needed : ready_->index.Closure(bundleName)) BringIn(needed);
  }
  return nullptr;
}

// Loads a bundle, or fetches it first: a current bundle may need one that has changed and that no task lists.
void DownloadManager::BringIn(const std::string& name) {
  // Callers poll, so this is reached many times for the same name. What is loaded, loading,
  // downloading or finally failed is left alone, which keeps a poll from repeating work or
  // reviving a failure.
  if (ready_->loaded.Find(name) || ready_->loaded.IsLoading(name)) return;
  DownloadQueue& queue = ready_->queue;
  if (queue.IsCurrent(name)) {
    const int version = ready_->index.FindState(name)->version;
    if (name == "vpres") Log::Error("vpres版本号：{}", version);
    if (name == "slotsres") Log::Error("slotsres：{}", version);
    ready_->loaded.Load(name, ready_->cache.FileOf(name));
  } else if (!queue.IsDownloading(queue.BundleFile(name)) && !HasFailed(name)) {
    FetchAgain(name);
  }
}

bool DownloadManager::IsBundleFailed(const std::string& bundleName) const {
  if (!ready_ || !ready_->index.Has(bundleName)) return false;
  return std::ranges::any_of(ready_->index.Closure(bundleName),
                             [this](const auto& name) { return HasFailed(name); });
}

bool DownloadManager::IsBundleDamaged(const std::string& bundleName) const {
  if (!ready_ || !ready_->index.Has(bundleName)) return false;
  return std::ranges::any_of(ready_->index.Closure(bundleName),
                             [this](const auto& name) { return HasFailed(name) && WasDamaged(name); });
}

bool DownloadManager::IsBundleSettled(const std::string& bundleName) const {
  // Here a missing index or an unknown name gives true, unlike in the two checks above: neither
  // has a load or download to wait for.
  if (!ready_ || !ready_->index.Has(bundleName)) return true;
  const DownloadQueue& queue = ready_->queue;
  return std::ranges::none_of(ready_->index.Closure(bundleName), [&](const std::string& name) {
    return ready_->loaded.IsLoading(name) || queue.IsDownloading(queue.BundleFile(name));
  });
}

// Its loads failed more often than it may be fetched again.
bool DownloadManager::WasDamaged(const std::string& name) const {
  const auto loads = failedLoads_.find(name);
  // The count alone does not mean the end: with downloadRetryTime at 2 it is over the limit after
  // the third failed load, while another fetch is still running. IsBundleDamaged therefore asks
  // HasFailed as well.
  return loads != failedLoads_.end() && loads->second > ready_->index.configer().downloadRetryTime;
}

void DownloadManager::Refetch(const Names& bundleNames) {
  if (!ready_) return;
  DownloadQueue& queue = ready_->queue;
  for (const std::string& asked : bundleNames) {
    if (!ready_->index.Has(asked)) continue;
    for (const std::string& name : ready_->index.Closure(asked)) {
      // Loaded bundles are left in place, so just the absent part of the closure is fetched.
      if (ready_->loaded.Find(name)) continue;
      // One still loading, or a copy not yet loaded, that turns out damaged gets its own tries anew too.
      failedLoads_.erase(name);
      if (ready_->loaded.IsLoading(name) || queue.IsCurrent(name) ||
          queue.IsDownloading(queue.BundleFile(name)))
        continue;
      FetchAgain(name);
    }
  }
}

void DownloadManager::Discard(const std::string& bundleName) {
  if (!ready_) return;
  Log::Error("Dropping bundle [{}]: its content is unusable", bundleName);
  // The bundle is removed from all three places that know it: the loaded ones, the cached files
  // and the queue's records.
  ready_->loaded.Forget(bundleName);
  ready_->cache.Drop(bundleName);
  ready_->queue.Forget(ready_->queue.BundleFile(bundleName));
}

void DownloadManager::FetchAgain(const std::string& name) {
  const std::string file = ready_->queue.BundleFile(name);
  // The old record goes first, so that HasFailed no longer reports the earlier failure while the
  // new download runs.
  ready_->queue.Forget(file);
  ready_->queue.download(file);
}

void DownloadManager::OnLoadFailed(const std::string& name, const std::string& error) {
  Log::Error("Cannot load bundle [{}]: {}", name, error);
  ready_->cache.Drop(name);
  // The server's own copy may be the damaged one.
  if (failedLoads_[name]++ <= ready_->index.configer().downloadRetryTime) {
    FetchAgain(name);
  } else {
    ready_->queue.Reject(name, error);
  }
}

bool DownloadManager::IsLoadedWhole(const std::string& name) const {
  const auto loaded = [this](const std::string& needed) { return ready_->loaded.Find(needed) != nullptr; };
  // The bundle itself is tested first, which spares working out the closure in the common case of
  // a poll before it is loaded.
  return loaded(name) && std::ranges::all_of(ready_->index.Closure(name), loaded);
}

float DownloadManager::DownloadedShare(const Names& names) const {
  // Callers must have checked ready_. Weighting by size means that with sizes 300 and 100, the
  // first done and the second not begun, the share is 0.75.
  SizeWeightedProgress progress;
  for (const std::string& name : names) {
    if (const BundleBuildState* state = ready_->index.FindState(name)) {
      progress.Add(state->size, ready_->queue.ProgressOf(ready_->queue.BundleFile(name)));
    } else {
      Log::Error("Cannot get progress of [{}]. It's not such bundle in bundle build states list.", name);
    }
  }
  return progress.Share();
}

float DownloadManager::ProgressOfBundles(const Names& bundlefiles) const {
  if (!ready_) return 0;
  Names names;
  for (const std::string& file : bundlefiles) {
    if (!ready_->queue.isBundleUrl(file)) {
      Log::Warn("ProgressOfBundles only accept bundle files. {} is not a bundle file.", file);
      continue;
    }
    // stem() drops folders and the last extension, so "ui/hall.x" becomes "hall". An ancestor
    // shared by two files is added once and so weighs once.
    const std::string name = std::filesystem::path(file).stem();
    AddOnce(names, name);
    for (const std::string& needed : ready_->index.Closure(name)) AddOnce(names, needed);
  }
  return DownloadedShare(names);
}

float DownloadManager::ModelDownloadProgress(int iRoomId) const {
  if (!ready_) return 0;
  const auto task = tasks_.find(iRoomId);
  if (task == tasks_.end()) return -1;
  const Names& listed = task->second.listed;
  // Exactly 1 is given only when each listed bundle is current, so callers may compare with it;
  // until then the share is capped at 0.999. A task that lists nothing, because earlier tasks
  // listed all its names, is at 1 at once.
  if (std::ranges::all_of(listed, [this](const std::string& name) { return ready_->queue.IsCurrent(name); }))
    return 1;
  return std::min(DownloadedShare(listed), kAlmostDone);
}

float DownloadManager::ModelLoadProgress(const Names& bundleNames) const {
  if (!ready_) return 0;
  SizeWeightedProgress progress;
  bool whole = true;
  for (const std::string& name : bundleNames) {
    if (!ready_->index.Has(name)) continue;
    progress.Add(ready_->index.FindState(name)->size, ready_->loaded.ProgressOf(name));
    // The share covers the named bundles alone, but the cap is lifted only when their closures are
    // loaded too. A bundle at full progress with an unloaded ancestor therefore shows 0.999.
    whole = whole && IsLoadedWhole(name);
  }
  return std::min(progress.Share(), whole ? 1 : kAlmostDone);
}

void DownloadManager::Describe(Type<DownloadManager>& type) {
  using Self = DownloadManager;
  type.Static("Instance", &Instance)
      .Static("SetManualUrl", &SetManualUrl)
      .Static("GetManualUrl", &GetManualUrl)
      .Static("IsInitFailed", &IsInitFailed)
      .Computed("ConfigLoaded", &Self::ConfigLoaded)
      .Computed("BuiltBundles", &Self::BuiltBundles)
      .Computed("BuildStates", &Self::BuildStates)
      .Computed("IsUseCRC", &Self::IsUseCRC)
      .Method("StartDownload",
              [](Self& self, const Value& first, const Value& second) {
                // Both overloads share one name in scripts, so the type of the first argument
                // decides: text is a url with an optional priority, a number is a task with its
                // list of names.
                if (first.IsText()) return self.StartDownload(first.AsText(), second.Or(kFromIndex));
                self.StartDownload(first.As<int>(), second.As<Names>());
              })
      .Method("IsUseLocalAssetBundle",
              [](Self& self, const std::string& name, std::optional<int> version) {
                // A pointer to a member function does not carry default arguments, so the default
                // version is supplied here.
                return self.IsUseLocalAssetBundle(name, version.value_or(kFromIndex));
              })
      .Method("IsTaskFailed", &Self::IsTaskFailed)
      .Method("IsUrlRequested", &Self::IsUrlRequested)
      .Method("IsBundleCached", &Self::IsBundleCached)
      .Method("GetError", &Self::GetError)
      .Method("GetWWW", &Self::GetWWW)
      .Method("GetCRC", &Self::GetCRC)
      .Method("StopDownload", &Self::StopDownload)
      .Method("StopAll", &Self::StopAll)
      .Method("DisposeWWW", &Self::DisposeWWW)
      .Method("DisposeAllWWW", &Self::DisposeAllWWW)
      .Method("GetAssetBundle", &Self::GetAssetBundle)
      .Method("ProgressOfBundles", &Self::ProgressOfBundles)
      .Method("ModelDownloadProgress", &Self::ModelDownloadProgress)
      .Method("ModelLoadProgress", &Self::ModelLoadProgress);
}

}  // namespace hall
