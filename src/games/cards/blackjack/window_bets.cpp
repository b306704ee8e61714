// The local player's bets, insurance and actions, and what each phase shows.
#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "engine/base/log.h"
#include "engine/input/box_collider.h"
#include "games/cards/blackjack/cards.h"
#include "games/cards/blackjack/chips.h"
#include "games/cards/blackjack/roles.h"
#include "games/cards/blackjack/seat.h"
#include "games/cards/blackjack/table.h"
#include "games/cards/blackjack/window.h"
#include "games/cards/common/chip_split.h"
#include "lobby/data/account_util.h"
#include "lobby/mainpage/hall_pop_up_guid.h"
#include "protocol/result_code.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

// Each of these goes to ShowToast when a click is turned down here, before a request is sent.
constexpr int kTooPoor = kResultShortOfChips, kOverLimit = 31007, kNoChip = 50001, kNoLastBet = 50002,
              kBettingClosed = 50003;
// Values of ioper in the bet request and its answer. They also decide whether bets_ or takeBacks_
// keeps track of the request.
constexpr int kPlace = 1, kTakeBack = 2;
constexpr int kBetGlow = 1049, kTurnMarker = 1050;
constexpr Vec3 kPickerIn{0, 60, 0}, kPickerOut{0, -150, 0};
// Indexed by seat: seat 1 turns the marker to -40 degrees, seat 2 to 40.
constexpr float kSeatAngles[] = {0, -40, 40};

void NotEnoughChips() {
  ShowToast(kTooPoor);
  HallPopUpGuid::Ins().MoneyNotEnough();
}

// An object without a collider counts as closed, just like a null one.
bool Enabled(const Object* object) {
  const BoxCollider* collider = object ? object->GetComponent<BoxCollider>() : nullptr;
  return collider && collider->enabled();
}

// A missing collider is added even when disabling, so Enabled always has one to read afterwards.
void SetCollider(Object* object, bool enabled) {
  if (object) object->GetOrAddComponent<BoxCollider>().SetEnabled(enabled);
}

}  // namespace

// The member is set first, because UpdateChipsState stores whatever curselectid holds.
void BlackJackWindow::SetCurSelectedId(int price) {
  curselectid = price;
  UpdateChipsState();
}

// Kept per room: OnClickDeskBet asks HasSelection with the same room ID before it lets a chip be
// staked.
void BlackJackWindow::UpdateChipsState() {
  BlackJackUtil::StoreSelection(globals().current_roomID, curselectid);
}

void BlackJackWindow::OnClickDeskBet() {
  Black_Player* seat = own();
  // The desk's collider doubles as the sign that betting is open; SetBetFX switches it.
  if (!Enabled(deskbetBtn.get())) return ShowToast(kBettingClosed);
  if (!BlackJackUtil::HasSelection(globals().current_roomID)) return ShowToast(kNoChip);
  if (!seat || seat->TotalChips() < curselectid) return NotEnoughChips();
  // Reaching the limit exactly is allowed: with a limit of 1000 and 900 staked, a chip of 100
  // passes and one of 200 is turned down.
  if (curselectid + seat->BetCounts() > LimitChips) return ShowToast(kOverLimit);
  requestlist = {curselectid};
  // The chips leave the seat before the server has answered. BetInSuccess then hands the seat the
  // server's list, while BetInFailed has the refused chips removed.
  seat->MyChipPreSendToDesk(requestlist);
  RequestBetIn(requestlist, kPlace);
}

void BlackJackWindow::OnClickBetButton() {
  Black_Player* seat = own();
  if (!seat || seat->lastChipList.empty()) return ShowToast(kNoLastBet);
  // Added up in 64 bits and checked as one amount, so the last bet is repeated whole or not at
  // all.
  const int64_t sum = SumOfChips(seat->lastChipList);
  if (seat->TotalChips() < sum) return NotEnoughChips();
  if (sum + seat->BetCounts() > LimitChips) return ShowToast(kOverLimit);
  // Keeps a second click from staking the same list again; taking the chips back enables the
  // button once more.
  if (lastbetButton) SetCollider(&lastbetButton->object(), false);
  seat->MyChipPreSendToDesk(seat->lastChipList);
  RequestBetIn(seat->lastChipList, kPlace);
}

void BlackJackWindow::OnClickChipBackButton() {
  requestlist.clear();
  if (Black_Player* seat = own()) {
    // A null chip is sent as 0 instead of being skipped, so the list stays as long as chipList.
    for (const BJ_Flychips* chip : seat->chipList) requestlist.push_back(chip ? chip->curPrice() : 0);
  }
  if (lastbetButton) SetCollider(&lastbetButton->object(), true);
  RequestBetIn(requestlist, kTakeBack);
}

