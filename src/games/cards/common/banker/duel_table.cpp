#include "games/cards/common/banker/duel_table.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_components.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/parts.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/banker/banker_wire.h"
#include "games/cards/common/banker/duel_wire.h"
#include "games/cards/common/banker/rules/flights.h"
#include "games/cards/common/banker/rules/possible.h"
#include "games/cards/common/banker/rules/results.h"
#include "games/cards/common/banker/rules/trend.h"
#include "games/cards/common/banker/table_seat.h"
#include "games/common/back_in_lobby.h"
#include "games/common/join_request.h"
#include "lobby/data/account_util.h"
#include "lobby/data/publish.h"
#include "lobby/data/window_params.h"
#include "protocol/lobby/chat.pb.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/language/lan_util.h"
#include "ui/table/niu_poker.h"
#include "ui/table/standing_list.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

// How long the win animation has the middle of the table before the gain window takes it.
constexpr float kWinBeforeGain = 1.2f;
// The amount won rises a little from over the record's strip, its plate below the areas, so that their names
// and figures stay in sight; its cup stands on the area that paid, beside the area's figures, on the side
// of the table's middle.
constexpr float kGainRisesFrom = -255, kGainRise = 40, kGainBesideFigures = 100;
// How far from the middle the gain may rise, so that its plate keeps clear of the seats beside the areas.
constexpr float kGainAcrossMost = 280;

using namespace DuelNoti;

constexpr int kHandTypeNames = 80000, kHighCard = 1, kTwoThreeFive = 7;
constexpr int kFirstHand = 1, kSecondHand = 2, kLuckyArea = 0;
constexpr float kBannerOut = -1200, kBannerSlide = 0.6f;
constexpr float kStartBanner = 1, kStartBannerHold = 1, kOverBannerHold = 1;
constexpr char kHandTypePicture[] = "image/hhdz/hjk_font_{}.png";

// Hands a message of the game, in the family's form, to the table.
template <class Message, class Form>
void Route(Mediator& mediator, std::string_view name, DuelTable& window, Form form) {
  mediator.Listen(name, window, [form](const Value& body) {
    if (const Message* message = body.Get<Message>()) form(*message);
  });
}

}  // namespace

// Two-three-five is a high card against anything but three of a kind, and is named as one.
void TrendRecordItem::setRecordItem(const std::string& img, int type) {
  if (type == kTwoThreeFive) type = kHighCard;
  if (img_bg) img_bg->SetSpriteName(img);
  if (txt_cardType) txt_cardType->SetText(type > 0 ? LanUtil::getValue(kHandTypeNames + type) : "");
}

void TrendRecordItem::Describe(Type<TrendRecordItem>& type) {
  type.FIELD(TrendRecordItem, img_bg).FIELD(TrendRecordItem, txt_cardType);
}

ChipList RoomChipRows(int room) {
  ChipList rows;
  for (const int id : BaccaratUtil::GetChipsIconID(room)) rows.push_back(tables().p_chipsInfo.FindRecord(id));
  return rows;
}

DuelTable::DuelTable(const BankerSetup& setup, const CardTableSetup& card, const DuelSetup& duel)
    : BankerTable(setup, card), duel_(duel) {}

// Two-three-five counts as a high card, and shows as one.
std::string DuelTable::GetCardTypeImgName(int type) {
  if (type == kTwoThreeFive) type = kHighCard;
  if (type < 1 || type > 6) return "";
  return fmt::format(kHandTypePicture, type);
}

void DuelTable::OnCreate() {
  BankerTable::OnCreate();
  OnTap(*this, btn_openTrand, [this] { OpenTrandHandler(); });
  for (Object* banner : {tip_Start.get(), tip_overing.get()}) {
    if (banner) banner->SetLocalPosition(Vec3(kBannerOut, 0, 0));
  }
  ShowPart(startRoundFx, false);
  ShowPart(winAni, false);
  ShowPart(bigwinFX, false);
  if (txt_multipleInfo) txt_multipleInfo->SetText("");
  GetCompleteTrand();
}

