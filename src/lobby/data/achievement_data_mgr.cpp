/*
 * Holds the player's achievement progress over the rows of the achievement table, and the queue of
 * achievements still to be announced. InitData makes one blank record per id; SetRecordtList then
 * resets those records, applies the received list and rebuilds the display order. The records are
 * changed in place, so a pointer from GetCurAchievement shows later updates. The pop-up queue is
 * separate from this path and is worked off by ShowPopWindows.
 */
#include "lobby/data/achievement_data_mgr.h"

#include <algorithm>

#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "engine/base/log.h"
#include "protocol/lobby/task.pb.h"
#include "resources/tables/player_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

// The ids of a theme's tiers follow one another, and the last is a multiple of this.
constexpr int kTiers = 3;

// Keeps the first position of an id that is already present.
void AddOnce(std::vector<int>& ids, int id) {
  if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

}  // namespace

// An empty index list triggers the fill, so a call made while the table has no rows is followed by
// another attempt at the next one.
AchievementDataMgr& AchievementDataMgr::getInstance() {
  auto& store = The<AchievementDataMgr>();
  if (store.achievementIndexList_.empty()) store.InitData();
  return store;
}

void AchievementDataMgr::Describe(Type<AchievementDataMgr>& type) {
  using M = AchievementDataMgr;
  type.Single().OFFER(M, getInstance).METHOD(M, InitData).METHOD(M, GetAchievementIndexList);
  type.METHOD(M, GetShowIndexList).METHOD(M, GetAchievementDataDic).METHOD(M, GetRecordList);
  type.METHOD(M, GetAchievementCount).METHOD(M, GetFxID).METHOD(M, GetCurAchievement);
  type.Method("GetCurAchievementInfo", [](M&, int id) { return tables().p_achievement.FindRow(id); });
  type.METHOD(M, ClearAchievementRecoed).METHOD(M, SetRecordtList).METHOD(M, ClearAll);
  type.METHOD(M, AddPopWindowRecord).METHOD(M, RemovePopWindowRecord);
  type.METHOD(M, GetPopWindowRecord).METHOD(M, GetPopWindowRecordCount);
}

// Any value other than 1 counts as not reached.
bool AchievementDataMgr::IsReached(const pb::AchievementItem& record) { return record.iisdone() == 1; }

// Can be repeated: the index list is rebuilt in table order, while existing records keep their
// progress.
void AchievementDataMgr::InitData() {
  if (tables().p_achievement.Count() == 0) Log::Error("p_achievement 为空");
  achievementIndexList_.clear();
  for (const rows::Achievement& row : tables().p_achievement.getLstItems()) {
    achievementIndexList_.push_back(row.iid());
    // The lookup inserts a null record for a new id, which is filled below.
    Record& record = achievementDataDic_[row.iid()];
    if (record) continue;
    record = std::make_shared<pb::AchievementItem>();
    record->set_iachievementid(row.iid());
    record->mutable_stcurvalue()->set_ilongvalue(0);
    record->set_iisdone(0);
  }
}

const rows::Achievement* AchievementDataMgr::GetCurAchievementInfo(int id) const {
  return tables().p_achievement.FindRecord(id);
}

int AchievementDataMgr::GetFxID(int achievementId) const {
  const rows::Achievement* const row = GetCurAchievementInfo(achievementId);
  return row ? row->ifxid() : 0;
}

AchievementDataMgr::Record AchievementDataMgr::GetCurAchievement(int id) const {
  const auto found = achievementDataDic_.find(id);
  return found == achievementDataDic_.end() ? nullptr : found->second;
}

// Zeroes the records instead of erasing them, because OrderForShowing dereferences one for each
// listed id.
void AchievementDataMgr::ClearAchievementRecoed() {
  for (const auto& [id, record] : achievementDataDic_) {
    record->mutable_stcurvalue()->set_ilongvalue(0);
    record->set_iisdone(0);
  }
}

// The reset comes first because Apply touches just the received ids and their higher tiers.
// Ordering comes last because it reads the new done flags. hasRecordList_ gets copies of its own,
// including ids that the table lacks.
void AchievementDataMgr::SetRecordtList(const std::vector<pb::AchievementItem>& list) {
  ClearAchievementRecoed();
  hasRecordList_.clear();
  for (const pb::AchievementItem& received : list) {
    hasRecordList_.push_back(std::make_shared<pb::AchievementItem>(received));
    Apply(received);
  }
  OrderForShowing();
}

// A tier's value counts for the higher tiers of its theme too; being reached does not.
void AchievementDataMgr::Apply(const pb::AchievementItem& received) {
  const int id = received.iachievementid();
  const Record own = GetCurAchievement(id);
  if (!own) return;
  own->set_iisdone(received.iisdone());
  // Id 4 gives (3 - 1) % 3 = 2, so 4, 5 and 6 take the value; id 6 gives 3 % 3 = 0 and stays
  // alone. Where entries overlap, the later one in the list wins.
  const int higherTiers = (kTiers - id % kTiers) % kTiers;
  for (int step = 0; step <= higherTiers; ++step) {
    if (const Record tier = GetCurAchievement(id + step))
      tier->mutable_stcurvalue()->set_ilongvalue(received.stcurvalue().ilongvalue());
  }
}

// The themes that the player has begun to win come first.
void AchievementDataMgr::OrderForShowing() {
  showIndexList_.clear();
  // Steps from first tier to first tier, which needs the table to list whole themes in id order.
  for (size_t first = 0; first < achievementIndexList_.size(); first += kTiers) {
    const int id = achievementIndexList_[first];
    if (!IsReached(*GetCurAchievement(id))) continue;
    for (int step = 0; step < kTiers; ++step) {
      if (achievementDataDic_.contains(id + step)) AddOnce(showIndexList_, id + step);
    }
  }
  // Appends what is left in table order. With ids 1 to 6 and only 4 reached, the result is 4, 5,
  // 6, 1, 2, 3.
  for (const int id : achievementIndexList_) AddOnce(showIndexList_, id);
}

// Leaves the records and the index list as they are; the display order stays empty until the next
// SetRecordtList.
void AchievementDataMgr::ClearAll() {
  showIndexList_.clear();
  hasRecordList_.clear();
  popWindowRecordList_.clear();
}

void AchievementDataMgr::AddPopWindowRecord(int achievementId) {
  AddOnce(popWindowRecordList_, achievementId);
}

// Shows one window at a time: the callback given to Show calls this again until the queue is
// empty, and then `done` runs if set. Ids added in the meantime are picked up too.
void AchievementDataMgr::ShowPopWindows(Tracked& game, Action done) {
  if (popWindowRecordList_.empty()) {
    if (done) done();
    return;
  }
  const int id = popWindowRecordList_.front();
  // Removed before showing, so the next round does not meet the same id at the front.
  RemovePopWindowRecord(id);
  UIManager::Ins().Show(NotiConst::M_AchievementGet, id, [this, game = Ref<Tracked>(&game), done] {
    // Once `game` is gone the chain stops: `done` is not called, and the remaining ids stay
    // queued.
    if (game) ShowPopWindows(*game, done);
  });
}

}  // namespace hall
