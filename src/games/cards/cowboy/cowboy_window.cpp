/*
 * Runs the cowboy table's window: it takes the server's messages, checks them, hands bets, seats
 * and chips to the shared banker core, and shows the hands, the winner, the settlement and the
 * record itself. A message enters through a route set in ListenTo, is turned into the core's form,
 * and is dropped when it is refused or already told. The rest of a round runs as delayed steps,
 * which read the latest result from over_, so over_ must be set before the core is told of a
 * result and checked again when a step fires. The record lives in CowBoyProxy::CompleteTrend():
 * finished rounds are added to it here, and the strip and the trend window are drawn from it.
 */
#include "games/cards/cowboy/cowboy_window.h"

#include <fmt/format.h>

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/parts.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/banker/banker_wire.h"
#include "games/cards/common/banker/rules/possible.h"
#include "games/cards/common/banker/table_seat.h"
#include "games/cards/cowboy/cowboy_bg.h"
#include "games/cards/cowboy/cowboy_cards.h"
#include "games/cards/cowboy/cowboy_proxy.h"
#include "games/cards/cowboy/cowboy_setup.h"
#include "games/cards/cowboy/cowboy_wire.h"
#include "games/common/join_request.h"
#include "lobby/data/account_util.h"
#include "lobby/data/publish.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/chat.pb.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/result_code.h"
#include "ui/avatars/avatar_view.h"
#include "ui/language/lan_util.h"
#include "ui/table/niu_poker.h"
#include "ui/table/standing_list.h"
#include "ui/table/ticks.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace CowBoyNoti;

constexpr CardTableSetup kCardSetup{
    .mediator = "CowBoyMediator", .music = "bgm_cowboy", .helpKey = "", .helpRow = 0};
// Text keys for LanUtil::getValue: the title of the hole card view, the title of the whole hand
// view, and the words for an empty record.
constexpr int kHoleTitle = 51101, kBestTitle = 51102, kNoRecord = 51103;
// The x a seat slides to on either side, the x where a banner waits out of sight, the seconds a
// banner takes to slide in, and the seconds the big win effect stays.
constexpr float kSeatX = 580, kBannerOut = -1200, kBannerSlide = 0.6f, kBigWinShown = 2.8f;
constexpr Color kWonTotal = Color::Bytes(253, 206, 79);

// Subscribes the window to one notification and unpacks its body. The form runs only when the body
// holds a Message, so a notification with another payload is passed over in silence.
template <class Message, class Form>
void Route(Mediator& mediator, std::string_view name, CowBoyWindow& window, Form form) {
  mediator.Listen(name, window, [form](const Value& body) {
    if (const Message* message = body.Get<Message>()) form(*message);
  });
}

// A view into the message's own storage, not a copy: it must not outlive the message or be used
// after the field changes. Steps that run later therefore copy the codes or read them from over_.
template <class Field>
std::span<const int> Codes(const Field& field) {
  return {field.data(), static_cast<size_t>(field.size())};
}

template <class Field>
std::span<const int64_t> Amounts(const Field& field) {
  return {field.data(), static_cast<size_t>(field.size())};
}

// The snapshot and the result in the core's form: PosData is one entry an area from area 0, and so are the
// player's own lists; the hands are the table's own to show.
banker::RoomData RoomForm(const pb::SACowBoyGetRoomData& room) {
  // A canchips of 1 is the one value that means betting is open; any other is taken as a round
  // being settled.
  banker::RoomData form{.betting = room.canchips() == 1, .secondsLeft = room.ilasttime()};
  for (const pb::SACowBoySitDown& seat : room.sacowboysitdown()) form.seats.push_back(banker::SeatOf(seat));
  for (const pb::PosData& position : room.posdata()) {
    banker::Hand& hand = form.hands.emplace_back(
        banker::Hand{.bets = position.bettingchips(), .net = position.winindexmoney()});
    // The hand's list holds the best cards first and the hole cards after them, so a card that is
    // in both stands in it twice.
    hand.cards.assign(position.cardid().begin(), position.cardid().end());
    hand.cards.insert(hand.cards.end(), position.handcardid().begin(), position.handcardid().end());
  }
  form.ownBets.assign(room.mybettingchips().begin(), room.mybettingchips().end());
  return form;
}

// The player's own result by area is what the area paid him, or his stake lost; the server names only the
// wins.
banker::RoundResult ResultForm(const pb::SQCowBoyOverGame& over, const banker::BankerDesk& desk) {
  // The stakes are read from the desk here, so this must run while the desk still holds the
  // round's bets, before the core is given the result.
  banker::RoundResult form;
  for (const pb::PosData& position : over.posdata()) {
    banker::Hand& hand = form.hands.emplace_back(
        banker::Hand{.bets = position.bettingchips(), .net = position.winindexmoney()});
    hand.cards.assign(position.cardid().begin(), position.cardid().end());
    hand.cards.insert(hand.cards.end(), position.handcardid().begin(), position.handcardid().end());
  }
  for (const pb::SitDownBettingData& seat : over.sitdownbettingdata())
    form.seats.push_back({.player = seat.playerid(), .net = {seat.betting().begin(), seat.betting().end()}});
  for (int area = 0; area < cowboy::kAreas; ++area) {
    const int64_t win = area < over.betting_size() ? over.betting(area) : 0;
    // With 200 staked, an area that paid 300 gives 300 and one that paid nothing gives -200; an
    // area without a stake or a win gives 0. A betting list shorter than the thirteen areas counts
    // as 0 for the rest.
    form.ownNet.push_back(win > 0 ? win : -desk.OwnOn(area));
  }
  return form;
}

