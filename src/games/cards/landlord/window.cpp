/*
 * Shows the landlord table and keeps it in step with the messages that the proxy posts. A deal
 * begins with a start push or with room data of a running deal, passes through bids, the naming of
 * the landlord and play turns, and ends in a settlement; `dealing_`, `landlordKnown_`, `turnKind_`
 * and `turns_` record how far it is, so that repeated pushes are ignored. Seat widgets are found
 * through two maps, by server seat and by user, which are emptied and refilled whenever room data
 * arrives. Results of deals that ended while the table was away are held back and told once on
 * return.
 */
#include "games/cards/landlord/window.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/base/global_variable.h"
#include "core/services/audio_manager.h"
#include "core/services/chip_format.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/seated/account.h"
#include "games/cards/landlord/dealing.h"
#include "games/cards/landlord/game.h"
#include "games/cards/landlord/player.h"
#include "games/cards/landlord/plays_on.h"
#include "games/cards/landlord/roles.h"
#include "games/common/table_gains.h"
#include "lobby/data/account_util.h"
#include "protocol/lobby/player.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace LandlordNoti;

constexpr char kBundle[] = "fightlandlordres";
constexpr int kButtonGleam = 1048;
// The 17 cards dealt and the 3 bottom cards: a landlord who still holds 20 has not played yet.
constexpr int kFullLandlordHand = 20;
// Seconds counted from the start push. The other hands and the first bid appear at 2, and the own
// hand is sorted half a second later.
constexpr float kDealtAfter = 2, kSortAfter = 2.5f, kSpringDelay = 1;
constexpr int kSpringEffect = static_cast<int>(LandlordPokerType::Spring);
constexpr int kBaseBetText = 210102;                            // {0} the room's base stake
constexpr int kEndedAwayWon = 210106, kEndedAwayLost = 210107;  // {0} what a deal that ended away did
constexpr int kEndedAwayUntold = 210108;                        // that it ended, where its end was not heard

const CardTableSetup kSetup{.mediator = "FightLandlordMediator", .music = "landlordBg"};

PicturePtr Art(const std::string& name) { return SyncLoadManager::Ins().LoadSprite(kBundle, name); }

}  // namespace

FightLandlordWindow::FightLandlordWindow() : SeatedTable(kSetup) {}

// Any widget may be missing from the layout, so each is checked before it is wired. The bid and
// multiple buttons pass their index to the handler, and a gap in a list does not shift the indices
// after it.
void FightLandlordWindow::OnCreate() {
  for (int i = 0; i < std::ssize(robBankBtns); ++i) {
    if (!robBankBtns[i]) continue;
    OnTap(*this, robBankBtns[i]->object(), [this, i] { RobBankBtnOnClick(i); });
    gleams_.emplace_back().Play(kButtonGleam, robBankBtns[i]->object());
  }
  for (int i = 0; i < std::ssize(iMultipleBtns); ++i) {
    if (!iMultipleBtns[i]) continue;
    OnTap(*this, *iMultipleBtns[i], [this, i] { MultipleBtnOnClick(i); });
    gleams_.emplace_back().Play(kButtonGleam, *iMultipleBtns[i]);
  }
  // The two lists are parallel: key i belongs to animation i. Surplus entries of the longer list
  // are ignored, and a repeated key keeps its last animation.
  for (size_t i = 0; i < dbEffectKeys.size() && i < dbEffectAnims.size(); ++i)
    dbEffectDict[dbEffectKeys[i]] = dbEffectAnims[i];
  struct Binding {
    Object* button;
    void (FightLandlordWindow::*action)();
    bool gleam;
  };
  const Binding bindings[] = {
      {buYaoBtn.get(), &FightLandlordWindow::BuYaoBtnOnClick, true},
      {chuPaiBtn.get(), &FightLandlordWindow::ChuPaiBtnOnClick, true},
      {exitBtn.get(), &FightLandlordWindow::ExitGameBtnOnClick, false},
      {sureExitBtn.get(), &FightLandlordWindow::SureExitBtnOnClick, false},
      {cancelExitBtn.get(), &FightLandlordWindow::CancelExitBtnOnClick, false},
      {setBtn.get(), &FightLandlordWindow::SetBtnOnClick, false},
      {shopBtn.get(), &FightLandlordWindow::GotoShop, false},
      {helpBtn.get(), &FightLandlordWindow::HelpBtnOnClick, false},
      {exitHelpBtn.get(), &FightLandlordWindow::ExitHelpBtnOnClick, false},
      {shareBtn.get(), &FightLandlordWindow::ShareBtnOnClick, false},
  };
  for (const Binding& binding : bindings) {
    if (!binding.button) continue;
    // The action is copied into the callback because `bindings` is a local array that is gone by
    // the time of a tap.
    OnTap(*this, *binding.button, [this, action = binding.action] { (this->*action)(); });
    if (binding.gleam) gleams_.emplace_back().Play(kButtonGleam, *binding.button);
  }
  // Wired apart from the table above because its handler takes an argument: a tap passes true,
  // while the opening of a play turn calls the same handler with false.
  if (tipBtn) OnTap(*this, *tipBtn, [this] { TipChuPaiBtnOnClick(true); });
}

