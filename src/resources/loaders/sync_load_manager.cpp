#include "resources/loaders/sync_load_manager.h"

#include "core/base/global_variable.h"
#include "core/base/string_util.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/type.h"
#include "engine/render/picture.h"
#include "engine/scene/object.h"
#include "resources/bundles/download_manager.h"
#include "resources/loaders/asset_value.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/tables/record_table.h"
#include "resources/tables/resource_rows.pb.h"

namespace hall {
namespace {

// Holds the pictures of the bundles that have none of their own.
const std::string kInitialBundle = "initialres";
constexpr size_t kExtensionLength = 4;

bool HasBuiltInTemplates(const std::string& bundle) {
  return bundle == "publicres" || bundle == "gamelobbyres";
}
bool IsRedirected(const std::string& bundle) { return bundle == "loginres" || HasBuiltInTemplates(bundle); }

std::string WithoutTail(const std::string& path) {
  return path.substr(0, path.size() - std::min(path.size(), kExtensionLength));
}

std::string WithoutExtension(const std::string& path) {
  return LastSegment(path).find('.') == std::string::npos ? path : WithoutTail(path);
}

bool IsBlank(const std::string& path, const char* what) {
  if (path.empty()) Log::Error("{} path IsNullOrEmpty", what);
  return path.empty();
}

std::optional<std::string> UnlessEmpty(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace

SyncLoadManager& SyncLoadManager::Ins() { return The<SyncLoadManager>(); }

// The whole `name` goes to the bundle, which tells namesakes apart by their folders. No bundle means the
// built-ins.
Value SyncLoadManager::Fetch(const std::string& key, const std::string& bundle, const std::string& name,
                             AssetKind kind, Miss miss) {
  const std::string address = bundle.empty() ? name : bundle + ":" + name;
  const auto kept = completeLoad_.find(key);
  if (kept != completeLoad_.end() && kept->second.address == address && kept->second.kind == kind &&
      !IsStale(kept->second.asset)) {
    return kept->second.asset;
  }
  if (!bundle.empty() && !GetBundle(bundle)) {
    Log::Warn("\"{}\" is asked for before its bundle is loaded", address);
    return {};
  }
  const Value asset = FindAssetValue(address, kind);
  if (!asset.IsNil()) {
    completeLoad_[key] = {address, kind, asset};
  } else if (miss == Miss::Fault) {
    ReportFault("There is no {} \"{}\"", NameOf(kind), address);
  }
  return asset;
}

PicturePtr SyncLoadManager::ImageOf(const std::string& bundle, const std::string& path, Miss miss) {
  if (IsBlank(path, "Image")) return nullptr;
  const std::string& holder = IsRedirected(bundle) ? kInitialBundle : bundle;
  const std::string name = WithoutExtension(path);
  return Fetch(holder + "/" + LastSegment(name), holder, name, AssetKind::Picture, miss).As<PicturePtr>();
}

PicturePtr SyncLoadManager::LoadImage(const std::string& bundle_name, const std::string& path) {
  return ImageOf(bundle_name, path, Miss::Fault);
}

PicturePtr SyncLoadManager::FindImage(const std::string& bundle_name, const std::string& path) {
  return ImageOf(bundle_name, path, Miss::Allowed);
}

PicturePtr SyncLoadManager::LoadSprite(const std::string& bundle_name, const std::string& path) {
  if (IsBlank(path, "Image")) return nullptr;
  PicturePtr image;
  if (IsRedirected(bundle_name)) {
    const std::string name = bundle_name + "/image/" + LastSegment(WithoutExtension(path));
    image = Fetch(kInitialBundle + "/" + name, kInitialBundle, name, AssetKind::Picture, Miss::Fault)
                .As<PicturePtr>();
  } else {
    image = LoadImage(bundle_name, path);
  }
  return image ? std::make_shared<const Picture>(*image) : nullptr;
}

PicturePtr SyncLoadManager::LoadImageByPath(const std::string& path, bool www) {
  if (IsBlank(path, "Image")) return nullptr;
  const std::string name = WithoutExtension(path);
  const std::string key = www && !globals().debugMode ? LastSegment(name) : name;
  return Fetch(key, {}, name, AssetKind::Picture, Miss::Fault).As<PicturePtr>();
}

PicturePtr SyncLoadManager::getImageInCache(const std::string& path) {
  if (const auto kept = cacheImageDic_.find(path); kept != cacheImageDic_.end()) return kept->second;
  const auto file = JoinInside(globals().PersistentDataPath, path.substr(path.starts_with('/') ? 1 : 0));
  const auto bytes = file ? ReadFile(*file) : std::nullopt;
  const PicturePtr picture = bytes ? Picture::Decode(*bytes) : nullptr;
  if (picture) cacheImageDic_[path] = picture;
  return picture;
}

Object* SyncLoadManager::LoadPrefab(const std::string& bundle_name, const std::string& path) {
  if (IsBlank(path, "prefab")) return nullptr;
  if (HasBuiltInTemplates(bundle_name)) {
    return ResourcesLoadManager::Ins().LoadPrefab("InitialRes/" + bundle_name + "/prefab/" + path);
  }
  const std::string name = WithoutExtension(path);
  return Fetch(bundle_name + "/" + LastSegment(name), bundle_name, name, AssetKind::Template, Miss::Fault)
      .Get<Object>();
}

Object* SyncLoadManager::LoadPrefab(const std::string& loadName) {
  const auto mapped = goName2Path_.find(loadName);
  if (StringUtil::isNullOrEmpty(loadName) || mapped == goName2Path_.end()) return nullptr;
  return ResourcesLoadManager::Ins().LoadPrefab(mapped->second);
}

void SyncLoadManager::InitGoName2PathMapping(const RecordTable& goMappingTable) {
  goName2Path_.clear();
  for (const auto& row : goMappingTable.rows()) {
    const auto& mapping = dynamic_cast<const rows::GameObjectMapping&>(*row);
    goName2Path_.emplace(mapping.szgameobjectname(), mapping.szpcpath());
  }
}

std::optional<std::string> SyncLoadManager::LoadStringFile(const std::string& path, bool www) {
  const bool downloaded = www && !globals().debugMode;
  const std::string name = WithoutTail(downloaded ? LastSegment(path) : path);
  if (StringUtil::isNullOrEmpty(name)) return {};
  if (!downloaded) {
    if (const auto text = The<Assets>().Find<std::string>(name)) return UnlessEmpty(*text);
    Log::Error("Txt is null   {}", name);
    return {};
  }
  for (const std::shared_ptr<Bundle>& bundle : {configAB(), lanPackageAB()}) {
    if (const auto text = bundle ? bundle->Find<std::string>(name) : nullptr) return UnlessEmpty(*text);
  }
  Log::Error("文本路径为空：{}", name);
  return {};
}

std::shared_ptr<Bundle> SyncLoadManager::GetBundle(const std::string& bundle_name) {
  DownloadManager* manager = DownloadManager::instance();
  if (manager && !globals().debugMode) return manager->GetAssetBundle(bundle_name);
  return The<Assets>().BundleNamed(bundle_name);
}

void SyncLoadManager::removeResource(const std::string& url, bool) { completeLoad_.erase(url); }

void SyncLoadManager::removeResource() {
  completeLoad_.clear();
  cacheImageDic_.clear();
  The<Assets>().UnloadUnused();
}

void SyncLoadManager::Describe(Type<SyncLoadManager>& type) {
  using Self = SyncLoadManager;
  type.Single()
      .Static("Ins", &Ins)
      .Method("LoadImage",
              [](Self& self, const std::string& first, const Value& second) {
                return second.IsText() ? self.LoadImage(first, second.AsText())
                                       : self.LoadImage(first, second.AsBool());
              })
      .Method("LoadPrefab",
              [](Self& self, const std::string& first, const std::optional<std::string>& path) {
                return path ? self.LoadPrefab(first, *path) : self.LoadPrefab(first);
              })
      .Method("removeResource",
              [](Self& self, const std::optional<std::string>& url) {
                url ? self.removeResource(*url) : self.removeResource();
              })
      .Method("LoadSprite", &Self::LoadSprite)
      .Method("LoadStringFile", &Self::LoadStringFile)
      .Method("getImageInCache", &Self::getImageInCache)
      .Method("GetBundle", &Self::GetBundle);
}

}  // namespace hall
