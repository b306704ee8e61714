// The join reply: the table rebuilt from it alone, in whatever state the round is.
#include "core/base/global_variable.h"
#include "core/services/audio_manager.h"
#include "games/cards/blackjack/chips.h"
#include "games/cards/blackjack/roles.h"
#include "games/cards/blackjack/rules.h"
#include "games/cards/blackjack/seat.h"
#include "games/cards/blackjack/table.h"
#include "games/cards/blackjack/window.h"
#include "lobby/data/account_util.h"
#include "ui/chips/chips.h"
#include "ui/language/lan_util.h"
#include "ui/language/localised.h"
#include "ui/table/countdown.h"
#include "ui/table/dealer.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

constexpr int kLimitText = 30029, kTableNumber = 50013;
constexpr int kReadyText = 50004, kBettingText = 50005, kFirstDealText = 50006, kInsuranceText = 50007;
constexpr int kHandLeftEnded = 50014, kBetLostText = 50017;
constexpr int kOwnTurnText = 50008, kOtherTurnText = 50009, kBankerTurnText = 50010, kResultText = 50011;

std::vector<int> ListOf(const google::protobuf::RepeatedField<int32_t>& values) {
  return {values.begin(), values.end()};
}

}  // namespace

// The limit arrives in thousandths; the label shows whole chips.
void BlackJackWindow::ShowLimit() {
  if (limitNumShow) limitNumShow->SetText(LanUtil::getValue(kLimitText) + std::to_string(LimitChips / 1000));
}