// Requests

void DuelTable::SendJoinRequest() {
  const auto request = JoinRequest<pb::SQHHDZJoinRoom>();
  facade().SendNotification(requests().join, Value(request));
}

void DuelTable::SendBets(const std::vector<banker::Bet>& bets, bool repeat) {
  facade().SendNotification(requests().bet, Value(banker::BetRequestOf<pb::SQHHDZBetting>(bets, repeat)));
}

void DuelTable::SendExit() { facade().SendNotification(requests().exit, Value(pb::SQHHDZExitRoom())); }

void DuelTable::SendSit(int seat) {
  pb::SQHHDZSitDown request;
  request.set_index(seat);
  facade().SendNotification(requests().sit, Value(request));
}

void DuelTable::SendStandingList() {
  facade().SendNotification(requests().noSit, Value(pb::SQGetNoSitPlayer()));
}

void DuelTable::ListenTo(CardMediator& mediator) {
  constexpr int kFirst = DuelMessages::kFirstOwnEntry;
  Route<pb::SAHHDZGetRoomData>(mediator, ROOM_RES, *this, [this](const auto& room) { ShowRoom(room); });
  Route<pb::SQStartHHDZGame>(mediator, START_GAME, *this,
                             [this](const auto& start) { OnStart(start.time()); });
  Route<pb::SAHHDZBetting>(mediator, CHIPIN_SUCCED, *this,
                           [this](const auto& reply) { OnBetReply(banker::BetReplyOf(reply)); });
  Route<pb::SAHHDZBetting>(mediator, CHIPIN_FAILED, *this,
                           [this](const auto& reply) { OnBetReply(banker::BetReplyOf(reply)); });
  Route<pb::SQHHDZOverGame>(mediator, GAMERESULT_RES, *this, [this](const auto& over) {
    if (OnResult(banker::RoundResultOf(over, kFirst))) ShowOver(over);
  });
  Route<pb::SAHHDZJoinRoom>(mediator, JOIN_REFUSED, *this, [this](const auto&) { OnJoinRefused(); });
  Route<pb::SAHHDZSitDown>(mediator, UPDATE_PLAYERS, *this, [this](const auto& record) {
    if (record.iseatid() < 0) return OnLeft(record.iplayerid());
    OnSeat(banker::SeatOf(record));
  });
  Route<pb::SQHHDZStandUp>(mediator, PLAYER_STANDUP_RES, *this,
                           [this](const auto& push) { OnStandUp(push.index(), kResultSuccess); });
  Route<pb::SAGetNoSitPlayer>(mediator, NOSITPLAYER_RES, *this, [this](const auto& list) {
    std::vector<banker::SeatRecord> players;
    for (const pb::SANiuNiuSitDown& player : list.saniuniusitdown())
      players.push_back(banker::SeatOf(player));
    OnStanding(players);
  });
  mediator.Listen(COMPLETETREND_RES, *this, [this] {
    GetCompleteTrand();
    if (awaitingWinner_) ShowWinner();
  });
  Route<pb::BJL_MessageRes>(mediator, HubNoti::sendMessageRes, *this,
                            [this](const auto& chat) { OnChat(chat.iusrid(), chat.szmsg()); });
  if (duel_.leaveOnReturn)
    mediator.Listen(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_END_EVENT, *this, [this] {
      SayInLobby(SentBack::Background);
      ServerTickPlayer();
    });
}

// The room and the round