// Marks the request as waiting in the Awaited its oper selects, which is where BetInSuccess and
// BetInFailed look for it when the answer comes.
void BlackJackWindow::RequestBetIn(const std::vector<int>& chips, int oper) {
  pb::Blackjack_BetReq request;
  request.set_iplayerid(AccountUtil::UserID());
  for (const int chip : chips) request.add_chips(chip);
  request.set_ioper(oper);
  PostRequest(BlackJackNoti::BETIN_REQ, request);
  (oper == kTakeBack ? takeBacks_ : bets_).Sent();
}

// The own answers are taken once, each for the request that waits for it; another player's as they come.
void BlackJackWindow::BetInSuccess(const pb::Blackjack_BetRes* res) {
  if (!res) return;
  Black_Player* seat = GetPlayerByID(res->iplayerid());
  if (!seat) return;
  const bool mine = res->iplayerid() == AccountUtil::UserID();
  // The order of the tests matters: Answered is reached only for an own answer of this kind, so
  // another player's bet cannot use up the own waiting request.
  if (mine && res->ioper() == kPlace && !bets_.Answered())
    return Log::Warn("a bet's answer that none awaits");
  if (mine && res->ioper() == kTakeBack && !takeBacks_.Answered())
    return Log::Warn("a take-back's answer that none awaits");
  const std::vector<int> chips(res->chips().begin(), res->chips().end());
  if (res->ioper() == kPlace) {
    // The own chips already set off at the click, so the seat only takes the server's list;
    // another player's chips start their way now.
    mine ? seat->UpdateBetList(chips) : seat->PlayerSendToDesk(chips, false);
  } else if (res->ioper() == kTakeBack) {
    seat->BetChipsFlyBack(true, true);
  }
}

// The bet always leaves the amount on the table; the chips go back to the seat unless the deal has set its
// total since, which counts the refusal already.
void BlackJackWindow::BetInFailed(const pb::Blackjack_BetRes* res) {
  if (!res) return;
  if (!OwnRefusal(res->iplayerid())) return Log::Info("another player's refused bet");
  Awaited<>& awaited = res->ioper() == kTakeBack ? takeBacks_ : bets_;
  // Refused comes first so that a refused take-back is settled too, although only a refused bet
  // has chips to remove.
  if (!awaited.Refused(res->iresultid(), BlackJackNoti::BETINFAILED_RES) || res->ioper() != kPlace || !own())
    return;
  own()->DespawnFailedChips({res->chips().begin(), res->chips().end()}, !own()->totalSetByDeal);
}

// Covers the four kinds of own request; a new Awaited member has to join this list to be cleared
// with them.
void BlackJackWindow::ForgetAwaited() {
  for (Awaited<>* awaited : {&bets_, &takeBacks_, &insurance_, &actions_}) awaited->Forget();
}

// A refusal answers the asker alone; one that names nobody is the own one too.
bool BlackJackWindow::OwnRefusal(int player) { return player == 0 || player == AccountUtil::UserID(); }

// Another player's refusal, or one that no request awaits, says nothing.
bool BlackJackWindow::Refusal(Awaited<>& awaited, int code, int player, std::string_view what) {
  // Success leaves the Awaited untouched, so the caller still has to mark the request answered. A
  // true result means the reply must not be handled further.
  if (code == kResultSuccess) return false;
  if (OwnRefusal(player)) {
    awaited.Refused(code, what);
  } else {
    Log::Info("{}: another player's refusal {}", what, code);
  }
  return true;
}

void BlackJackWindow::RequestBuyInsurance() {
  Black_Player* seat = own();
  if (!seat) return;
  // Insurance costs half the stake: with 100 staked, at least 50 must be left. The request names
  // only the player, so this amount is checked here but not sent.
  if (seat->TotalChips() < seat->BetCounts() / 2) return NotEnoughChips();
  pb::Blackjack_InsuranceReq request;
  request.set_iplayerid(AccountUtil::UserID());
  PostRequest(BlackJackNoti::BUYINSURANCE_REQ, request);
  insurance_.Sent();
}

// Hit, stand, double and split share this request and the one Awaited, actions_; only the type
// tells them apart.
void BlackJackWindow::RequestOperation(int type) {
  pb::Black_Player_OperateReq request;
  request.set_iplayerid(AccountUtil::UserID());
  request.set_ioperatetype(type);
  PostRequest(BlackJackNoti::OPERATE_REQ, request);
  actions_.Sent();
}