std::vector<int64_t> WinIndexMoney(const pb::SQCowBoyOverGame& over) {
  std::vector<int64_t> results;
  for (const pb::PosData& position : over.posdata()) results.push_back(position.winindexmoney());
  return results;
}

void Say(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The sign is put in front by hand and the formatter gets the bare amount; zero and gains carry no
// sign.
std::string Signed(int64_t amount) {
  return (amount < 0 ? "-" : "") + BaccaratUtil::FormatRealNums(amount < 0 ? -amount : amount);
}

}  // namespace

// Items of the trend window

void CowBoyRecordItem::SetRecordData(const cowboy::TrendItem& item) {
  // A result whose hand type is missing or outside the ten hands keeps its item but hides the
  // type's picture, so no wrong hand is named.
  if (tex_name) {
    const bool named = item.type && cowboy::IsHandType(*item.type);
    tex_name->object().SetActive(named);
    if (named) tex_name->SetSpriteName(cowboy::ItemPicture(*item.type));
  }
  if (tex_bg) {
    const std::string ground = cowboy::ItemGround(item.result);
    tex_bg->object().SetActive(!ground.empty());
    if (!ground.empty()) tex_bg->SetSpriteName(ground);
  }
  if (tex_new) tex_new->SetActive(item.newest);
}

void CowBoyRecordItem::Describe(Type<CowBoyRecordItem>& type) {
  type.FIELD(CowBoyRecordItem, tex_bg).FIELD(CowBoyRecordItem, tex_name).FIELD(CowBoyRecordItem, tex_new);
}

void CowBoyPlayerItem::SetRecordData(const cowboy::RankRow& row) {
  // A row without a face leaves the picture as it was.
  if (tex_image && !row.face.empty()) AvatarView::Of(*tex_image).Show(row.face);
  Say(txt_rank, std::to_string(row.rank));
  if (txt_name) txt_name->SetLiteral(row.name);
  Say(txt_win, BaccaratUtil::FormatNumsShow(row.amount));
}

void CowBoyPlayerItem::Describe(Type<CowBoyPlayerItem>& type) {
  using Self = CowBoyPlayerItem;
  type.FIELD(Self, txt_rank).FIELD(Self, txt_name).FIELD(Self, txt_win).FIELD(Self, tex_image);
}

// The window

CowBoyWindow::CowBoyWindow() : BankerTable(kCowBoySetup, kCardSetup) {}

void CowBoyWindow::AddProxies() { roles().AddProxy<CowBoyProxy>(); }

void CowBoyWindow::SendJoinRequest() {
  Log::Info("RequestEnterCowBoyRoom..............................");
  const auto request = JoinRequest<pb::SQCowBoyJoinRoom>();
  facade().SendNotification(JOIN_REQ, Value(request));
}

void CowBoyWindow::ListenTo(CardMediator& mediator) {
  Route<pb::SACowBoyGetRoomData>(mediator, GET_COWBOYDATA_SUCCESS, *this,
                                 [this](const auto& room) { ShowCowBoyYinfo(room); });
  Route<pb::SQStartCowBoyGame>(mediator, COWBOY_START_GAME, *this,
                               [this](const auto& start) { startGame(start); });
  Route<pb::SACowBoyBetting>(mediator, COWBOY_CHIPIN_SUCCED, *this,
                             [this](const auto& reply) { OnBetReply(banker::BetReplyOf(reply)); });
  // A refusal should concern the player's own bet. One for somebody else, or one without betting
  // data, is logged, yet it still goes to the core like an accepted bet does.
  Route<pb::SACowBoyBetting>(mediator, COWBOY_CHIPIN_FAILED, *this, [this](const auto& reply) {
    const bool mine =
        reply.pokerbettingdata_size() > 0 && reply.pokerbettingdata(0).iplayerid() == desk().me();
    if (!mine) Log::Error("others chips res should not been here!!!!!!");
    OnBetReply(banker::BetReplyOf(reply));
  });
  Route<pb::SQCowBoyOverGame>(mediator, COWBOY_GAMERESULT_RES, *this,
                              [this](const auto& over) { ShowOverAni(over); });
  Route<pb::SACowBoyJoinRoom>(mediator, COWBOY_JOIN_REFUSED, *this, [this](const auto&) { OnJoinRefused(); });
  Route<pb::SACowBoySitDown>(mediator, COWBOY_UPDATE_PLAYERS, *this, [this](const auto& record) {
    // One message serves both ways: a negative seat number means the player has left, any other
    // puts him on that seat.
    if (record.iseatid() < 0) return OnLeft(record.iplayerid());
    OnSeat(banker::SeatOf(record));
  });
  // The push carries no result code of its own to pass on, so the core is told of a success.
  Route<pb::SQCowBoyStandUp>(mediator, COWBOY_PLAYER_STANDUP_RES, *this,
                             [this](const auto& push) { OnStandUp(push.index(), kResultSuccess); });
  Route<pb::SAGetNoSitPlayer>(mediator, COWBOY_GET_NOSITPLAYER_RES, *this, [this](const auto& list) {
    std::vector<banker::SeatRecord> players;
    for (const pb::SANiuNiuSitDown& player : list.saniuniusitdown())
      players.push_back(banker::SeatOf(player));
    OnStanding(players);
  });
  // The body is not read: both calls draw from the record kept by CowBoyProxy, first the strip on
  // the table and then whichever view of the trend window is open.
  mediator.Listen(COWBOY_GET_COMPLETETREND_RES, *this, [this](const Value&) {
    GetCompleteTrand();
    UpdateTrandWindow();
  });
  Route<pb::BJL_MessageRes>(mediator, HubNoti::sendMessageRes, *this,
                            [this](const auto& chat) { OnChat(chat.iusrid(), chat.szmsg()); });
  // The lobby's full record of the player, as his short data.
  Route<pb::CGameUserLobbyData>(mediator, HubNoti::userbasedate_res, *this, [this](const auto& lobby) {
    pb::CGameShortDataRes data;
    data.set_iuserid(lobby.iuserid());
    data.set_iuserviplevel(lobby.iuserviplevel());
    data.set_iachievementid(lobby.iuserachievementid());
    *data.mutable_stuserchips() = lobby.stuserchips();
    data.set_szuserhead(lobby.szuserhead());
    data.set_szusername(lobby.szusername());
    UpdateUserData(&data);
  });
}

