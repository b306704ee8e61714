#include "resources/loaders/k_resource_manager.h"

#include "engine/base/type.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "resources/loaders/asset_value.h"
#include "resources/loaders/game_variable.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

void CallCompleted(ResLoadCallback call, const Value& object) {
  call.objLoadData = object;
  call.callLoadCompleted(call);
}

ResLoadCallback TemplateCallback(Tracked& owner, KResourceManager::TemplateHandler onLoaded) {
  return {.callLoadCompleted = {owner, [onLoaded = std::move(onLoaded)](const ResLoadCallback& call) {
                                  onLoaded(call.objLoadData.Get<Object>());
                                }}};
}

Value FindInBundle(const ResLoadParam& param) {
  const std::string bundle = KResourceManager::GetBundleName(param.bundle);
  const std::string name = KResourceManager::GetAssetName(param.url);
  const Value object = SyncLoadManager::Ins().GetBundle(bundle)
                           ? FindAssetValue(bundle + ":" + name, param.assetType)
                           : Value();
  if (object.IsNil()) Log::Error("LoadAsync failed: {}", name);
  return object;
}

// A script gives a request, and each of its callback records, as a table of the members.
ResLoadParam ParamOfScript(Tracked& owner, const Value& table) {
  ResLoadParam param{.url = table["url"].AsText(),
                     .bundle = table["bundle"].AsText(),
                     .isWWW = table["isWWW"].AsBool(),
                     .isLevel = table["isLevel"].AsBool(),
                     .isAddResCache = table["isAddResCache"].Or(true),
                     .resTypeID = table["resTypeID"].Or<int>(EUnknow),
                     .assetType = table["assetType"].As<std::optional<AssetKind>>()};
  for (const Value& call : table["listCallLoad"].AsList()) {
    param.AddLoadCallback(
        {{owner, call["callLoadCompleted"].As<std::function<void(const ResLoadCallback&)>>()},
         {owner, call["callLoadError"].As<std::function<void(const std::string&)>>()},
         {owner, call["callLoadProgress"].As<std::function<void(float)>>()},
         call["objParamCache"]});
  }
  return param;
}

}  // namespace

KResourceManager& KResourceManager::Instanse() { return The<KResourceManager>(); }

KResourceManager::Key KResourceManager::KeyOf(const ResLoadParam& param) {
  return {param.url, param.isWWW ? GetBundleName(param.bundle) : ""};
}

void KResourceManager::LoadResource(ResLoadParam param) {
  const Key key = KeyOf(param);
  if (const Value cached = GetResRef(key.url, key.bundle); !cached.IsNil()) {
    for (const ResLoadCallback& call : param.listCallLoad) CallCompleted(call, cached);
  } else if (const auto running = loading_.find(key); running != loading_.end()) {
    for (ResLoadCallback& call : param.listCallLoad) running->second.param.AddLoadCallback(std::move(call));
  } else {
    Load& load = loading_[key];
    load.param = std::move(param);
    The<Routines>().Start(load, load.param.isLevel ? LoadScene(load) : LoadObject(load));
  }
}

void KResourceManager::LoadFromBundle(Tracked& owner, std::string url, std::string bundle,
                                      TemplateHandler onLoaded) {
  LoadResource({std::move(url), std::move(bundle), {TemplateCallback(owner, std::move(onLoaded))}, true});
}

void KResourceManager::LoadLocal(Tracked& owner, std::string url, TemplateHandler onLoaded) {
  LoadResource({std::move(url), {}, {TemplateCallback(owner, std::move(onLoaded))}, false});
}

Routine KResourceManager::LoadObject(Ref<Load> load) {
  co_await NextFrame();
  const ResLoadParam& param = load->param;
  const Value object = param.isWWW ? FindInBundle(param) : FindAssetValue(param.url);
  object.IsNil() && !param.isWWW ? Fail(*load) : Complete(load, object);
}

Routine KResourceManager::LoadScene(Ref<Load> load) {
  const auto scene = The<Scenes>().LoadInBackground(GetAssetName(load->param.url));
  The<GameVariable>().ms_synOperaLevel = scene;
  while (!scene->IsDone()) {
    for (const ResLoadCallback& call : std::vector(load->param.listCallLoad))
      call.callLoadProgress(scene->progress());
    co_await NextFrame();
  }
  The<GameVariable>().ms_synOperaLevel = nullptr;
  scene->failed() ? Fail(*load) : Complete(load, {});
}