void DuelTable::ShowRoom(const pb::SAHHDZGetRoomData& room) {
  const banker::RoomData form = banker::RoomDataOf(room, room.sahhdzsitdown(), DuelMessages::kFirstOwnEntry);
  if (Refused("a room's snapshot", banker::Impossible(form))) return;
  SetAreaLimits(banker::AreaLimitsOf(room));
  OnRoom(form);
  if (txt_multipleInfo) {
    std::string info;
    if (duel_.multipleInfo) {
      for (const std::string& line : room.stmultipleinfo()) info += line + "  ";
    }
    txt_multipleInfo->SetLiteral(info);
  }
  // A snapshot cancels the round's steps: what they would have put away goes now.
  ShowPart(winAni, false);
  for (Object* banner : {tip_Start.get(), tip_overing.get()}) {
    if (banner) banner->SetLocalPosition(Vec3(kBannerOut, 0, 0));
  }
  if (room.canchips() == 1) return DealFaceDown();
  // The round settles: betting closed long before, so no banner says so, and the winner lights as the
  // snapshot's results name it.
  std::vector<int64_t> nets;
  for (const banker::Hand& entry : form.hands) nets.push_back(entry.net);
  ShowWinnerOf(nets);
}

// The winner by the areas' results, where the server names any: with ties, a tie won by area 0, else the
// second hand where it won, else the first; without, the first hand where it won, else the second, with the
// lucky area lit where it won.
void DuelTable::ShowWinnerOf(const std::vector<int64_t>& nets) {
  if (std::ranges::all_of(nets, [](int64_t net) { return net == 0; })) return;
  const auto net = [&](int area) { return area < std::ssize(nets) ? nets[static_cast<size_t>(area)] : 0; };
  int winner = banker::trend::kFirst;
  if (duel_.trend.ties) {
    winner = net(kLuckyArea) > 0    ? banker::trend::kTie
             : net(kSecondHand) > 0 ? banker::trend::kSecond
                                    : banker::trend::kFirst;
  } else if (net(kFirstHand) <= 0) {
    winner = banker::trend::kSecond;
  }
  ShowPart(blankWinCardFx, winner == banker::trend::kFirst);
  ShowPart(blankWinDeskFx, winner == banker::trend::kFirst);
  ShowPart(redWinCardFx, winner == banker::trend::kSecond);
  ShowPart(redWinDestFx, winner == banker::trend::kSecond);
  ShowPart(heWinDestFx, net(kLuckyArea) > 0);
}

void DuelTable::OnRoundStarted() {
  awaitingWinner_ = false;
  ShowPart(winAni, false);
  ShowPart(bigwinFX, false);
  ShowPart(startRoundFx, true);
  AudioManager::Ins().play(duel_.sounds.start);
  steps().Do(kStartBanner, [this] {
    ShowPart(startRoundFx, false);
    Slide(tip_Start.get(), kStartBannerHold);
    AudioManager::Ins().play(duel_.sounds.bannerVoice);
  });
  DealFaceDown();
}

// The banner slides in from the left and is put away after `hold` seconds.
void DuelTable::Slide(Object* banner, float hold) {
  if (!banner) return;
  PositionTween* slide = banner->GetComponent<PositionTween>();
  if (!slide) slide = &banner->AddComponent<PositionTween>();
  slide->from = Vec3(kBannerOut, 0, 0);
  slide->to = Vec3(0);
  slide->duration = kBannerSlide;
  slide->delay = 0;
  slide->ResetToBeginning();
  slide->SetEnabled(true);
  slide->PlayForward();
  steps().Do(hold, [banner] {
    if (PositionTween* tween = banner->GetComponent<PositionTween>()) tween->SetEnabled(false);
    banner->SetLocalPosition(Vec3(kBannerOut, 0, 0));
  });
}

void DuelTable::DealFaceDown() {
  DealHand(kFirstHand);
  DealHand(kSecondHand);
}

void DuelTable::ShowOver(const pb::SQHHDZOverGame& over) {
  Slide(tip_overing.get(), kOverBannerHold);
  luckyLit_ = AreaZeroLit(banker::RoundResultOf(over, DuelMessages::kFirstOwnEntry));
  // Once both hands lie open, the server's record names the winner; nobody's stakes need to.
  steps().Do(banker().times.collect, [this] {
    awaitingWinner_ = true;
    facade().SendNotification(requests().trend, Value(pb::SQGetHHDZCompleteTrend()));
    facade().SendNotification(requests().pool, Value(pb::SQGetPoolInfo()));
  });
}

