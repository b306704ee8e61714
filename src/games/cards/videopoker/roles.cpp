#include "games/cards/videopoker/roles.h"

#include "games/common/table_requests.h"
#include "protocol/games/video_poker.pb.h"

namespace hall {
namespace {

using namespace VideoPokerNoti;

constexpr TableRequest kMachineRequests[] = {
    {JOINGAME_REQ, MsgID::MSGID_VP_JOIN_REQ},
    {QUITGAME_REQ, MsgID::MSGID_VP_QUIT_REQ},
    {SENDCHANGECARD_REQ, MsgID::MSGID_VP_EXCHANGECARD_REQ},
    {BETIN_REQ, MsgID::MSGID_VP_BET_REQ},
};

constexpr TableRequest kDoubleRequests[] = {
    {COMPARE_REQ, MsgID::MSGID_VP_COMPARE_REQ},
    {COLLECT_REQ, MsgID::MSGID_VP_COLLECT_REQ},
};

}  // namespace

void VideoPokerProxy::RegisterRequests() { RegisterTableRequests(NAME, kMachineRequests); }

void VideoPokerProxy::Listen() {
  using Self = VideoPokerProxy;
  Handle(game(), MsgID::MSGID_VP_JOIN_RES, &Self::RefreshRoomData);
  Handle(game(), MsgID::MSGID_VP_EXCHANGECARD_RES,
         &Self::Relay<pb::VP_ExchangeCardRes, RECIEVECHANGECARD_RES>);
  // A refused bet comes to the machine too, which tells it once, for the bet that it answers.
  Handle(game(), MsgID::MSGID_VP_BET_RES, &Self::Relay<pb::VP_ChipsRes, RECIEVEBETS_RES>);
}

// A refused join comes to the machine too, which tells it once, for the join that it answers.
void VideoPokerProxy::RefreshRoomData(Received<pb::VP_JoinRes> reply) {
  if (!reply) return Log::Warn("{}: no message", ENTERGAME_SUCCESS);
  if (reply->iresultid() == kResultSuccess) Log::Info("joined video poker in state {}", reply->igamestate());
  facade().SendNotification(ENTERGAME_SUCCESS, Value(reply));
}

void DoubOrNoProxy::RegisterRequests() { RegisterTableRequests(NAME, kDoubleRequests); }

void DoubOrNoProxy::Listen() {
  using Self = DoubOrNoProxy;
  Handle(game(), MsgID::MSGID_VP_COMPARE_RES, &Self::Relay<pb::VP_CompareRes, RECIEVECOMPARE_RES>);
  Handle(game(), MsgID::MSGID_VP_COLLECT_RES, &Self::Relay<pb::VP_CollectRes, RECIEVECOLLECT_RES>);
}

}  // namespace hall
