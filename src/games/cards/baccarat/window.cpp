/*
 * Sets up the table's window, connects it to the round's messages and brings the desk back to its
 * empty state. OnCreate registers the window, reads the room's limits, wires the controls and
 * clones the card table; OnStart then clears the desk and asks to enter the room. From there
 * ListenTo's routes hand the server's answers and pushes to the methods that play the round.
 * Leaving goes through StopEverything, which ends joining, delayed calls and routines before the
 * rest is taken down.
 */
#include "games/cards/baccarat/window.h"

#include "games/cards/baccarat/card_road.h"
#include "games/cards/baccarat/touch_system.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "core/services/catch_fish_utils.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/baccarat/a_pokers.h"
#include "games/cards/baccarat/background.h"
#include "games/cards/baccarat/game.h"
#include "games/cards/baccarat/proxy.h"
#include "games/cards/baccarat/seat_panel.h"
#include "games/common/table_gains.h"
#include "lobby/data/account_util.h"
#include "lobby/data/casino_chat_util.h"
#include "lobby/data/publish.h"
#include "protocol/games/baccarat_squeeze.pb.h"
#include "protocol/lobby/chat.pb.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "ui/chips/chips.h"
#include "ui/language/lan_util.h"
#include "ui/table/countdown.h"
#include "ui/table/dealer.h"
#include "ui/table/standing_list.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace BaccaratNoti;

constexpr char kFlyChips[] = "Prefab/Chips/FlyChips";
constexpr char kCardTable[] = "Prefab/Poker/Game";
constexpr int kLimitText = 30029;
constexpr int kShopEffect = 1004;

constexpr CardTableSetup kSetup{
    .mediator = "BaccaratMediator", .music = "music_chujichang", .helpKey = "BaccaratDesc", .helpRow = 10000};

}  // namespace

// The areas are numbered by the baccarat constants; a number that matches none of the four cases
// lands on the player pair, so callers must pass a valid area.
int64_t& BaccaratWindow::playerChip::On(int area) {
  switch (area) {
    case baccarat::kBanker: return totalBanker;
    case baccarat::kPlayer: return totalPlayer;
    case baccarat::kTie: return totalTile;
    case baccarat::kBankerPair: return totalBankerPair;
    default: return totalPlayerPair;
  }
}

BaccaratWindow::BaccaratWindow() : CardTable(kSetup) {}

BaccaratWindow* BaccaratWindow::Instance() { return Live<BaccaratWindow>::Get(); }

int BaccaratWindow::MyUserID() { return AccountUtil::UserID(); }

// A seated player's total is what his seat shows; without a seat the account's chips are used.
int64_t BaccaratWindow::Mytotal() const {
  if (const P_PlayerShortInfo* seat = GetPlayerInfo(MyUserID())) return seat->chipsNum();
  return AccountUtil::PlayerChips();
}

P_PlayerShortInfo* BaccaratWindow::GetPlayerInfo(int userId) const {
  // Ids of zero or below stand for nobody here. An empty seat is passed over by its missing record
  // before its user id is compared.
  if (userId <= 0) return nullptr;
  for (P_PlayerShortInfo* seat : players) {
    if (seat && seat->playerDataOf() && seat->userID() == userId) return seat;
  }
  return nullptr;
}

void BaccaratWindow::PostRequest(const char* name, Value body) {
  facade().SendNotification(name, std::move(body));
}

