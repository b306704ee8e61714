/*
 * Plays a blackjack round on the screen: it turns the server's messages into cards, chips, buttons
 * and the dealer's words. `ListenTo` ties each message to its method, and `curRoomState` follows
 * the round from ready through bets, first deal, insurance and turns to the banker's draws. A
 * message may be told twice, so `told_`, `lastDrawn_`, the seats' own flags and the awaited
 * answers in `insurance_` and `actions_` decide whether it still counts. Cards are checked before
 * they are dealt. Player id 0 stands for the banker.
 */
#include "games/cards/blackjack/window.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/base/text.h"
#include "engine/base/type.h"
#include "engine/input/box_collider.h"
#include "engine/input/pointer_listener.h"
#include "games/cards/blackjack/cards.h"
#include "games/cards/blackjack/chips.h"
#include "games/cards/blackjack/roles.h"
#include "games/cards/blackjack/seat.h"
#include "games/cards/blackjack/table.h"
#include "games/cards/common/deck.h"
#include "games/common/join_request.h"
#include "games/common/table_gains.h"
#include "lobby/data/account_util.h"
#include "lobby/data/casino_chat_util.h"
#include "lobby/data/publish.h"
#include "lobby/data/window_params.h"
#include "protocol/lobby/chat.pb.h"
#include "protocol/lobby/player.pb.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/language/lan_util.h"
#include "ui/table/countdown.h"
#include "ui/table/dealer.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kMusic[] = "bj_background_music";
constexpr char kHelpKey[] = "21pointDesc";
constexpr int kHelpRow = 10003;
constexpr char kCardTable[] = "Prefab/Poker/BLACK_Poker";
constexpr int kLimitRoom = 20001;
constexpr int kBuyChipsEffect = 1004;
// Buttons placed here are out of view by position, not switched off, so a later `ShowButton(true)`
// does not bring them back into sight.
constexpr Vec3 kOutOfView{2000, 2000, 0}, kTakeBackOutOfView{3000, 3000, 0};
constexpr float kDealGap = 0.5f, kDrawDelay = 0.5f, kSplitFirst = 0.5f, kSplitSecond = 1.2f;

enum DealerText {
  // The ids count up from this one, so the order matters: `kBettingText` is 50005 and
  // `kResultText` 50011. A line put in between would shift all that follow.
  kReadyText = 50004,
  kBettingText,
  kFirstDealText,
  kInsuranceText,
  kOwnTurnText,
  kOtherTurnText,
  kBankerTurnText,
  kResultText,
};
constexpr int kCannotLeave = 70012;
constexpr int kBetLostText = 50017;

constexpr CardTableSetup kSetup{
    .mediator = "BlackJackMediator", .music = kMusic, .helpKey = kHelpKey, .helpRow = kHelpRow};

}  // namespace

BlackJackWindow::BlackJackWindow() : CardTable(kSetup) {}

// The window holds itself here from `OnCreate` until `OnDestroy`. Callers such as `BlackJackBG`
// test for null, as they may run outside that span.
BlackJackWindow* BlackJackWindow::InStance() { return Live<BlackJackWindow>::Get(); }

void BlackJackWindow::OnCreate() {
  if (chatBtn) chatBtn->SetLocalPosition(kOutOfView);
  Live<BlackJackWindow>::Hold(*this);
  resBundleName = RoomBundle();
  OnTap(*this, returnBtn, [this] { returnHandler(); });
  OnTap(*this, btnSetting, [] { UIManager::Ins().Show("SystemSetting"); });
  OnTap(*this, shareBtn, [this] { shareHandler(); });
  OnTap(*this, btnBuyChips, [] { UIManager::Ins().Show("Recharge"); });
  OnTap(*this, chatBtn, [] { UIManager::Ins().Show("chatWorld"); });
  OnTap(*this, deskbetBtn, [this] { OnClickDeskBet(); });
  const std::pair<BlackJackButton*, void (BlackJackWindow::*)()> taps[] = {
      {lastbetButton.get(), &BlackJackWindow::OnClickBetButton},
      {chipbackButton.get(), &BlackJackWindow::OnClickChipBackButton},
      {hitButton.get(), &BlackJackWindow::OnClickHitButton},
      {splitButton.get(), &BlackJackWindow::OnclickBreakUp},
      {doubleButton.get(), &BlackJackWindow::OnclickDoubleButton},
      {standButton.get(), &BlackJackWindow::OnclickStandButton},
      {insuranceButton.get(), &BlackJackWindow::RequestBuyInsurance},
  };
  // `tap` is captured by value, because the array is gone by the time a button is pressed. A
  // button that is not set loses its own tap and no other.
  for (const auto& [button, tap] : taps) {
    if (button) OnTap(*this, button->object(), [this, tap] { (this->*tap)(); });
  }
  // The card table is cloned under `cardsRoot`, or under the window itself if there is none. If it
  // does not load, `blackPoker3d` stays empty, which is why the methods that deal or turn cards
  // test it first.
  if (const Object* table = ResourcesLoadManager::Ins().Load(kCardTable, true).Get<Object>()) {
    Object& made = table->Clone(cardsRoot ? cardsRoot.get() : &object());
    blackPoker3d = made.GetComponent<BlackFight>();
  }
  // The sign's picture is named by the table row. Without the row, the sprite or the picture, the
  // sign stays as it is.
  if (const auto* limits = tables().p_gameRoomInfo.FindRecord(kLimitRoom); limits && limitSign) {
    if (PicturePtr sign =
            SyncLoadManager::Ins().FindImage("baccaratres", "image/baccarat/" + limits->szlimitsign())) {
      limitSign->SetPicture(sign);
    }
  }
  for (Black_Player* seat : players) {
    if (seat) seat->ClearUserInfo();
  }
  if (btnBuyChips) {
    if (Object* shimmer = AUIFxManager::PlayUIFx(kBuyChipsEffect, btnBuyChips)) shimmer->SetUniformScale(1);
  }
  // `StartBetIn` still shows this button each round; its place is what keeps it out of sight.
  if (chipbackButton) chipbackButton->object().SetLocalPosition(kTakeBackOutOfView);
}

