// The transfers of one download root: waiting, running, finished and finally failed, each under its absolute
// address. Ancestors come before their bundle, failures are retried, and finished bundles go into the cache.
// Owned and stepped by the download manager.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/http.h"
#include "engine/platform/uri.h"

namespace hall {

class BundleCache;
class BundleIndex;

struct WWWRequest {
  std::string url;
  std::string bundleName;  // Empty for a file that is no bundle.
  int priority = 0;
  int triedTimes = 0;
  std::optional<HttpTransfer> www{};
  std::string error{};  // Of the last try.
};

class DownloadQueue {
 public:
  // Stands for the bundle's own priority in the index.
  static constexpr int kIndexPriority = -1;

  DownloadQueue(Uri root, const BundleIndex& index, BundleCache& cache);

  // Every `file` below is relative to the root, or absolute.
  std::string formatUrl(const std::string& file) const;
  bool isBundleUrl(std::string_view file) const;
  std::string stripBundleSuffix(std::string_view file) const;
  std::string BundleFile(const std::string& name) const;

  void download(const std::string& file, int priority = kIndexPriority);
  void Step();

  bool IsCurrent(const std::string& name) const;
  bool IsDownloading(const std::string& file) const;  // Waiting or running.
  WWWRequest* Finished(const std::string& file);
  const WWWRequest* Failed(const std::string& file) const;
  float ProgressOf(const std::string& file) const;

  void Stop(const std::string& file);
  void StopAll();
  void Forget(const std::string& file);  // Stops it, and forgets how it ended.
  void ForgetAll();                      // All but the waiting ones.
  // Makes a bundle finally failed for a reason found after its download.
  void Reject(const std::string& name, std::string error);

 private:
  using Requests = std::map<std::string, WWWRequest>;
  enum class Outcome { Running, Finished, Failed };

  void addRequestToWaitingList(WWWRequest request);
  Outcome Advance(WWWRequest& request);
  void Keep(WWWRequest& request);
  void CreatWWW(WWWRequest& request);
  void FailOrphans();
  void StartWaiting();
  bool AnyAncestor(const WWWRequest& request, const auto& test) const;

  Uri root_;
  const BundleIndex& index_;
  BundleCache& cache_;
  std::vector<WWWRequest> waiting_;  // By falling priority, then by arrival. The last one starts first.
  Requests running_;
  Requests finished_;
  Requests failed_;
};

}  // namespace hall
