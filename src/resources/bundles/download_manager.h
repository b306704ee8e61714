// Keeps the device's copy of the server's bundles current, and loads them. The one instance sits on its own
// object, which survives scene changes; it reads the index at its first use.
//
// Callers ask for a numbered task, then poll `GetAssetBundle` and the progress measures. A bundle brings
// along its ancestors and the bundles that its templates refer to.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hall {

class Bundle;
struct BundleBuildState;
struct BundleData;
struct FetchedIndex;

class DownloadManager : public Component {
 public:
  using Names = std::vector<std::string>;

  // For a version or a priority: the one that the index gives.
  static constexpr int kFromIndex = -1;

  DownloadManager();
  ~DownloadManager() override;

  // Creates the manager at the first use. After a failed download of the index, a use starts a new attempt.
  static DownloadManager& Instance();
  // Null before the first use.
  static DownloadManager* instance();

  // The download root, which may hold placeholders. It can be set only before the manager exists.
  static void SetManualUrl(const std::string& url);
  static std::string GetManualUrl();
  static bool IsInitFailed();

  bool ConfigLoaded() const { return ready_ != nullptr; }
  std::vector<BundleData> BuiltBundles() const;
  std::vector<BundleBuildState> BuildStates() const;
  bool IsUseCRC() const;
  bool IsUseLocalAssetBundle(const std::string& bundleName, int version = kFromIndex) const;

  // Tasks, of bundle names without extension. Asking for a known task again does nothing, unless it has
  // failed.
  void StartDownload(int iRoomId, const Names& urls);
  // Whether a bundle of the task has finally failed, or the index has arrived unusable.
  bool IsTaskFailed(int iRoomId) const;
  // Whether the index arrived but could not be read.
  bool IsIndexUnusable() const { return indexUnusable_; }

  // Single files, relative to the root or absolute.
  void StartDownload(const std::string& url, int priority = kFromIndex);
  Routine WaitDownload(std::string url, int priority = kFromIndex);
  bool IsUrlRequested(const std::string& url) const;
  std::optional<std::string> GetError(const std::string& url) const;
  // The bytes of a finished download.
  std::optional<std::string> GetWWW(const std::string& url);
  uint32_t GetCRC(const std::string& url) const;
  bool IsBundleCached(const std::string& url) const;

  void StopDownload(const std::string& url);
  void StopAll();
  void DisposeWWW(const std::string& url);
  void DisposeAllWWW();

  // Whether the bundle, or one that it brings along, has finally failed to download or to load.
  bool IsBundleFailed(const std::string& bundleName) const;
  // Whether one that has failed arrived whole and was damaged, rather than not arriving.
  bool IsBundleDamaged(const std::string& bundleName) const;
  // Whether neither the bundle nor one that it brings along is still downloading, loading or in a retry.
  bool IsBundleSettled(const std::string& bundleName) const;
  // Fetches anew those of the bundles, and of what they bring along, that have failed or been discarded, so
  // that a retry reaches the server's mended copy without a restart.
  void Refetch(const Names& bundleNames);
  // Forgets a bundle whose file was whole but whose content turned out unusable: it is unmounted and its
  // cached copy dropped, and it stays away until a task or `Refetch` asks for it again.
  void Discard(const std::string& bundleName);

  // Null until the bundle and all it brings along are downloaded and loaded. The first call that finds a
  // current copy starts the load; a copy that turns out damaged is dropped and fetched again.
  std::shared_ptr<Bundle> GetAssetBundle(std::string bundleName);

  // From 0 to 1, weighted by size.
  float ProgressOfBundles(const Names& bundlefiles) const;
  float ModelDownloadProgress(int iRoomId) const;  // -1 for an unknown task.
  float ModelLoadProgress(const Names& bundleNames) const;

  static void Describe(Type<DownloadManager>& type);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  struct Ready;
  struct Task {
    Names asked;
    Names listed;  // Those that no earlier task had asked for.
  };
  struct HeldRequest {
    std::string url;
    int priority;
  };

  void Initialise();
  void Adopt(FetchedIndex fetched);
  void AddToTask(Task& task, const std::string& name);
  void CompleteTask(Task& task);
  bool HasFailed(const std::string& name) const;
  bool WasDamaged(const std::string& name) const;
  void BringIn(const std::string& name);
  void FetchAgain(const std::string& name);
  void OnLoadFailed(const std::string& name, const std::string& error);
  bool IsLoadedWhole(const std::string& name) const;
  float DownloadedShare(const Names& names) const;

  std::unique_ptr<Ready> ready_;
  bool initFailed_ = false;
  bool indexUnusable_ = false;
  std::map<int, Task> tasks_;
  std::vector<HeldRequest> requestedBeforeInit_;
  std::set<std::string> readyDownload_;
  std::map<std::string, int> failedLoads_;
  std::set<std::string> unknownNames_;  // Each is reported once, though its caller polls.
};

}  // namespace hall
