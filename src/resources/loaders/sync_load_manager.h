// Hands back pictures, templates and texts at once, from the loaded bundles or the built-in resources, and
// holds on to the pictures and templates until the next scene change. One instance, in the registry.
//
// Whatever cannot be had is null. A bundle that is not loaded yet starts loading, so a later call succeeds; a
// name that a loaded bundle lacks is also a fault.
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/assets/asset_entry.h"
#include "engine/base/fwd.h"
#include "engine/base/value.h"

namespace hall {

class Bundle;
class RecordTable;
struct Picture;

class SyncLoadManager {
 public:
  using PicturePtr = std::shared_ptr<const Picture>;

  static SyncLoadManager& Ins();

  PicturePtr LoadImage(const std::string& bundle_name, const std::string& path);
  // For a picture that need not exist: a miss is no fault.
  PicturePtr FindImage(const std::string& bundle_name, const std::string& path);
  // A new picture over the same texture at each call.
  PicturePtr LoadSprite(const std::string& bundle_name, const std::string& path);
  // By a path with a three-letter extension, from the built-in resources and the start-up bundles. (A
  // template, so that a literal path in second place never passes for the flag.)
  PicturePtr LoadImage(const std::string& path, std::same_as<bool> auto www) {
    return LoadImageByPath(path, www);
  }
  // Decodes a file of the data folder; `path` begins with "/".
  PicturePtr getImageInCache(const std::string& path);
  // For a file that has changed since.
  void ForgetImageInCache(const std::string& path) { cacheImageDic_.erase(path); }

  // The template, to be cloned.
  Object* LoadPrefab(const std::string& bundle_name, const std::string& path);
  // The built-in template that the `GameObjectMapping` table gives for an object name.
  Object* LoadPrefab(const std::string& loadName);
  void InitGoName2PathMapping(const RecordTable& goMappingTable);

  // With `www`, and outside debug mode, from "configs" or else "lanPackage". An empty text counts as none.
  std::optional<std::string> LoadStringFile(const std::string& path, bool www);

  // Without a download manager, as in debug mode, a bundle shipped with the program serves.
  std::shared_ptr<Bundle> GetBundle(const std::string& bundle_name);
  std::shared_ptr<Bundle> configAB() { return GetBundle("configs"); }
  std::shared_ptr<Bundle> lanPackageAB() { return GetBundle("lanPackage"); }

  // `url` is the bundle's name, "/" and the asset's.
  void removeResource(const std::string& url, bool isDelete = false);
  // Empties the caches and frees what nothing else uses.
  void removeResource();

  static void Describe(Type<SyncLoadManager>& type);

 private:
  enum class Miss { Fault, Allowed };
  struct Kept {
    std::string address;
    AssetKind kind;
    Value asset;
  };

  PicturePtr ImageOf(const std::string& bundle, const std::string& path, Miss miss);
  PicturePtr LoadImageByPath(const std::string& path, bool www);
  Value Fetch(const std::string& key, const std::string& bundle, const std::string& name, AssetKind kind,
              Miss miss);

  std::unordered_map<std::string, Kept> completeLoad_;
  std::map<std::string, PicturePtr> cacheImageDic_;
  std::unordered_map<std::string, std::string> goName2Path_;
};

}  // namespace hall
