// A seat of the baccarat table: the seated player's avatar, frame, name, chips and badge, his chat bubble
// and the amount he won rising from the seat (all the banker tables' seat), and besides those the banker's
// or the player's sign of the seat whose player squeezes that side, and the glow of a pair won.
#pragma once

#include <optional>

#include "games/cards/common/banker/table_seat.h"
#include "protocol/games/baccarat.pb.h"
#include "ui/effects/ui_fx.h"

namespace hall {

namespace pb {
class BJL_MessageRes;
}  // namespace pb

class P_PlayerShortInfo : public TableSeat {
 public:
  static constexpr int kPairEffect = 1011;

  Ref<Sprite> bpSign;
  Ref<Object> titleSprite;

  // The seated player's record; none for an empty seat.
  const pb::BJL_PlayerData* playerDataOf() const { return data_ ? &*data_ : nullptr; }
  // The record's seat, 0 for an empty seat.
  int SeatNumber() const { return data_ ? data_->iseat() : 0; }
  std::string nickName() const { return data_ ? data_->sznickname() : std::string(); }
  bool isBanker() const { return isbanker_; }
  bool IsPlayer() const { return isplayer_; }

  void SetUserShortInfo(const pb::BJL_PlayerData& data);
  void UpdateBaseInfo(const std::string& head, const std::string& nickname, int achievementId, int viplevel);
  void SetChipsCount(int64_t total);
  void ChangeChipsCount(int64_t changes);
  void SaySomeThing(const pb::BJL_MessageRes* chatInfo);
  void PlayPairFx();
  void ClearUserInfo();
  void SetBankerSign(bool banker);
  void SetPlayerSign(bool player);
  void HideBPSign();

  static void Describe(Type<P_PlayerShortInfo>& type);

 private:
  void UpdateBPSign();
  void RemoveSign();

  std::optional<pb::BJL_PlayerData> data_;
  bool isbanker_ = false, isplayer_ = false;
  HeldEffect pairFX_;
};

}  // namespace hall
