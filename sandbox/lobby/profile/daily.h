// The gate's daily rewards: the day's tasks, the login streak, and the seven-day activity with its red
// packets and prize wheel.
#pragma once

#include <map>
#include <vector>

#include "protocol/lobby/task.pb.h"
#include "sandbox/feature.h"

namespace hall::pb {
class ContinusRewardReq;
class TaskGetAwardReq;
}  // namespace hall::pb

namespace hall::sandbox {

class Daily : public Feature {
 public:
  explicit Daily(Sandbox& sandbox);

 private:
  struct Streak {
    int day = 0;
    bool claimed = false;
  };
  struct Carnival {
    int today = 3;
    int turnover = 50;
    int spins = 2;
    bool opened = false;
  };

  std::vector<pb::TaskItem>& Tasks(const Account& account);
  void OnTasks(Client& client);
  void OnTaskAward(Client& client, const pb::TaskGetAwardReq& request);
  void CountRound(const Account& account, int taskId);
  void LightTaskDot(const Account& account);
  void OnStreakReward(Client& client, const pb::ContinusRewardReq& request);
  void PushStreak(Client& client);
  void OnActive(Client& client);
  void OnCarnival(Client& client);
  void OnSpin(Client& client);
  void OnRedPacket(Client& client);

  std::map<int32_t, std::vector<pb::TaskItem>> tasks_;
  std::map<int32_t, Streak> streaks_;
  std::map<int32_t, Carnival> carnivals_;
};

}  // namespace hall::sandbox