// Hides what belongs to a running round, parks both banners off to the left at their own height,
// and fills the strip from the record already kept, without waiting for a reply.
void CowBoyWindow::OnCreate() {
  BankerTable::OnCreate();
  OnTap(*this, btn_AutoBetting ? &btn_AutoBetting->object() : nullptr, [this] { chipRepeated(); });
  OnTap(*this, btn_Help, [this] { OpenHelpHandler(); });
  for (const auto& sprite : cardTypes) ShowPart(sprite, false);
  for (const Ref<Sprite>& item : TrandItemList) ShowPart(item, false);
  ShowPart(winRecordItem, false);
  ShowPart(startRoundFx, false);
  ShowPart(bigwinFX, false);
  for (const Ref<Object>& banner : {tip_Start, tip_overing}) {
    if (banner) banner->SetLocalPosition(Vec3(kBannerOut, banner->localPosition().y, 0));
  }
  CloseTrandHandler();
  autoBetting_ = false;
  GetCompleteTrand();
}

// The seats slide in from the sides, far enough from the screen's edges for the amounts that rise from them.
void CowBoyWindow::OnStart() {
  BankerTable::OnStart();
  for (size_t i = 0; i < players.size(); ++i) {
    // Seats 0 to 3 go to x -580 and seats 4 to 7 to x 580, each in half a second and at its own
    // height.
    if (players[i]) Tween::LocalMoveX(*this, players[i]->object(), i < 4 ? -kSeatX : kSeatX, 0.5f);
  }
  ui_TrandState = TrandUIState::Trand_None;
}

// The room

void CowBoyWindow::ShowCowBoyYinfo(const pb::SACowBoyGetRoomData& room) {
  const banker::RoomData form = RoomForm(room);
  // Both checks come before anything is changed, so a refused snapshot leaves the table as it
  // stood. The board may hold cards still face down, which the true allows.
  if (Refused("a room's snapshot", banker::Impossible(Codes(room.pubilccards()), true)) ||
      Refused("a room's snapshot", banker::Impossible(form)))
    return;
  SetAreaLimits(cowboy::LimitsOf(room));
  OnRoom(form);
  // The snapshot takes the place of a result still pending, which is dropped without joining the
  // record here; steps waiting on over_ then find it empty and do nothing.
  over_.reset();
  PublicProxy::Ins().sendShortDataReq();
  CowBoyBG* table = CowBoyBG::Ins();
  if (table) {
    table->ReturnDefault();
    table->SetCardDefault();
  }
  if (room.canchips() != 1) {
    // Joined while the round settles: its cards lie face up as far as the snapshot tells them, and where it
    // tells the hands' types and the winner, so does the table.
    if (table) {
      if (CowBoyPokerMgr* board = table->Group(CowBoyBG::kPublic))
        board->ShowFaces(Codes(room.pubilccards()));
      // The side's number serves three times: as its area, as its place in posdata, and as its
      // card group on the table.
      for (const int side : {cowboy::kCowboy, cowboy::kBull}) {
        if (room.posdata_size() <= side) continue;
        const pb::PosData& position = room.posdata(side);
        if (CowBoyPokerMgr* hand = table->Group(static_cast<size_t>(side)))
          hand->ShowFaces(Codes(position.handcardid()));
        ShowHandType(side, position);
      }
      std::vector<int64_t> areas;
      for (const pb::PosData& position : room.posdata()) areas.push_back(position.winindexmoney());
      // A draw or a round without a result lights neither side.
      const int code = cowboy::ResultOf(areas);
      if (code == cowboy::kCowboyWon) table->BoyWinEffect();
      if (code == cowboy::kBullWon) table->CowWinEffect();
    }
    // Betting closed long before: no banner says so now.
    return;
  }
  if (table) table->FaPai();
  // Copied because the step runs a second later, when the message may be gone. The table is looked
  // up again then for the same reason.
  const std::vector<int> board(room.pubilccards().begin(), room.pubilccards().end());
  steps().Do(1, [board] {
    if (CowBoyBG* table = CowBoyBG::Ins()) table->PublicKaiPai(board);
  });
}