void BlackJackWindow::OnDestroy() { Live<BlackJackWindow>::Release(*this); }

void BlackJackWindow::AddProxies() { roles().AddProxy<BlackJackProxy>(); }

void BlackJackWindow::ListenTo(CardMediator& mediator) {
  using namespace BlackJackNoti;
  using W = BlackJackWindow;
  const auto route = [&](std::string_view name, auto reaction) {
    RouteMessage(mediator, name, *this, reaction);
  };
  route(JOINGAME_RES, &W::JoinGameSuccess);
  // Listened to by hand, since the reaction takes two parts of the message and not the message
  // itself. An update that names no player is dropped.
  mediator.Listen(UPDATEPLAYERS_RES, *this, [this](const Value& body) {
    const auto* update = body.Get<pb::Black_UpdatePlayer>();
    if (update && update->has_stplayer()) UpdateRoomPlayer(update->stplayer(), update->iaddplayer());
  });
  route(GAMEREADY_RES, &W::RecieveGameReady);
  route(STARTBETIN_RES, &W::StartBetIn);
  route(BETIN_RES, &W::BetInSuccess);
  route(BETINFAILED_RES, &W::BetInFailed);
  route(SENDTWOCARD_RES, &W::RecieveTwoCardsInfo);
  route(PLAYERBLACKJACKLIST_RES, &W::RecievePlayerBlackJackList);
  route(NOTICEINSURANCE_RES, &W::CanBuyInSurance);
  route(BUYINSURANCE_RES, &W::BuyInsuranceRes);
  route(INSURANCERESULT_RES, &W::RecieveInsuranceResult);
  route(PLAYEROPERATIMER_RES, &W::RecievePlayerOperTimeres);
  route(GETCARD_RES, &W::RecieveGetCards);
  route(DOUBLECHIP_RES, &W::RecieveDoubleChip);
  route(BREAKUP_RES, &W::RecieveBreakup);
  route(STOPCARD_RES, &W::RecieveStandRes);
  route(BANKERGETCARD_RES, &W::RecieveBankerGetCardRes);
  route(FINALRESULT_RES, &W::RecieveFinalResult);
  route(HubNoti::sendMessageRes, &W::reciveChatMsg);
  // Takes the same way as the return button, so `AllowExit` is asked here too.
  mediator.Listen(HubNoti::SERVERAUTOKICK, *this, &W::returnHandler);
}

void BlackJackWindow::OnStart() {
  // The clearing comes before the request: done later, it could wipe what the join's answer has
  // put on the table.
  ResetInfo();
  RequestJoinGame();
}

void BlackJackWindow::Hide(bool isDestroy, const Action& callBack) {
  CardTable::Hide(isDestroy, callBack);
  CasinoChatUtil::clearChatData();
}

void BlackJackWindow::Dispose() {
  StopEverything();
  BaseWindow::Dispose();
}

void BlackJackWindow::PostRequest(const char* name, Value body) {
  facade().SendNotification(name, std::move(body));
}

// Until the join is answered no table takes a stake or a move: the desk and the buttons close, and the answer
// opens what its moment offers.
void BlackJackWindow::SendJoinRequest() {
  // A hand of the own under way, as the table stands: stakes that the server took lie on the table and no
  // result was told. Chips sent that no answer took yet are no hand: the join says whether they reached it.
  if (const Black_Player* seat = own(); seat && seat->playerdata()) {
    // `BetCounts` includes the chips still on their way, which are the ones in `tmpList`. With 500
    // counted and 200 in `tmpList`, the server has taken 300. The `max` keeps `taken` from going
    // below zero if the count is smaller than the chips sent.
    int64_t sent = 0;
    for (const BJ_Flychips* chip : seat->tmpList) sent += chip ? chip->curPrice() : 0;
    const int64_t taken = std::max<int64_t>(0, seat->BetCounts() - sent);
    // Insurance counts as a stake too, so a seat whose bet count is already 0 can still have a
    // hand under way.
    if (taken + seat->InSurCounts() > 0 && curRoomState != pb::BLACKJACKREADY &&
        !told_.Told(kResultTold, AccountUtil::UserID())) {
      handLeft_ = true;
    }
    if (sent > 0) stakeOnItsWay_ = StakeOnItsWay{taken, sent};
  }
  ResetButtons();
  const auto request = JoinRequest<pb::Blackjack_JoinReq>();
  PostRequest(BlackJackNoti::JOINGAME_REQ, request);
}

void BlackJackWindow::StopEverything() {
  // Shared by `Dispose` and `EndTable`, so that no join, delayed call or routine goes on working
  // on a table that is being left.
  StopJoining();
  CancelCalls();
  StopAllRoutines();
}

void BlackJackWindow::ResetInfo() {
  // Runs on entering and again as each round gets ready. It clears what a round leaves behind but
  // does not touch `roomPlayerList`; emptying the seats for good is the part of `ClearSeats`.
  HideAllPoker();
  ClearDeskChips();
  ResetButtons();
  if (publicTimer && publicTimer->CoutdownRunning) publicTimer->ShutCountDown();
  HideOperateFx();
}

