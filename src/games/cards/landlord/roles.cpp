#include "games/cards/landlord/roles.h"

#include <set>

#include "core/base/global_variable.h"
#include "core/base/language.h"
#include "engine/base/type.h"
#include "games/cards/common/deck.h"
#include "games/cards/common/seated/account.h"
#include "games/cards/landlord/card_types.h"
#include "games/cards/landlord/test_code.h"
#include "lobby/data/account_util.h"
#include "protocol/result_code.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using LP = FightLandlordProxy;
using namespace LandlordNoti;

constexpr CommandRow<LP> kRows[] = {
    {MsgID::MSGID_LANDLORDS_JOIN_ROOM, &pb::LandlordsJoinRoomS2C::descriptor, Exit_Room,
     &LP::EnterGameModeHandler},
    {MsgID::MSGID_LANDLORDS_EXIT_ROOM, &pb::LandlordsExitRoomS2C::descriptor, Exit_Room,
     &LP::ExitRoomHandler},
    {MsgID::MSGID_LANDLORDS_GET_ROOM_DATA, &pb::LandlordsGetRoomDataS2C::descriptor, Get_Room_Data,
     &LP::GetRoomDataHandler},
    {MsgID::MSGID_LANDLORDS_PLAYER_JOIN, &pb::LandlordsPlayerJoinS2C::descriptor, Has_Player_Join,
     &LP::HasPlayerJoinRoomHandler},
    {MsgID::MSGID_LANDLORDS_GAME_START, &pb::LandlordsGameStartS2C::descriptor, Game_Start,
     &LP::GameStartHandler},
    {MsgID::MSGID_LANDLORDS_PLAYER_ALLOW_OPERATE, &pb::LandlordsAllowOperateS2C::descriptor,
     Player_Allow_Operate, &LP::PlayerAllowOperateHandler},
    {MsgID::MSGID_LANDLORDS_PLAYER_OPERATE, &pb::LandlordsPlayerOperateS2C::descriptor, PLAYER_OPERATE,
     &LP::PlayerOperateHandler},
    {MsgID::MSGID_LANDLORDS_PLAYER_PLAYPOKER, &pb::LandlordsPlayerPlayPokerS2C::descriptor, Player_Play_Poker,
     &LP::PlayerPlayPokerHandler},
    {MsgID::MSGID_LANDLORDS_GAME_OVER, &pb::LandlordsGameOverS2C::descriptor, Game_Over,
     &LP::GameOverHandler},
    {MsgID::MSGID_UPDATE_LANDLORD_POKER, &pb::LandlordsUpdateLandlordPokserS2C::descriptor, UPDATE_ROBPOKER,
     &LP::UpdateRobLandlordPokerHandler},
    {MsgID::MSGID_LANDLORDS_MULTIPLE_CHANGE, &pb::LandlordsPlayPokerTipS2C::descriptor, Update_Cur_Multiple,
     &LP::UpdateCurMultipleHandler},
    {MsgID::MSGID_LANDLORDS_CONTIUNE_GAME, &pb::LandlordsContinueGameS2C::descriptor, Continue_Game,
     &LP::ContinueGameHandler},
    {MsgID::MSGID_LANDLORDS_PLAYER_STATUS, &pb::LandlordsPlayerStatusS2C::descriptor, Player_Online,
     &LP::UpdatePlayerOnline},
};

template <class Message>
std::shared_ptr<const Message> Typed(const MessagePtr& message) {
  return std::static_pointer_cast<const Message>(message);
}

// Whether the pack of 54 can deal these cards: a hand or a play with any other cannot be.
bool Dealable(const google::protobuf::RepeatedField<int32_t>& cards) {
  return hall::Dealable(std::span<const int>(cards.data(), cards.size()), &LandlordPlayPokerMgr::IsCard);
}

