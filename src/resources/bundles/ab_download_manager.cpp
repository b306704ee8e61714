/*
 * Runs one coroutine for each pushed task, which starts the download, announces it and then copies
 * its progress once a frame from DownloadManager into a map by room id. The other methods only
 * read or update that map. A finished task stays in it at 1 or more, while a failed one is erased
 * and reported through taskFailed.
 */
#include "resources/bundles/ab_download_manager.h"

#include <algorithm>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/noti_const.h"
#include "engine/base/type.h"
#include "resources/bundles/download_manager.h"

namespace hall {
namespace {

struct InstanceSlot {
  Ref<ABDownLoadManager> manager;
};

}  // namespace

ABDownLoadManager* ABDownLoadManager::instance() { return The<InstanceSlot>().manager; }

void ABDownLoadManager::OnCreate() { The<InstanceSlot>().manager = this; }

void ABDownLoadManager::PushDownLoad(int iRoomId, const std::vector<std::string>& bundles) {
  // A task also counts as finished when it left its bundles to an earlier one, which may have failed since.
  const DownloadManager* downloads = DownloadManager::instance();
  const bool letDown = GetDownLoadProgress(iRoomId) >= 1 && downloads && downloads->IsTaskFailed(iRoomId);
  // An unknown id has progress kNoTask, so letDown is false and the missing entry alone lets it
  // in. A known one at 0.4 is turned away.
  if (downLoadDic_.contains(iRoomId) && !letDown) return;
  // The entry must exist before the routine runs, since UpdateDownLoadProgress ignores ids that
  // are not in the map.
  downLoadDic_[iRoomId] = 0;
  // Not tied to the object's activity: a task that stopped halfway would hold every game back.
  if (!globals().debugMode) The<Routines>().Start(*this, RunTask(iRoomId, bundles));
}

// Takes the list by value: the coroutine outlives the call that started it, so a reference could
// dangle after the first wait.
Routine ABDownLoadManager::RunTask(int iRoomId, std::vector<std::string> bundles) {
  DownloadManager::Instance().StartDownload(iRoomId, bundles);
  facade().SendNotification(NotiConst::NoticeModeItemProgress, iRoomId);
  LuaMgr::SendNotification(NotiConst::NoticeModeItemProgress, iRoomId);
  // Failure is looked at before progress in each frame, so a task that has failed is not taken for
  // finished.
  while (!DownloadManager::Instance().IsTaskFailed(iRoomId)) {
    UpdateDownLoadProgress(iRoomId, DownloadManager::Instance().ModelDownloadProgress(iRoomId));
    if (GetDownLoadProgress(iRoomId) >= 1) co_return;
    co_await EndOfFrame();
  }
  // Erased before the signal, so that a listener can push the same id again at once.
  downLoadDic_.erase(iRoomId);
  taskFailed.Emit(iRoomId);
}

float ABDownLoadManager::GetDownLoadProgress(int iRoomId) const {
  const auto task = downLoadDic_.find(iRoomId);
  return task == downLoadDic_.end() ? kNoTask : task->second;
}

void ABDownLoadManager::UpdateDownLoadProgress(int iRoomId, float progress) {
  if (const auto task = downLoadDic_.find(iRoomId); task != downLoadDic_.end()) task->second = progress;
}

bool ABDownLoadManager::IsAllTaskFinish() const {
  // True as well when no task was ever pushed.
  return std::ranges::all_of(downLoadDic_, [](const auto& task) { return task.second >= 1; });
}

void ABDownLoadManager::Describe(Type<ABDownLoadManager>& type) {
  type.Static("instance", &instance)
      .Computed("IsAllTaskFinish", &ABDownLoadManager::IsAllTaskFinish)
      .Method("PushDownLoad", &ABDownLoadManager::PushDownLoad)
      .Method("GetDownLoadProgress", &ABDownLoadManager::GetDownLoadProgress)
      .Method("UpdateDownLoadProgress", &ABDownLoadManager::UpdateDownLoadProgress);
}

}  // namespace hall