void BaccaratWindow::OnCreate() {
  Live<BaccaratWindow>::Hold(*this);
  SqueezeHost::Hold(*this);
  // Without a row for the room LimitChips stays 0, and ShowLimit then leaves the label alone.
  if (const rows::RoomModeInfo* room = BaccaratUtil::GetRoomInfo(globals().current_roomID)) {
    LimitChips = room->iroomlimit();
    ShowLimit();
    if (limitSign && !room->szlimitsign().empty()) {
      if (PicturePtr sign =
              SyncLoadManager::Ins().FindImage(RoomBundle(), "image/baccarat/" + room->szlimitsign()))
        limitSign->SetPicture(sign);
    }
  }
  roomChipsNum = BaccaratUtil::GetRoomChipsNum(globals().current_roomID);
  if (btnShop) {
    if (Object* shimmer = AUIFxManager::PlayUIFx(kShopEffect, btnShop)) {
      shimmer->SetLocalPosition(Vec3(0));
      shimmer->SetUniformScale(1);
    }
  }
  OnTap(*this, btnReturn, [this] { RetrunHandle(); });
  OnTap(*this, btnSetting, [] { UIManager::Ins().Show("SystemSetting"); });
  OnTap(*this, btnShop, [this] {
    // The background's figure for the own chips goes first; Mytotal stands in when there is no
    // background.
    const BaccaratBG* ground = BaccaratBG::Instance();
    UIManager::Ins().Show("Recharge", Value(ground ? ground->GetBGMyTotalChips() : Mytotal()));
  });
  OnTap(*this, ShareBtn,
        [this] { ShareWithout(*this, {ShareBtn}, [] { UIManager::Ins().Show("ShareBaccarat"); }); });
  OnTap(*this, chatBtn, [] { UIManager::Ins().Show("chatWorld"); });
  // The order is the area number that a tap sends: xiazhu_zhuang sends 1, xiazhu_he 3 and
  // xiazhu_xiandui 5. Reordering the list would place bets on the wrong area.
  const Ref<Object>* areas[] = {&xiazhu_zhuang, &xiazhu_xian, &xiazhu_he, &xiazhu_zhdui, &xiazhu_xiandui};
  for (int area = 1; area <= 5; ++area)
    OnTap(*this, *areas[area - 1], [this, area] { sendChipsInReq(area); });
  for (size_t i = 0; i < players.size(); ++i) {
    P_PlayerShortInfo* seat = players[i].get();
    if (!seat) continue;
    // Seats count from 1 while the array counts from 0, so players[0] is seat 1. ChangeSeatReq in
    // Describe takes the same numbering.
    seat->seatIndex = static_cast<int>(i) + 1;
    seat->ClearUserInfo();
    OnTap(*this, &seat->object(), [this, seat] { ChangeSeatReq(*seat); });
  }
  OnTap(*this, cardRoad, [this] { OnClickCardRoad(); });
  OnTap(*this, autoUITexture, [this] { RequestAutoOpenCard(); });
  // The prototype is kept for the window's life, and the pool is filled from it before any round
  // runs.
  flyPrototype_ = ResourcesLoadManager::Ins().Load(kFlyChips, true).Get<Object>();
  BaccaratUtil::PreCreatePoolObj(const_cast<Object*>(flyPrototype_));
  // The cards hang under cardsRoot, or under the window itself if that is not set. If the prefab
  // does not load, baccaratFight stays null, which is why PokerReset tests it.
  if (const Object* table = ResourcesLoadManager::Ins().Load(kCardTable, true).Get<Object>()) {
    Object& made = table->Clone(cardsRoot ? cardsRoot.get() : &object());
    baccaratFight = made.GetComponentInChildren<BaccaratFight>();
  }
  if (standing) standing->InventWatchers();
  ShowRoomCount();
}

void BaccaratWindow::ShowLimit() {
  // The limit is shown in thousands: 50000 is handed to ConvertNum as 50, after the text in the
  // player's language.
  if (limitNumShow && LimitChips > 0)
    limitNumShow->SetText(LanUtil::getValue(kLimitText) + CatchFishUtils::ConvertNum(LimitChips / 1000));
}

void BaccaratWindow::OnStart() {
  if (BaccaratBG* ground = BaccaratBG::Instance()) ground->SetWindow(this);
  // The desk is cleared before the request goes out, so that the join reply, which may rebuild a
  // round under way, is not wiped by the reset.
  ResetDesk();
  RequestEnterRoom();
  EnableAuto(false);
}

void BaccaratWindow::OnDestroy() {
  // Delayed calls and routines end first, while the window is still whole. The background then
  // drops its pointer to the window, and the two registrations from OnCreate are released in
  // reverse order.
  StopEverything();
  if (BaccaratBG* ground = BaccaratBG::Instance()) ground->SetWindow(nullptr);
  globals().current_gamemode = 0;
  SqueezeHost::Release(*this);
  Live<BaccaratWindow>::Release(*this);
}

void BaccaratWindow::AddProxies() { roles().AddProxy<BaccaratProxy>(); }

