// The progress of every achievement for the profile last shown, and the achievements reached during a game
// whose pop-ups are still owed. One instance, in the registry.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/fwd.h"
#include "engine/base/ref.h"

namespace hall {

namespace pb {
class AchievementItem;  // protocol/lobby/task.pb.h
}
namespace rows {
class Achievement;  // resources/tables/player_rows.pb.h
}

class AchievementDataMgr : public Tracked {
 public:
  using Record = std::shared_ptr<pb::AchievementItem>;

  // Reads the table, unless it has done so.
  static AchievementDataMgr& getInstance();
  static void Describe(Type<AchievementDataMgr>& type);
  static bool IsReached(const pb::AchievementItem& record);

  void InitData();
  // In table order, and in the order of the achievements tab.
  const std::vector<int>& GetAchievementIndexList() const { return achievementIndexList_; }
  const std::vector<int>& GetShowIndexList() const { return showIndexList_; }
  const std::map<int, Record>& GetAchievementDataDic() const { return achievementDataDic_; }
  // What the server last sent.
  const std::vector<Record>& GetRecordList() const { return hasRecordList_; }
  int GetAchievementCount() const { return static_cast<int>(achievementIndexList_.size()); }

  // Null, or 0, for an unknown id.
  const rows::Achievement* GetCurAchievementInfo(int id) const;
  int GetFxID(int achievementId) const;
  Record GetCurAchievement(int id) const;

  void ClearAchievementRecoed();
  // Takes one profile's data: SetRecordtList({list.begin(), list.end()}).
  void SetRecordtList(const std::vector<pb::AchievementItem>& list);
  // Leaves the progress records as they are.
  void ClearAll();

  void AddPopWindowRecord(int achievementId);
  void RemovePopWindowRecord(int achievementId) { std::erase(popWindowRecordList_, achievementId); }
  // Oldest first.
  const std::vector<int>& GetPopWindowRecord() const { return popWindowRecordList_; }
  int GetPopWindowRecordCount() const { return static_cast<int>(popWindowRecordList_.size()); }

  // For a game, after each result: shows the owed pop-ups one after the other, then runs `done`, at once when
  // none is owed. When `game` has gone by the time one closes, the rest stay owed.
  void ShowPopWindows(Tracked& game, Action done = nullptr);

 private:
  void Apply(const pb::AchievementItem& received);
  void OrderForShowing();

  std::vector<int> achievementIndexList_;
  std::vector<int> showIndexList_;
  std::map<int, Record> achievementDataDic_;
  std::vector<Record> hasRecordList_;
  std::vector<int> popWindowRecordList_;
};

}  // namespace hall