// A banner slides in from the left and goes back after `back` seconds.
void CowBoyWindow::Slide(const Ref<Object>& banner, float back) {
  // The seconds in `back` count from the call and include the slide of 0.6: with 0.8 the banner
  // rests in the middle for about 0.2 seconds. It returns at once to x -1200, without a slide, at
  // the height it had.
  if (!banner) return;
  const float y = banner->localPosition().y;
  banner->SetLocalPosition(Vec3(kBannerOut, y, 0));
  Tween::LocalMoveX(*this, *banner, 0, kBannerSlide);
  steps().Do(back, [banner = banner.get(), y] { banner->SetLocalPosition(Vec3(kBannerOut, y, 0)); });
}

// A round

void CowBoyWindow::startGame(const pb::SQStartCowBoyGame& start) {
  // A board card not yet turned may come as its back.
  if (Refused("a round's start", banker::Impossible(Codes(start.pubiccarddata()), true))) return;
  // A start told twice is dropped here, before the table is cleared, or the cards would be dealt
  // again in the middle of a round.
  if (StartTold()) return Log::Info("the round's start is told already");
  Log::Info("游戏开始...");
  // A round that starts before the last one's winner was shown still records it.
  if (over_) RecordRound(*over_);
  BeginRound();
  over_.reset();
  ShowPart(startRoundFx, true);
  ShowPart(bigwinFX, false);
  AudioManager::Ins().play("hhdz_start");
  if (CowBoyBG* table = CowBoyBG::Ins()) {
    table->ReturnDefault();
    table->SetCardDefault();
    table->FaPai();
  }
  // The opening runs on three marks counted from now: the start effect gives way to the banner,
  // the first board cards turn, and betting opens. The banner is given the time between its own
  // mark and the opening, so it leaves just as betting opens.
  steps().Do(kBanner, [this] {
    ShowPart(startRoundFx, false);
    Slide(tip_Start, kBettingOpens - kBanner);
    AudioManager::Ins().play("voice_kaishixiazhu");
  });
  const std::vector<int> board(start.pubiccarddata().begin(), start.pubiccarddata().end());
  steps().Do(kFirstCard, [board] {
    AudioManager::Ins().play("cowboy_half_time");
    if (CowBoyBG* table = CowBoyBG::Ins()) table->PublicKaiPai(board);
  });
  // The countdown shows the betting's own seconds, less what the opening took.
  steps().Do(kBettingOpens, [this, seconds = start.time()] {
    // A betting time of 15 seconds is shown as 12. The repeat follows the opening, so its bets are
    // placed on an open table.
    OpenBetting(static_cast<float>(seconds) - 3);
    if (autoBetting_) Repeat();
  });
}

// The result: the core closes the betting and times the chips and the balance; the hands, the banner and
// the winner's show are the table's own.
void CowBoyWindow::ShowOverAni(const pb::SQCowBoyOverGame& over) {
  // The form is made first, while the desk still holds the player's stakes; nothing is changed
  // until the result has passed the checks and is known to be new.
  const banker::RoundResult form = ResultForm(over, desk());
  if (Refused("a round's result", banker::Impossible(Codes(over.pubiccarddata()), false)) ||
      Refused("a round's result", banker::Impossible(form)))
    return;
  if (ResultTold()) return Log::Info("the round's result is told already");
  Log::Info("游戏结束....");
  ShowPart(bigwinFX, false);
  // An earlier result whose winner was not yet shown is recorded before it is overwritten. Only
  // then may recorded_ be cleared: the other way round the old round could join twice, or the new
  // one not at all.
  if (over_) RecordRound(*over_);
  over_ = over;
  recorded_ = false;
  // Comes last because OnRoundResult and OpenHands take the cards and the winner from over_.
  OnResult(form);
}

// Stops the countdown, shows the closing banner, and sets the winner's show for the collecting
// mark. The step looks at over_ again, since a new snapshot or start may have emptied it
// meanwhile.
void CowBoyWindow::OnRoundResult() {
  if (tick_State) tick_State->closeTick();
  Slide(tip_overing, 0.8f);
  steps().Do(kCollect, [this] {
    if (over_) Collect(*over_);
  });
}

void CowBoyWindow::ClearHands() {
  for (const auto& sprite : cardTypes) ShowPart(sprite, false);
}