void BaccaratWindow::ListenTo(CardMediator& mediator) {
  using W = BaccaratWindow;
  // Routes go to members that take the message itself. Reactions without a message, with a plain
  // number or with a body to be checked first use Listen directly.
  const auto route = [&](std::string_view name, auto reaction) {
    RouteMessage(mediator, name, *this, reaction);
  };
  route(ENTER_SUCCESS, &W::ShowBJLinfo);
  mediator.Listen(ENTER_REFUSED, *this, &W::JoinRefused);
  mediator.Listen(UPDATEROOMPLAYER, *this, [this](const Value& body) {
    const auto* update = body.Get<pb::BJL_UpdatePlayer>();
    // An update without a player record is ignored, as is a room state or a result whose body is
    // not a number.
    if (update && update->has_stplayer()) NewPlayerEnter(update->stplayer(), update->iaddplayer());
  });
  route(CHIPIN_SUCCED, &W::MyChipInSuccess);
  route(CHIPIN_FAILED, &W::MyChipInFailed);
  route(CHIPLIST_RECIEVED, &W::ConfirmMainPlayers);
  mediator.Listen(ROOMSTATE_CHANGE, *this, [this](const Value& body) {
    if (body.IsNumber()) ChangeGameState(body.As<int>());
  });
  route(FAPAI_RES, &W::PlayDeal);
  route(BUPAI_RES, &W::PlayBuPai);
  mediator.Listen(GAMERESULT_RES, *this, [this](const Value& body) {
    if (body.IsNumber()) ShowGameResult(body.As<int>());
  });
  route(ENDSENDCHIPS_RES, &W::EndSendChips);
  route(MIPAI_SUCCESS, &W::DoMiPai);
  route(COUNTDOWN, &W::StartCountDown);
  route(CARDROAD_RES, &W::UpdateCardRoadInfo);
  mediator.Listen(SHUFFLE_RES, *this, &W::RecieveShuffleRes);
  route(CHANGESET_RES, &W::UpdatePlayesSeat);
  route(RECIEVE_PLAYERSCHIPIN, &W::PlayersChipsFly);
  route(SETTOUCHPOING_RES, &W::SetTouchPoint);
  route(ROTATEPOKER_RES, &W::RotateClick);
  route(DRAGPOKER_RES, &W::DragPoker);
  route(NOSITPLAYER_RES, &W::GetNoSitPlayer);
  route(HubNoti::sendMessageRes, &W::reciveChatMsg);
  // The 3D cards are hidden while a pop-up is open and come back when it closes.
  mediator.Listen(NotiConst::MSGID_COMMON_POPUP_OPEN_EVENT, *this, [this] { ShowCamera3D(false); });
  mediator.Listen(NotiConst::MSGID_COMMON_POPUP_CLOSE_EVENT, *this, [this] { ShowCamera3D(true); });
  mediator.Listen(HubNoti::SERVERAUTOKICK, *this, &W::ServerAutoKick);
}

void BaccaratWindow::StopEverything() {
  StopJoining();
  CancelCalls();
  StopAllRoutines();
}

void BaccaratWindow::EndTable() {
  // The window's own work stops before the base class ends the table, so nothing delayed runs into
  // a table already closed.
  StopEverything();
  CardTable::EndTable();
}

// The desk

void BaccaratWindow::ResetDesk() {
  // Everything that belongs to one round goes back to its start here, including the own role,
  // which is a mere watcher until the stakes decide it. The repeat's stakes in repeat_ are left
  // alone, since they must outlast the round.
  curGameStateType = EGameStateType_None;
  curPlayerType = EPlayerType_Player_Normal;
  EnableMask(false, false);
  playerChipDic_.clear();
  myTmpDic_.Clear();
  takeBacks_.Forget();
  zhuangPokerCounts = xianPokerCounts = curBankValue = curPlayerValue = 0;
  PokerReset();
  // One index serves the three arrays: a picture, a sprite and a label make up one score slot.
  // Parts that are not set become null in the list and are passed over.
  for (size_t i = 0; i < scoreUiTextures.size(); ++i) {
    for (Object* part : {scoreUiTextures[i] ? &scoreUiTextures[i]->object() : nullptr,
                         scoreUiSprites[i] ? &scoreUiSprites[i]->object() : nullptr,
                         scoreUiLabels[i] ? &scoreUiLabels[i]->object() : nullptr}) {
      if (part) part->SetActive(false);
    }
  }
  ClearDeskNumsShow();
  if (BaccaratBG* ground = BaccaratBG::Instance()) ground->BGReset();
  for (CoutDown* clock : {timecountdown.get(), mipaiCountdown.get()}) {
    if (clock) clock->ShutCountDown();
  }
  maxBankerID = maxPlayerID = 0;
  UpdateShowBP(0, 0);
  // Detaching the card also disables the area, so no touch reaches a card of the finished hand.
  for (const Ref<TouchSystem>& touch : pokerTouchSystems) {
    if (touch) touch->SetTouchPoker(nullptr, false);
  }
  ClearDirtyChips();
  ClearDirtyTmpChips();
  currentResult.clear();
  told_.Forget();
}

void BaccaratWindow::PokerReset() {
  // This may run before the card table exists or after it failed to load; the flag below is
  // cleared in either case.
  if (baccaratFight) {
    for (const auto* side : {&baccaratFight->bankerPokers, &baccaratFight->playerPokers}) {
      for (A_Pokers* card : *side) {
        if (card) card->Reset();
      }
    }
  }
  pointfxhaveplay = false;
}

void BaccaratWindow::ClearDeskNumsShow() {
  zhuangtotal = zhuangmy = playertotal = playermy = hetotal = hemy = 0;
  zhuangduitotal = zhuangduimy = xianduitotal = xianduimy = 0;
  // The window's ten figures are zeroed even when there is no background to show them; with one,
  // its five areas are set to match.
  if (BaccaratBG* ground = BaccaratBG::Instance()) {
    for (int area = 1; area <= 5; ++area) {
      ground->SetTotal(area, 0);
      ground->SetMine(area, 0);
    }
  }
}