void FightLandlordWindow::AddProxies() { roles().AddProxy<FightLandlordProxy>(); }

// Routed handlers receive a pointer to the message and return early on null. The landlord,
// multiple and exit posts carry a bare int instead, which is unpacked here.
void FightLandlordWindow::ListenTo(CardMediator& mediator) {
  using W = FightLandlordWindow;
  RouteMessage(mediator, Get_Room_Data, *this, &W::GetRoomDataEvent);
  RouteMessage(mediator, Has_Player_Join, *this, &W::HasPlayerJoinRoom);
  RouteMessage(mediator, Game_Start, *this, &W::GameStartEvent);
  RouteMessage(mediator, PLAYER_OPERATE, *this, &W::PlayerOperateResultHandler);
  mediator.Listen(UPDATE_ROBPOKER, *this, [this](const Value& body) { RobLandlordEnd(body.As<int>()); });
  RouteMessage(mediator, Player_Allow_Operate, *this, &W::PlayerAllowOperateHandler);
  mediator.Listen(Player_Allow_Judge, *this, &W::JudgeIsAllowPlayPoker);
  RouteMessage(mediator, Player_Play_Poker, *this, &W::PlayerPlayPokerHandler);
  RouteMessage(mediator, Game_Over, *this, &W::GameOverHandler);
  mediator.Listen(Update_Cur_Multiple, *this,
                  [this](const Value& body) { UpdateCurrentMultipleHandler(body.As<int>()); });
  mediator.Listen(Exit_Room, *this, [this](const Value& body) { ExitRoomHandler(body.As<int>()); });
  mediator.Listen(Continue_Game, *this, &W::ContinueGameHandler);
  RouteMessage(mediator, Player_Online, *this, &W::PlayerOnlineStatu);
}

void FightLandlordWindow::SendJoinRequest() { JoinRoomRequest(); }

void FightLandlordWindow::JoinRoomRequest() {
  if (FightLandlordGame* game = FightLandlordGame::Instance()) game->JoinRoomRequest();
}

// Slot 0 of `players` is the own seat at any server seat number, because the own record is placed
// there and the others are placed relative to it. The result is null if the layout has no seats.
FightLandlordPlayer* FightLandlordWindow::own() const { return players.empty() ? nullptr : players[0].get(); }

// The gate's short data after its reconnection has the balance of deals that the server settled meanwhile;
// the next deal's result counts on top of it.
void FightLandlordWindow::ShowUserData(const pb::CGameShortDataRes& data) {
  FightLandlordProxy* proxy = FightLandlordProxy::instance();
  if (data.iuserid() != AccountUtil::UserID() || !proxy) return;
  const auto record = proxy->userIdForPlayer.find(data.iuserid());
  if (record == proxy->userIdForPlayer.end()) return;
  record->second.set_usergoldnum(data.stuserchips().ilongvalue());
  if (FightLandlordPlayer* mine = own()) mine->UpdateMyTotalChipsShow(record->second.usergoldnum());
}

// This map holds the seat widgets. The proxy has a map of the same name that holds the players'
// records, and the two are filled and cleared separately. The result is null for a user without a
// seat here.
FightLandlordPlayer* FightLandlordWindow::SeatOf(int userId) const {
  const auto found = userIdForPlayer.find(userId);
  return found == userIdForPlayer.end() ? nullptr : found->second.get();
}

// A slot shows its face only if faces are asked for and the list has a valid card for it;
// otherwise it shows the back. With 306 first in the list, the first slot loads
// "LandlordPoker306", while an empty list turns all slots to their backs.
void FightLandlordWindow::ShowBottomCards(bool faceUp, const std::vector<int>& cards) {
  for (size_t i = 0; i < landlordPoker.size(); ++i) {
    Sprite* image = landlordPoker[i].get();
    if (!image) continue;
    const bool face = faceUp && i < cards.size() && LandlordPlayPokerMgr::IsCard(cards[i]);
    image->SetPicture(Art(face ? fmt::format("LandlordPoker{}", cards[i]) : "poker_bk"));
    image->object().SetActive(true);
  }
}

// Switches the button's parent, so one button of a bar is enough to show or hide the whole bar.
void FightLandlordWindow::ShowBar(const Object* button, bool shown) {
  if (button && button->parent()) button->parent()->SetActive(shown);
}