// The core's hands are not used: the table needs the board, the hole cards and the hand types
// apart, and takes them from over_. The cowboy's side opens together with the rest of the board,
// the bull's at its own later mark.
void CowBoyWindow::OpenHands(const std::vector<banker::Hand>&) {
  if (!over_) return;
  steps().Do(kCowboyHand, [this] {
    if (!over_) return;
    if (CowBoyBG* table = CowBoyBG::Ins()) table->PublicLeftKaiPai(Codes(over_->pubiccarddata()));
    ShowSide(*over_, cowboy::kCowboy);
  });
  steps().Do(kBullHand, [this] {
    if (!over_) return;
    const pb::SQCowBoyOverGame& over = *over_;
    ShowSide(over, cowboy::kBull);
    // The public cards outside the winner's best five are darkened.
    const bool bullWon =
        over.posdata_size() > cowboy::kBull && over.posdata(cowboy::kBull).winindexmoney() > 0;
    // On a draw the cowboy's hand stands for the winner's, as it does in RecordRound.
    const int winner = bullWon ? cowboy::kBull : cowboy::kCowboy;
    std::vector<int> kept;
    if (over.posdata_size() > winner) {
      for (const int card : over.posdata(winner).cardid()) {
        // The best cards may include hole cards, so only those that also lie on the board are
        // kept. A best five with both hole cards keeps three board cards, and the others are
        // darkened.
        if (std::ranges::find(over.pubiccarddata(), card) != over.pubiccarddata().end()) kept.push_back(card);
      }
    }
    if (CowBoyBG* table = CowBoyBG::Ins()) table->MaskPublicCard(kept);
  });
}

// The button's place is carried into the space of the chips' parent, so that chips fly to and from
// the button for players without a seat; the depth is set to 0. Without the button or the parent
// the core's own point serves.
Vec3 CowBoyWindow::StandingPoint() const {
  const Object* button = standing ? standing->btn_ReqUnSit.get() : nullptr;
  if (!button || !flychip_parent) return BankerTable::StandingPoint();
  const Vec3 point = flychip_parent->InverseTransformPoint(button->position());
  return Vec3(point.x, point.y, 0);
}

// A side's hole cards turn, its hand is named, and its badge says whether it won.
void CowBoyWindow::ShowSide(const pb::SQCowBoyOverGame& over, int side) {
  if (over.posdata_size() <= side) return;
  const pb::PosData& position = over.posdata(side);
  if (CowBoyBG* table = CowBoyBG::Ins()) {
    if (CowBoyPokerMgr* hand = table->Group(static_cast<size_t>(side)))
      hand->Kaipai(Codes(position.handcardid()));
  }
  // With a type outside the ten hands the cards still turn, but no voice plays and no badge shows.
  if (!cowboy::IsHandType(position.cardtype())) return;
  AudioManager::Ins().play(fmt::format("f_cowboy{}", position.cardtype()));
  ShowHandType(side, position);
}

void CowBoyWindow::ShowHandType(int side, const pb::PosData& position) {
  if (!cowboy::IsHandType(position.cardtype())) return;
  // The badges start with the cowboy: side 1 has badge 0 and side 2 has badge 1. A side of 0 would
  // fall outside the list, so callers pass the cowboy or the bull only.
  Sprite* badge = cardTypes[static_cast<size_t>(side - 1)].get();
  if (!badge) return;
  badge->SetSpriteName(cowboy::BadgePicture(position.cardtype(), position.winindexmoney() > 0));
  badge->object().SetActive(true);
}

// The round joins the kept record, once: its result with the winning hand's type and the best hole cards.
void CowBoyWindow::RecordRound(const pb::SQCowBoyOverGame& over) {
  // The flag is set by the first call and stops later ones for the same result, as Collect, the
  // next start and the next result may all ask. ShowOverAni clears it for each new result.
  if (std::exchange(recorded_, true)) return;
  const int code = cowboy::ResultOf(WinIndexMoney(over));
  if (code == cowboy::kNoResult) return;
  pb::SAGetCowBoyCompleteTrend& kept = CowBoyProxy::CompleteTrend();
  // The three lists are copied out, extended together and written back together, so one place in
  // each still means the same round.
  cowboy::Record record{.results = {kept.cowboytrend().begin(), kept.cowboytrend().end()},
                        .types = {kept.cowboytypetrend().begin(), kept.cowboytypetrend().end()},
                        .holes = {kept.cowboyhandtypetrend().begin(), kept.cowboyhandtypetrend().end()}};
  // A draw takes the type of the cowboy's hand; if the message has no entry for the winner, the
  // type joins as 0, which no picture is shown for.
  const int winner = code == cowboy::kBullWon ? cowboy::kBull : cowboy::kCowboy;
  const int type = over.posdata_size() > winner ? over.posdata(winner).cardtype() : 0;
  int hole = 0;
  for (const int side : {cowboy::kCowboy, cowboy::kBull}) {
    // The higher of the two sides' hole card types is kept, whichever side won: types 2 and 5 give
    // 5. It stays 0 when neither side has an entry.
    if (over.posdata_size() > side) hole = std::max(hole, over.posdata(side).handcardtype());
  }
  cowboy::Append(record, code, type, hole);
  kept.mutable_cowboytrend()->Assign(record.results.begin(), record.results.end());
  kept.mutable_cowboytypetrend()->Assign(record.types.begin(), record.types.end());
  kept.mutable_cowboyhandtypetrend()->Assign(record.holes.begin(), record.holes.end());
  // Redraws the strip only; an open trend window changes when the server's next reply comes.
  GetCompleteTrand();
}