void BaccaratWindow::Describe(Type<BaccaratWindow>& type) {
  using Self = BaccaratWindow;
  type.Base<CardTable>()
      .FIELD(Self, btnReturn)
      .FIELD(Self, btnSetting)
      .FIELD(Self, btnShop)
      .FIELD(Self, ShareBtn);
  type.FIELD(Self, chatBtn).FIELD(Self, xiazhu_zhuang).FIELD(Self, xiazhu_xian).FIELD(Self, xiazhu_he);
  type.FIELD(Self, xiazhu_zhdui).FIELD(Self, xiazhu_xiandui).FIELD(Self, limitSign).FIELD(Self, limitNumShow);
  type.FIELD(Self, playerCounts).FIELD(Self, mystate).FIELD(Self, dealer).FIELD(Self, players);
  type.FIELD(Self, standing).FIELD(Self, timecountdown).FIELD(Self, mipaiCountdown).FIELD(Self, cardsRoot);
  type.FIELD(Self, roadwindowParent)
      .FIELD(Self, bgMaskTexture)
      .FIELD(Self, mipaiFX)
      .FIELD(Self, autoUITexture);
  type.FIELD(Self, scoreUiTextures)
      .FIELD(Self, scoreUiSprites)
      .FIELD(Self, scoreUiLabels)
      .FIELD(Self, cardRoad)
      .FIELD(Self, pokerTouchSystems);
  type.FIELD(Self, LimitChips).FIELD(Self, roomChipsNum).FIELD(Self, CurGameState).FIELD(Self, maskOpened);
  type.FIELD(Self, zhuangPokerCounts).FIELD(Self, xianPokerCounts).FIELD(Self, curBankValue);
  type.FIELD(Self, curPlayerValue).FIELD(Self, maxBankerID).FIELD(Self, maxPlayerID).FIELD(Self, isCanChipin);
  type.FIELD(Self, currentResult)
      .FIELD(Self, roadInfo)
      .FIELD(Self, allPlayerUserId)
      .FIELD(Self, RandomChipCount);
  type.FIELD(Self, pointfxhaveplay);
  type.FIELD(Self, zhuangtotal).FIELD(Self, zhuangmy).FIELD(Self, playertotal).FIELD(Self, playermy);
  type.FIELD(Self, hetotal).FIELD(Self, hemy).FIELD(Self, zhuangduitotal).FIELD(Self, zhuangduimy);
  type.FIELD(Self, xianduitotal).FIELD(Self, xianduimy);
  // The two enums are published as plain ints, so their numeric values are part of what readers of
  // these properties see.
  type.Computed("curPlayerType", [](const Self& self) { return static_cast<int>(self.curPlayerType); });
  type.Computed("curGameStateType", [](const Self& self) { return static_cast<int>(self.curGameStateType); });
  type.Computed("Mytotal", &Self::Mytotal).Computed("baccaratFight", [](const Self& self) {
    return self.baccaratFight;
  });
  type.Static("Instance", &Self::Instance).Static("MyUserID", &Self::MyUserID);
  type.Method("GetPlayerInfo", &Self::GetPlayerInfo).Method("ResetDesk", &Self::ResetDesk);
  type.Method("RequestEnterRoom", &Self::RequestEnterRoom).Method("RetrunHandle", &Self::RetrunHandle);
  type.Method("sendChipsInReq", &Self::sendChipsInReq).Method("backChipsInReq", &Self::backChipsInReq);
  type.Method("RepeatChipsInReq", &Self::RepeatChipsInReq).Method("CardRoadReq", &Self::CardRoadReq);
  type.Method("OnClickCardRoad", &Self::OnClickCardRoad)
      .Method("RequestAutoOpenCard", &Self::RequestAutoOpenCard);
  type.Method("reqUnsit", [](Self&) {
    if (BaccaratProxy* proxy = BaccaratProxy::instances()) proxy->GetNoSitPlayer();
  });
  type.Method("CloseUnSit", [](Self& self) {
    if (self.standing) self.standing->CloseUnSit();
  });
  // Takes a seat number from 1 to 8 and turns it into an index from 0 to 7; a number outside that
  // range or a seat that is not set does nothing.
  type.Method("ChangeSeatReq", [](Self& self, int seat) {
    if (seat >= 1 && seat <= kSeats && self.players[static_cast<size_t>(seat - 1)])
      self.ChangeSeatReq(*self.players[static_cast<size_t>(seat - 1)]);
  });
  type.Method("GetChipNum", &Self::GetChipNum).Method("CheckChipinLimit", &Self::CheckChipinLimit);
}

}  // namespace hall