// Takes the table back to empty, including the proxy's data. Whoever needs something from the old
// deal must copy it before this call, and whatever is restored to the proxy must be put there
// after it.
void FightLandlordWindow::ClearDesk() {
  for (auto& [user, seat] : userIdForPlayer) {
    if (seat) seat->ClearData();
  }
  // Goes over the fixed seats as well, since a widget that has dropped out of the user map may
  // still show an old player.
  for (auto& seat : players) {
    if (seat) seat->ClearData();
  }
  if (unYaoBuQiTip) unYaoBuQiTip->SetActive(false);
  userIdForPlayer.clear();
  seatIdForPlayer.clear();
  if (curMultipleTxt) curMultipleTxt->SetText("");
  if (FightLandlordProxy* proxy = FightLandlordProxy::instance()) proxy->ClearData();
  if (settlement) settlement->object().SetActive(false);
  ShowBar(chuPaiBtn.get(), false);
  if (!robBankBtns.empty() && robBankBtns[0]) ShowBar(&robBankBtns[0]->object(), false);
  if (!iMultipleBtns.empty()) ShowBar(iMultipleBtns[0].get(), false);
  for (auto& image : landlordPoker) {
    if (image) image->object().SetActive(false);
  }
  for (size_t i = 1; i < robBankBtns.size(); ++i) {
    if (robBankBtns[i]) TintBidButton(*robBankBtns[i], Color{1, 1, 1, 1});
  }
}

// `index` is the place on the screen, while the record carries the server's seat number. An index
// outside the layout or an empty slot is ignored and leaves both maps as they were.
void FightLandlordWindow::SeatWidget(int index, const pb::LandlordsPlayerData& record, bool badged) {
  if (index < 0 || index >= std::ssize(players) || !players[index]) return;
  FightLandlordPlayer& seat = *players[index];
  // A newcomer on a seat takes it from whoever sat there.
  if (const auto before = seatIdForPlayer.find(record.seatid());
      before != seatIdForPlayer.end() && before->second)
    userIdForPlayer.erase(before->second->UserId());
  // The former player's entry had to go before this point: his id is read from the widget, and
  // `UpdatePlayerData` below writes the new record over it. If the same user sits down again, his
  // entry is simply put back.
  seatIdForPlayer[record.seatid()] = seat;
  userIdForPlayer[record.userid()] = seat;
  seat.UpdatePlayerData(record, badged);
}

// Built from the stored `baseBet_`, so that a change of language can make the text again without
// new room data. An empty stake clears the label.
void FightLandlordWindow::ShowBaseBet() {
  if (baseScoreTxt)
    baseScoreTxt->SetLiteral(baseBet_.empty() ? "" : LanUtil::getValue(kBaseBetText, baseBet_));
}

void FightLandlordWindow::RefreshLanguage() {
  SeatedTable::RefreshLanguage();
  ShowBaseBet();
}

