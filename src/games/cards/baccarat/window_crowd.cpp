// The crowd's made-up bets while betting is open: chips fly onto the areas and raise their figures as
// other players' bets do, but never reach the server nor any real player's figures or the squeeze.
#include "engine/base/random.h"
#include "games/cards/baccarat/background.h"
#include "games/cards/baccarat/crowd_bets.h"
#include "games/cards/baccarat/window.h"
#include "games/cards/common/banker/rules/flights.h"
#include "ui/chips/fly_chips.h"

namespace hall {
namespace {

constexpr char kTick[] = "RandomChip", kBurst[] = "crowdBurst";
constexpr int kRoomChipsDrawn = 4;

}  // namespace

void BaccaratWindow::RandomTypeChipTimes() {
  RandomChipCount = 0;
  Chiptimes.fill(1);
}

// One tick: five bursts 0.2 s apart; the thirteenth ends the ticks of this betting.
void BaccaratWindow::RandomChip() {
  ++RandomChipCount;
  for (int i = 0; i < baccarat::kBurstsPerTick; ++i)
    DelayRandomChip(static_cast<float>(i) * baccarat::kBurstEvery);
  if (RandomChipCount >= baccarat::kCrowdTicks) CancelCalls(kTick);
}

void BaccaratWindow::StopCrowd() {
  CancelCalls(kTick);
  CancelCalls(kBurst);
}

void BaccaratWindow::DelayRandomChip(float t) {
  CallLater(kBurst, t, [this] {
    if (roomChipsNum.empty()) return;
    const int drawn = std::min<int>(kRoomChipsDrawn, static_cast<int>(roomChipsNum.size()));
    for (int i = 0; i < baccarat::kBetsPerBurst; ++i) {
      const int64_t amount = roomChipsNum[static_cast<size_t>(The<Random>().Range(0, drawn))];
      pb::ChipItem item;
      item.set_ichipstype(baccarat::CrowdArea(The<Random>()));
      item.set_iplayerid(GetRandomAIPlayerId());
      item.mutable_stchips()->set_ilongvalue(amount);
      if (TableChip* chip = PlayFlyingChips(item, 0, false)) crowdChips_.insert(chip);
      ChangeAreaFigures(item.ichipstype(), amount, false);
      if (item.ichipstype() >= 1 && item.ichipstype() <= 5)
        crowdOn_[static_cast<size_t>(item.ichipstype())] += amount;
    }
  });
}

int BaccaratWindow::GetRandomAIPlayerId() {
  if (roomPlayerList.empty()) return baccarat::kNobody;
  return baccarat::CrowdOwner(allPlayerUserId, MyUserID(), The<Random>());
}

// The made-up chips of a winning area go back where they came from.
void BaccaratWindow::RecieveRandomFlyingChips(int chipType) {
  const TableChips::List list = chips_.LyingOn(chipType);
  if (list.empty()) return Log::Error("RecieveFlyingChips error:{}", chipType);
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    TableChip* slot = list[static_cast<size_t>(i)];
    if (!slot->chip || !(crowdChips_.contains(slot) || baccarat::IsCrowdChip(slot->chip->userId))) continue;
    const Vec3 home =
        slot->chip->userId == baccarat::kNobody ? CrowdPoint() : GetSeatPosByID(slot->chip->userId);
    FlyAway(*slot, chipType, home, banker::StartDelay(i, count) / 5, i % 5 == 0);
  }
}

int BaccaratWindow::GetChipNum(int64_t target) const {
  for (auto value = roomChipsNum.rbegin(); value != roomChipsNum.rend(); ++value) {
    if (*value <= target) return *value;
  }
  return 0;
}

}  // namespace hall
