#include "games/fishing/common/seat/mirroring.h"

#include "core/services/catch_fish_utils.h"
#include "engine/base/type.h"
#include "lobby/data/account_util.h"
#include "protocol/games/fishing.pb.h"

namespace hall {
namespace {

constexpr int kSeats = 4;
constexpr float kHalfTurn = 180;

bool IsSeat(int seat) { return seat >= 0 && seat < kSeats; }

}  // namespace

void SeaKingPlayerSeat::OnCreate() { The<Ref<SeaKingPlayerSeat>>() = this; }

void SeaKingPlayerSeat::OnDestroy() {
  if (Ins() == this) CatchFishUtils::Ins().seatsReversed = false;
}

void SeaKingPlayerSeat::CheckSeat(int playerID, int seat) {
  if (playerID != AccountUtil::UserID()) return;
  isTopSeat_ = IsTopSeat(seat);
  CatchFishUtils::Ins().seatsReversed = IsReverse();
  if (fishBack) fishBack->SetLocalAngle(IsReverse() ? kHalfTurn : 0);
}

void SeaKingPlayerSeat::UpdateSeat(pb::CatchFish_PlayerData& player) {
  CheckSeat(player.iplayerid(), player.iseat());
  if (IsSeat(player.iseat())) player.set_iseat(GetRealSeat(player.iseat()));
}

int SeaKingPlayerSeat::GetRealSeat(int seat) const {
  if (!IsReverse()) return seat;
  return IsSeat(seat) ? (seat + kSeats / 2) % kSeats : 0;
}

void SeaKingPlayerSeat::Describe(Type<SeaKingPlayerSeat>& type) {
  using Self = SeaKingPlayerSeat;
  type.Field("openReverse", &Self::openReverse).Field("fishBack", &Self::fishBack);
  type.Computed("IsReverse", &Self::IsReverse)
      .Static("Ins", &Self::Ins)
      .Static("IsTopSeat", &Self::IsTopSeat);
  type.Method("CheckSeat", &Self::CheckSeat).Method("GetRealSeat", &Self::GetRealSeat);
}

}  // namespace hall