void FightLandlordWindow::GetRoomDataEvent(const pb::LandlordsGetRoomDataS2C* data) {
  if (!data) return;
  JoinAnswered();
  // The table went away before the end that it had heard showed: between deals its settlement shows now, with
  // its way on; once the next deal plays, words say what the deal did, as its end named it. An end that the
  // table did not hear at all names nothing: the seat shows the server's chips.
  const auto unshown = std::exchange(overUnshown_, nullptr);
  // Both values are taken out as they are read, so a second snapshot cannot tell the same end
  // again.
  const std::optional<int64_t> unshownResult = std::exchange(ownResult_, std::nullopt);
  shownAway_.reset();
  const bool settled = unshown && !data->igamestart() && settlement;
  std::optional<DealLeft> left;
  // The old deal is copied here because `ClearDesk` and `RestoreDeal` change the proxy's data, and
  // `dealt_` and `landlordKnown_` are overwritten from the snapshot further down. No copy is made
  // when the end was heard, as then there is nothing to find out.
  if (FightLandlordProxy* before = FightLandlordProxy::instance(); dealing_ && !unshown && before) {
    left = DealLeft{.hand = dealt_, .bottom = before->curBasePoker, .landlordKnown = landlordKnown_};
  }
  // Its rows name the players as the table knew them at the deal's end; those who have left the room since
  // keep their seats beside it (`SeatPlayersAtEnd`).
  if (settled) {
    std::map<int, std::string> names;
    for (const auto& [user, record] : playersAtEnd_) names[user] = record.username();
    settlement->SetData(*unshown, &names);
  }
  steps().NewRound();
  ClearDesk();
  FightLandlordProxy* proxy = FightLandlordProxy::instance();
  // Has to follow `ClearDesk`, which clears the proxy and would wipe the restored cards and last
  // play.
  if (proxy) proxy->RestoreDeal(*data);
  const bool running = data->igamestart();
  // The snapshot is the server's: what it says of the deal stands, and the turn is the one it names.
  dealing_ = running;
  // The turn set is filled again near the end of this method, when the snapshot's turn goes
  // through the turn handler.
  turns_.clear();
  doubled_.clear();
  // Until the landlord is known no seat is the landlord or a farmer; the bids made so far show on their
  // plates.
  const bool known =
      running && std::ranges::any_of(data->playerdataarr(), &pb::LandlordsPlayerData::ilandlord);
  // Taking this from the snapshot keeps a later landlord push from adding the bottom cards to a
  // hand that already has them.
  landlordKnown_ = known;
  // If two of the three records carry a bid result and there is no landlord yet, the count is 2.
  // It is 0 once the landlord is known or when no deal runs.
  bidsMade_ = running && !known ? static_cast<int>(std::ranges::count_if(
                                      data->playerdataarr(), &pb::LandlordsPlayerData::has_calllandlordres))
                                : 0;
  if (waittingObj) waittingObj->SetActive(!running);
  baseBet_ = data->basebet();
  ShowBaseBet();
  // Stays -1 when the room data has no record of the own user. `ownRecord` points into the message
  // and is only used during this call.
  int mine = -1;
  const pb::LandlordsPlayerData* ownRecord = nullptr;
  for (const pb::LandlordsPlayerData& record : data->playerdataarr()) {
    if (record.userid() == AccountUtil::UserID()) {
      mine = record.seatid();
      ownRecord = &record;
    }
  }
  // At most one of three things is said: the held settlement is shown, or a toast names the result
  // if the next deal already runs, or a toast says that the deal left has ended with its end
  // unheard.
  if (settled) {
    settlement->object().SetActive(true);
    // Kept while the settlement is open, so that the result can still be put into words if a new
    // deal closes the panel first.
    shownAway_ = unshownResult;
  } else if (unshownResult) {
    SayDealEndedAway(*unshownResult);
  } else if (left && !StillPlays(*left, *data)) {
    std::string words = LanUtil::getValue(kEndedAwayUntold);
    Log::Info("the deal left under way, its end unheard: {}", words);
    ShowToast(std::move(words));
  }
  // Becomes the hand that the next return is compared with. Taken from a running deal, it holds
  // only the cards still in hand, which is enough since later hands can only shrink from it or
  // gain the bottom cards.
  dealt_.clear();
  if (running && ownRecord) dealt_.assign(ownRecord->handpoker().begin(), ownRecord->handpoker().end());
  if (ownRecord) {
    SeatWidget(0, *ownRecord, known);
    if (own()) own()->SortPoker();
  }
  for (const pb::LandlordsPlayerData& record : data->playerdataarr()) {
    // Compares addresses, not ids: `ownRecord` points at one of these very rows, which is already
    // seated at slot 0.
    if (&record == ownRecord) continue;
    SeatWidget(ScreenIndex(record.seatid(), mine, kSeats), record, known);
  }
  // Runs after the room's present players are seated, because it only fills seats that they left
  // empty.
  if (settled) SeatPlayersAtEnd(mine);
  // A landlord with all 20 cards is about to lead the deal, and a lead cannot be passed.
  if (running && ownRecord && ownRecord->handpoker_size() == kFullLandlordHand && unBuYaoObj)
    unBuYaoObj->SetActive(true);
  if (!running) return;
  Log::Info("游戏已开始，请恢复桌面...");
  // The snapshot's turn is rebuilt as a turn push, so that the countdown, the buttons and the turn
  // bookkeeping go the same way as during play. The seats must be filled before this, as the
  // handler ignores a user without one.
  pb::LandlordsAllowOperateS2C turn;
  turn.set_userid(data->curplayeroperateid());
  turn.set_allowoperate(data->allowoperate());
  turn.set_time(data->ticktime());
  turn.set_curscore(data->curscore());
  PlayerAllowOperateHandler(&turn);
  // The snapshot marks the landlord on his record, while the proxy keeps him by user id.
  if (known && proxy) {
    for (const pb::LandlordsPlayerData& record : data->playerdataarr()) {
      if (record.ilandlord()) proxy->curLandlordUserId = record.userid();
    }
  }
  ShowBottomCards(known, {data->basepoker().begin(), data->basepoker().end()});
}

// Beside the settlement of a deal that ended while the table was away, its players whom the room seats no
// more sit where they played it, until someone takes the seat or the table goes on to the room as it is.
void FightLandlordWindow::SeatPlayersAtEnd(int ownSeat) {
  // Without an own seat there is no reference from which to place the others on the screen.
  if (ownSeat < 0) return;
  for (const auto& [user, record] : playersAtEnd_) {
    if (user == AccountUtil::UserID() || userIdForPlayer.contains(user) ||
        seatIdForPlayer.contains(record.seatid()))
      continue;
    const int index = ScreenIndex(record.seatid(), ownSeat, kSeats);
    // Slot 0 is reserved for the own player, so a record that would land there is left out.
    if (index != 0) SeatWidget(index, record, false);
  }
}

