// The day's tasks, "Task": the gate keeps each player's list and progress; the window lists them, claimable
// ones first, and claims a finished task's reward.
#pragma once

#include <memory>
#include <vector>

#include "lobby/social/listening_window.h"
#include "net/net_proxy.h"
#include "protocol/lobby/task.pb.h"

namespace hall {

namespace rows {
class Task;  // resources/tables/player_rows.pb.h
}
class Label;
class ProgressBar;

namespace TaskNoti {
inline constexpr char TASK_LIST_REQ[] = "TASK_LIST_REQ";          // no body
inline constexpr char TASK_LIST_RES[] = "TASK_LIST_RES";          // the pb::TaskRes
inline constexpr char TASK_GETAWAKE_REQ[] = "TASK_GETAWAKE_REQ";  // the task's id
inline constexpr char TASK_GETAWAKE_RES[] = "TASK_GETAWAKE_RES";  // the task's id
}  // namespace TaskNoti

// The state that the window gives a finished task whose reward is still to be taken, so that it sorts first.
inline constexpr int kTaskClaimable = -1;
inline constexpr int kTaskFinished = 1;
inline constexpr int kTaskClaimed = 2;

struct TaskUtil {
  // By state, then by id: -1, 0 and 2 from left to right.
  static int SortCompare(const pb::TaskItem& a, const pb::TaskItem& b);
  static TaskUtil& Ins();
  static void Describe(Type<TaskUtil>& type);

  // The last list, in the order shown.
  std::vector<pb::TaskItem> TodayTask;
};

class TaskProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "TaskProxy";

  TaskProxy() : NetProxy(NAME) {}
  static TaskProxy* instances();
  static void Describe(Type<TaskProxy>& type);

  void getTaskReq();
  void getTaskAwakeReq(int id);
  void OnRegister() override;

 private:
  bool getTaskRes(const pb::TaskRes* reply);
  bool getTaskAwakeRes(const pb::TaskGetAwardRes* reply);
};

class TaskCommand : public Command {
 public:
  void Execute(const Notification& notification) override;
};

// One task's row.
class TaskItemCell : public Component {
 public:
  static void Describe(Type<TaskItemCell>& type);

  void setData(const pb::TaskItem& task);
  void setConfig(int taskID);
  void getAwake();
  // Shows a confirmed claim.
  void GetAward();
  int TaskID() const { return currentID; }
  bool ShowsTask() const { return hasTask_; }
  const pb::TaskItem& currentItem() const { return currentItem_; }

  static std::string grayText(const std::string& text);

 private:
  void OnCreate() override;

  Ref<Label> taskName, taskAwark, taskState, over;
  Ref<Object> taskSprite, weiWanCheng;
  Ref<ProgressBar> sbar;
  pb::TaskItem currentItem_;
  const rows::Task* currentConfig = nullptr;
  int currentID = 0;
  bool hasTask_ = false;
};

class TaskWindow : public ListeningWindow {
 public:
  static void Describe(Type<TaskWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void SetData(const pb::TaskRes* res);
  void GetAwake(int taskID);
  static void sortTaskList(std::vector<pb::TaskItem>& list);
  void CloseWin();
  void OnBtnEventsClick();
  void OnLanguageChanged() override;

 private:
  void OnCreate() override;

  std::vector<Ref<TaskItemCell>> itemList;
  Ref<Object> closeBtnObj, btnEvents;
};

}  // namespace hall