// What a description of the room names that cannot be: more players than seats, a seat or a player out of
// range, chips below nothing, an own hand or a play that the pack cannot deal (of another's hand only the
// count is told), a base bet that is no amount, or
// a deal under way whose turn is nobody's here, whose move is none of the three or whose bottom is not three
// cards.
bool RoomPossible(const pb::LandlordsGetRoomDataS2C& data) {
  constexpr int kSeats = 3, kMostCards = 20, kMostSeconds = 600;
  if (data.playerdataarr_size() > kSeats || !AccountThousandths(data.basebet())) return false;
  std::set<int> users;
  for (const pb::LandlordsPlayerData& record : data.playerdataarr()) {
    if (record.seatid() < 0 || record.seatid() >= kSeats || record.userid() <= 0 ||
        record.usergoldnum() < 0 || record.handpoker_size() > kMostCards ||
        record.throwpoker_size() > kMostCards || !Dealable(record.throwpoker()) ||
        (record.userid() == AccountUtil::UserID() && !Dealable(record.handpoker())))
      return false;
    users.insert(record.userid());
  }
  for (const int bid : data.robscoretype()) {
    if (bid < 0 || bid > kSeats) return false;
  }
  if (!data.igamestart()) return true;
  return users.contains(data.curplayeroperateid()) && data.allowoperate() >= 1 && data.allowoperate() <= 3 &&
         data.ticktime() >= 0 && data.ticktime() <= kMostSeconds && data.curmultiple() >= 0 &&
         data.curscore() >= 0 && data.curscore() <= kSeats &&
         (data.basepoker_size() == 0 || data.basepoker_size() == kSeats) && Dealable(data.basepoker());
}

}  // namespace

std::span<const CommandRow<LP>> LP::Rows() { return kRows; }

bool LP::Offline() { return globals().Offline("Landlord") && FightLandlordTestCode::instance(); }

void LP::OnJoinRoomReq(const pb::LandlordsJoinRoomC2S& request) {
  // A join starts afresh: what the room was asked before it is answered by the join's own asking.
  joins_.Sent();
  rooms_.Forget();
  if (Offline()) return FightLandlordTestCode::instance()->AgainNewGame();
  game().SendMsg(MsgID::MSGID_LANDLORDS_JOIN_ROOM, request);
}

void LP::GetRoomDataReq() {
  Log::Info("GetRoomDataReq");
  rooms_.Sent();
  game().SendMsg(MsgID::MSGID_LANDLORDS_GET_ROOM_DATA, pb::LandlordsGetRoomDataC2S());
}

void LP::PlayerOperateReq(const pb::LandlordsPlayerOperateC2S& buff) {
  if (Offline()) return FightLandlordTestCode::instance()->RobBankS2C();
  game().SendMsg(MsgID::MSGID_LANDLORDS_PLAYER_OPERATE, buff);
}

void LP::PlayerPlayPokerReq(const pb::LandlordsPlayerPlayPokerC2S& buff) {
  if (Offline()) return FightLandlordTestCode::instance()->PlayerPlayPokerS2C(buff);
  game().SendMsg(MsgID::MSGID_LANDLORDS_PLAYER_PLAYPOKER, buff);
}

void LP::ExitRoomReq() {
  if (Offline()) return FightLandlordTestCode::instance()->ExitRoomHandler();
  game().SendMsg(MsgID::MSGID_LANDLORDS_EXIT_ROOM, pb::LandlordsExitRoomC2S());
}

void LP::ContinueGameReq() {
  // The next deal's description of the room answers it.
  rooms_.Sent();
  game().SendMsg(MsgID::MSGID_LANDLORDS_CONTIUNE_GAME, pb::LandlordsContinueGameC2S());
}

void LP::ClearData() {
  curBasePoker.clear();
  lastOutPoker = nullptr;
  curLandlordUserId = 0;
}

const pb::LandlordsPlayerData* LP::OwnRecord() const {
  const auto own = userIdForPlayer.find(AccountUtil::UserID());
  return own == userIdForPlayer.end() ? nullptr : &own->second;
}

