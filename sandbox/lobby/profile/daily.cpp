/*
 * Keeps three kinds of daily reward for each player and answers the gate's requests about them.
 * Rounds reported by the wallet move the tasks on, and a finished task lights a red dot until its
 * reward is claimed. An arrival pushes the login gift and refreshes that dot. State lives in maps
 * by account id, made with starting values at first use, and two controls let a journey set the
 * streak and the activity. A claim marks its reward as taken, or uses up a spin, before the wallet
 * pays, so a repeated request finds nothing due.
 */
#include "sandbox/lobby/profile/daily.h"

#include <algorithm>
#include <array>

#include "protocol/lobby/result.pb.h"
#include "protocol/lobby/reward.pb.h"
#include "protocol/lobby/seven_day.pb.h"
#include "protocol/result_code.h"
#include "resources/tables/player_rows.pb.h"
#include "sandbox/lobby/signin/players.h"
#include "sandbox/lobby/social/red_dots.h"
#include "sandbox/tables.h"

namespace hall::sandbox {
namespace {

// A task moves from open to finished to claimed and not back. The numbers go to the client as they
// are, so they must not be renumbered.
enum TaskState { kOpen = 0, kFinished = 1, kClaimed = 2 };

// The starting state of one task, copied into a player's own list by Tasks.
struct TaskPlan {
  int id, done, needed, state;
};
// The tasks that play moves on: rounds won, and rounds played, of any game.
constexpr int kWinTask = 1, kPlayTask = 2;
// Starting in different states shows the page with open, finished and claimed tasks at once. The
// second task starts at 12 of 30, so 18 more rounds finish it.
constexpr std::array kTaskPlans = {TaskPlan{1, 10, 10, kFinished}, TaskPlan{2, 12, 30, kOpen},
                                   TaskPlan{3, 0, 1, kOpen},       TaskPlan{4, 100, 100, kClaimed},
                                   TaskPlan{5, 1, 1, kFinished},   TaskPlan{6, 0, 1, kOpen}};

constexpr int kCarnivalDays = 7;
constexpr int kTurnoverNeeded = 100;
// In shown chips; the wallet is given these times kChip. The order is the order of the wheel's
// sectors, since OnSpin answers with an index into it.
constexpr std::array kPrizes = {10, 50, 100, 200, 500, 1000};
constexpr char kCarnivalEnds[] = "2026-06-22 23:59";

// Returns null if the table has no such task; OnTaskAward then leaves the reward unpaid.
const rows::Task* TaskRow(Tables& tables, int id) {
  for (const rows::Task* row : tables.Rows<rows::Task>()) {
    if (row->iid() == id) return row;
  }
  return nullptr;
}

// Returns null for a day without a row, which both streak methods treat as no gift.
const rows::ContinusLogReward* DayRow(Tables& tables, int day) {
  for (const rows::ContinusLogReward* row : tables.Rows<rows::ContinusLogReward>()) {
    if (row->keyid() == day) return row;
  }
  return nullptr;
}

}  // namespace

Daily::Daily(Sandbox& sandbox) : Feature(sandbox, "daily") {
  Handle(gate(), MsgID::MSGID_TASK_REQ, &Daily::OnTasks);
  Handle(gate(), MsgID::MSGID_GETTASKAWARD_REQ, &Daily::OnTaskAward);
  Handle(gate(), MsgID::MSGID_CONTINUSREWARD_REQ, &Daily::OnStreakReward);
  Handle(gate(), MsgID::MSGID_SevenDay_ACTIVE_REQ, &Daily::OnActive);
  Handle(gate(), MsgID::MSGID_SevenDay_TURNTABLE_REQ, &Daily::OnCarnival);
  Handle(gate(), MsgID::MSGID_SevenDay_ROTATE_REQ, &Daily::OnSpin);
  Handle(gate(), MsgID::MSGID_SevenDay_HongBao_REQ, &Daily::OnRedPacket);
  // House accounts are left out, so no task list is made for them. A round won counts towards both
  // tasks, as a round played and as a win.
  wallet().OnPlayed([this](Account& account, bool won) {
    if (account.house) return;
    CountRound(account, kPlayTask);
    if (won) CountRound(account, kWinTask);
  });
  sandbox.Get<Players>().OnArrival([this](Client& client) {
    PushStreak(client);
    LightTaskDot(client.account());
  });
  // sandbox.login_streak{ day = 3 }: the player's next arrival announces that day's gift.
  Control("login_streak", [this](const Value& given) {
    // The whole Streak is replaced, so `claimed` falls back to false and the gift can be taken
    // again.
    streaks_[this->sandbox().player().id] = {.day = given["day"].As<int>()};
  });
  // sandbox.seven_day{ today = 3, turnover = 100, spins = 2 }: what is given of the activity's state.
  Control("seven_day", [this](const Value& given) {
    // Members not given keep their values, and `opened` is not touched: a red packet already taken
    // stays taken.
    Carnival& carnival = carnivals_[this->sandbox().player().id];
    if (!given["today"].IsNil()) carnival.today = given["today"].As<int>();
    if (!given["turnover"].IsNil()) carnival.turnover = given["turnover"].As<int>();
    if (!given["spins"].IsNil()) carnival.spins = given["spins"].As<int>();
  });
}

// Fills the list from the plans at the first call for an account and returns the stored one, so
// callers change the player's tasks through the reference.
std::vector<pb::TaskItem>& Daily::Tasks(const Account& account) {
  auto [found, added] = tasks_.try_emplace(account.id);
  if (added) {
    for (const TaskPlan& plan : kTaskPlans) {
      pb::TaskItem& task = found->second.emplace_back();
      task.set_itaskid(plan.id);
      task.set_itaskstate(plan.state);
      task.set_itaskdone(plan.done);
      task.set_itaskcount(plan.needed);
    }
  }
  return found->second;
}

void Daily::OnTasks(Client& client) {
  pb::TaskRes reply;
  for (const pb::TaskItem& task : Tasks(client.account())) *reply.add_asttasks() = task;
  client.Send(MsgID::MSGID_TASK_RES, reply);
}

void Daily::OnTaskAward(Client& client, const pb::TaskGetAwardReq& request) {
  Account& account = client.account();
  pb::TaskGetAwardRes reply;
  reply.set_itaskid(request.itaskid());
  // Failure is the answer unless the loop finds the task finished and with a row in the table.
  reply.set_iresultid(pb::FAILURE_GENERAL);
  for (pb::TaskItem& task : Tasks(account)) {
    const rows::Task* row = TaskRow(tables(), task.itaskid());
    if (task.itaskid() != request.itaskid() || task.itaskstate() != kFinished || !row) continue;
    // Claimed before the chips are given, so asking again no longer matches kFinished and is
    // answered with failure.
    task.set_itaskstate(kClaimed);
    // The table's count is given as it stands, without kChip.
    wallet().Give(account, row->iawardcount());
    reply.set_iresultid(kResultSuccess);
  }
  client.Send(MsgID::MSGID_GETTASKAWARD_RES, reply);
  // The dot goes out here unless another finished task is still waiting.
  LightTaskDot(account);
}

// A round towards a task still open; the last one needed finishes it, and its reward waits to be claimed.
void Daily::CountRound(const Account& account, int taskId) {
  for (pb::TaskItem& task : Tasks(account)) {
    if (task.itaskid() != taskId || task.itaskstate() != kOpen) continue;
    // Capped at the number needed: from 29 of 30 the next round makes 30, falls through the check
    // below and finishes the task.
    task.set_itaskdone(std::min(task.itaskdone() + 1, task.itaskcount()));
    if (task.itaskdone() < task.itaskcount()) return;
    task.set_itaskstate(kFinished);
    return LightTaskDot(account);
  }
}

// The tasks' dot is lit while a finished task's reward waits.
void Daily::LightTaskDot(const Account& account) {
  const bool waiting = std::ranges::any_of(
      Tasks(account), [](const pb::TaskItem& task) { return task.itaskstate() == kFinished; });
  sandbox().Get<RedDots>().Light(account, Dot::Task, waiting);
}

void Daily::PushStreak(Client& client) {
  // A find rather than an index, so that an arrival does not create a streak for a player who has
  // none.
  const auto streak = streaks_.find(client.account().id);
  if (streak == streaks_.end() || streak->second.claimed) return;
  const rows::ContinusLogReward* row = DayRow(tables(), streak->second.day);
  if (!row) return;
  pb::ContinuesLoginRes push;
  push.set_idayindex(streak->second.day);
  push.set_ichips(row->ibasechips());
  client.Send(MsgID::MSGID_CONTINUSLOG_RES, push);
}

void Daily::OnStreakReward(Client& client, const pb::ContinusRewardReq& request) {
  Account& account = client.account();
  // A player without a streak gets one with day 0 here, so a claim for day 1 or later does not
  // match and is refused.
  Streak& streak = streaks_[account.id];
  const rows::ContinusLogReward* row = DayRow(tables(), request.idaysindex());
  pb::ContinusRewardRes reply;
  reply.set_idaysindex(request.idaysindex());
  if (streak.claimed || streak.day != request.idaysindex() || !row) {
    reply.set_iresultid(pb::ERR_RECIEVECOUNTS_OVERLIMIT);
  } else {
    streak.claimed = true;
    wallet().Give(account, row->ibasechips());
    reply.set_iresultid(kResultSuccess);
    reply.set_ichipscount(row->ibasechips());
    // Read after the gift, so the total includes it.
    reply.mutable_sttotalchips()->set_ilongvalue(account.chips());
  }
  client.Send(MsgID::MSGID_CONTINUSREWARD_RES, reply);
}

void Daily::OnActive(Client& client) {
  pb::SevenDayActiveSTC reply;
  reply.set_iactive(true);
  client.Send(MsgID::MSGID_SevenDay_ACTIVE_RES, reply);
}

void Daily::OnCarnival(Client& client) {
  // The first look creates the default state: day 3, turnover 50 of the 100 needed, and 2 spins.
  const Carnival& carnival = carnivals_[client.account().id];
  pb::SevenDayTurntableSTC reply;
  reply.set_itoday(carnival.today);
  reply.set_icurchip(carnival.turnover);
  reply.set_imaxchip(kTurnoverNeeded);
  for (int prize : kPrizes) reply.add_turntablechip()->set_ichip(prize);
  reply.set_itimes(carnival.spins);
  // Day 1 shows 10 and day 7 shows 70. OnRedPacket pays by the same rule, so the two must change
  // together.
  for (int day = 1; day <= kCarnivalDays; ++day) reply.add_ihongbaochip()->set_ichip(day * 10);
  reply.set_limittime(kCarnivalEnds);
  reply.set_ireceive(carnival.opened);
  client.Send(MsgID::MSGID_SevenDay_TURNTABLE_RES, reply);
}

void Daily::OnSpin(Client& client) {
  Account& account = client.account();
  Carnival& carnival = carnivals_[account.id];
  pb::SevenDayTurntableRotateSTC reply;
  // These zeros stay in the reply when no spins are left; a successful spin overwrites them.
  reply.set_ichipindex(0);
  reply.set_ichip(0);
  if (carnival.spins <= 0) {
    reply.set_isuccess(pb::ERR_RECIEVECOUNTS_OVERLIMIT);
  } else {
    // The sector indexes kPrizes, so it must stay within 0 to 5.
    const int sector = chance().Range(0, static_cast<int>(kPrizes.size()));
    --carnival.spins;
    wallet().Give(account, kPrizes[sector] * kChip);
    reply.set_isuccess(kResultSuccess);
    reply.set_ichipindex(sector);
    reply.set_ichip(kPrizes[sector]);
  }
  // Set after the branch, so it already counts the spin just used.
  reply.set_itimes(carnival.spins);
  client.Send(MsgID::MSGID_SevenDay_ROTATE_RES, reply);
}

void Daily::OnRedPacket(Client& client) {
  Account& account = client.account();
  Carnival& carnival = carnivals_[account.id];
  pb::SevenDayHongBaoSTC reply;
  // The packet opens once, and at a turnover of exactly 100 or more; the starting 50 is not
  // enough.
  const bool due = !carnival.opened && carnival.turnover >= kTurnoverNeeded;
  if (due) {
    carnival.opened = true;
    // On day 3 this gives 30 shown chips.
    wallet().Give(account, carnival.today * 10 * kChip);
  }
  reply.set_isuccess(due);
  client.Send(MsgID::MSGID_SevenDay_HongBao_RES, reply);
}

}  // namespace hall::sandbox