// A callback may join this load, and is then answered in the same pass; it may also cancel it.
void KResourceManager::Complete(Ref<Load> load, const Value& object) {
  for (size_t i = 0; load && i < load->param.listCallLoad.size(); ++i)
    CallCompleted(load->param.listCallLoad[i], object);
  if (!load) return;
  const Key key = KeyOf(load->param);
  if (!object.IsNil() && load->param.isAddResCache)
    AddAssetRef(key.url, object, load->param.resTypeID, key.bundle);
  loading_.erase(key);
}

void KResourceManager::Fail(const Load& load) {
  const ResLoadParam param = load.param;
  loading_.erase(KeyOf(param));
  Log::Error("Load Resource is failed, path = {}", param.url);
  for (const ResLoadCallback& call : param.listCallLoad) call.callLoadError(param.url);
}

void KResourceManager::CancelLoadingAsset(const ResLoadParam& param) { loading_.erase(KeyOf(param)); }

void KResourceManager::CancelLoadingAsset(const std::string& url) {
  std::erase_if(loading_, [url](const auto& entry) { return entry.first.url == url; });
}

bool KResourceManager::IsContainLoadingRef(const std::string& reskey, const std::string& bundle) const {
  return loading_.contains({reskey, bundle});
}

void KResourceManager::AddAssetRef(const std::string& reskey, Value resvalue, int resType,
                                   const std::string& bundle) {
  loadedAssets_[{reskey, bundle}] = std::move(resvalue);
  groups_[resType].push_back({reskey, bundle});
}

void KResourceManager::RemoveAssetRef(const std::string& reskey, const std::string& bundle) {
  loadedAssets_.erase({reskey, bundle});
}

Value KResourceManager::GetResRef(const std::string& reskey, const std::string& bundle) const {
  const auto found = loadedAssets_.find({reskey, bundle});
  return found == loadedAssets_.end() || IsStale(found->second) ? Value() : found->second;
}

bool KResourceManager::IsContainAssetRef(const std::string& reskey, const std::string& bundle) const {
  return !GetResRef(reskey, bundle).IsNil();
}

void KResourceManager::UnloadResource(const std::string& assetName) {
  std::erase_if(loadedAssets_, [&assetName](const auto& entry) { return entry.first.url == assetName; });
}

void KResourceManager::UnloadResource(int resType) {
  std::vector<Key>& group = groups_[resType];
  if (group.size() < MAX_CATHED_ASSET) return;
  for (const Key& key : group) loadedAssets_.erase(key);
  group.clear();
}

void KResourceManager::UnloadAllResources() {
  for (const auto& [resType, keys] : groups_) UnloadResource(resType);
}

std::string KResourceManager::GetAssetName(const std::string& strAsset) {
  const std::string segment = LastSegment(strAsset);
  return segment.substr(0, segment.find('.'));
}

std::string KResourceManager::GetBundleName(const std::string& strAsset) {
  return strAsset.substr(0, strAsset.find('/'));
}

std::string KResourceManager::SpecialIOSPath(const std::string& strLoadPath) {
  const bool hasExtension = LastSegment(strLoadPath).find('.') != std::string::npos;
  const std::string path = hasExtension ? strLoadPath.substr(0, strLoadPath.rfind('.')) : strLoadPath;
  const std::string& root = The<GameVariable>().ms_strwwwURL;
  const size_t found = path.find(root);
  return found == std::string::npos ? path : path.substr(found + root.size());
}

void KResourceManager::Describe(Type<KResourceManager>& type) {
  using Self = KResourceManager;
  type.Single()
      .Static("Instanse", &Instanse)
      .Method("LoadResource",
              [](Self& self, const Value& table) {
                if (!table.IsNil()) self.LoadResource(ParamOfScript(self, table));
              })
      .Method("CancelLoadingAsset",
              [](Self& self, const Value& what) {
                what.IsText() ? self.CancelLoadingAsset(what.AsText())
                              : self.CancelLoadingAsset(ParamOfScript(self, what));
              })
      .Method("UnloadResource",
              [](Self& self, const Value& what) {
                what.IsText() ? self.UnloadResource(what.AsText()) : self.UnloadResource(what.As<int>());
              })
      .Method("UnloadAllResources", &Self::UnloadAllResources)
      .Method("AddAssetRef", &Self::AddAssetRef)
      .Method("RemoveAssetRef", &Self::RemoveAssetRef)
      .Method("GetResRef", &Self::GetResRef)
      .Method("IsContainAssetRef", &Self::IsContainAssetRef)
      .Method("IsContainLoadingRef", &Self::IsContainLoadingRef)
      .Static("GetAssetName", &GetAssetName)
      .Static("GetBundleName", &GetBundleName)
      .Static("SpecialIOSPath", &SpecialIOSPath);
}

}  // namespace hall
