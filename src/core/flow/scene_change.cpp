#include "core/flow/scene_change.h"

#include "core/base/global_variable.h"
#include "core/base/lobby_hooks.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/noti_const.h"
#include "core/base/string_util.h"
#include "core/services/audio_manager.h"
#include "core/services/mem_pool.h"
#include "engine/platform/device.h"
#include "engine/scene/pools.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "resources/loaders/asyn_load_manager.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kCover[] = "Prefab/Common/SceneCover";

void SilenceAndCloseAll() {
  AudioManager::Ins().stopAll();
  UIManager::Ins().DisposeAll();
}

}  // namespace

SceneChange& SceneChange::Ins() { return The<SceneChange>(); }

void SceneChange::CoverTheScene() {
  if (cover_) return;
  // Without its template (a bare start with no content) the change goes on uncovered.
  if (const Object* prototype = The<TemplateLibrary>().Find(kCover)) cover_ = &prototype->Clone();
}

void SceneChange::ReleaseCachedResources() {
  ResourcesLoadManager::Ins().Dispose();
  AsynLoadManager::Ins().removeResource();
  SyncLoadManager::Ins().removeResource();
}

void SceneChange::changeScene(const std::string& sceneName, const std::string& sceneSound) {
  globals().targetSceneName = sceneName;
  lobbyHooks().sceneChanging.Emit();
  SilenceAndCloseAll();
  CoverTheScene();
  globals().CurrentScene = NotiConst::Loading_Scene;
  The<Scenes>().LoadInBackground(NotiConst::Loading_Scene);
  if (!StringUtil::isNullOrEmpty(sceneSound)) AudioManager::Ins().play(sceneSound);
}

void SceneChange::GameToLobbyScene() {
  LuaMgr::HideAllUI();
  SilenceAndCloseAll();
  CoverTheScene();
  ReleaseCachedResources();
  globals().CurrentScene = globals().targetSceneName = NotiConst::Lobby_Scene;
  The<Device>().quality.antiAliasing = 0;
  The<Scenes>().LoadInBackground(NotiConst::Lobby_Scene);
}

void SceneChange::BackToAutoUpdate() {
  Log::Error("当前场景：{}", globals().CurrentScene);
  if (globals().CurrentScene == NotiConst::Update_Scene) return;

  globals().CurrentScene.clear();
  lobbyHooks().returningToStartUp.Emit();
  SilenceAndCloseAll();
  AMemPool::GetPool(EMemPoolType::Default).DespawnAll();
  changeScene(NotiConst::Update_Scene);
}

}  // namespace hall
