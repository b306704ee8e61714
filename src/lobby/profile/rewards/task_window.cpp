/*
 * Shows today's tasks and claims their rewards. Show posts TASK_LIST_REQ, TaskCommand passes it to
 * TaskProxy, and the reply reaches SetData through the mediator; it is stored sorted in
 * TaskUtil::TodayTask and drawn cell by cell. A tap on a claimable row sends its id along the same
 * path, and GetAwake then marks the task claimed in the shared list and in the cell's own copy.
 * Those two copies must change together, or they would disagree on what is claimed.
 */
#include "lobby/profile/rewards/task_window.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "core/base/app_facade.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/number_text.h"
#include "core/base/offer.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "lobby/data/account_util.h"
#include "lobby/data/red_point_util.h"
#include "lobby/data/window_params.h"
#include "lobby/signin/public_proxy.h"
#include "resources/tables/player_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace TaskNoti;

constexpr char kKey[] = "Task";
constexpr int kRewardText = 2863;
constexpr int kDoneText = 915108;

class TaskMediator : public WindowMediator {
 public:
  explicit TaskMediator(TaskWindow& window) : WindowMediator("TaskMediator", window) {
    // A body of another type gives SetData a null, which still takes the waiting sign down.
    Listen(TASK_LIST_RES, window, [&window](const Value& body) { window.SetData(body.Get<pb::TaskRes>()); });
    Listen(TASK_GETAWAKE_RES, window, [&window](const Value& body) {
      if (body.IsNumber()) window.GetAwake(body.As<int>());
    });
  }
};

// To the facade, where the command sends it, and then to the Lua side.
void PostBoth(std::string_view name, const Value& body = {}) {
  facade().SendNotification(name, body);
  LuaMgr::SendNotification(name, body);
}

std::string RewardText(const rows::Task& row) {
  return LanUtil::getValue(kRewardText, ScaledText(row.iawardcount(), 3, 3, true));
}

}  // namespace

// Orders by state first and by id within a state, both rising: state 1 with id 9 comes before
// state 2 with id 3. Returns -1, 0 or 1.
int TaskUtil::SortCompare(const pb::TaskItem& a, const pb::TaskItem& b) {
  const auto key = [](const pb::TaskItem& task) { return std::pair(task.itaskstate(), task.itaskid()); };
  return key(a) < key(b) ? -1 : key(b) < key(a) ? 1 : 0;
}

TaskUtil& TaskUtil::Ins() { return The<TaskUtil>(); }

void TaskUtil::Describe(Type<TaskUtil>& type) {
  type.Single().Static("Ins", [] { return &TaskUtil::Ins(); }).OFFER(TaskUtil, SortCompare);
  type.FIELD(TaskUtil, TodayTask);
}

TaskProxy* TaskProxy::instances() { return facade().RetrieveProxy<TaskProxy>(); }

void TaskProxy::Describe(Type<TaskProxy>& type) {
  type.OFFER(TaskProxy, instances).METHOD(TaskProxy, getTaskReq).METHOD(TaskProxy, getTaskAwakeReq);
}

void TaskProxy::OnRegister() {
  Handle(gate(), MsgID::MSGID_TASK_RES, &TaskProxy::getTaskRes);
  Handle(gate(), MsgID::MSGID_GETTASKAWARD_RES, &TaskProxy::getTaskAwakeRes);
}

void TaskProxy::getTaskReq() {
  pb::TaskReq request;
  request.set_iuserid(AccountUtil::UserID());
  gate().SendMsg(MsgID::MSGID_TASK_REQ, request);
}

void TaskProxy::getTaskAwakeReq(int id) {
  pb::TaskGetAwardReq request;
  request.set_iuserid(AccountUtil::UserID());
  request.set_itaskid(id);
  gate().SendMsg(MsgID::MSGID_GETTASKAWARD_REQ, request);
}

bool TaskProxy::getTaskRes(const pb::TaskRes* reply) {
  if (reply && reply->asttasks_size() > 0) PostBoth(TASK_LIST_RES, *reply);
  return true;
}

