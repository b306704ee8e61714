/*
 * Plays the server side of the skeleton card game in the sandbox. A script call opens the server
 * on first use, may queue faces, and returns the port. A join authenticates the player, and a bet
 * then takes the stake, deals, pays and replies. The queue in stacked_ is what links the script
 * call to later deals.
 */
#include "tests/games/cards/skeleton/sandbox/skeleton_room.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/base/value.h"
#include "protocol/result_code.h"
#include "sandbox/lobby/signin/players.h"
#include "tests/games/cards/skeleton/src/rules.h"

namespace hall::sandbox {
namespace {

constexpr int kCannotJoin = 10013, kTooPoor = kResultShortOfChips, kNotNow = 10301;
constexpr int kBet = 10000, kPlace = 1, kFaces = 52;

}  // namespace

CardSkeletonRoom::CardSkeletonRoom(Sandbox& sandbox) : Feature(sandbox, "card_skeleton") {
  Control("card_skeleton", [this](const Value& given) {
    // Faces are appended, so those left over from an earlier call are dealt first.
    if (!given["faces"].IsNil())
      std::ranges::copy(given["faces"].As<std::vector<int>>(), std::back_inserter(stacked_));
    return Value(Value::Map{{"port", Open().port()}});
  });
}

Server& CardSkeletonRoom::Open() {
  // Later calls return the same server, so the handlers are registered once.
  if (server_) return *server_;
  server_ = &game(kMode);
  Handle(*server_, MsgID::MSGID_VP_JOIN_REQ, &CardSkeletonRoom::OnJoin);
  Handle(*server_, MsgID::MSGID_VP_BET_REQ, &CardSkeletonRoom::OnBet);
  return *server_;
}

void CardSkeletonRoom::OnJoin(Client& client, const pb::VP_JoinReq& request) {
  pb::VP_JoinRes reply;
  const Account* account = sandbox().Authenticate(client, request.iplayerid(), request.sztoken());
  reply.set_iresultid(account ? kResultSuccess : kCannotJoin);
  if (account) {
    reply.mutable_stplayer()->set_iplayerid(account->id);
    reply.mutable_stplayer()->mutable_stchips()->set_ilongvalue(account->chips());
  }
  client.Send(MsgID::MSGID_VP_JOIN_RES, reply);
}

void CardSkeletonRoom::OnBet(Client& client, const pb::VP_ChipsReq& request) {
  Account& account = client.account();
  pb::VP_ChipsRes reply;
  reply.set_iplayerid(account.id);
  reply.set_ioper(request.ioper());
  // Refused before the wallet is touched, so a wrong operation or stake costs nothing.
  if (request.ioper() != kPlace || request.stchips().ilongvalue() != kBet) {
    reply.set_iresultid(kNotNow);
    return client.Send(MsgID::MSGID_VP_BET_RES, reply);
  }
  if (!wallet().Take(account, kBet)) {
    reply.set_iresultid(kTooPoor);
    return client.Send(MsgID::MSGID_VP_BET_RES, reply);
  }
  std::vector<int> faces;
  while (faces.size() < skeleton::kHand) {
    // A face is drawn even when a stacked one replaces it.
    int face = chance().Range(1, kFaces + 1);
    if (!stacked_.empty()) {
      face = stacked_.front();
      stacked_.pop_front();
    }
    // A repeated face is dropped and the loop goes on, so a stacked duplicate is used up without
    // filling a place.
    if (std::ranges::find(faces, face) != faces.end()) continue;
    faces.push_back(face);
    pb::VP_CardItem& card = *reply.add_astcard();
    card.set_icardid(static_cast<int32_t>(faces.size()));
    card.set_ipaimian(face);
  }
  // The payout includes the stake: 10000 taken gives 20000 back with an ace, and 0 without.
  wallet().Give(account, skeleton::Payout(faces, kBet));
  reply.set_iresultid(kResultSuccess);
  reply.mutable_stchips()->set_ilongvalue(kBet);
  client.Send(MsgID::MSGID_VP_BET_RES, reply);
  sandbox().Get<Players>().SendShortData(account);
}

}  // namespace hall::sandbox