void BlackJackWindow::ClearDeskChips() {
  for (Black_Player* seat : players) {
    if (!seat) continue;
    seat->ResetPlayersPoint();
    seat->StopTimer();
  }
  bankerpokerList.clear();
  if (bankerPoint) bankerPoint->HidePointShow();
  blackjackplayerlist.clear();
  if (winchipsFX_.get()) winchipsFX_.get()->SetActive(false);
}

// Seats

Black_Player* BlackJackWindow::GetPlayerByID(int id) const {
  // A seat without player data is passed over before its id is compared, so an empty seat cannot
  // match. The result is null for anyone not seated, and the message handlers must expect that.
  for (Black_Player* seat : players) {
    if (seat && seat->playerdata() && seat->UserID() == id) return seat;
  }
  return nullptr;
}

void BlackJackWindow::SeatPlayer(const pb::Black_PlayerData& data) {
  // Someone already seated is refreshed in place, the local player goes to the own seat, and
  // anyone else takes the first free seat from 1 on. With 7 on seat 1 and seat 2 empty, player 9
  // gets seat 2, and a second word about 7 leaves them on seat 1. When both side seats are taken,
  // nobody is moved.
  const int id = data.iplayerid();
  if (Black_Player* seat = GetPlayerByID(id)) return seat->SetUserShortInfo(data);
  if (id == AccountUtil::UserID()) {
    if (own()) own()->SetUserShortInfo(data);
    return;
  }
  for (size_t i = 1; i < players.size(); ++i) {
    Black_Player* seat = players[i].get();
    // Free means no player data or a negative id, `kNoPlayer` being -1.
    if (seat && (!seat->playerdata() || seat->UserID() < 0)) return seat->SetUserShortInfo(data);
  }
}

void BlackJackWindow::UpdateRoomPlayer(const pb::Black_PlayerData& data, int addPlayer) {
  const int id = data.iplayerid();
  // 1 or more means the player is at the table; anything less means they have left.
  if (addPlayer >= 1) {
    roomPlayerList[id] = data;
    SeatPlayer(data);
  } else if (Black_Player* seat = GetPlayerByID(id)) {
    // Once betting has begun a leaver keeps the seat, marked as offline, since their chips and
    // cards are still in the round. `RecieveGameReady` clears the seat when the next round does
    // not list them. The comparison relies on the states being numbered in the order of the round.
    if (curRoomState >= pb::BLACKJACKSTARTCHIPS) {
      seat->SetAsOffLine();
    } else {
      roomPlayerList.erase(id);
    }
  } else {
    roomPlayerList.erase(id);
  }
  std::vector<SeatedPlayer> seated;
  for (const Black_Player* seat : players) {
    // `playerdata()` is dereferenced right after this test, so a seat without data must answer
    // with `kNoPlayer`.
    if (seat && seat->UserID() != Black_Player::kNoPlayer) {
      seated.push_back({seat->UserID(), seat->playerdata()->sznickname(), seat->seatIndex});
    }
  }
  CasinoChatUtil::BlackJackSetSeat(seated);
}

void BlackJackWindow::ClearSeats() {
  for (Black_Player* seat : players) {
    if (seat) seat->ClearUserInfo();
  }
  roomPlayerList.clear();
}

// The round

void BlackJackWindow::RecieveGameReady(const pb::BlackJackReadyRes* res) {
  if (!res) return;
  curRoomState = pb::BLACKJACKREADY;
  // Looks at the chips still waiting in `tmpList`, so it has to come before `ResetInfo` clears the
  // desk.
  BetsLostBeforeReady();
  ForgetAwaited();
  // From here a new round's messages count as first ones. Were `told_` not cleared, the next first
  // deal would be dropped as told already; were `lastDrawn_` not cleared, a draw equal to last
  // round's would be.
  told_.Forget();
  lastDrawn_.clear();
  ResetInfo();
  if (dealer) dealer->DealerTalk(kReadyText);
  AudioManager::Ins().play("shuffle");
  // Those who left go first, so that nobody is seated twice or hidden behind a leaver.
  std::vector<int> present;
  // With 7 on seat 1, 8 on seat 2 and the server listing 8 and 9, player 7 is cleared first, 8
  // stays, and 9 then finds seat 1 free. In the other order 9 would find no seat.
  for (const auto& player : res->astplayers()) present.push_back(player.iplayerid());
  for (Black_Player* seat : players) {
    if (!seat || !seat->playerdata()) continue;
    const int id = seat->UserID();
    if (id < 0 || std::ranges::find(present, id) == present.end()) {
      roomPlayerList.erase(id);
      seat->ClearUserInfo();
      seat->ResetPlayersPoint();
    }
  }
  for (const auto& player : res->astplayers()) UpdateRoomPlayer(player, 1);
}

void BlackJackWindow::StartBetIn(const pb::BlackJackStartChipsRes* res) {
  if (!res) return;
  // Switched on anew every round, so a collider disabled since the last bets does not keep the
  // button dead.
  if (lastbetButton) lastbetButton->object().GetOrAddComponent<BoxCollider>().SetEnabled(true);
  curRoomState = pb::BLACKJACKSTARTCHIPS;
  if (dealer) dealer->DealerTalk(kBettingText);
  ShowChipsIcon();
  SetBetFX(true);
  if (lastbetButton) lastbetButton->ShowButton(true);
  if (chipbackButton) chipbackButton->ShowButton(true);
  // Without a bet timer no countdown runs, and the betting controls stay until the first deal
  // takes them away.
  if (!res->has_ststartchipstimer() || res->ststartchipstimer().itimertype() != pb::TIMER_BET || !publicTimer)
    return;
  // The end of the countdown closes the betting on the screen alone. `curRoomState` stays as it is
  // until the server's deal moves it on.
  publicTimer->StartCoundDown(res->ststartchipstimer().icountdown(),
                              {*this,
                               [this] {
                                 HideChipsIcon();
                                 if (lastbetButton) lastbetButton->ShowButton(false);
                                 if (chipbackButton) chipbackButton->ShowButton(false);
                                 SetBetFX(false);
                               }},
                              Countdown::CountDownType::Public_countdown);
}