// The winner is told and recorded, the chips move, and the seats take their results.
void CowBoyWindow::Collect(const pb::SQCowBoyOverGame& over) {
  const std::vector<int64_t> areas = WinIndexMoney(over);
  const int code = cowboy::ResultOf(areas);
  CowBoyBG* table = CowBoyBG::Ins();
  if (table && code == cowboy::kCowboyWon) table->BoyWinEffect();
  if (table && code == cowboy::kBullWon) table->CowWinEffect();
  // Indexed by the round's result: 1 the cowboy, 2 the bull, 3 the draw. The first entry just
  // fills the place of no result, which is not played, so the order must follow the result codes.
  static constexpr const char* kVoices[] = {"", "boy_win", "cow_win", "cowboy_left"};
  if (code != cowboy::kNoResult) AudioManager::Ins().play(kVoices[code]);
  RecordRound(over);
  GetCompleteTrand();
  for (size_t area = 0; area < areas.size() && area < areaWins.size(); ++area) {
    // Each area that won gets its punch, whether or not the player had a stake on it.
    if (areas[area] > 0 && areaWins[area]) Tween::PunchScale(*this, *areaWins[area], Vec3(1.3f), 0.6f, 10, 1);
  }
  // The effect goes by what the areas paid this player, not by which areas won: four of a kind on
  // the table without his stake on it shows nothing.
  if (!cowboy::IsBigWin(Amounts(over.betting()))) return;
  ShowPart(bigwinFX, true);
  steps().Do(kBigWinShown, [this] { ShowPart(bigwinFX, false); });
}

// The player's settlement by the three ranges; the panel shows when he had a stake. The core has settled
// his figure already.
void CowBoyWindow::ShowRoundEnd(const banker::RoundResult& result, int64_t staked, int64_t net) {
  std::vector<int64_t> stakes, wins;
  for (int area = 0; area < cowboy::kAreas; ++area) stakes.push_back(desk().OwnOn(area));
  // A lost area comes as minus its stake and is turned into a win of 0, because Settle takes the
  // stakes separately and would otherwise count the loss twice. A lost 200 on area 3 goes in as
  // stake 200 and win 0.
  for (const int64_t own : result.ownNet) wins.push_back(std::max<int64_t>(own, 0));
  const cowboy::Settlement settlement = cowboy::Settle(stakes, wins);
  Log::Info("弹出总结算面板...");
  // Coming out even counts as not won, for the sound, the ground and the colour alike.
  const bool won = settlement.net > 0;
  AudioManager::Ins().play(won ? kCowBoySetup.sounds.won : kCowBoySetup.sounds.lost);
  if (overBgImage)
    overBgImage->SetSpriteName(won ? "image/cowboy/cow_bar_yingdiban" : "image/cowboy/cow_bar_shudiban");
  ShowPart(BalanceWinFxObj, won);
  ShowPart(BalanceLossFxObj, !won);
  for (size_t r = 0; r < cowboy::kRanges; ++r) {
    if (r < txt_myBalance.size()) Say(txt_myBalance[r], Signed(settlement.ranges[r].net));
    if (r < txt_BalanceChip.size()) Say(txt_BalanceChip[r], Signed(settlement.ranges[r].stake));
  }
  Log::Info("总结算：{}", settlement.net);
  if (txt_allOver) {
    txt_allOver->SetText(Signed(settlement.net));
    txt_allOver->SetColor(won ? kWonTotal : Color{});
  }
  // What comes back to the player floats over his seat, the stake included: 300 staked with a net
  // of -100 shows 200, while a full loss of 300 gives 0 and shows nothing.
  if (TableSeat* seat = GetPlayerInfo(desk().me()); seat && settlement.Payout() > 0)
    seat->ShowFlyText(settlement.Payout());
  Log::Info("总额：{}，筹码：{}，结算：{}", desk().Mine(), staked, banker::Added(staked, net));
  if (!OverBg) return;
  // Without a stake the panel is hidden and left there; otherwise it grows from nothing to full
  // size.
  OverBg->SetActive(settlement.staked > 0);
  if (settlement.staked <= 0) return;
  OverBg->SetLocalScale(Vec3(0));
  Tween::Scale(*this, *OverBg, 1.0f, 0.3f).Ease(Ease::OutBack);
}

// The repeat switch

void CowBoyWindow::chipRepeated() {
  // Just turns the switch. The bets themselves are repeated in startGame when betting opens, so
  // switching it on during a round places nothing until the next one.
  autoBetting_ = !autoBetting_;
  if (btn_AutoBetting)
    btn_AutoBetting->SetSpriteName(autoBetting_ ? "image/cowboy/rebet_on" : "image/cowboy/rebet");
  AudioManager::Ins().play("effect_cowboychouma");
}

void CowBoyWindow::OpenHelpHandler() { ShowPart(panel_Help, true); }

