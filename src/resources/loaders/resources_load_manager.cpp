#include "resources/loaders/resources_load_manager.h"

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/base/type.h"
#include "engine/scene/object.h"
#include "resources/loaders/asset_value.h"

namespace hall {

ResourcesLoadManager& ResourcesLoadManager::Ins() { return The<ResourcesLoadManager>(); }

Value ResourcesLoadManager::Load(const std::string& path, bool isSave) { return Fetch(path, {}, isSave); }

Value ResourcesLoadManager::Load(const std::string& path, AssetKind systemType, bool isSave) {
  return Fetch(std::string(Trimmed(path)), systemType, isSave);
}

Object* ResourcesLoadManager::LoadPrefab(const std::string& path) {
  Object* prototype = Load(path, AssetKind::Template, true).Get<Object>();
  if (!prototype) ReportFault("There is no built-in template \"{}\"", path);
  return prototype;
}

Value ResourcesLoadManager::Fetch(const std::string& path, std::optional<AssetKind> kind, bool isSave) {
  const auto kept = completeLoad_.find(path);
  if (kept != completeLoad_.end() && !IsStale(kept->second)) return kept->second;
  Value asset = FindAssetValue(path, kind);
  if (isSave) completeLoad_[path] = asset;
  return asset;
}

void ResourcesLoadManager::UnloadAsset(const Value& asset) {
  std::erase_if(completeLoad_, [&asset](const auto& kept) { return kept.second.Same(asset); });
}

void ResourcesLoadManager::UnloadUnusedAssets() { The<Assets>().UnloadUnused(); }

void ResourcesLoadManager::Dispose() {
  Log::Info("ResourcesLoadManager.Dispose, count:{}", completeLoad_.size());
  completeLoad_.clear();
}

void ResourcesLoadManager::Describe(Type<ResourcesLoadManager>& type) {
  type.Single()
      .Static("Ins", &Ins)
      .Method("Load",
              [](ResourcesLoadManager& self, const std::string& path, const Value& second, bool isSave) {
                if (second.IsText()) return self.Load(path, second.As<AssetKind>(), isSave);
                return self.Load(path, second.AsBool());
              })
      .Method("UnloadAsset", &ResourcesLoadManager::UnloadAsset)
      .Static("UnloadUnusedAssets", &UnloadUnusedAssets)
      .Method("Dispose", &ResourcesLoadManager::Dispose);
}

}  // namespace hall