void BlackJackWindow::RecieveTwoCardsInfo(const pb::AssignPokerFirstRes* res) {
  if (!res) return;
  // One impossible card refuses the whole deal. This comes before `told_` notes the deal, so a
  // correct one told afterwards is still taken. Player 0, the banker, is allowed a card without a
  // number, as one of theirs lies face down.
  for (const pb::BlackCardItem& card : res->astpokerlist()) {
    if (!CardCanBe(card.icardid(), card.iplayerid() == 0))
      return Log::Warn("a first deal that cannot be: card {} for {}", card.icardid(), card.iplayerid());
  }
  if (!told_.First(kFirstDealTold)) return Log::Info("the first deal is told already");
  betting = false;
  curRoomState = pb::ASSIGNPOKERFIRST;
  if (dealer) dealer->DealerTalk(kFirstDealText);
  if (hitButton) hitButton->ShowButton(false);
  if (lastbetButton) lastbetButton->ShowButton(false);
  if (chipbackButton) chipbackButton->ShowButton(false);
  // A table joined during the bets has no countdown of its own to close them.
  SetBetFX(false);
  HideChipsIcon();
  // The cards follow each other by half a second: with six of them, the first leaves at 0 and the
  // last at 2.5 seconds.
  for (int i = 0; i < res->astpokerlist_size(); ++i) Deal(res->astpokerlist(i), kDealGap * i, 0);
  for (const auto& node : res->astplayerbetlist()) {
    Black_Player* seat = GetPlayerByID(node.iplayerid());
    if (!seat) continue;
    // Kept beyond the deal: a double or a split lays these same chips once more.
    seat->lastChipList.assign(node.chipcount().begin(), node.chipcount().end());
    // Another's bet comes without a name of its own, so one told twice cannot be told from two: the deal's
    // list of the stakes is the server's word on them.
    int64_t listed = 0;
    for (const int chip : seat->lastChipList) listed += chip;
    // If another seat shows 300 and the deal lists 100 and 100, the spot is emptied and laid again
    // with 200. The own seat is left out, because its unanswered chips are sorted by
    // `BetsLeftOutOfDeal`.
    if (node.iplayerid() != AccountUtil::UserID() && seat->BetCounts() != listed) {
      seat->ClearPlayersBetChips();
      seat->SetBetCounts(0);
      seat->PutChipsOnToDesk(seat->lastChipList, false);
    }
    seat->SetPlayersChipCount(node.sttotalchips().ilongvalue(), false);
    seat->totalSetByDeal = true;
  }
  // Has to follow the loop, which sets `totalSetByDeal`; that flag decides whether lost chips are
  // paid back to the total.
  BetsLeftOutOfDeal(*res);
}

// The deal's list of the stakes is the server's word on the own too: of the chips sent that no answer took,
// what it leaves out never reached the table, and goes back with a word; what it counts is the server's.
void BlackJackWindow::BetsLeftOutOfDeal(const pb::AssignPokerFirstRes& res) {
  Black_Player* seat = own();
  if (!seat || seat->tmpList.empty()) return;
  // Stays 0 if the deal does not list the local player, and then the whole stake shown counts as
  // lost.
  int64_t listed = 0;
  for (const auto& node : res.astplayerbetlist()) {
    if (node.iplayerid() != AccountUtil::UserID()) continue;
    for (const int chip : node.chipcount()) listed += chip;
  }
  // The deal has settled the bets, so no answer to one is awaited any longer.
  bets_.Forget();
  int64_t lost = seat->BetCounts() - listed;
  std::vector<int> gone, kept;
  // Goes from the newest chip back. With 100, 50 and 100 sent, 250 counted and 150 listed, `lost`
  // is 100: the last 100 goes and brings it to 0, and the 50 and the first 100 are kept. A chip
  // worth more than what is still missing is kept as well.
  for (auto chip = seat->tmpList.rbegin(); chip != seat->tmpList.rend(); ++chip) {
    const int price = *chip ? (*chip)->curPrice() : 0;
    if (price > 0 && lost >= price) {
      gone.push_back(price);
      lost -= price;
    } else {
      kept.push_back(price);
    }
  }
  seat->UpdateBetList(kept);
  if (gone.empty()) return;
  // Once the deal has set the total, that number is the server's own, and paying the chips back on
  // top would count them twice. Without it the total still lacks them, so they are refunded.
  seat->DespawnFailedChips(gone, !seat->totalSetByDeal);
  ShowToast(kBetLostText);
}

// Chips sent that no answer took and no deal counted, as betting ends with no deal: they never reached the
// table. The round's start shows the server's chips.
void BlackJackWindow::BetsLostBeforeReady() {
  const Black_Player* seat = own();
  if (seat && !seat->tmpList.empty()) ShowToast(kBetLostText);
}

void BlackJackWindow::RecievePlayerBlackJackList(const pb::BlackJackPlayerListRes* res) {
  if (!res || res->blackjackplayers_size() == 0) return;
  blackjackplayerlist.assign(res->blackjackplayers().begin(), res->blackjackplayers().end());
  for (const int id : blackjackplayerlist) {
    // A blackjack leaves the local player nothing to decide, so the move buttons go.
    if (id == AccountUtil::UserID()) HideActions();
    if (Black_Player* seat = GetPlayerByID(id); seat && seat->pokerPoint) seat->pokerPoint->ShowBlackFx(true);
  }
}