// Whether the room data shows the deal left: one under way, the landlord known if he was, and an own hand of
// no card that the seat was not dealt (a card leaves a hand, and only the bottom cards join one).
bool FightLandlordWindow::StillPlays(const DealLeft& left, const pb::LandlordsGetRoomDataS2C& data) {
  // For example, with 102 and 101 dealt and 306 at the bottom, a present hand of 102 and 306 still
  // belongs to that deal, while a hand with 205 shows that another one was dealt. An own hand
  // without cards passes the test, since no card in it speaks against the deal.
  if (!data.igamestart()) return false;
  if (left.landlordKnown && !std::ranges::any_of(data.playerdataarr(), &pb::LandlordsPlayerData::ilandlord))
    return false;
  const auto mine =
      std::ranges::find(data.playerdataarr(), AccountUtil::UserID(), &pb::LandlordsPlayerData::userid);
  if (mine == data.playerdataarr().end()) return false;
  const auto held = [&](int card) {
    return std::ranges::count(left.hand, card) > 0 || std::ranges::count(left.bottom, card) > 0;
  };
  return std::ranges::all_of(mine->handpoker(), held);
}

// What a deal that ended while the table was away brought the own seat, as its end named it.
void FightLandlordWindow::SayDealEndedAway(int64_t brought) {
  // A result of zero is not announced. Otherwise the sign picks the text and the amount is shown
  // without it: -5000 uses the text for a loss with 5000.
  if (brought == 0) return;
  std::string words = LanUtil::getValue(brought > 0 ? kEndedAwayWon : kEndedAwayLost,
                                        ChipFormat::Exact(brought > 0 ? brought : -brought));
  Log::Info("the deal that ended away: {}", words);
  ShowToast(std::move(words));
}

void FightLandlordWindow::HasPlayerJoinRoom(const pb::LandlordsPlayerData* data) {
  if (!data) return;
  FightLandlordPlayer* mine = own();
  // A widget with user id 0 has no player yet, so the own seat counts as unknown and is passed on
  // as -1.
  const int m = mine && mine->UserId() != 0 ? mine->SeatId() : -1;
  const int k = ScreenIndex(data->seatid(), m, kSeats);
  Log::Info("mySeatId:{0}   index:{1}", m, k);
  // Slot 0 belongs to the own player. Another user who works out to that slot is not seated, or he
  // would replace the own seat in the maps.
  if (k == 0 && data->userid() != AccountUtil::UserID()) return;
  SeatWidget(k, *data, false);
}

void FightLandlordWindow::PlayerOnlineStatu(const pb::LandlordsPlayerStatusS2C* buff) {
  if (!buff) return;
  if (FightLandlordPlayer* seat = SeatOf(buff->userid())) seat->OfflineIcon(buff->status() == 1);
}

void FightLandlordWindow::GameStartEvent(const pb::LandlordsGameStartS2C* package) {
  if (!package) return;
  // A deal starts once; that nobody bid for the deal in play ends it without an end of its own.
  if (dealing_ && !NobodyBid()) return Log::Warn("a deal's start while a deal plays");
  dealing_ = true;
  // The first bidder holds his turn from the push on, not from the moment the buttons appear two
  // seconds later, so `TakeTurn` already accepts a bid from him during the dealing.
  turnKind_ = kBidTurn;
  turns_ = {package->firstrob()};
  doubled_.clear();
  landlordKnown_ = false;
  bidsMade_ = 0;
  steps().NewRound();
  hints_.Initial();
  if (waittingObj) waittingObj->SetActive(false);
  // A settlement shown on the way back, that the deal takes away before the player went on from it.
  if (const auto result = std::exchange(shownAway_, std::nullopt);
      result && settlement && settlement->object().activeSelf()) {
    settlement->CancelCalls();
    SayDealEndedAway(*result);
  }
  if (settlement) settlement->object().SetActive(false);
  for (auto& [user, seat] : userIdForPlayer) {
    if (seat) seat->ClearMyStatu();
  }
  if (sendPokerAnim) {
    sendPokerAnim->StopRoutine("deal");
    StartRoutine(sendPokerAnim->SendPokerAnim(), "dealAnim");
  }
  const std::vector<int> hand(package->ownhandpoker().begin(), package->ownhandpoker().end());
  dealt_ = hand;
  if (FightLandlordPlayer* mine = own()) mine->GameStartEvent(hand, true);
  for (auto& [user, seat] : userIdForPlayer) {
    if (seat && seat->UserId() != AccountUtil::UserID())
      seat->StartRoutine(seat->SendPokerNumChange(), "counter");
  }
  ShowBottomCards(false, {});
  // Copied out of the message because the step below runs after this call has returned, when
  // `package` may no longer exist.
  const int first = package->firstrob(), seconds = package->time();
  steps().Do(kDealtAfter, [this, hand, first, seconds] {
    for (auto& [user, seat] : userIdForPlayer) {
      if (seat && seat->UserId() != AccountUtil::UserID()) seat->GameStartEvent(hand, true);
    }
    if (first == AccountUtil::UserID()) {
      if (!robBankBtns.empty() && robBankBtns[0]) ShowBar(&robBankBtns[0]->object(), true);
      if (unBuYaoObj) unBuYaoObj->SetActive(true);
    }
    // The server's time has been running during the two seconds of dealing, so they are taken off:
    // 15 seconds leave 13, and a time of 0 stays 0 instead of becoming -2.
    if (FightLandlordPlayer* seat = SeatOf(first)) seat->OpenCountDown(std::max(0, seconds - 2), kBidTurn);
  });
  steps().Do(kSortAfter, [this] {
    if (FightLandlordPlayer* mine = own()) mine->SortPoker();
  });
}