bool TaskProxy::getTaskAwakeRes(const pb::TaskGetAwardRes* reply) {
  // Only a granted claim is posted, and with the bare task id, which the mediator expects as a
  // number.
  if (reply && CheckResult(reply->iresultid())) PostBoth(TASK_GETAWAKE_RES, reply->itaskid());
  return true;
}

void TaskCommand::Execute(const Notification& notification) {
  TaskProxy* const proxy = TaskProxy::instances();
  // TaskWindow::Show adds the proxy; a request posted while there is none is dropped here.
  if (!proxy) return;
  if (notification.name == TASK_GETAWAKE_REQ) {
    if (notification.body.IsNumber()) proxy->getTaskAwakeReq(notification.body.As<int>());
  } else if (notification.name == TASK_LIST_REQ) {
    proxy->getTaskReq();
  }
}

void TaskItemCell::Describe(Type<TaskItemCell>& type) {
  using C = TaskItemCell;
  type.FIELD(C, taskName).FIELD(C, taskAwark).FIELD(C, taskState).FIELD(C, taskSprite).FIELD(C, sbar);
  type.FIELD(C, over).FIELD(C, weiWanCheng).Field("currentID", &C::currentID);
  type.METHOD(C, setData).METHOD(C, setConfig).METHOD(C, getAwake).METHOD(C, GetAward).METHOD(C, TaskID);
  type.Static("grayText", &C::grayText);
}

void TaskItemCell::OnCreate() {
  OnTap(*this, taskSprite, [this] { getAwake(); });
}

std::string TaskItemCell::grayText(const std::string& text) { return "[8D8D8D]" + text + "[-]"; }

void TaskItemCell::setConfig(int taskID) {
  // A repeated id keeps the row already found, so redrawing the same task needs no lookup.
  if (currentConfig && currentConfig->iid() == taskID) return;
  currentConfig = tables().task.FindRecord(taskID);
}

// Draws the whole cell from one task and keeps a copy, which GetAward and OnLanguageChanged feed
// back in. An id without a table row leaves the cell drawn as it was.
void TaskItemCell::setData(const pb::TaskItem& task) {
  currentItem_ = task;
  hasTask_ = true;
  setConfig(task.itaskid());
  if (!currentConfig) return;
  // A row shows once it has a task.
  object().SetActive(true);
  currentID = task.itaskid();
  // These parts are reset first, because a cell is reused for other tasks and states, and each
  // case below changes only some of them.
  taskSprite->SetActive(false);
  over->SetText("");
  weiWanCheng->SetActive(true);
  const std::string name = LanUtil::getValue(currentConfig->itaskdes());
  const std::string reward = RewardText(*currentConfig);
  const std::string progress = fmt::format("{}/{}", task.itaskdone(), task.itaskcount());
  switch (task.itaskstate()) {
    case kTaskClaimed:
      taskName->SetText(grayText(name));
      taskState->SetText("");
      taskAwark->SetText(grayText(reward));
      over->SetText(LanUtil::getValue(kDoneText));
      weiWanCheng->SetActive(false);
      break;
    case kTaskClaimable:
      taskName->SetText(name);
      taskAwark->SetText(reward);
      // This object takes the tap that claims, so showing it in this case alone keeps a tap in the
      // other states from sending a claim.
      taskSprite->SetActive(true);
      taskState->SetText(progress);
      weiWanCheng->SetActive(false);
      sbar->SetValue(1);
      break;
    default: {
      taskName->SetText(name);
      taskAwark->SetText(reward);
      taskState->SetText(progress);
      // A task with a count of 0 shows an empty bar instead of dividing by zero.
      const float share =
          task.itaskcount() > 0 ? static_cast<float>(task.itaskdone()) / task.itaskcount() : 0;
      // The share is rounded to two decimals by way of text: 1 of 3 gives 0.33.
      sbar->SetValue(ParseFloat(fmt::format("{:.2f}", share)).value_or(0));
      break;
    }
  }
}

// Each tap asks again; the gate refuses a second claim.
void TaskItemCell::getAwake() {
  if (currentConfig) PostBoth(TASK_GETAWAKE_REQ, currentID);
}