void BlackJackWindow::CanBuyInSurance(const pb::BlackJackInsuranceWaitingRes* res) {
  if (!res) return;
  curRoomState = pb::INSURANCEWAITING;
  AudioManager::Ins().play("insurance");
  if (dealer) dealer->DealerTalk(kInsuranceText);
  if (publicTimer) {
    // The countdown runs for everyone at the table, including those who are offered nothing. Its
    // end takes the button away.
    publicTimer->StartCoundDown(res->stinsurancetimer().icountdown(),
                                {*this,
                                 [this] {
                                   if (insuranceButton) insuranceButton->ShowButton(false);
                                 }},
                                Countdown::CountDownType::Public_countdown);
  }
  if (res->invalidplayer_size() == 0) return Log::Info("players list is empty");
  // Despite the field's name, these are the players who may buy: the button is shown to the local
  // player when their id is among them.
  const auto& offered = res->invalidplayer();
  if (std::ranges::find(offered, AccountUtil::UserID()) != offered.end() && insuranceButton) {
    insuranceButton->ShowButton(true);
  }
}

void BlackJackWindow::BuyInsuranceRes(const pb::Blackjack_InsuranceRes* res) {
  if (!res || Refusal(insurance_, res->iresultid(), res->iplayerid(), BlackJackNoti::BUYINSURANCE_RES))
    return;
  Black_Player* seat = GetPlayerByID(res->iplayerid());
  if (!seat) return;
  // The own purchase must answer a request still open. Those of others have none here, so `told_`
  // alone keeps them from being charged twice.
  if (res->iplayerid() == AccountUtil::UserID() && !insurance_.Answered())
    return Log::Warn("an insurance's answer that none awaits");
  if (!told_.First(kInsuredTold, res->iplayerid())) return Log::Info("an insurance told already");
  // The whole half of the bet is charged, also where the chips cannot show all of it.
  const int64_t price = seat->BetCounts() / 2;
  const std::vector<int> chips = BlackJackUtil::GetInsurList(price);
  seat->PlayerSendToDesk(chips, true);
  int64_t shown = 0;
  for (const int chip : chips) shown += chip;
  // `PlayerSendToDesk` gets just what the chips add up to. Were they to show 120 of 125, the
  // remaining 5 are added to the insurance here and taken from the seat's chips.
  if (shown != price) {
    seat->SetInSurCounts(seat->InSurCounts() + price - shown);
    seat->ChangePlayersCount(shown - price);
  }
  if (res->iplayerid() == AccountUtil::UserID() && insuranceButton) insuranceButton->ShowButton(false);
  if (Object* circle = seat->insureCircle()) circle->SetActive(true);
}

void BlackJackWindow::RecieveInsuranceResult(const pb::Blackjack_InsuranceResultRes* res) {
  if (!res) return;
  // The card is needed, and so checked, only if the banker has a blackjack; otherwise it stays
  // hidden and its number is not used.
  if (res->ibankerisbj() >= 1 && Impossible("the banker's hidden card", {res->ibankercardid()})) return;
  if (!told_.First(kInsuranceTold)) return Log::Info("the insurance's end is told already");
  // With nobody insured there are no chips to move, but a banker's blackjack still has to be
  // shown, so only the other case ends here.
  if (res->astinsresulst_size() == 0) {
    Log::Info("res.astInsresulst is empty! nobody bought insurance");
    if (res->ibankerisbj() < 1) return;
  }
  if (res->ibankerisbj() < 1) {
    for (const auto& node : res->astinsresulst()) {
      // No blackjack, so the insurance is lost. The hidden card stays closed until the banker's
      // turn.
      if (Black_Player* seat = GetPlayerByID(node.iplayerid())) seat->InsureChipsFlyBack(false);
    }
    return;
  }
  // The badge's effect waits for the card to turn, so that it does not give the blackjack away
  // early.
  OpenHiddenCard(res->ibankercardid(), [this] {
    if (bankerPoint) bankerPoint->ShowBlackFx(true);
  });
  for (const auto& node : res->astinsresulst()) {
    Black_Player* seat = GetPlayerByID(node.iplayerid());
    if (!seat) continue;
    const int64_t bet = seat->BetCounts();
    seat->DealerSendToDesk(BlackJackUtil::GetInsurList(bet), false);
    seat->InsureChipsFlyBack(true);
    // Insurance pays two to one. With a bet of 200 the insurance was 100, and the seat gets 3 *
    // 100 = 300: its 100 back and 200 won. The flying text shows 200, the win without the stake.
    seat->ChangePlayersCount(3 * (bet / 2));
    seat->ShowFlyText(bet);
    if (seat->UserID() == AccountUtil::UserID() && bet > 0) {
      ShowAmountWon(bet);
    }
    if (Object* circle = seat->insureCircle()) circle->SetActive(false);
  }
}