void FightLandlordWindow::PlayerAllowOperateHandler(const pb::LandlordsAllowOperateS2C* data) {
  if (!data) return;
  FightLandlordPlayer* seat = SeatOf(data->userid());
  if (!seat) return;
  seat->ClearMyStatu();
  // A bid or play turn takes the turn from everyone else and stops the other countdowns. A double
  // turn does neither, so several players can have theirs open side by side.
  if (data->allowoperate() != kDoubleTurn) {
    turnKind_ = data->allowoperate();
    turns_ = {data->userid()};
    for (auto& [user, other] : userIdForPlayer) {
      if (other) other->CloseCountDown();
    }
  }
  seat->OpenCountDown(data->time(), data->allowoperate());
  Log::Info("操作者：{0}，操作类型：{1}，剩余时间：{2}", data->userid(), data->allowoperate(), data->time());
  // From here on only buttons are concerned, and they belong to the own player. For the others the
  // countdown is all there is to show.
  if (data->userid() != AccountUtil::UserID()) return;
  switch (data->allowoperate()) {
    case kPlayTurn: {
      // A pass is a move only where there is another's play to beat; a lead cannot be passed.
      const FightLandlordProxy* proxy = FightLandlordProxy::instance();
      if (unBuYaoObj) unBuYaoObj->SetActive(!proxy || !proxy->lastOutPoker);
      TipChuPaiBtnOnClick(false);
      // Starts the hint cycle afresh, so that hints from an earlier turn are not continued against
      // a different play.
      hints_.Initial();
      ShowBar(chuPaiBtn.get(), true);
      JudgeIsAllowPlayPoker();
      return;
    }
    case kDoubleTurn:
      if (!iMultipleBtns.empty()) ShowBar(iMultipleBtns[0].get(), true);
      return;
    case kBidTurn: return RobBankSetting(data->curscore());
    default: return;
  }
}

void FightLandlordWindow::RobLandlordEnd(int userId) {
  FightLandlordProxy* proxy = FightLandlordProxy::instance();
  FightLandlordPlayer* landlord = SeatOf(userId);
  // Checked before `landlordKnown_` is set: a push for a user who has no seat yet leaves the flag
  // alone, and a later one can still name the landlord.
  if (!proxy || !landlord) return;
  // The bottom cards join the landlord's hand once.
  if (std::exchange(landlordKnown_, true)) return Log::Warn("the landlord told again");
  // Reads the bottom cards from the proxy, which must hold them before this post is handled.
  landlord->UpdateHandPoker(proxy->curBasePoker, true, false);
  for (auto& [user, seat] : userIdForPlayer) {
    if (seat) seat->UpdateLandlordIdentity(user == userId);
  }
  ShowBottomCards(true, proxy->curBasePoker);
  if (userId != AccountUtil::UserID()) return;
  if (unChuPaiObj) unChuPaiObj->SetActive(true);
  if (unYaoBuQiTip) unYaoBuQiTip->SetActive(false);
  // The bottom cards have just joined the own hand, so it is put in order again.
  if (FightLandlordPlayer* mine = own()) mine->SortPoker();
}

void FightLandlordWindow::UpdateCurrentMultipleHandler(int multiple) {
  if (curMultipleTxt) curMultipleTxt->SetText(fmt::format("X{}", multiple));
}

// Whether the player's bid or play answers the turn of that kind that he holds, which then passes.
bool FightLandlordWindow::TakeTurn(int userId, int kind) {
  // The kind is tested first, so an answer of the wrong kind leaves the turn in place. With a bid
  // turn held by user 7, his first bid returns true and removes him, and a repeat of it returns
  // false.
  return turnKind_ == kind && turns_.erase(userId) > 0;
}

void FightLandlordWindow::PlayEffect(int key) {
  const auto found = dbEffectDict.find(key);
  if (found == dbEffectDict.end() || !found->second) return;
  ClipPlayer& anim = *found->second;
  anim.object().SetActive(true);
  // Stopping first lets an effect that is still playing start again from its beginning. A key
  // without an animation is skipped without a sound or message.
  anim.Stop();
  anim.PlayOnce();
}