void DuelTable::ShowWinner() {
  awaitingWinner_ = false;
  const auto& record = Record();
  const banker::trend::Readable readable = banker::ReadableOf(record, duel_.trend.ties);
  if (readable.results.empty()) return;
  const int winner = readable.results.back();
  if (winner >= 0 && winner < std::ssize(duel_.sounds.won) && duel_.sounds.won[static_cast<size_t>(winner)])
    AudioManager::Ins().play(duel_.sounds.won[static_cast<size_t>(winner)]);
  ShowPart(blankWinCardFx, winner == banker::trend::kFirst);
  ShowPart(blankWinDeskFx, winner == banker::trend::kFirst);
  ShowPart(redWinCardFx, winner == banker::trend::kSecond);
  ShowPart(redWinDestFx, winner == banker::trend::kSecond);
  ShowPart(heWinDestFx, luckyLit_ || (duel_.trend.ties && winner == banker::trend::kTie));
}

void DuelTable::ShowEffects(bool shown) {
  for (const Ref<Object>& effect : {blankWinCardFx, redWinCardFx, blankWinDeskFx, redWinDestFx, heWinDestFx})
    ShowPart(effect, shown);
}

// The hands

void DuelTable::ClearHands() {
  BankerTable::ClearHands();
  ShowEffects(false);
}

// The first hand turns, then the second; each shows its type.
void DuelTable::OpenHands(const std::vector<banker::Hand>& entries) {
  for (const int hand : {kFirstHand, kSecondHand}) {
    const banker::Hand* cards = EntryOf(entries, hand);
    if (!cards) continue;
    const float at =
        banker().times.firstTurn + banker().times.turnStep * static_cast<float>(hand - kFirstHand);
    steps().Do(at, [this, hand, cards = *cards] {
      OpenHand(hand, cards);
      ShowBadge(hand, cards.type);
      // A table without hand types (one card a side) has no badges, and says no type.
      if (Badge(hand) && !GetCardTypeImgName(cards.type).empty())
        AudioManager::Ins().play(fmt::format("{}{}", duel_.sounds.hand, cards.type));
    });
  }
}

Sprite* DuelTable::Badge(int hand) const {
  return hand < kFirstHand || hand > kSecondHand ? nullptr
                                                 : cardTypes[static_cast<size_t>(hand - kFirstHand)].get();
}

void DuelTable::ShowBadge(int hand, int type) {
  Sprite* picture = Badge(hand);
  if (!picture) return;
  const std::string name = GetCardTypeImgName(type);
  picture->object().SetActive(!name.empty());
  if (!name.empty()) picture->SetSpriteName(name);
}

// A win is celebrated: the amount rises from the own seat and the win animation plays between the hands;
// then the gain window counts the amount under the area that paid the player most, so that it names no
// area that did not win. A win on area 0 adds the big win.
void DuelTable::ShowRoundEnd(const banker::RoundResult& result, int64_t staked, int64_t net) {
  if (net != 0) AudioManager::Ins().play(net > 0 ? "compare_victory" : "compare_failure");
  const int64_t won = duel_.celebrateReturn ? banker::Added(staked, net) : net;
  if (won > 0) {
    if (TableSeat* seat = GetPlayerInfo(desk().me())) seat->ShowFlyText(won);
    // The win takes the tip line's place.
    if (tip) tip->SetText("");
    ShowPart(winAni, true);
    std::vector<int64_t> areas;
    for (int area = banker().layout.firstArea; area <= banker().LastArea(); ++area) {
      const banker::Hand* entry = EntryOf(result.hands, area);
      areas.push_back(entry ? entry->net : 0);
    }
    const int slot = banker::WinArea(areas, result.ownNet);
    const Object* felt = slot >= 0 && slot < std::ssize(xiazhuBtnList)
                             ? xiazhuBtnList[static_cast<size_t>(slot)].get()
                             : nullptr;
    const float x = felt ? felt->localPosition().x : 0;
    const float across =
        std::clamp(x + (x > 0 ? -kGainBesideFigures : kGainBesideFigures), -kGainAcrossMost, kGainAcrossMost);
    steps().Do(kWinBeforeGain, [this, won, across] {
      ShowPart(winAni, false);
      ShowGain(getChips{won, getChips::kWin, 0, 0, kGainRisesFrom, across, kGainRise});
    });
  }
  ShowPart(bigwinFX, !result.ownNet.empty() && result.ownNet[kLuckyArea] > 0);
}

