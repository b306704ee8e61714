/*
 * Extends the common table seat with baccarat's own player record and a banker or player sign. The
 * server's record is kept in data_ beside the form the base seat uses, and the overrides write
 * changes to both so that they agree. The two sign flags live apart from the record: new data
 * redraws the sign from them, while clearing the seat resets everything.
 */
#include "games/cards/baccarat/seat_panel.h"

#include "core/base/offer.h"
#include "engine/base/type.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/banker/banker_desk.h"
#include "protocol/lobby/chat.pb.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr char kBundle[] = "baccaratres";
constexpr char kBankerSign[] = "image/baccarat/ico_head_banker.png",
               kPlayerSign[] = "image/baccarat/ico_head_player.png";

// The banker tables' form of a record. A record without chips seats with none.
banker::SeatRecord RecordOf(const pb::BJL_PlayerData& data) {
  // Converts field by field; a record whose chips are absent gives 0.
  return {.player = data.iplayerid(),
          .name = data.sznickname(),
          .face = data.szuserhead(),
          .chips = data.has_stchips() ? data.stchips().ilongvalue() : 0,
          .vip = data.ivip(),
          .achievement = data.iachievementid(),
          .seat = data.iseat()};
}

}  // namespace

void P_PlayerShortInfo::SetUserShortInfo(const pb::BJL_PlayerData& data) {
  data_ = data;
  // Fills in absent chips in the seat's own copy, so the stored record has a chip count from the
  // start; the caller's message stays as it was.
  if (!data_->has_stchips()) data_->mutable_stchips()->set_ilongvalue(0);
  setPlayerInfo(RecordOf(*data_));
  if (titleSprite) titleSprite->SetActive(false);
  UpdateBPSign();
}

void P_PlayerShortInfo::UpdateBaseInfo(const std::string& head, const std::string& nickname,
                                       int achievementId, int viplevel) {
  TableSeat::UpdateBaseInfo(head, nickname, achievementId, viplevel);
  // Without both records there is nothing to keep in step, and the base call above is the whole
  // update.
  if (!data_ || !playerData()) return;
  data_->set_szuserhead(head);
  data_->set_sznickname(nickname);
  data_->set_iachievementid(achievementId);
  // The level is read back from the base seat's record, not from the argument, so the two records
  // hold the same one.
  data_->set_ivip(playerData()->vip);
}

void P_PlayerShortInfo::SetChipsCount(int64_t total) {
  TableSeat::SetChipsCount(total);
  // An empty seat still passes the total to the base but has no record to write it to.
  if (data_) data_->mutable_stchips()->set_ilongvalue(total);
  if (titleSprite) titleSprite->SetActive(false);
}

void P_PlayerShortInfo::ChangeChipsCount(int64_t changes) {
  if (!data_) return;
  // The change counts from the stored total, so an empty seat ignores it. The new total goes to
  // the base and back into the record, ready for the next change.
  const int64_t total = banker::Added(data_->stchips().ilongvalue(), changes);
  TableSeat::SetChipsCount(total);
  data_->mutable_stchips()->set_ilongvalue(total);
}

void P_PlayerShortInfo::SaySomeThing(const pb::BJL_MessageRes* chatInfo) {
  if (chatInfo) TableSeat::SaySomeThing(chatInfo->szmsg());
}

void P_PlayerShortInfo::PlayPairFx() { pairFX_.Play(kPairEffect, object()); }

void P_PlayerShortInfo::ClearUserInfo() {
  data_.reset();
  TableSeat::ClearUserInfo();
  pairFX_.Cancel();
  // Clears the flags as well as the picture, otherwise the next player's SetUserShortInfo would
  // bring back the old sign.
  HideBPSign();
}

void P_PlayerShortInfo::SetBankerSign(bool banker) {
  isbanker_ = banker;
  UpdateBPSign();
}

void P_PlayerShortInfo::SetPlayerSign(bool player) {
  isplayer_ = player;
  UpdateBPSign();
}

void P_PlayerShortInfo::HideBPSign() {
  isbanker_ = isplayer_ = false;
  RemoveSign();
}

// Takes the sign off the screen but leaves the flags alone; HideBPSign is the one that resets
// them.
void P_PlayerShortInfo::RemoveSign() {
  if (!bpSign) return;
  bpSign->SetPicture(nullptr);
  bpSign->object().SetActive(false);
}

// The banker's sign wins when the seat squeezes both sides.
void P_PlayerShortInfo::UpdateBPSign() {
  // With both flags set the banker's image shows; calling SetBankerSign(false) then switches to
  // the player's, and SetPlayerSign(false) after that removes the sign.
  if (!isbanker_ && !isplayer_) return RemoveSign();
  if (!bpSign) return;
  if (PicturePtr sign = SyncLoadManager::Ins().FindImage(kBundle, isbanker_ ? kBankerSign : kPlayerSign))
    bpSign->SetPicture(sign);
  bpSign->object().SetActive(true);
}

void P_PlayerShortInfo::Describe(Type<P_PlayerShortInfo>& type) {
  using Self = P_PlayerShortInfo;
  type.Base<TableSeat>().FIELD(Self, bpSign).FIELD(Self, titleSprite);
  type.Computed("isBanker", &Self::isBanker).Computed("IsPlayer", &Self::IsPlayer);
  type.Computed("nickName", &Self::nickName).Computed("SeatNumber", &Self::SeatNumber);
  type.Method("PlayPairFx", &Self::PlayPairFx).Method("HideBPSign", &Self::HideBPSign);
}

}  // namespace hall