void LP::RestoreDeal(const pb::LandlordsGetRoomDataS2C& data) {
  if (!data.igamestart()) return;
  curBasePoker.assign(data.basepoker().begin(), data.basepoker().end());
  const pb::LandlordsPlayerData* own = OwnRecord();
  const auto turn = userIdForPlayer.find(data.curplayeroperateid());
  if (!own || data.allowoperate() != 3 || turn == userIdForPlayer.end()) return;
  // The seats that acted after the own seat, latest first: the first that played holds the play to beat.
  constexpr int kSeats = 3;
  for (int seat = (turn->second.seatid() + kSeats - 1) % kSeats; seat != own->seatid();
       seat = (seat + kSeats - 1) % kSeats) {
    const auto record = seatIdForPlayer.find(seat);
    if (record == seatIdForPlayer.end()) break;
    if (record->second.throwpoker_size() == 0) continue;
    auto play = std::make_shared<pb::LandlordsPlayerPlayPokerS2C>();
    play->set_result(kResultSuccess);
    play->set_userid(record->second.userid());
    *play->mutable_pokerid() = record->second.throwpoker();
    lastOutPoker = play;
    return;
  }
}

std::optional<Value> LP::EnterGameModeHandler(const MessagePtr& message) {
  const auto reply = Typed<pb::LandlordsJoinRoomS2C>(message);
  if (!Offline() && !joins_.Answered()) {
    Log::Warn("a join's answer that no join awaits");
    return std::nullopt;
  }
  if (reply->result() == kResultSuccess) {
    serverTime = reply->stimestamp();
    GetRoomDataReq();
    return std::nullopt;
  }
  // A refusal says why before the table closes.
  UIManager::Ins().ShowAlert(language().Text(reply->result()));
  return Value(AccountUtil::UserID());
}

std::optional<Value> LP::ExitRoomHandler(const MessagePtr& message) {
  const auto reply = Typed<pb::LandlordsExitRoomS2C>(message);
  if (reply->result() != kResultSuccess) return std::nullopt;
  // Between deals a player who leaves frees the seat at once.
  if (reply->userid() != AccountUtil::UserID() && !iGameStart) {
    if (const auto gone = userIdForPlayer.find(reply->userid()); gone != userIdForPlayer.end()) {
      seatIdForPlayer.erase(gone->second.seatid());
      userIdForPlayer.erase(gone);
    }
  }
  return Value(reply->userid());
}

std::optional<Value> LP::GetRoomDataHandler(const MessagePtr& message) {
  const auto data = Typed<pb::LandlordsGetRoomDataS2C>(message);
  // One that cannot be is taken as lost: the join is asked again until the server's real one comes.
  if (!RoomPossible(*data)) {
    Log::Warn("a description of the room that cannot be: {} players, base bet \"{}\"",
              data->playerdataarr_size(), data->basebet());
    return std::nullopt;
  }
  // Each asking is answered once: a copy that comes after the deal has moved on would lay the table back.
  if (!Offline() && !rooms_.Answered()) {
    Log::Warn("a description of the room that nothing asked for: told already");
    return std::nullopt;
  }
  robScoreArr.clear();
  seatIdForPlayer.clear();
  userIdForPlayer.clear();
  iGameStart = data->igamestart();
  if (iGameStart) curBasePoker.assign(data->basepoker().begin(), data->basepoker().end());
  robScoreArr.assign(data->robscoretype().begin(), data->robscoretype().end());
  // A seat or a player named twice keeps the first record; the window sees the message without the others.
  auto cleaned = std::make_shared<pb::LandlordsGetRoomDataS2C>(*data);
  cleaned->clear_playerdataarr();
  for (const pb::LandlordsPlayerData& record : data->playerdataarr()) {
    if (seatIdForPlayer.contains(record.seatid()) || userIdForPlayer.contains(record.userid())) {
      Log::Warn("room data names seat {} or player {} twice", record.seatid(), record.userid());
      continue;
    }
    seatIdForPlayer[record.seatid()] = record;
    userIdForPlayer[record.userid()] = record;
    *cleaned->add_playerdataarr() = record;
  }
  return Value(MessagePtr(cleaned));
}

