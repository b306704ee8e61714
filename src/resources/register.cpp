/*
 * Registers the resource types with the one Types registry, under the names given here as strings.
 * RegisterResources goes through bundles, loaders and the pack, then adds the cleanup manager and
 * the tables. Last, it leaves a hook with the table manager, which hands the object mapping to the
 * synchronous loader as soon as that table is loaded.
 */
#include "resources/register.h"

#include "engine/assets/bundle.h"
#include "engine/base/type.h"
#include "engine/platform/background.h"
#include "engine/scene/scenes.h"
#include "resources/bundles/ab_download_manager.h"
#include "resources/bundles/bundle_index.h"
#include "resources/bundles/bundle_urls.h"
#include "resources/bundles/download_manager.h"
#include "resources/cleanup_manager.h"
#include "resources/loaders/asyn_load_manager.h"
#include "resources/loaders/auto_load_texture.h"
#include "resources/loaders/game_variable.h"
#include "resources/loaders/k_resource_manager.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/pack/upk_folder.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

// The managers are added by type alone, while the plain data types are spelled out field by field.
// A field added to BundleData or BundleBuildState therefore has to be listed here as well to be
// registered.
void DeclareBundles(Types& types) {
  types.Add<DownloadManager, ABDownLoadManager, TestDownloadManager>();
  types.Declare<BundleData>()
      .Field("name", &BundleData::name)
      .Field("dependAssets", &BundleData::dependAssets)
      .Field("priority", &BundleData::priority)
      .Field("parent", &BundleData::parent);
  types.Declare<BundleBuildState>()
      .Field("bundleName", &BundleBuildState::bundleName)
      .Field("version", &BundleBuildState::version)
      .Field("crc", &BundleBuildState::crc)
      .Field("size", &BundleBuildState::size);
  types.Declare<BMUtility>()
      .Static("InterpretPath", &BMUtility::InterpretPath)
      .Static("EnvVarToString", &BMUtility::EnvVarToString);
  // FolderSign goes through a lambda that reads it when called; the other entries are passed by
  // address.
  types.Declare<UrlManager>()
      .Static("FolderSign", [] { return UrlManager::FolderSign; })
      .Static("streamingAssetsPath", &UrlManager::streamingAssetsPath)
      .Static("assetBundlePath", &UrlManager::assetBundlePath)
      .Static("assetsPath", &UrlManager::assetsPath)
      .Static("assetsPathForWWW", &UrlManager::assetsPathForWWW);
}

void DeclareLoaders(Types& types) {
  types.Add<SyncLoadManager, AsynLoadManager, LoadReturn, AutoLoadTexture, ResourcesLoadManager,
            KResourceManager>();
  types.Declare<ResLoadCallback>()
      .Field("objParamCache", &ResLoadCallback::objParamCache)
      .Field("objLoadData", &ResLoadCallback::objLoadData);
  types.Declare<GameVariable>()
      .Single()
      .Field("ms_strwwwURL", &GameVariable::ms_strwwwURL)
      .Field("ms_BundleSuffix", &GameVariable::ms_BundleSuffix)
      .Field("ms_synOperaLevel", &GameVariable::ms_synOperaLevel);
}

// Scripts run on the main thread alone, so they hear the progress only of the jobs that run there.
void DeclarePack(Types& types) {
  using Path = const std::string&;
  // The lambdas take strings, which convert to filesystem paths on the way into UPKFolder. The
  // synchronous forms pass the script's delegate on, since their chunks are copied on the calling
  // thread. The asynchronous ones pass an empty delegate, because it would be called on the
  // worker's thread. UnPackFolderAsync still accepts a progress argument, of whatever kind, and
  // drops it, so that the completion stays in fourth place.
  types.Declare<UPKFolder>()
      .Static("PackFolder",
              [](Path in, Path out, ProgressDelegate progress) { UPKFolder::PackFolder(in, out, progress); })
      .Static("UnPackFolder", [](Path in, Path out,
                                 ProgressDelegate progress) { UPKFolder::UnPackFolder(in, out, progress); })
      .Static("PackFolderAsync", [](Path in, Path out) { UPKFolder::PackFolderAsync(in, out, {}); })
      .Static("UnPackFolderAsync", [](Path in, Path out, const Value&, OnComplete onComplete) {
        // Background serves as the owner here, so the completion is tied to no script object's
        // lifetime.
        UPKFolder::UnPackFolderAsync(in, out, {}, The<Background>(), std::move(onComplete));
      });
}

}  // namespace

// Must run before ATableManager::Init, which is what calls the hooks: one added later would wait
// for the next Init.
void RegisterResources() {
  Types& types = The<Types>();
  DeclareBundles(types);
  DeclareLoaders(types);
  DeclarePack(types);
  types.Add<CleanupManager>();
  RegisterTables(types);
  // The mapping table is looked up when the hook runs, not when it is added, and by then it holds
  // its rows.
  tables().AfterLoading("GameObjectMapping",
                        [] { SyncLoadManager::Ins().InitGoName2PathMapping(tables().a_GOMappingTable); });
}

}  // namespace hall
