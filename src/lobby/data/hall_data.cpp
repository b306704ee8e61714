/*
 * Serves the lobby's shared player data from one instance, with an empty message in place of a
 * null one so that readers need no check.
 */
#include "lobby/data/hall_data.h"

#include "core/base/offer.h"
#include "protocol/lobby/chat.pb.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/rank.pb.h"
#include "protocol/lobby/recharge.pb.h"

namespace hall {

// Defined here because the header only declares the message types, and the vectors of chat lines
// need the complete type.
HallData::HallData() = default;
HallData::~HallData() = default;

HallData& HallData::Ins() { return The<HallData>(); }

// Use the reference at once: putting another message into `UserBaseData` can free the one it
// refers to.
const pb::CGameUserLobbyData& HallData::Player() {
  return Ins().UserBaseData ? *Ins().UserBaseData : pb::CGameUserLobbyData::default_instance();
}

const pb::UserPayInfoRes& HallData::PayInfo() {
  return Ins().UserPayInfo ? *Ins().UserPayInfo : pb::UserPayInfoRes::default_instance();
}

void HallData::Describe(Type<HallData>& type) {
  using H = HallData;
  type.Single().FIELD(H, UserBaseData).FIELD(H, UserPayInfo).FIELD(H, MinRankList).FIELD(H, PlayerLevel);
  type.FIELD(H, SlotJackPot).FIELD(H, SlotMiNiJackPot).FIELD(H, SlotMeGaJackPot);
  type.FIELD(H, ContinusLoginDay).FIELD(H, ContinusLoginChips).FIELD(H, VipExtraChips);
  type.FIELD(H, marqueeMsgList).FIELD(H, chatWorldList).FIELD(H, chatRoomList);
  type.FIELD(H, InfoFightData).FIELD(H, bindRewardAppeared);
}

}  // namespace hall
