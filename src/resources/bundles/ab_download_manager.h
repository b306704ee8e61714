// Downloads a game's bundles while the player stays in the lobby, and keeps each task's progress for the
// badges. The lobby's template carries the component; the one created last is the instance.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hall {

class ABDownLoadManager : public Component {
 public:
  static constexpr float kNoTask = -1;

  // Null outside the lobby.
  static ABDownLoadManager* instance();

  // Announces the task with "NoticeModeItemProgress". A task that is known already is ignored. One that fails
  // is forgotten, so it holds no other game back and can be pushed again.
  void PushDownLoad(int iRoomId, const std::vector<std::string>& bundles);

  float GetDownLoadProgress(int iRoomId) const;
  void UpdateDownLoadProgress(int iRoomId, float progress);
  bool IsAllTaskFinish() const;

  Event<int> taskFailed;

  static void Describe(Type<ABDownLoadManager>& type);

 protected:
  void OnCreate() override;

 private:
  Routine RunTask(int iRoomId, std::vector<std::string> bundles);

  std::map<int, float> downLoadDic_;
};

// A component without behaviour, which scene data may name.
class TestDownloadManager : public Component {};

}  // namespace hall