// The record

void CowBoyWindow::GetCompleteTrand() {
  const pb::SAGetCowBoyCompleteTrend& kept = CowBoyProxy::CompleteTrend();
  // The results fill the items from the first, oldest to newest: with seven kept, items 0 to 6
  // show and the rest are hidden. A code that is no result hides its item but keeps its place,
  // leaving a gap.
  const std::span<const int> shown = cowboy::Newest(Codes(kept.cowboytrend()), cowboy::kStrip);
  for (size_t i = 0; i < TrandItemList.size(); ++i) {
    Sprite* item = TrandItemList[i].get();
    if (!item) continue;
    const bool result = i < shown.size() && cowboy::IsResult(shown[i]);
    item->object().SetActive(result);
    if (result) item->SetSpriteName(cowboy::StripPicture(shown[i]));
  }
}

void CowBoyWindow::UpdateTrandWindow() {
  // Called when the record arrives, it draws the view that is open at that moment, not the one
  // that asked. With the window closed nothing is drawn.
  switch (ui_TrandState) {
    case TrandUIState::Trand_Win: return UpdateWinRecord();
    case TrandUIState::Trand_HandRecord: return ShowRecordView(true);
    case TrandUIState::Trand_WinRecord: return ShowRecordView(false);
    case TrandUIState::Trand_None: return;
  }
}

void CowBoyWindow::OpenTrandHandler() {
  ShowPart(TrandUI, true);
  winTrendHandler();
}

void CowBoyWindow::CloseTrandHandler() {
  ShowPart(TrandUI, false);
  ui_TrandState = TrandUIState::Trand_None;
}

// Lights one tab of three; the first has a panel of its own, and the two record views share the
// other.
void CowBoyWindow::SetTabs(int lit) {
  const std::pair<Sprite*, const char*> tabs[] = {{btn_winTrend.get(), "Winning_and_losing_trend"},
                                                  {btn_handRecord.get(), "hand_card_list"},
                                                  {btn_winRecord.get(), "Card_list"}};
  for (int i = 0; i < 3; ++i) {
    if (tabs[i].first)
      tabs[i].first->SetSpriteName(
          fmt::format("image/cowboy/{}_{}", tabs[i].second, i == lit ? "on" : "off"));
  }
  ShowPart(winTrendPanel, lit == 0);
  ShowPart(winRecordPanel, lit != 0);
  // Each change of tab asks for the record anew, and the view is drawn when the reply comes. The
  // handlers therefore set ui_TrandState before calling this, so that the reply finds the right
  // view.
  facade().SendNotification(TREND_REQ, Value(pb::SQGetCowBoyCompleteTrend()));
}

void CowBoyWindow::winTrendHandler() {
  ui_TrandState = TrandUIState::Trand_Win;
  SetTabs(0);
}

void CowBoyWindow::handRecordbHandler() {
  ui_TrandState = TrandUIState::Trand_HandRecord;
  SetTabs(1);
}

void CowBoyWindow::winRecordbHandler() {
  ui_TrandState = TrandUIState::Trand_WinRecord;
  SetTabs(2);
}

void CowBoyWindow::UpdateWinRecord() {
  // The clones of the last drawing go first, or each reply would add its items to the old ones.
  for (Object* item : winRecordItems) item->Destroy();
  winRecordItems.clear();
  const pb::SAGetCowBoyCompleteTrend& kept = CowBoyProxy::CompleteTrend();
  if (winRecordItem && winTrendGrid) {
    for (const cowboy::TrendItem& entry :
         cowboy::TrendItems(Codes(kept.cowboytrend()), Codes(kept.cowboytypetrend()))) {
      Object& item = winRecordItem->Clone(winTrendGrid.get());
      item.SetLocalPosition(Vec3(0));
      item.SetLocalScale(Vec3(1));
      // The pattern was hidden in OnCreate, so its clone has to be switched on.
      item.SetActive(true);
      if (auto* record = item.GetComponent<CowBoyRecordItem>()) record->SetRecordData(entry);
      winRecordItems.push_back(&item);
    }
    // Once all clones are in place, the layout arranges them; until then they lie on one spot.
    if (Layout* layout = winTrendGrid->GetComponent<Layout>()) layout->Reposition();
  }
  // The hole card types come before the hand types here, unlike in TrendItems, where the hand
  // types follow the results. All are lists of plain numbers, so a swap would compile and give
  // wrong counts.
  const auto counts = cowboy::Count(Codes(kept.cowboytrend()), Codes(kept.cowboyhandtypetrend()),
                                    Codes(kept.cowboytypetrend()));
  for (size_t i = 0; i < winTrendRecord.size() && i < counts.size(); ++i)
    Say(winTrendRecord[i], std::to_string(counts[i]));
}