void BlackJackWindow::JoinGameSuccess(const pb::Black_JoinRoomRes* res) {
  if (!res) return;
  if (res->iresultid() != kResultSuccess) {
    JoinRefused(res->iresultid(), BlackJackNoti::JOINGAME_RES);
    return;
  }
  JoinAnswered();
  ForgetAwaited();
  told_.Forget();
  lastDrawn_.clear();
  CancelCalls();
  StopAllRoutines();
  AudioManager::Ins().play("welcome_to_game");

  // The chips: the stored one, unless this room does not offer it.
  const int room = globals().current_roomID;
  int selection = BlackJackUtil::GetCurrentSelectedID(room);
  LimitChips = res->imaxlimit();
  ShowLimit();
  BlackJackBG* bg = BlackJackBG::Instance();
  const auto& offered = res->chiplist();
  if (std::ranges::find(offered, selection) == offered.end()) selection = 0;
  if (bg) {
    for (size_t i = 0; i < bg->fixChips.size() && i < static_cast<size_t>(offered.size()); ++i) {
      Chips* chip = bg->fixChips[i].get();
      if (!chip) continue;
      chip->object().SetActive(true);
      chip->SetChipsInfoByPrice(offered[static_cast<int>(i)]);
      if (selection == 0) selection = offered[static_cast<int>(i)];
    }
    if (selection != 0) bg->SetCurrentSelect(selection);
  }

  globals().blackjack_romIndex = res->iroomid();
  // The table's number, in words that say what it is.
  if (roomID) ChipFigure::ShowText(roomID, kTableNumber, {res->iroomid()});
  ClearSeats();
  for (const auto& player : res->astplayers()) UpdateRoomPlayer(player, 1);
  curRoomState = res->iroomsm();
  ResetInfo();

  const auto talk = [this](int text) {
    if (dealer) dealer->DealerTalk(text, 0);
  };
  const bool timed = res->icountdown() >= 1 && res->itotalcountdown() >= 1;
  const auto startTable = [&](Countdown::Callback end) {
    if (timed && publicTimer) {
      publicTimer->StartCountDownByTime(res->itotalcountdown(), static_cast<float>(res->icountdown()),
                                        std::move(end), Countdown::CountDownType::Public_countdown);
    }
  };
  const auto banker = [&] { PutPokerOnDesk(ListOf(res->bankercardlist()), 0, 0); };
  [&] {
    switch (curRoomState) {
      case pb::BLACKJACKREADY: return talk(kReadyText);
      case pb::BLACKJACKSTARTCHIPS: {
        talk(kBettingText);
        if (lastbetButton) lastbetButton->ShowButton(true);
        if (chipbackButton) chipbackButton->ShowButton(true);
        SetBetFX(true);
        ShowChipsIcon();
        // The betting closes when the countdown ends, as after an opening push.
        startTable({*this, [this] {
                      HideChipsIcon();
                      if (lastbetButton) lastbetButton->ShowButton(false);
                      if (chipbackButton) chipbackButton->ShowButton(false);
                      SetBetFX(false);
                    }});
        for (const auto& player : res->astplayers()) {
          if (Black_Player* seat = GetPlayerByID(player.iplayerid()))
            seat->PutChipsOnToDesk(ListOf(player.betchips()), false);
        }
        return;
      }
      case pb::ASSIGNPOKERFIRST: {
        talk(kFirstDealText);
        for (const auto& player : res->astplayers()) {
          Black_Player* seat = GetPlayerByID(player.iplayerid());
          if (!seat) continue;
          seat->lastChipList = ListOf(player.betchips());
          seat->PutChipsOnToDesk(seat->lastChipList, false);
          PutPokerOnDesk(ListOf(player.firstcardlist()), player.iplayerid(), 0);
        }
        return banker();
      }
      case pb::INSURANCEWAITING: {
        talk(kInsuranceText);
        AudioManager::Ins().play("insurance");
        startTable({});
        for (const auto& player : res->astplayers()) {
          Black_Player* seat = GetPlayerByID(player.iplayerid());
          if (!seat) continue;
          seat->lastChipList = ListOf(player.betchips());
          seat->PutChipsOnToDesk(seat->lastChipList, false);
          if (player.iplayerid() == AccountUtil::UserID() && !seat->lastChipList.empty() && insuranceButton) {
            insuranceButton->ShowButton(true);
          }
          const int64_t insured = player.stinsurchips().ilongvalue();
          if (player.iisinsurance() > 0 && insured > 0) {
            const std::vector<int> chips = BlackJackUtil::GetInsurList(insured);
            seat->PutChipsOnToDesk(chips, true);
            seat->SetInSurCounts(insured);
            if (Object* circle = seat->insureCircle()) circle->SetActive(true);
          }
          PutPokerOnDesk(ListOf(player.firstcardlist()), player.iplayerid(), 0);
        }
        return banker();
      }
      case pb::PLAYEROPER:
      case pb::BANKEROPER: {
        const bool turns = curRoomState == pb::PLAYEROPER;
        const bool mine = res->icuroperplayerid() == AccountUtil::UserID();
        // A doubled hand takes no more cards: its turn ends with the double's, and the dealer has no word
        // for the moment before the next turn.
        const bool doubled = std::ranges::any_of(res->astplayers(), [](const pb::Black_PlayerData& player) {
          return player.iplayerid() == AccountUtil::UserID() && player.iisdoublechip() > 0;
        });
        if (turns && mine && doubled) {
          HideActions();
          if (dealer) dealer->HideTalkContent();
        } else if (turns && mine) {
          talk(kOwnTurnText);
          if (splitButton) splitButton->ShowButton(res->iplayercanbreakup() > 0);
          if (doubleButton) doubleButton->ShowButton(res->iplayercandoublechip() > 0);
          if (hitButton) hitButton->ShowButton(true);
          if (standButton) standButton->ShowButton(true);
        } else {
          HideActions();
          talk(turns ? kOtherTurnText : kBankerTurnText);
        }
        for (const auto& player : res->astplayers()) {
          Black_Player* seat = GetPlayerByID(player.iplayerid());
          if (!seat) continue;
          RestoreSeat(*seat, player, curRoomState);
          if (!turns || player.iplayerid() != res->icuroperplayerid()) continue;
          if (timed && seat->playerTimer) {
            seat->playerTimer->StartCountDownByTime(res->itotalcountdown(),
                                                    static_cast<float>(res->icountdown()), {},
                                                    Countdown::CountDownType::Personal_countdown);
          }
          ShowOperateFx(seat->seatIndex);
          UpdatePlayerCurrentOperate(seat->seatIndex, res->iplayeroperindex(), seat->issplit);
          if (res->iplayeroperindex() >= 1) {
            seat->ResultSpritExchange();
            seat->havechanged = true;
          }
        }
        banker();
        if (!turns) {
          bankerAnpaiOpen = true;
          if (bankerPoint && !bankerpokerList.empty())
            bankerPoint->SetBankersPoint(GetBankersPoints(), false);
        }
        return;
      }
      case pb::BLACKJACKGAMEEND: {
        talk(kResultText);
        ShowEndedHands(*res);
        return;
      }
      default: return;
    }
  }();
  SayHandLeft(*res);
  SayBetLostAway(*res);
  // What the chips on the table stand for is taken already: each seat shows the server's figure.
  for (const auto& player : res->astplayers()) {
    if (Black_Player* seat = GetPlayerByID(player.iplayerid()))
      seat->SetPlayersChipCount(player.stchips().ilongvalue(), false);
  }
}

