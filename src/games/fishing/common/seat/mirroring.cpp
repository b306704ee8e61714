/*
 * Decides from the local player's seat whether the table is seen turned, shares that through
 * CatchFishUtils, and renumbers seats to match. CheckSeat has to be given the server's seat
 * number, so UpdateSeat calls it before it writes the shown one.
 */
#include "games/fishing/common/seat/mirroring.h"

#include "core/services/catch_fish_utils.h"
#include "engine/base/type.h"
#include "games/fishing/common/room/fishing_game.h"
#include "lobby/data/account_util.h"
#include "protocol/games/fishing.pb.h"

namespace hall {
namespace {

constexpr int kFourSeats = 4;
constexpr float kHalfTurn = 180;

bool IsSeat(int seat) { return seat >= 0 && seat < SeaKingPlayerSeat::Seats(); }

}  // namespace

int SeaKingPlayerSeat::Seats() {
  const FishingGame* game = FishingGame::Current();
  const size_t seats = game ? game->setup().seatPoints.size() : 0;
  return seats > 0 ? static_cast<int>(seats) : kFourSeats;
}

void SeaKingPlayerSeat::OnCreate() { The<Ref<SeaKingPlayerSeat>>() = this; }

void SeaKingPlayerSeat::OnDestroy() {
  // Only the current component clears the flag, so one that goes after its successor has come
  // leaves the successor's setting alone.
  if (Ins() == this) CatchFishUtils::Ins().seatsReversed = false;
}

void SeaKingPlayerSeat::CheckSeat(int playerID, int seat) {
  // Other players' records must not turn the view.
  if (playerID != AccountUtil::UserID()) return;
  isTopSeat_ = IsTopSeat(seat);
  CatchFishUtils::Ins().seatsReversed = IsReverse();
  if (fishBack) fishBack->SetLocalAngle(IsReverse() ? kHalfTurn : 0);
}

void SeaKingPlayerSeat::UpdateSeat(pb::CatchFish_PlayerData& player) {
  CheckSeat(player.iplayerid(), player.iseat());
  if (IsSeat(player.iseat())) player.set_iseat(GetRealSeat(player.iseat()));
}

// Half a turn undoes itself on a table with an even number of seats: of six, 4 gives 1 and 1 gives
// 4. So one method serves both directions.
int SeaKingPlayerSeat::GetRealSeat(int seat) const {
  if (!IsReverse()) return seat;
  return Opposite(seat, Seats());
}

void SeaKingPlayerSeat::Describe(Type<SeaKingPlayerSeat>& type) {
  using Self = SeaKingPlayerSeat;
  type.Field("openReverse", &Self::openReverse).Field("fishBack", &Self::fishBack);
  type.Computed("IsReverse", &Self::IsReverse).Static("Ins", &Self::Ins).Static("IsTopSeat", [](int seat) {
    return IsTopSeat(seat);
  });
  type.Method("CheckSeat", &Self::CheckSeat).Method("GetRealSeat", &Self::GetRealSeat);
}

}  // namespace hall