std::optional<Value> LP::HasPlayerJoinRoomHandler(const MessagePtr& message) {
  const auto push = Typed<pb::LandlordsPlayerJoinS2C>(message);
  Log::Info("有玩家加入....");
  const pb::LandlordsPlayerData& record = push->playerdata();
  // The newcomer takes the seat, whoever had it before.
  if (const auto before = seatIdForPlayer.find(record.seatid()); before != seatIdForPlayer.end())
    userIdForPlayer.erase(before->second.userid());
  seatIdForPlayer[record.seatid()] = record;
  userIdForPlayer[record.userid()] = record;
  return Value(MessagePtr(std::make_shared<const pb::LandlordsPlayerData>(record)));
}

std::optional<Value> LP::GameStartHandler(const MessagePtr& message) {
  const auto start = Typed<pb::LandlordsGameStartS2C>(message);
  // A deal of cards that the pack does not hold cannot be, and is not taken for the real one.
  if (!Dealable(start->ownhandpoker())) {
    Log::Warn("a deal of cards that the pack does not hold");
    return std::nullopt;
  }
  Log::Info("游戏开始....");
  iGameStart = true;
  curBasePoker.assign(start->basepoker().begin(), start->basepoker().end());
  return Value(message);
}

std::optional<Value> LP::PlayerAllowOperateHandler(const MessagePtr& message) { return Value(message); }

std::optional<Value> LP::PlayerOperateHandler(const MessagePtr& message) {
  Log::Info("自己的操作结果....");
  return Value(message);
}

std::optional<Value> LP::PlayerPlayPokerHandler(const MessagePtr& message) {
  const auto play = Typed<pb::LandlordsPlayerPlayPokerS2C>(message);
  if (play->result() != kResultSuccess) return std::nullopt;
  // A play of cards that the pack does not hold cannot be: it is neither the seat's move nor the one to beat.
  if (!Dealable(play->pokerid())) {
    Log::Warn("{} played cards that the pack does not hold", play->userid());
    return std::nullopt;
  }
  if (play->userid() == AccountUtil::UserID())
    lastOutPoker = nullptr;
  else if (play->pokerid_size() > 0)
    lastOutPoker = play;
  Log::Info("玩家出牌....");
  return Value(message);
}

std::optional<Value> LP::GameOverHandler(const MessagePtr& message) {
  Log::Info("游戏结束....");
  iGameStart = false;
  return Value(message);
}

std::optional<Value> LP::UpdateRobLandlordPokerHandler(const MessagePtr& message) {
  Log::Info("抢地主结束，更新玩家牌....");
  curLandlordUserId = Typed<pb::LandlordsUpdateLandlordPokserS2C>(message)->userid();
  return Value(curLandlordUserId);
}

std::optional<Value> LP::UpdateCurMultipleHandler(const MessagePtr& message) {
  return Value(Typed<pb::LandlordsPlayPokerTipS2C>(message)->multiple());
}

std::optional<Value> LP::ContinueGameHandler(const MessagePtr&) { return Value(); }

std::optional<Value> LP::UpdatePlayerOnline(const MessagePtr& message) { return Value(message); }

void LP::Describe(Type<LP>& type) {
  type.Static("instance", [] { return instance(); });
  type.Method("GetRoomDataReq", &LP::GetRoomDataReq)
      .Method("ExitRoomReq", &LP::ExitRoomReq)
      .Method("ContinueGameReq", &LP::ContinueGameReq)
      .Method("ClearData", &LP::ClearData);
  type.Computed("curLandlordUserId", [](LP& self) { return self.curLandlordUserId; })
      .Computed("iGameStart", [](LP& self) { return self.iGameStart; })
      .Computed("robScoreArr", [](LP& self) { return self.robScoreArr; })
      .Computed("curBasePoker", [](LP& self) { return self.curBasePoker; });
}

}  // namespace hall