void BlackJackWindow::RecievePlayerOperTimeres(const pb::BlackJackPlayerOperTimerRes* res) {
  if (!res) return;
  curRoomState = pb::PLAYEROPER;
  // A new turn: an action refused before it is answered by now.
  actions_.Forget();
  // Every timer is stopped before the new one starts, so that a single seat is seen to be on turn.
  for (Black_Player* seat : players) {
    if (seat) seat->StopTimer();
  }
  Black_Player* seat = GetPlayerByID(res->iplayerid());
  if (!seat) return;
  ShowOperateFx(seat->seatIndex);
  if (seat->playerTimer) {
    // When the time runs out, the buttons close at once without waiting for the server's stand.
    seat->playerTimer->StartCoundDown(res->stplayertimer().icountdown(), {*this, [this] { ResetButtons(); }},
                                      Countdown::CountDownType::Personal_countdown);
  }
  if (res->iplayerid() == AccountUtil::UserID()) {
    // Hit and stand come with every own turn, whereas split and double depend on what the server
    // allows for this hand.
    if (splitButton) splitButton->ShowButton(res->iplayercanbreakup() > 0);
    if (doubleButton) doubleButton->ShowButton(res->iplayercandoublechip() > 0);
    if (hitButton) hitButton->ShowButton(true);
    if (standButton) standButton->ShowButton(true);
    if (dealer) dealer->DealerTalk(kOwnTurnText);
  } else if (dealer) {
    dealer->DealerTalk(kOtherTurnText);
  }
  if (insuranceButton) insuranceButton->ShowButton(false);
  UpdatePlayerCurrentOperate(seat->seatIndex, res->ioperindex(), seat->issplit);
  // An operation index above 0 is the second hand of a split. Several turn messages may come for
  // that hand, and `havechanged` lets the exchange happen on the first of them alone.
  if (seat->issplit && res->ioperindex() > 0 && !seat->havechanged) {
    seat->ResultSpritExchange();
    seat->havechanged = true;
  }
}

void BlackJackWindow::RecieveGetCards(const pb::Black_Player_GetCard_Res* res) {
  if (!res || Refusal(actions_, res->iresultid(), res->iplayerid(), BlackJackNoti::GETCARD_RES)) return;
  if (res->ifirstqueue() != 0 && res->ifirstqueue() != 1)
    return Log::Warn("a drawn card that cannot be: for hand {}", res->ifirstqueue());
  if (Impossible("a drawn card", {res->stcard().icardid()})) return;
  // The card of someone without a seat here has no place to go: it is handed to `TakeCard` and not
  // dealt.
  if (!GetPlayerByID(res->stcard().iplayerid())) {
    TakeCard();
    return;
  }
  // Two ways to spot a repeat: an own card must answer a hit still awaited, while another player's
  // card has no request on this side and is compared with the last one drawn for that hand.
  if (res->iplayerid() == AccountUtil::UserID()) {
    if (!actions_.Answered()) return Log::Warn("a drawn card that no hit awaits");
    // The buttons stay away until the next turn message shows them, so a second hit cannot be
    // tapped in between.
    HideActions();
  } else if (!FirstDraw(res->iplayerid(), res->ifirstqueue(), res->stcard().icardid(), res->iplayerpoint())) {
    return Log::Info("a drawn card told already");
  }
  Deal(res->stcard(), kDrawDelay, res->ifirstqueue());
}

void BlackJackWindow::RecieveDoubleChip(const pb::Black_Player_DoubleChip_Res* res) {
  if (!res || Refusal(actions_, res->iresultid(), res->iplayerid(), BlackJackNoti::DOUBLECHIP_RES)) return;
  if (Impossible("a double's card", {res->stcard1().icardid()})) return;
  Black_Player* seat = GetPlayerByID(res->iplayerid());
  if (!seat) return;
  if (res->iplayerid() == AccountUtil::UserID()) {
    if (!actions_.Answered()) return Log::Warn("a double that none awaits");
    HideActions();
  }
  // Others' doubles are not awaited here, so this flag is what keeps one told twice from laying
  // the stake and the card again.
  if (seat->isdouble) return Log::Info("a double told already");
  seat->isdouble = true;
  // The first stake is laid a second time: chips of 100 and 50 make 150 into 300.
  seat->PlayerSendToDesk(seat->lastChipList, false);
  // Only the card's number is taken from the message's card; its owner is the player who doubled.
  pb::BlackCardItem card;
  card.set_iplayerid(res->iplayerid());
  card.set_icardid(res->stcard1().icardid());
  Deal(card, kDrawDelay, 0);
}

void BlackJackWindow::RecieveBreakup(const pb::Black_Player_BreakUp_Res* res) {
  if (!res || Refusal(actions_, res->iresultid(), res->iplayerid(), BlackJackNoti::BREAKUP_RES)) return;
  if (Impossible("a split's cards", {res->stcard1().icardid(), res->stcard2().icardid()})) return;
  Black_Player* seat = GetPlayerByID(res->iplayerid());
  if (!seat) return;
  if (res->iplayerid() == AccountUtil::UserID()) {
    if (!actions_.Answered()) return Log::Warn("a split that none awaits");
    HideActions();
  }
  if (seat->issplit) return Log::Info("a split told already");
  seat->issplit = true;
  // The circle marks the spot on which the next line lays the second hand's stake, the same chips
  // as the first.
  if (Object* circle = seat->insureCircle()) circle->SetActive(true);
  seat->PlayerSendToDesk(seat->lastChipList, true);
  // The second card moves to the second hand before the two new cards come.
  if (BLACK_Poker* second = blackPoker3d ? blackPoker3d->GetPokerModel(res->iplayerid(), 1) : nullptr) {
    if (Object* grid = CaculCardsParent(res->iplayerid(), 1)) second->SetPokersParent(*grid);
    seat->splitpokerList.push_back(second);
    // The move ends later, and the seat may be gone by then, so the callback holds a `Ref` and
    // tests it before use.
    const Ref<Black_Player> alive = seat;
    second->MoveToPos(GetCardEndPos(res->iplayerid(), 1), [alive] {
      if (!alive) return;
      // Both badges change only when the card has arrived, because the first hand loses a card as
      // the second gains it.
      alive->UpdateSecPoints(true);
      alive->UpdatePlayersPoints(true);
    });
    // The card is already in `splitpokerList`; left here too, it would count for both hands.
    std::erase_if(seat->pokerList, [second](const Ref<BLACK_Poker>& card) { return card.get() == second; });
  }
  CreatePokerModeByCount(2);
  // Both cards are dealt or neither, as each needs a model of its own. The second follows 0.7
  // seconds after the first.
  if (blackPoker3d && blackPoker3d->PokerMods_Box.size() >= 2) {
    Deal(res->stcard1(), kSplitFirst, 0);
    Deal(res->stcard2(), kSplitSecond, 1);
  }
}