// A hand left under way that the join no longer names (no stake and no card of the own) ended while the table
// was away. The join tells nothing of what it did, and the chips may have moved meanwhile for other reasons,
// so the line names no amount: the seat shows the server's figure.
void BlackJackWindow::SayHandLeft(const pb::Black_JoinRoomRes& res) {
  if (!std::exchange(handLeft_, false)) return;
  const auto mine =
      std::ranges::find(res.astplayers(), AccountUtil::UserID(), &pb::Black_PlayerData::iplayerid);
  if (mine == res.astplayers().end() || mine->betchips_size() > 0 || mine->firstcardlist_size() > 0) return;
  std::string words = LanUtil::getValue(kHandLeftEnded);
  Log::Info("the hand left under way: {}", words);
  ShowToast(std::move(words));
}

// Chips that were on their way as the table went away, and that the join's stakes of the own leave out, never
// reached the table: the seat shows the server's chips, and a word says where the bet went.
void BlackJackWindow::SayBetLostAway(const pb::Black_JoinRoomRes& res) {
  const std::optional<StakeOnItsWay> away = std::exchange(stakeOnItsWay_, std::nullopt);
  if (!away) return;
  int64_t listed = 0;
  const auto mine =
      std::ranges::find(res.astplayers(), AccountUtil::UserID(), &pb::Black_PlayerData::iplayerid);
  if (mine != res.astplayers().end()) {
    for (const int chip : mine->betchips()) listed += chip;
  }
  if (listed >= away->taken + away->sent) return;
  Log::Info("a bet lost on the way, as the table went away: {} of {}", away->sent, away->taken + away->sent);
  ShowToast(kBetLostText);
}

// Back after the results: the hands as they ended, the banker's open, and each hand's end on its badge. The
// stakes are settled, so none lies on the table, and the next round's start clears it.
void BlackJackWindow::ShowEndedHands(const pb::Black_JoinRoomRes& res) {
  const std::vector<int> bankerCards = ListOf(res.bankercardlist());
  PutPokerOnDesk(bankerCards, 0, 0);
  bankerAnpaiOpen = true;
  const bool bankerBlackjack = IsBlackjack(bankerCards);
  const int banker = PointsOf(bankerCards).total;
  if (bankerPoint && !bankerpokerList.empty()) {
    bankerBlackjack ? bankerPoint->ShowBlackFx(true) : bankerPoint->SetBankersPoint(banker, false);
  }
  for (const auto& player : res.astplayers()) {
    Black_Player* seat = GetPlayerByID(player.iplayerid());
    if (!seat || player.firstcardlist_size() == 0) continue;
    seat->issplit = player.secondcardlist_size() > 0;
    const std::vector<int> first = ListOf(player.firstcardlist()), second = ListOf(player.secondcardlist());
    PutPokerOnDesk(first, player.iplayerid(), 0);
    PutPokerOnDesk(second, player.iplayerid(), 1);
    const bool blackjack = player.iisblackjack() > 0 && !seat->issplit;
    const auto show = [&](pointShow* badge, const std::vector<int>& cards) {
      if (!badge || cards.empty()) return;
      const HandEnd end = EndOf(PointsOf(cards).total, banker, blackjack, bankerBlackjack);
      if (end != HandEnd::Push) badge->UpdatePointFrameColor(end == HandEnd::Win);
      badge->ShowResultSprit(static_cast<int>(end));
    };
    show(seat->pokerPoint.get(), first);
    show(seat->pokerPoint2.get(), second);
  }
}

void BlackJackWindow::RestoreSeat(Black_Player& seat, const pb::Black_PlayerData& data, int /*state*/) {
  seat.lastChipList = ListOf(data.betchips());
  seat.PutChipsOnToDesk(seat.lastChipList, false);
  // A doubled hand's stake is twice the bet, as the double laid it.
  if (data.iisdoublechip() > 0) {
    seat.isdouble = true;
    seat.PutChipsOnToDesk(seat.lastChipList, false);
  }
  if (data.secondcardlist_size() > 0) {
    seat.PutChipsOnToDesk(seat.lastChipList, true);
    if (Object* circle = seat.insureCircle()) circle->SetActive(true);
    seat.issplit = true;
  }
  PutPokerOnDesk(ListOf(data.firstcardlist()), data.iplayerid(), 0);
  PutPokerOnDesk(ListOf(data.secondcardlist()), data.iplayerid(), 1);
}

}  // namespace hall