// A record view: the three best wins with their players, the sum of all, and the best round's cards and time;
// without any round kept, it says so and shows nothing made up.
void CowBoyWindow::ShowRecordView(bool byHoleCards) {
  const cowboy::RecordView view = cowboy::ViewOf(CowBoyProxy::CompleteTrend(), byHoleCards);
  if (headRecordInfo)
    headRecordInfo->SetSpriteName(byHoleCards ? "image/cowboy/img_bg_zjsp" : "image/cowboy/img_bg_zjpx");
  Say(recordTitle, LanUtil::getValue(byHoleCards ? kHoleTitle : kBestTitle));
  ShowPart(recordEmpty, view.empty);
  if (recordEmpty) {
    if (Label* words = recordEmpty->GetComponent<Label>()) words->SetText(LanUtil::getValue(kNoRecord));
  }
  const std::vector<Ref<Niu_Poker>>& shown = byHoleCards ? tex_handCards : tex_winCards;
  // Both sets of cards are walked, so that the set of the view not shown is hidden whole. In the
  // shown set, the cards beyond those of the best round are hidden too.
  for (const auto* cards : {&tex_handCards, &tex_winCards}) {
    for (size_t i = 0; i < cards->size(); ++i) {
      Niu_Poker* card = (*cards)[i].get();
      if (!card) continue;
      const bool here = cards == &shown && i < view.cards.size();
      card->object().SetActive(here);
      if (here) card->SetCowPokerInfo(view.cards[i]);
    }
  }
  for (size_t i = 0; i < playerHandRankItems.size(); ++i) {
    CowBoyPlayerItem* row = playerHandRankItems[i].get();
    if (!row) continue;
    // A place without a player in the ranking hides its row, so a row from an earlier drawing does
    // not stay.
    const bool filled = i < view.rows.size() && view.rows[i].has_value();
    row->object().SetActive(filled);
    if (filled) row->SetRecordData(*view.rows[i]);
  }
  ShowPart(recordWon, !view.empty);
  // An empty record clears the sum left by the other view, where a 0 would look like a real total.
  Say(hand_total_win, view.empty ? "" : BaccaratUtil::FormatNumsWithComma(view.total));
  if (hand_win_time) hand_win_time->SetLiteral(view.time);
}

// Requests

void CowBoyWindow::SendStandingList() { facade().SendNotification(NOSIT_REQ, Value(pb::SQGetNoSitPlayer())); }

void CowBoyWindow::SendSit(int seat) {
  pb::SQCowBoySitDown request;
  request.set_index(seat);
  facade().SendNotification(SIT_REQ, Value(request));
}

// All the bets go in one request, which also says whether they are a repeat; the answer comes back
// through the two betting routes of ListenTo.
void CowBoyWindow::SendBets(const std::vector<banker::Bet>& bets, bool repeat) {
  facade().SendNotification(BET_REQ, Value(banker::BetRequestOf<pb::SQCowBoyBetting>(bets, repeat)));
}

void CowBoyWindow::SendExit() { facade().SendNotification(EXIT_REQ, Value(pb::SQCowBoyExitRoom())); }

// The strings given to Method and Computed are the names these members are registered under; they
// stay as they are when a C++ name changes, and whatever looks them up by name depends on them.
void CowBoyWindow::Describe(Type<CowBoyWindow>& type) {
  using Self = CowBoyWindow;
  type.Base<BankerTable>()
      .FIELD(Self, tip_Start)
      .FIELD(Self, tip_overing)
      .FIELD(Self, cardTypes)
      .FIELD(Self, btn_AutoBetting)
      .FIELD(Self, TrandItemList)
      .FIELD(Self, TrandUI)
      .FIELD(Self, winTrendPanel)
      .FIELD(Self, winRecordPanel)
      .FIELD(Self, winTrendGrid)
      .FIELD(Self, winRecordItem)
      .FIELD(Self, recordEmpty)
      .FIELD(Self, btn_winTrend)
      .FIELD(Self, btn_handRecord)
      .FIELD(Self, btn_winRecord)
      .FIELD(Self, headRecordInfo)
      .FIELD(Self, winTrendRecord)
      .FIELD(Self, playerHandRankItems)
      .FIELD(Self, tex_handCards)
      .FIELD(Self, tex_winCards)
      .FIELD(Self, recordWon)
      .FIELD(Self, hand_total_win)
      .FIELD(Self, hand_win_time)
      .FIELD(Self, recordTitle)
      .FIELD(Self, panel_Help)
      .FIELD(Self, btn_Help)
      .Method("chipRepeated", &Self::chipRepeated)
      .Method("OpenTrandHandler", &Self::OpenTrandHandler)
      .Method("CloseTrandHandler", &Self::CloseTrandHandler)
      .Method("winTrendHandler", &Self::winTrendHandler)
      .Method("handRecordbHandler", &Self::handRecordbHandler)
      .Method("winRecordbHandler", &Self::winRecordbHandler)
      .Method("OpenHelpHandler", &Self::OpenHelpHandler)
      .Computed("autoBetting", &Self::autoBetting)
      .Computed("trandState", &Self::trandState);
}

// Registers the proxy's requests and the table's types; the types must be known here before a
// scene can use them as parts.
void RegisterCowBoy(Types& types) {
  CowBoyProxy::RegisterRequests();
  types.Add<CowBoyGame, CowBoyBG, CowBoyHelp, CowBoyPokerMgr, CowBoyRecordItem, CowBoyPlayerItem,
            CowBoyWindow>();
}

}  // namespace hall
