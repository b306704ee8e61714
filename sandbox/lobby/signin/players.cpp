#include "sandbox/lobby/signin/players.h"

#include <algorithm>
#include <limits>

#include "engine/base/message_values.h"
#include "engine/base/text.h"
#include "protocol/lobby/envelope.pb.h"
#include "protocol/result_code.h"
#include "resources/tables/room_rows.pb.h"

namespace hall::sandbox {
namespace {

constexpr int64_t kOpeningJackpot = 8'888'888 * kChip;

}  // namespace

Players::Players(Sandbox& sandbox) : Feature(sandbox, "players") {
  Handle(gate(), MsgID::MSGID_LOGINLOGIC_REQ, &Players::OnGateLogin);
  Handle(gate(), MsgID::MSGID_RECONNECT_REQ, &Players::OnReconnect);
  Handle(gate(), MsgID::MSGID_USERBASEDATA_REQ, &Players::OnBaseData);
  Handle(gate(), MsgID::MSGID_NEWSHORTDATA_REQ, &Players::OnShortData);
  Control("player_details", [this](const Value& members) {
    pb::CGameUserLobbyData& details = Details(this->sandbox().player());
    if (!members.IsNil()) FillMessage(details, members);
    return MessageToMap(details);
  });
}

void Players::AddGame(std::string mode, RoomSetup setup) {
  game(mode);
  std::erase_if(games_, [&](const Game& listed) { return listed.mode == mode; });
  games_.push_back({std::move(mode), std::move(setup)});
}

pb::CGameUserLobbyData& Players::Details(const Account& account) {
  const auto [entry, fresh] = details_.try_emplace(account.id);
  pb::CGameUserLobbyData& details = entry->second;
  if (fresh) {
    details.set_iisconsume(1);
    details.set_iiscantrade(1);
    details.set_merchant_code(std::to_string(account.id));
    details.mutable_stfirstslotsjp()->set_ilongvalue(kOpeningJackpot);
  }
  return details;
}

pb::CGameUserLobbyData Players::Record(const Account& account, const Account& viewer) {
  pb::CGameUserLobbyData record = Details(account);
  record.set_iuserid(account.id);
  record.set_szusername(account.name);
  record.set_szuserhead(account.head);
  record.set_iuserviplevel(account.vip);
  record.set_iusergrade(account.level);
  record.mutable_stuserchips()->set_ilongvalue(account.chips());
  record.mutable_stuserdiamond()->set_ilongvalue(account.diamonds());
  record.set_ibankchips(account.bank());
  record.set_iuserlottery(
      static_cast<int32_t>(std::min<int64_t>(account.points(), std::numeric_limits<int32_t>::max())));
  for (const RecordFiller& fill : fillers_) fill(viewer, record);
  return record;
}

void Players::ListGame(const Game& listed, pb::CGameUserLobbyData& record) {
  for (const auto* mode : tables().Rows<rows::GameModeInfo>()) {
    if (mode->szmodeid() != listed.mode) continue;
    pb::GameItem& item = *record.add_astgames();
    item.set_igameid(mode->keyid());
    item.set_ivisual(1);
    item.set_szip(kHost);
    item.set_iport(game(listed.mode).port());
    for (const auto* row : tables().Rows<rows::RoomModeInfo>()) {
      if (row->has_igameid() ? row->igameid() != mode->keyid() : row->szmodeid() != listed.mode) continue;
      pb::GameSubItem& room = *item.add_astgameitems();
      room.set_igamesubid(row->keyid());
      room.set_igamesubtype(row->szroomtype());
      room.set_ivisible(1);
      room.set_ilimitlevel(row->iroomlevellimit());
      room.set_ilimitchips(ParseInt(row->szlimitsign()).value_or(0));
      if (listed.setup) listed.setup(room);
    }
  }
}

pb::CGameShortDataRes Players::ShortRecord(const Account& account, const Account& viewer) {
  const pb::CGameUserLobbyData record = Record(account, viewer);
  pb::CGameShortDataRes reply;
  reply.set_iresultid(kResultSuccess);
  reply.set_iuserid(record.iuserid());
  reply.set_szusername(record.szusername());
  reply.set_szuserhead(record.szuserhead());
  reply.set_iachievementid(record.iuserachievementid());
  reply.set_iuserviplevel(record.iuserviplevel());
  reply.set_iuserlottery(record.iuserlottery());
  *reply.mutable_stuserchips() = record.stuserchips();
  *reply.mutable_stuserdiamond() = record.stuserdiamond();
  reply.set_stsign(record.stsign());
  reply.set_changenamenum(record.ichangenamenum());
  reply.set_bindphone(record.bindphone());
  reply.set_ibankchips(record.ibankchips());
  reply.set_iisconsume(record.iisconsume());
  reply.set_bindcard(record.bindcard());
  reply.set_bindalipay(record.bindalipay());
  reply.set_realname(record.realname());
  return reply;
}

void Players::SendShortData(const Account& account) {
  gate().SendTo(account, MsgID::MSGID_NEWSHORTDATA_RES, ShortRecord(account, account));
}

void Players::OnGateLogin(Client& client, const pb::CSLoginLogicReq& request) {
  const Account* account = sandbox().Authenticate(client, request.iactorid(), request.sztoken());
  pb::CSMsgBody reply;
  pb::CSLoginLogicRes& result = *reply.mutable_stloginlogicres();
  // The token of a player who has since signed in elsewhere is no longer the account's.
  result.set_ieno(account ? pb::SUCCESS_GENERAL : pb::ERR_PLAYER_LOGIN_OTHER_LOCAL);
  if (account) {
    result.set_iactorid(account->id);
    result.set_sztoken(account->token);
  }
  client.Send(MsgID::MSGID_LOGINLOGIC_RES, reply);
  if (!account) return;

  pb::CSMsgBody loaded;
  loaded.mutable_stdataloadres()->set_iresult(kResultSuccess);
  client.Send(MsgID::MSGID_DATALOAD_RES, loaded);
  for (const auto& greet : greeters_) greet(client);
}

void Players::OnReconnect(Client& client, const pb::FLCSReconnectReq& request) {
  const Account* account = sandbox().Authenticate(client, request.iactorid(), request.sztoken());
  pb::CSMsgBody reply;
  reply.mutable_stflcsreconnectres()->set_iresultid(account ? pb::SUCCESS_GENERAL : pb::FAILURE_GENERAL);
  if (account) reply.mutable_stflcsreconnectres()->set_sztoken(account->token);
  client.Send(MsgID::MSGID_RECONNECT_RES, reply);
}

void Players::OnBaseData(Client& client, const pb::CGameUserBaseDataReq& request) {
  const Account& viewer = client.account();
  const Account* account = wallet().Find(request.iuserid());
  pb::CSMsgBody reply;
  pb::CGameUserBaseDataRes& result = *reply.mutable_stcgameuserbasedatares();
  result.set_iresultid(account ? pb::SUCCESS_GENERAL : pb::ERR_PLAYINFO);
  if (account) *result.mutable_stbasedata() = Record(*account, viewer);
  if (account == &viewer) {
    for (const Game& listed : games_) ListGame(listed, *result.mutable_stbasedata());
  }
  client.Send(MsgID::MSGID_USERBASEDATA_RES, reply);
}

void Players::OnShortData(Client& client, const pb::CGameShortDataReq& request) {
  pb::CGameShortDataRes reply;
  if (const Account* account = wallet().Find(request.iuserid())) {
    reply = ShortRecord(*account, client.account());
  } else {
    reply.set_iresultid(pb::ERR_PLAYINFO);
    reply.set_iisconsume(0);
  }
  client.Send(MsgID::MSGID_NEWSHORTDATA_RES, reply);
}

}  // namespace hall::sandbox