void BlackJackWindow::RecieveStandRes(const pb::Black_Player_StopCard_Res* res) {
  if (!res || Refusal(actions_, res->iresultid(), res->iplayerid(), BlackJackNoti::STOPCARD_RES)) return;
  if (Black_Player* seat = GetPlayerByID(res->iplayerid())) seat->StopTimer();
  // A stand ends the turn however often it is told; the server's own, as the turn runs out, comes unasked.
  if (res->iplayerid() == AccountUtil::UserID()) {
    // The result is ignored on purpose of the rule above: the call just closes a request that may
    // be open, so that a later answer is not taken for it.
    actions_.Answered();
    HideActions();
  }
}

void BlackJackWindow::RecieveBankerGetCardRes(const pb::Black_Banker_GetCard_Res* res) {
  if (!res || Impossible("the banker's hidden card", {res->ibankeranpai()})) return;
  // All cards are looked at before `told_` notes the turn, so a refused message leaves the table
  // untouched and a correct one can still follow.
  for (const pb::BlackCardItem& card : res->astbankercards()) {
    if (Impossible("a banker's card", {card.icardid()})) return;
  }
  if (!told_.First(kBankerTurnTold)) return Log::Info("the banker's turn is told already");
  curRoomState = pb::BANKEROPER;
  HideOperateFx();
  for (Black_Player* seat : players) {
    if (seat) seat->StopTimer();
  }
  // The last player's countdown was stopped above and will not close the buttons, so it is done
  // here.
  ResetButtons();
  if (dealer) dealer->DealerTalk(kBankerTurnText);
  const bool blackjack = res->ibankerisblackjack() >= 1;
  OpenHiddenCard(res->ibankeranpai(), [this, blackjack] {
    if (!bankerPoint) return;
    // The points are asked for when the card has turned, not when the message arrives.
    blackjack ? bankerPoint->ShowBlackFx(true) : bankerPoint->SetBankersPoint(GetBankersPoints(), true);
  });
  // Starts at `i + 1`, so the hidden card has the first half second to itself: the drawn cards
  // follow at 0.5, 1.0 and 1.5 seconds.
  for (int i = 0; i < res->astbankercards_size(); ++i) Deal(res->astbankercards(i), kDealGap * (i + 1), 0);
}

bool BlackJackWindow::CardCanBe(int cardId, bool faceDown) {
  // An open card must be one of the pack. A card dealt face down may also come with 0 or less, as
  // its number is not told yet.
  return InPack(cardId) || (faceDown && cardId <= 0);
}

bool BlackJackWindow::Impossible(std::string_view what, std::initializer_list<int> cards) {
  for (const int card : cards) {
    if (!CardCanBe(card)) {
      Log::Warn("{} that cannot be: card {}", what, card);
      return true;
    }
  }
  return false;
}

// A hand's points always change with the card it draws: a card with the points of the one before it, the same
// card as that one, is that card told again.
bool BlackJackWindow::FirstDraw(int player, int hand, int card, int points) {
  const std::pair<int, int> drawn{card, points};
  // `try_emplace` stores the first draw of a hand and reports it as new. After that the stored
  // pair is replaced and compared: card 12 with 15 points, told again as 12 with 15, gives false,
  // while card 30 with 18 gives true and becomes the pair for the next comparison.
  auto [last, first] = lastDrawn_.try_emplace({player, hand}, drawn);
  if (first) return true;
  return std::exchange(last->second, drawn) != drawn;
}

void BlackJackWindow::OpenHiddenCard(int cardId, Action turned) {
  BLACK_Poker* hidden = blackPoker3d ? blackPoker3d->GetPokerModel(0, 0) : nullptr;
  // After a blackjack shown at the insurance, the banker's turn names the same card: turning it once more
  // would lay it face down again.
  const bool open = bankerAnpaiOpen;
  // Noted even if there is no model to turn. In that case `turned` does not run.
  bankerAnpaiOpen = true;
  if (!hidden) return;
  if (open) {
    // The card already lies open, so what was to follow the turn happens at once; the badge is
    // brought up to date either way.
    if (turned) turned();
    return;
  }
  // The card may have been dealt without a number, so it gets its real one before it is turned
  // over.
  hidden->SetserialNum(cardId);
  hidden->iswho = 0;
  hidden->SetBackPic();
  hidden->OpenCard(std::move(turned));
}

void BlackJackWindow::HideActions() {
  // Covers the four moves of a turn and leaves the betting and insurance buttons alone, which have
  // their own times.
  for (BlackJackButton* button :
       {splitButton.get(), doubleButton.get(), hitButton.get(), standButton.get()}) {
    if (button) button->ShowButton(false);
  }
}

// Lobby events and leaving

