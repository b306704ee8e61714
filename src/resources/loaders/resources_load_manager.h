// Loads built-in resources by path, and keeps those it is asked to keep until the next scene change. One
// instance, in the registry.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/asset_entry.h"
#include "engine/base/fwd.h"
#include "engine/base/value.h"

namespace hall {

class ResourcesLoadManager {
 public:
  static ResourcesLoadManager& Ins();

  // Nil when there is none; a miss is kept too. See asset_value.h for what comes back.
  Value Load(const std::string& path, bool isSave);
  // The path is trimmed. The kind is no part of the cache key.
  Value Load(const std::string& path, AssetKind systemType, bool isSave);
  // A kept template, to be cloned. A missing one is a fault, and null.
  Object* LoadPrefab(const std::string& path);

  void UnloadAsset(const Value& asset);
  static void UnloadUnusedAssets();
  void Dispose();

  static void Describe(Type<ResourcesLoadManager>& type);

 private:
  Value Fetch(const std::string& path, std::optional<AssetKind> kind, bool isSave);

  std::map<std::string, Value> completeLoad_;
};

}  // namespace hall