// Shows the reward, then redraws from the stored copy with its state changed, so the row turns
// grey without a new list from the gate.
void TaskItemCell::GetAward() {
  ShowChipReward(currentConfig ? currentConfig->iawardcount() : 0);
  currentItem_.set_itaskstate(kTaskClaimed);
  setData(currentItem_);
}

void TaskWindow::Describe(Type<TaskWindow>& type) {
  using W = TaskWindow;
  type.Base<ListeningWindow>().FIELD(W, itemList).FIELD(W, closeBtnObj).FIELD(W, btnEvents);
  type.METHOD(W, SetData).METHOD(W, GetAwake).METHOD(W, CloseWin).METHOD(W, OnBtnEventsClick);
}

void TaskWindow::OnCreate() {
  OnTap(*this, closeBtnObj, [this] { CloseWin(); });
  OnTap(*this, btnEvents, [this] { OnBtnEventsClick(); });
}

void TaskWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  roles().AddProxy<TaskProxy>();
  roles().AddMediator<TaskMediator>(*this);
  // The proxy and mediator come first: TaskCommand needs the one to send this request, and the
  // other hears the reply. SetData takes the waiting sign down.
  PostBoth(TASK_LIST_REQ);
  UIManager::Ins().ShowWaitting();
}

void TaskWindow::sortTaskList(std::vector<pb::TaskItem>& list) {
  // kTaskFinished is folded into kTaskClaimable before sorting, since state is the first sort key
  // and setData offers a claim for kTaskClaimable alone.
  for (pb::TaskItem& task : list) {
    if (task.itaskstate() == kTaskFinished) task.set_itaskstate(kTaskClaimable);
  }
  std::ranges::sort(
      list, [](const pb::TaskItem& a, const pb::TaskItem& b) { return TaskUtil::SortCompare(a, b) < 0; });
}

void TaskWindow::SetData(const pb::TaskRes* res) {
  Log::Info("task count: {}", res ? res->asttasks_size() : 0);
  UIManager::Ins().HideWaitting();
  if (!res) return;
  std::vector<pb::TaskItem>& today = TaskUtil::Ins().TodayTask;
  // The list is replaced, not added to, so a second reply leaves no duplicates.
  today.assign(res->asttasks().begin(), res->asttasks().end());
  sortTaskList(today);
  // Stops at the shorter side: tasks beyond the last cell aren't drawn, and spare cells aren't
  // touched.
  for (size_t i = 0; i < itemList.size() && i < today.size(); ++i) itemList[i]->setData(today[i]);
}

void TaskWindow::GetAwake(int taskID) {
  for (pb::TaskItem& task : TaskUtil::Ins().TodayTask) {
    if (task.itaskid() == taskID) task.set_itaskstate(kTaskClaimed);
  }
  // The red point is worked out afresh: cleared, then lit if a shown row can still be claimed.
  // GetAward runs before that check, so the row just claimed no longer counts.
  RedPointUtil::Ins().taskPoint = 0;
  for (const Ref<TaskItemCell>& cell : itemList) {
    if (!cell->ShowsTask()) continue;
    if (cell->TaskID() == taskID) cell->GetAward();
    if (cell->currentItem().itaskstate() == kTaskClaimable)
      RedPointUtil::Ins().taskPoint = RedPointUtil::kLit;
  }
  RedPointUtil::Announce();
  // The gate pushes no figure after a reward: the balance follows from a fresh record.
  PublicProxy::Ins().sendShortDataReq();
}

// The rows' words are the code's.
void TaskWindow::OnLanguageChanged() {
  for (const Ref<TaskItemCell>& cell : itemList) {
    // Redrawing from the stored copy keeps a claimed row claimed.
    if (cell->ShowsTask()) cell->setData(cell->currentItem());
  }
}

void TaskWindow::CloseWin() { UIManager::Ins().Hide(kKey, true); }

// The events board takes the task list's place.
void TaskWindow::OnBtnEventsClick() {
  Hide(false, nullptr);
  LuaMgr::LuaShowUI("EventsWindow");
}

}  // namespace hall
