// The signed-in player's lobby data, for the whole client. The hub (`PublicProxy`) fills it; a sign-out
// leaves it as it is, and the next sign-in's replies replace it. Amounts are thousandths of a chip.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/fwd.h"
#include "engine/base/value.h"

namespace hall {

namespace pb {
class CGameUserLobbyData;  // protocol/lobby/player.pb.h
class MinRankInfoRes;      // protocol/lobby/rank.pb.h
class SQChatWorld;         // protocol/lobby/chat.pb.h
class UserPayInfoRes;      // protocol/lobby/recharge.pb.h
}  // namespace pb

struct HallData : Tracked {
  static HallData& Ins();
  static void Describe(Type<HallData>& type);
  HallData();
  ~HallData() override;

  // For reading: `UserBaseData` and `UserPayInfo`, or an empty message while there is none.
  static const pb::CGameUserLobbyData& Player();
  static const pb::UserPayInfoRes& PayInfo();

  // Null until their reply has come. Later replies patch the first two in place, for every holder to see.
  std::shared_ptr<pb::CGameUserLobbyData> UserBaseData;
  std::shared_ptr<pb::UserPayInfoRes> UserPayInfo;
  std::shared_ptr<const pb::MinRankInfoRes> MinRankList;

  int64_t SlotJackPot = 0;
  int64_t SlotMiNiJackPot = 0;
  int64_t SlotMeGaJackPot = 0;

  // The level last shown; a game that hears of a higher one opens "LevelUp".
  int PlayerLevel = -1;

  // Rewards that wait to be claimed.
  int ContinusLoginDay = 0;
  int ContinusLoginChips = 0;
  int64_t VipExtraChips = 0;

  // All oldest first. A change of scene empties the table's chat.
  std::vector<std::string> marqueeMsgList;
  std::vector<pb::SQChatWorld> chatWorldList;
  std::vector<pb::SQChatWorld> chatRoomList;

  // Only scripts use these.
  Value InfoFightData;
  bool bindRewardAppeared = false;
};

}  // namespace hall