void FightLandlordWindow::GameOverHandler(const pb::LandlordsGameOverS2C* data) {
  if (!data) return;
  // A deal ends once: its result counts once on the own chips.
  if (!std::exchange(dealing_, false)) return Log::Warn("a deal's end with no deal in play");
  turns_.clear();
  float delay = 0;
  // One row with the spring field is enough. The effect then gets a second to itself before the
  // hands and the settlement appear; otherwise the delay is 0.
  if (std::ranges::any_of(data->accountdata(), &pb::LandlordsAccount::has_spring)) {
    PlayEffect(kSpringEffect);
    AudioManager::Ins().play("L_chuntian");
    AudioManager::Ins().play("L_E_chuntian");
    delay = kSpringDelay;
  }
  for (auto& [user, seat] : userIdForPlayer) {
    if (seat) seat->CloseCountDown();
  }
  ShowBar(chuPaiBtn.get(), false);
  // The own result is added to the own chips as they stand, so that each deal counts on top of the last.
  int64_t result = 0;
  bool named = false;
  for (const pb::LandlordsAccount& entry : data->accountdata()) {
    if (entry.userid() != AccountUtil::UserID()) continue;
    // An account text that yields no number counts as 0, but the row still counts as found.
    result = AccountThousandths(entry.account()).value_or(0);
    named = true;
  }
  Log::Info("更新金币：{}", result);
  FightLandlordProxy* proxy = FightLandlordProxy::instance();
  if (proxy) {
    if (auto own = proxy->userIdForPlayer.find(AccountUtil::UserID()); own != proxy->userIdForPlayer.end()) {
      // The new sum goes to three places that must agree: the proxy's record, the own seat and the
      // account. With 20000 chips and a result of -5000, each of them gets 15000.
      own->second.set_usergoldnum(own->second.usergoldnum() + result);
      if (FightLandlordPlayer* mine = this->own()) mine->UpdateMyTotalChipsShow(own->second.usergoldnum());
      AccountUtil::SetPlayerChips(own->second.usergoldnum());
    }
  }
  // The delayed step needs its own copy, as the message belongs to the caller. `overUnshown_`
  // shares that copy until the step has run; if room data arrives earlier, the end is found there
  // and shown from it.
  auto over = std::make_shared<pb::LandlordsGameOverS2C>(*data);
  overUnshown_ = over;
  playersAtEnd_.clear();
  if (proxy) {
    for (const auto& [user, record] : proxy->userIdForPlayer) {
      // Copies of the records, kept because the proxy's own may be cleared or lose players before
      // the settlement is shown on a return.
      pb::LandlordsPlayerData& kept = playersAtEnd_[user] = record;
      // The seat as it stands between deals: no cards, no plate.
      kept.clear_handpoker();
      kept.clear_throwpoker();
      kept.set_idonot(0);
      kept.set_ilandlord(false);
      kept.clear_calllandlordres();
      kept.clear_multipleres();
    }
  }
  // Empty when the end has no row for the own user, which keeps an unknown result apart from a
  // known result of 0.
  ownResult_ = named ? std::optional<int64_t>(result) : std::nullopt;
  steps().Do(delay, [this, over] {
    // The end is being shown now, so the next room data must not tell it a second time.
    overUnshown_.reset();
    ownResult_.reset();
    for (const pb::LandlordsAccount& entry : over->accountdata()) {
      // Players who left during the delay have no seat any more and are passed over; the others
      // lay out the cards that their row names.
      if (FightLandlordPlayer* seat = SeatOf(entry.userid()))
        seat->PlayPokerHandler({entry.handlpoker().begin(), entry.handlpoker().end()}, true);
    }
    if (!settlement) return;
    settlement->object().SetActive(true);
    settlement->SetData(*over);
  });
}

void FightLandlordWindow::ExitRoomHandler(int userId) {
  // Left in the middle of a deal, the seat plays on: the lobby hears of the deal's end and says what it
  // brought.
  if (userId == AccountUtil::UserID()) {
    if (!dealing_) return LeaveSeated();
    LandlordDealPlaysOn::Start();
    return LeaveSeated(false);
  }
  // Between deals the seat of a player who left is free at once.
  FightLandlordProxy* proxy = FightLandlordProxy::instance();
  // During a deal the seat of a player who left stays as it is, because his hand is still part of
  // the play.
  if (proxy && proxy->iGameStart) return;
  const auto gone = userIdForPlayer.find(userId);
  if (gone == userIdForPlayer.end() || !gone->second) return;
  // Refers to the widget itself, which `players` also holds, so it can still be cleared and hidden
  // after the map entries are gone. The seat number has to be read before `ClearData`.
  FightLandlordPlayer& seat = *gone->second;
  seatIdForPlayer.erase(seat.SeatId());
  userIdForPlayer.erase(gone);
  seat.ClearData();
  seat.object().SetActive(false);
}

void FightLandlordWindow::ExitGameBtnOnClick() {
  FightLandlordProxy* proxy = FightLandlordProxy::instance();
  if (!proxy) return;
  // Leaving a running deal needs a confirmation through the panel. If the layout has no panel, the
  // request goes out at once, as it does between deals.
  if (proxy->iGameStart && exitPanel) return exitPanel->SetActive(true);
  proxy->ExitRoomReq();
}