// Hitting and standing add nothing to the stake, so unlike double and split they need no check of
// the chips left.
void BlackJackWindow::OnClickHitButton() { RequestOperation(pb::BLACK_HIT); }
void BlackJackWindow::OnclickStandButton() { RequestOperation(pb::BLACK_STAND); }

void BlackJackWindow::OnclickDoubleButton() {
  // Doubling puts the stake down once more: with 200 staked, 200 must still be in hand.
  if (!own() || own()->TotalChips() < own()->BetCounts()) return NotEnoughChips();
  RequestOperation(pb::BLACK_DOUBLE);
}

void BlackJackWindow::OnclickBreakUp() {
  // The second hand takes a stake equal to the first, hence the same check as for doubling.
  if (!own() || own()->TotalChips() < own()->BetCounts()) return NotEnoughChips();
  RequestOperation(pb::BLACK_SPLIT);
}

void BlackJackWindow::ResetButtons() {
  for (BlackJackButton* button :
       {insuranceButton.get(), doubleButton.get(), splitButton.get(), hitButton.get(), standButton.get(),
        lastbetButton.get(), chipbackButton.get()}) {
    if (button) button->ShowButton(false);
  }
  // Closes the desk as well, so a reset also ends betting.
  SetBetFX(false);
}

// The collider, the betting flag and the glow change together here, so what shows agrees with what
// a click may do.
void BlackJackWindow::SetBetFX(bool show) {
  SetCollider(deskbetBtn.get(), show);
  betting = show;
  // The glow is created at the first show and afterwards only switched on and off.
  if (show && !betFx_.get() && deskbetBtn) betFx_.Play(kBetGlow, deskbetBtn);
  if (betFx_.get()) betFx_.get()->SetActive(show);
}

void BlackJackWindow::ShowChipsIcon() {
  BlackJackBG* bg = BlackJackBG::Instance();
  if (!bg || !bg->chipsIcon) return;
  bg->chipsIcon->from = kPickerOut;
  bg->chipsIcon->to = kPickerIn;
  // The same tween serves showing and hiding with its ends swapped, so it has to run again from
  // the new start.
  bg->chipsIcon->Restart();
}

void BlackJackWindow::HideChipsIcon() {
  BlackJackBG* bg = BlackJackBG::Instance();
  if (!bg || !bg->chipsIcon) return;
  bg->chipsIcon->from = kPickerIn;
  bg->chipsIcon->to = kPickerOut;
  bg->chipsIcon->Restart();
}

void BlackJackWindow::ShowOperateFx(int seat) {
  if (!operateFx_.get()) operateFx_.Play(kTurnMarker, operateFxParent ? operateFxParent.get() : &object());
  Object* marker = operateFx_.get();
  if (!marker) return;
  marker->SetActive(true);
  // A seat outside the table keeps the previous angle: after seat 1, seat 3 would leave the marker
  // at -40.
  if (seat >= 0 && seat < std::ssize(kSeatAngles)) operateAngle_ = kSeatAngles[seat];
  RotationTween& turn = marker->GetOrAddComponent<RotationTween>();
  turn.from = marker->localEulerAngles();
  // An angle of -40 can read back as 320. Taking off 360 makes the turn to 0 a short 40 degrees
  // instead of 320 the long way round.
  if (turn.from.z > 180) turn.from.z -= 360;
  turn.to = {0, 0, operateAngle_};
  turn.duration = 0.3f;
  turn.ResetToBeginning();
  turn.SetEnabled(true);
  turn.PlayForward();
}

void BlackJackWindow::HideOperateFx() {
  // The marker is hidden but kept, so its next turn starts from the angle it had.
  if (Object* marker = operateFx_.get()) marker->SetActive(false);
}

void BlackJackWindow::UpdatePlayerCurrentOperate(int seat, int operIndex, bool isSplit) {
  if (!blackPoker3d) return;
  // A negative seat, as for the banker, yields no grids and leaves the hands where they are.
  MovebleModel* first = seat >= 0 ? blackPoker3d->GridOf(seat, 0) : nullptr;
  MovebleModel* second = seat >= 0 ? blackPoker3d->GridOf(seat, 1) : nullptr;
  if (!first || !second) return;
  if (!isSplit) return first->MoveToFront();
  // While the first hand of a split is played, the grids stay put; they swap depth only once the
  // second hand's turn comes.
  if (operIndex < 1) return;
  first->MoveToBack();
  second->MoveToFront();
}

}  // namespace hall