void BlackJackWindow::ShowUserData(const pb::CGameShortDataRes& data) {
  if (Black_Player* seat = GetPlayerByID(data.iuserid())) {
    seat->UpdateBaseInfo(data.szuserhead(), data.szusername(), data.iachievementid(), data.iuserviplevel());
    seat->SetPlayersChipCount(data.stuserchips().ilongvalue(), false);
  }
}

void BlackJackWindow::reciveChatMsg(const pb::BJL_MessageRes* message) {
  if (!message) return;
  if (Black_Player* seat = GetPlayerByID(message->iusrid())) seat->SaySomeThing(message);
}

// Besides the labels and pictures that follow by themselves: what code wrote, in the new language.
void BlackJackWindow::RefreshLanguage() {
  CardTable::RefreshLanguage();
  // A limit of 0 or less means that none is known yet, and there is nothing to write again.
  if (LimitChips > 0) ShowLimit();
  // What the dealer is saying, he goes on saying in the new language, for the rest of its time.
  if (dealer && dealer->talkframe && dealer->talkcontent && dealer->talkframe->object().activeSelf()) {
    const std::string words = LanUtil::getValue(dealer->contentId, 0);
    // The frame is sized by the number of characters, not bytes, so that writing with several
    // bytes to a letter does not stretch it. The new words may be longer or shorter than the old.
    dealer->talkframe->SetWidth(
        static_cast<float>(dealer->SetTalkFrameSize(static_cast<int>(CharacterCount(words)))));
    dealer->talkcontent->SetText(words);
  }
  if (bankerPoint) bankerPoint->RefreshLanguage();
  for (Black_Player* seat : players) {
    if (!seat) continue;
    for (pointShow* badge : {seat->pokerPoint.get(), seat->pokerPoint2.get()}) {
      if (badge) badge->RefreshLanguage();
    }
  }
}

void BlackJackWindow::shareHandler() {
  ShareWithout(*this, {shareBtn}, [] { UIManager::Ins().Show("ShareBaccarat"); });
}

void BlackJackWindow::SelectChipsPrice(Object* button) {
  if (BlackJackBG* bg = BlackJackBG::Instance()) bg->SelectChipsPrice(button);
}

bool BlackJackWindow::AllowExit() const {
  // The stake's plate, the label's parent, is the sign of a bet on the table: while it shows,
  // leaving is refused. Where there is no own seat, no player data or no label, nothing holds the
  // player.
  return !own() || !own()->playerdata() || !own()->betCountLabel ||
         !own()->betCountLabel->object().parent()->activeSelf();
}

void BlackJackWindow::returnHandler() {
  if (!AllowExit()) return ShowToast(kCannotLeave);
  LeaveTable();
}

// Ends the table without asking `AllowExit`, unlike `returnHandler`.
void BlackJackWindow::QuitRoomReq() { EndTable(); }

void BlackJackWindow::EndTable() {
  // The window's own joins, calls and routines stop before the base class closes the table, so
  // none of them fires into it.
  StopEverything();
  CardTable::EndTable();
}

void BlackJackWindow::Describe(Type<BlackJackWindow>& type) {
  using Self = BlackJackWindow;
  type.Base<CardTable>()
      .FIELD(Self, shareBtn)
      .FIELD(Self, returnBtn)
      .FIELD(Self, deskbetBtn)
      .FIELD(Self, roomID);
  type.FIELD(Self, chipbackButton)
      .FIELD(Self, lastbetButton)
      .FIELD(Self, insuranceButton)
      .FIELD(Self, hitButton);
  type.FIELD(Self, standButton).FIELD(Self, splitButton).FIELD(Self, doubleButton).FIELD(Self, dealer);
  type.FIELD(Self, limitSign).FIELD(Self, limitNumShow).FIELD(Self, players).FIELD(Self, publicTimer);
  type.FIELD(Self, bankerPoint)
      .FIELD(Self, cardsRoot)
      .FIELD(Self, btnPigglyBank)
      .FIELD(Self, btnSetting)
      .FIELD(Self, btnBuyChips);
  // The effect's parent is registered as "operateFx", unlike the member's name, so renaming the
  // member must leave that string alone.
  type.FIELD(Self, chatBtn).FIELD(Self, topPanel).Field("operateFx", &Self::operateFxParent);
  type.FIELD(Self, LimitChips).FIELD(Self, curselectid).FIELD(Self, curRoomState).FIELD(Self, betting);
  type.FIELD(Self, bankerAnpaiOpen).FIELD(Self, blackjackplayerlist);
  // Given out as a computed value, so it can be read by name but is not a field to be filled in:
  // `OnCreate` makes the card table.
  type.Computed("blackPoker3d", [](const Self& self) { return self.blackPoker3d.get(); });
  type.Static("InStance", &Self::InStance).Method("GetPlayerByID", &Self::GetPlayerByID);
  type.Method("AllowExit", &Self::AllowExit).Method("returnHandler", &Self::returnHandler);
  type.Method("OnClickDeskBet", &Self::OnClickDeskBet).Method("OnClickBetButton", &Self::OnClickBetButton);
  type.Method("OnClickHitButton", &Self::OnClickHitButton)
      .Method("OnclickStandButton", &Self::OnclickStandButton);
  type.Method("OnclickDoubleButton", &Self::OnclickDoubleButton)
      .Method("OnclickBreakUp", &Self::OnclickBreakUp);
  type.Method("RequestBuyInsurance", &Self::RequestBuyInsurance).Method("ResetInfo", &Self::ResetInfo);
  type.Method("ClearDeskChips", &Self::ClearDeskChips).Method("BackAllPoker", &Self::BackAllPoker);
  type.Method("HideAllPoker", &Self::HideAllPoker).Method("GetBankersPoints", &Self::GetBankersPoints);
}

}  // namespace hall