// Only sends the request. The table is left when the reply reaches `ExitRoomHandler`, so a request
// that gets no reply leaves the player seated.
void FightLandlordWindow::SureExitBtnOnClick() {
  if (FightLandlordProxy* proxy = FightLandlordProxy::instance()) proxy->ExitRoomReq();
}

void FightLandlordWindow::CancelExitBtnOnClick() {
  if (exitPanel) exitPanel->SetActive(false);
}

void FightLandlordWindow::HelpBtnOnClick() {
  if (!helpView) return;
  helpView->SetActive(true);
  // Each opening starts at the top of the text, wherever the last reading stopped.
  if (Object* scroll = helpView->FindDescendant("ScrollView"))
    if (auto* view = scroll->GetComponent<ScrollView>()) view->ScrollToStart();
}

void FightLandlordWindow::ExitHelpBtnOnClick() {
  if (helpView) helpView->SetActive(false);
}

void FightLandlordWindow::ShareBtnOnClick() {
  if (UIManager::Ins().GetUIActiveInHierarchy("Notice")) return;
  std::vector<Ref<Object>> hidden;
  if (shareBtn) hidden.push_back(shareBtn);
  ShareWithout(*this, hidden, [] { UIManager::Ins().Show("ShareBaccarat", {}, nullptr); });
}

void FightLandlordWindow::SetBtnOnClick() { UIManager::Ins().Show("SystemSetting", {}, nullptr); }

void FightLandlordWindow::GotoShop() {
  // The shop does not open on top of the settings window.
  if (!UIManager::Ins().GetUIActiveInHierarchy("SystemSetting"))
    UIManager::Ins().Show("Recharge", {}, nullptr);
}

// The strings are separate from the C++ members: renaming a member does not rename what is
// registered here, and code that looks a field or method up by name depends on the string.
void FightLandlordWindow::Describe(Type<FightLandlordWindow>& type) {
  using Self = FightLandlordWindow;
  type.Base<CardTable>();
  type.Field("players", &Self::players).Field("buYaoBtn", &Self::buYaoBtn).Field("tipBtn", &Self::tipBtn);
  type.Field("chuPaiBtn", &Self::chuPaiBtn)
      .Field("exitBtn", &Self::exitBtn)
      .Field("exitPanel", &Self::exitPanel);
  type.Field("cancelExitBtn", &Self::cancelExitBtn).Field("sureExitBtn", &Self::sureExitBtn);
  type.Field("helpBtn", &Self::helpBtn)
      .Field("exitHelpBtn", &Self::exitHelpBtn)
      .Field("helpView", &Self::helpView);
  type.Field("shareBtn", &Self::shareBtn).Field("setBtn", &Self::setBtn).Field("shopBtn", &Self::shopBtn);
  type.Field("unBuYaoObj", &Self::unBuYaoObj).Field("unChuPaiObj", &Self::unChuPaiObj);
  type.Field("unYaoBuQiTip", &Self::unYaoBuQiTip).Field("waittingObj", &Self::waittingObj);
  type.Field("robBankBtns", &Self::robBankBtns).Field("iMultipleBtns", &Self::iMultipleBtns);
  type.Field("curMultipleTxt", &Self::curMultipleTxt).Field("baseScoreTxt", &Self::baseScoreTxt);
  type.Field("sendPokerAnim", &Self::sendPokerAnim).Field("settlement", &Self::settlement);
  type.Field("landlordPoker", &Self::landlordPoker);
  // The own seat's hint cycle, for scripts.
  type.Method("TipPlayPoker", [](Self& self, std::vector<int> last, std::vector<int> hand) {
    return self.hints().TipPlayPoker(last, hand);
  });
  type.Method("InitialHints", [](Self& self) { self.hints().Initial(); });
  type.Field("dbEffectKeys", &Self::dbEffectKeys).Field("dbEffectAnims", &Self::dbEffectAnims);
  type.Method("ExitGameBtnOnClick", &Self::ExitGameBtnOnClick)
      .Method("SureExitBtnOnClick", &Self::SureExitBtnOnClick);
  type.Method("CancelExitBtnOnClick", &Self::CancelExitBtnOnClick)
      .Method("HelpBtnOnClick", &Self::HelpBtnOnClick);
  type.Method("TipChuPaiBtnOnClick", &Self::TipChuPaiBtnOnClick)
      .Method("ChuPaiBtnOnClick", &Self::ChuPaiBtnOnClick);
  type.Method("BuYaoBtnOnClick", &Self::BuYaoBtnOnClick)
      .Method("RobBankBtnOnClick", &Self::RobBankBtnOnClick);
  type.Method("MultipleBtnOnClick", &Self::MultipleBtnOnClick)
      .Method("JudgeIsAllowPlayPoker", &Self::JudgeIsAllowPlayPoker);
}

}  // namespace hall
