/*
 * Prepares a banker table for play, joins the room, and keeps the players' chips in step with what
 * the server sends. OnCreate reads the room's row, ties taps to areas, chips, seats and buttons,
 * and clears the desk; OnStart asks to join, and the room's snapshot then fills seats and stakes.
 * The player's own figure lives in desk_, and ShowUserData either writes it there or parks it in
 * heldFigure_ until the round is settled. Tell and Flash give the round's steps their words and
 * banners.
 */
#include "games/cards/common/banker/banker_table.h"

#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "core/services/chip_format.h"
#include "engine/animation/channel.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/banker/table_seat.h"
#include "games/common/table_gains.h"
#include "lobby/data/account_util.h"
#include "lobby/social/chat/baccaret_chat_item.h"
#include "protocol/lobby/player.pb.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "ui/chips/fly_chips.h"
#include "ui/language/lan_util.h"
#include "ui/table/dealer.h"
#include "ui/table/niu_poker.h"
#include "ui/table/standing_list.h"
#include "ui/table/ticks.h"
#include "ui/windows/ui_manager.h"

// The table's making: its parts bound, its taps, the server's short data, and what scripts reach.

namespace hall {
namespace {

constexpr char kFlyChips[] = "Prefab/Chips/FlyChips";

}  // namespace

// The desk is addressed by area number, not by slot: with firstArea 1 and 4 areas it covers 1 to
// 4.
BankerTable::BankerTable(const BankerSetup& setup, const CardTableSetup& card)
    : CardTable(card), setup_(setup), desk_(setup.layout.firstArea, setup.layout.areas) {}

void BankerTable::OnCreate() {
  const int room = globals().current_roomID;
  roomChips_ = BaccaratUtil::GetRoomChipsNum(room);
  if (const rows::RoomModeInfo* row = BaccaratUtil::GetRoomInfo(room)) areaLimit_ = row->iroomlimit();
  // Only the label is divided by the chip scale; areaLimit_ keeps the row's own unit.
  if (limitNumShow)
    limitNumShow->SetText(LanUtil::getValue(setup_.texts.limit) +
                          ChipFormat::Grouped(areaLimit_ / static_cast<int64_t>(GlobalVariable::ChipsScale)));
  flyPrototype_ = ResourcesLoadManager::Ins().Load(kFlyChips, true).Get<Object>();
  if (flyPrototype_) BaccaratUtil::PreCreatePoolObj(const_cast<Object*>(flyPrototype_));
  for (size_t i = 0; i < xiazhuBtnList.size(); ++i) {
    // A button's place in the list is its slot, so with firstArea 1 the third button (i = 2) bets
    // on area 3.
    const int area = setup_.layout.firstArea + static_cast<int>(i);
    // An area takes its taps on its part "Tap", over its felt, when it has one.
    Object* tap = xiazhuBtnList[i] ? xiazhuBtnList[i]->Find("Tap") : nullptr;
    OnTap(*this, tap ? tap : xiazhuBtnList[i].get(), [this, area] { PlaceBet(area); });
  }
  // A chip button takes its taps on its picture.
  for (size_t i = 0; i < fixChips.size(); ++i) {
    Object* icon = fixChips[i] ? fixChips[i]->Find("Icon") : nullptr;
    OnTap(*this, icon ? icon : fixChips[i].get(), [this, i] { PickChip(static_cast<int>(i)); });
  }
  // A table whose repeat has no button of its own repeats by its own rule.
  if (chipAgain) OnTap(*this, chipAgain, [this] { Repeat(); });
  OnTap(*this, btnBack, [this] { Leave(); });
  OnTap(*this, btnSetting, [] { UIManager::Ins().Show("SystemSetting"); });
  // A table that celebrates a round instead has no balance popup.
  if (btn_CloseBalanceUI) OnTap(*this, btn_CloseBalanceUI, [this] { closeBalanceHandler(); });
  if (ShareBtn) OnTap(*this, ShareBtn, [this] { shareHandler(); });
  if (btnShop) {
    OnTap(*this, btnShop, [this] { moneyHandler(); });
    // The shop button starts hidden, though its tap is already bound.
    btnShop->SetActive(false);
  }
  // Later steps tell the player's own records from others by comparing with desk_.me(), so the id
  // is set before the table joins.
  desk_.SetMe(AccountUtil::UserID());
  SetUpPicker(room);
  // The cards' resting places are noted before any hand is dealt. A missing card still adds an
  // entry, so that an index means the same card in cardSlots_ and in hands.
  for (size_t hand = 0; hand < hands.size(); ++hand) {
    for (const Ref<Niu_Poker>& card : hands[hand])
      cardSlots_[hand].push_back(card ? card->object().localPosition() : Vec3(0));
  }
  for (size_t k = 0; k < players.size(); ++k) {
    TableSeat* seat = players[k].get();
    if (!seat) continue;
    // Seats carry the server's numbers, since OnSeat and OnStandUp find a widget by seatIndex and
    // a tap on an empty one sends it: with firstSeat 1, players[0] is seat 1.
    seat->seatIndex = setup_.layout.firstSeat + static_cast<int>(k);
    seat->ClearUserInfo();
    OnTap(*this, &seat->object(), [this, seat] { SitDownHandler(*seat); });
  }
  if (zhuangplayer) {
    zhuangplayer->seatIndex = setup_.layout.bankerSeat;
    zhuangplayer->ClearZhuangInfo();
    TableSeat* seat = zhuangplayer.get();
    // The banker's place shares the seats' handler, which ignores a tap on it while it is empty:
    // nobody sits down there directly.
    OnTap(*this, &seat->object(), [this, seat] { SitDownHandler(*seat); });
  }
  if (standing) standing->InventWatchers();
  ResetDesk();
}

// This is the window's start; the overload that takes seconds starts a round.
void BankerTable::OnStart() { RequestJoinGame(); }

// The data may concern any player. For the player himself near a round's end the chips are held:
// with 900 left after a stake of 100, a server figure of 1100 waits in heldFigure_ while 900 stays
// on show, until SettleMine or BeginRound takes it.
void BankerTable::ShowUserData(const pb::CGameShortDataRes& data) {
  const int64_t chips = data.stuserchips().ilongvalue();
  // Once betting closes, the server's figure for the player is already the round's end: it waits for the
  // balance, so that it tells nothing before the cards do.
  const bool held = HoldsFigureFor(data.iuserid());
  const auto show = [&data, chips, held](TableSeat* seat) {
    // An empty seat has user id 0, so without the last check data with id 0 would be written into
    // the empty seats.
    if (!seat || seat->userID() != data.iuserid() || data.iuserid() <= 0) return;
    // Face, name and levels tell nothing of the result, so they are updated even while the chips
    // wait.
    if (!held) seat->SetChipsCount(chips);
    seat->UpdateBaseInfo(data.szuserhead(), data.szusername(), data.iachievementid(), data.iuserviplevel());
  };
  for (const Ref<TableSeat>& seat : players) show(seat.get());
  show(zhuangplayer.get());
  if (held) {
    heldFigure_ = chips;
    return;
  }
  // Only a player the desk already has seated is updated; data about a standing player must not
  // seat him.
  if (desk_.IsSeated(data.iuserid())) desk_.Seat(data.iuserid(), chips);
  if (data.iuserid() != desk_.me()) return;
  // From here SettleMine and AddPoolWin add nothing of their own, as the server's figure already
  // counts it. The next round's start or the close of betting clears the flag.
  serverFigure_ = true;
  desk_.SetMine(chips);
  ShowMine(desk_.Mine());
}

void BankerTable::chatHandler() { LuaMgr::LuaShowUI("chatWorld"); }

// The screen is shared without its share button, then the table's own share follows.
void BankerTable::shareHandler() {
  ShareWithout(*this, {ShareBtn}, [] { UIManager::Ins().Show("ShareBaccarat"); });
}

void BankerTable::moneyHandler() { UIManager::Ins().Show("BankWindow"); }

void BankerTable::Tell(int textId) {
  // A table with a dealer speaks through his bubble alone; the tip line serves only where there is
  // none.
  if (Dealer* figure = dealer ? dealer->GetComponent<Dealer>() : nullptr) return figure->DealerTalk(textId);
  if (tip) tip->SetText(LanUtil::getValue(textId));
}

// A flash that comes while the last one runs starts it again, rather than running beside it.
void BankerTable::Flash(Object* banner) {
  if (!banner) return;
  // The old fade must end first, or both would write the banner's alpha.
  Tween::KillTarget(*banner);
  banner->SetActive(true);
  Channel::kAlpha.write(*banner, Vec4(0));
  // Two loops of half the time each, there and back, take the alpha from 0 to 1 and to 0 again
  // within kFlashSeconds.
  Tween::Fade(*this, *banner, 1, kFlashSeconds / 2).Loops(2, LoopMode::Yoyo);
}

// The quoted names are what scripts look up, so renaming a C++ method leaves them working only if
// its string stays. watchNum reads 0 at a table without a standing list.
void BankerTable::Describe(Type<BankerTable>& type) {
  using Self = BankerTable;
  type.Base<CardTable>()
      .FIELD(Self, xiazhuBtnList)
      .FIELD(Self, txt_xiazhuList)
      .FIELD(Self, txt_myBettingList)
      .FIELD(Self, txt_chipStateList)
      .FIELD(Self, txt_myChip)
      .FIELD(Self, limitNumShow)
      .FIELD(Self, tip)
      .FIELD(Self, fixChips)
      .FIELD(Self, chipGlow)
      .FIELD(Self, chipAgain)
      .FIELD(Self, btnBack)
      .FIELD(Self, btnSetting)
      .FIELD(Self, flychip_parent)
      .FIELD(Self, dealer)
      .FIELD(Self, tip_Start)
      .FIELD(Self, tip_Stop)
      .FIELD(Self, tip_overing)
      .FIELD(Self, startRoundFx)
      .FIELD(Self, bigwinFX)
      .FIELD(Self, ShareBtn)
      .FIELD(Self, btnShop)
      .FIELD(Self, standing)
      .FIELD(Self, tick_State)
      .FIELD(Self, hands)
      .FIELD(Self, badgeLeft)
      .FIELD(Self, badgeRight)
      .FIELD(Self, badgeCenter)
      .FIELD(Self, players)
      .FIELD(Self, zhuangplayer)
      .FIELD(Self, chatItem)
      .FIELD(Self, areaWins)
      .FIELD(Self, OverBg)
      .FIELD(Self, BalanceWinFxObj)
      .FIELD(Self, BalanceLossFxObj)
      .FIELD(Self, btn_CloseBalanceUI)
      .FIELD(Self, overBgImage)
      .FIELD(Self, zhuangOverItem)
      .FIELD(Self, titleImg)
      .FIELD(Self, txt_myBalance)
      .FIELD(Self, txt_BalanceChip)
      .FIELD(Self, txt_multi)
      .FIELD(Self, txt_allOver)
      .Method("Repeat", &Self::Repeat)
      .Method("Leave", &Self::Leave)
      .Method("reqUnsit", &Self::reqUnsit)
      .Method("CloseUnSit", &Self::CloseUnSit)
      .Method("chatHandler", &Self::chatHandler)
      .Method("shareHandler", &Self::shareHandler)
      .Method("moneyHandler", &Self::moneyHandler)
      .Method("closeBalanceHandler", &Self::closeBalanceHandler)
      .Computed("watchNum", [](Self& self) { return self.standing ? self.standing->watchNum : 0; })
      .Computed("betting", [](Self& self) { return self.betting_; });
}

}  // namespace hall