// The record

void DuelTable::GetCompleteTrand() {
  const auto& record = Record();
  const auto [results, types] = banker::ReadableOf(record, duel_.trend.ties);
  const auto cells = banker::trend::Last<int>(results, TrandItemList.size());
  for (size_t k = 0; k < TrandItemList.size(); ++k) {
    Sprite* cell = TrandItemList[k].get();
    if (!cell) continue;
    cell->object().SetActive(k < cells.size());
    if (k < cells.size()) cell->SetSpriteName(ResultPicture(cells[k]));
  }
  const auto show = [this](size_t count, const auto& fill) {
    for (size_t k = 0; k < TrandCardTypeList.size(); ++k) {
      TrendRecordItem* item = TrandCardTypeList[k].get();
      if (!item) continue;
      item->object().SetActive(k < count);
      if (k < count) fill(*item, k);
    }
  };
  if (duel_.trend.ties) {
    const auto newest = banker::trend::Last<int>(results, TrandCardTypeList.size());
    return show(newest.size(),
                [&](TrendRecordItem& item, size_t k) { item.setRecordItem(ResultPicture(newest[k])); });
  }
  const auto typed = banker::trend::TypedRounds(results, types, TrandCardTypeList.size());
  show(typed.size(), [&](TrendRecordItem& item, size_t k) {
    const bool first = typed[k].result == banker::trend::kFirst;
    item.setRecordItem(first ? duel_.trend.firstGround : duel_.trend.secondGround, typed[k].type);
  });
}

Vec3 DuelTable::StandingPoint() const {
  if (standing && standing->btn_ReqUnSit) return TablePoint(*standing->btn_ReqUnSit);
  return BankerTable::StandingPoint();
}

// Each chip of the breakdown flies as often as the table says, the copies of consecutive chips overlapping.
std::vector<std::pair<banker::Bet, float>> DuelTable::RepeatFlights(
    const std::vector<banker::Bet>& breakdown) {
  std::vector<std::pair<banker::Bet, float>> flights;
  for (const banker::Flight& flight : banker::CopiedFlights(std::ssize(breakdown), duel_.repeatCopies))
    flights.emplace_back(breakdown[static_cast<size_t>(flight.chip)], flight.delay);
  return flights;
}

void DuelTable::OpenTrandHandler() { UIManager::Ins().Show(duel_.trend.key); }

void DuelTable::Describe(Type<DuelTable>& type) {
  using Self = DuelTable;
  type.Base<BankerTable>()
      .FIELD(Self, cardTypes)
      .FIELD(Self, blankWinCardFx)
      .FIELD(Self, redWinCardFx)
      .FIELD(Self, blankWinDeskFx)
      .FIELD(Self, redWinDestFx)
      .FIELD(Self, heWinDestFx)
      .FIELD(Self, tip_Start)
      .FIELD(Self, tip_overing)
      .FIELD(Self, winAni)
      .FIELD(Self, txt_multipleInfo)
      .FIELD(Self, btn_openTrand)
      .FIELD(Self, TrandItemList)
      .FIELD(Self, TrandCardTypeList)
      .Method("OpenTrandHandler", &Self::OpenTrandHandler)
      .Method("GetCompleteTrand", &Self::GetCompleteTrand);
}

}  // namespace hall
