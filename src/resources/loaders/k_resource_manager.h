// Loads one object of a bundle or of the built-in resources, or a scene, and answers through callbacks: at
// once from its cache, otherwise in a later frame. Requests for an object that is being loaded join that
// load. The cache and the running loads outlast scene changes. One instance, in the registry.
//
//   KResourceManager::Instanse().LoadFromBundle(*this, "LhdbWindow", "lhdbres", [this](Object* window) { ...
//   });
#pragma once

#include <compare>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_entry.h"
#include "engine/base/fwd.h"
#include "engine/base/value.h"
#include "engine/time/routine.h"

namespace hall {

// The groups by which cached objects are released.
enum TResouceType { EUnknow = 1, ESenceObject = 2, EEffect = 4, EText = 8, ELevel = 16, ENPC = 32, EUI = 64 };

struct ResLoadCallback {
  Owned<void(const ResLoadCallback&)> callLoadCompleted;
  Owned<void(const std::string& url)> callLoadError;
  Owned<void(float)> callLoadProgress;  // Only a scene reports progress.
  Value objParamCache;                  // The caller's own.
  Value objLoadData;                    // The object, as asset_value.h says; nil for one that a bundle lacks.
};

struct ResLoadParam {
  std::string url;
  std::string bundle;
  std::vector<ResLoadCallback> listCallLoad;
  bool isWWW = false;    // From `bundle` rather than from the built-in resources.
  bool isLevel = false;  // `url` names a scene, which replaces the current one.
  bool isAddResCache = true;
  int resTypeID = EUnknow;
  std::optional<AssetKind> assetType;

  void AddLoadCallback(ResLoadCallback call) { listCallLoad.push_back(std::move(call)); }
};

class KResourceManager : public Tracked {
 public:
  using TemplateHandler = std::function<void(Object*)>;

  static constexpr size_t MAX_CATHED_ASSET = 25;

  static KResourceManager& Instanse();

  void LoadResource(ResLoadParam param);
  // The two usual requests: a template, cached. The handler gets null when the bundle lacks it, and hears
  // nothing of a missing built-in one.
  void LoadFromBundle(Tracked& owner, std::string url, std::string bundle, TemplateHandler onLoaded);
  void LoadLocal(Tracked& owner, std::string url, TemplateHandler onLoaded);

  // The callers of a cancelled load hear nothing. An address alone stands for that address in every bundle.
  void CancelLoadingAsset(const ResLoadParam& param);
  void CancelLoadingAsset(const std::string& url);
  bool IsContainLoadingRef(const std::string& reskey, const std::string& bundle = {}) const;

  void AddAssetRef(const std::string& reskey, Value resvalue, int resType, const std::string& bundle = {});
  void RemoveAssetRef(const std::string& reskey, const std::string& bundle = {});
  Value GetResRef(const std::string& reskey, const std::string& bundle = {}) const;
  bool IsContainAssetRef(const std::string& reskey, const std::string& bundle = {}) const;

  void UnloadResource(const std::string& assetName);
  // Releases a group only once it has grown to MAX_CATHED_ASSET entries.
  void UnloadResource(int resType);
  void UnloadAllResources();

  // The last segment up to its first dot, and the first segment.
  static std::string GetAssetName(const std::string& strAsset);
  static std::string GetBundleName(const std::string& strAsset);
  static std::string SpecialIOSPath(const std::string& strLoadPath);

  static void Describe(Type<KResourceManager>& type);

 private:
  struct Key {
    std::string url;
    std::string bundle;  // Empty for a built-in resource.
    auto operator<=>(const Key&) const = default;
  };
  // Forgetting a load ends its routine.
  struct Load : Tracked {
    ResLoadParam param;
  };

  static Key KeyOf(const ResLoadParam& param);
  Routine LoadObject(Ref<Load> load);
  Routine LoadScene(Ref<Load> load);
  void Complete(Ref<Load> load, const Value& object);
  void Fail(const Load& load);

  std::map<Key, Value> loadedAssets_;
  std::map<int, std::vector<Key>> groups_;
  std::map<Key, Load> loading_;
};

}  // namespace hall
