// The end of a round: each seat's result, the chips that fly, the win window, a level-up and achievements.
#include "core/services/audio_manager.h"
#include "games/cards/blackjack/cards.h"
#include "games/cards/blackjack/rules.h"
#include "games/cards/blackjack/seat.h"
#include "games/cards/blackjack/table.h"
#include "games/cards/blackjack/window.h"
#include "games/common/table_gains.h"
#include "lobby/data/account_util.h"
#include "lobby/data/window_params.h"
#include "ui/labels/number_change.h"
#include "ui/table/dealer.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kResultText = 50011;
constexpr int kWinEffect = 1041;
constexpr float kCardsBack = 1.35f, kTableClear = 1.5f;
// Where the amount won stands, in the window's units: over the own seat, below the own hand's badge and
// between the seats beside, with its cup beside the own hand; it stands there as it fades.
constexpr float kWonAt = -225, kWonRise = 0, kWonCupAcross = -150;
// These numbers serve both as ShowResultSprit's argument and as the target of the cast from
// HandEnd in Judge, so they must stay equal to HandEnd's values; the join path casts HandEnd
// straight to int for the same badges.
enum Outcome { kPush = 0, kWin = 1, kLoss = 2 };

// Compares points alone, without the blackjack flags that the join passes to EndOf, so
// RecieveFinalResult keeps an unsplit blackjack and a banker's blackjack away from it.
Outcome Judge(int p, int b) { return static_cast<Outcome>(EndOf(p, b)); }

void Play(bool own, const char* sound) {
  if (own) AudioManager::Ins().play(sound);
}

}  // namespace

// Settles one hand by its points. `first` picks whose chips and spot are moved, and a split hand
// stays silent here, because the caller plays one sound for both hands together.
void BlackJackWindow::ShowHandOutcome(Black_Player& seat, pointShow* badge, int points, int banker,
                                      bool split, bool first, bool ownSounds,
                                      const pb::Black_FinalResult_Res& res) {
  const Outcome outcome = Judge(points, banker);
  // Bet chips for the first hand; after a split the spot holds the second hand's.
  const auto back = [&](bool win) {
    first ? seat.BetChipsFlyBack(win, false) : seat.InsureChipsFlyBack(win);
  };
  switch (outcome) {
    case kPush:
      back(true);
      if (badge) badge->ShowResultSprit(kPush);
      if (!split) Play(ownSounds, "sound_push");
      break;
    case kWin:
      if (!split || !first) {
        seat.DealerSendToDesk(seat.lastChipList, false);
        // A double laid lastChipList twice, so the dealer matches it twice: a bet of 100 doubled
        // to 200 draws two lots of 100.
        if (!split && seat.isdouble) seat.DealerSendToDesk(seat.lastChipList, false);
      }
      back(true);
      if (badge) {
        badge->UpdatePointFrameColor(true);
        badge->ShowResultSprit(kWin);
      }
      if (!split) Play(ownSounds, "u_win");
      break;
    case kLoss:
      back(false);
      if (badge) {
        badge->UpdatePointFrameColor(false);
        badge->ShowResultSprit(kLoss);
      }
      if (!split) Play(ownSounds, "u_loose");
      break;
  }
}

void BlackJackWindow::ShowAmountWon(int64_t chips) {
  UIManager::Ins().Show("GetChip", getChips{chips, getChips::kWin, 0, 0, kWonAt, 0, kWonRise, kWonCupAcross});
}

void BlackJackWindow::RecieveFinalResult(const pb::Black_FinalResult_Res* res) {
  if (!res) return;
  // A hidden card above the pack makes the result one that cannot be; one named as none (0 or less) turns
  // nothing.
  if (!CardCanBe(res->ibankeranpai(), true))
    return Log::Warn("a result that cannot be: hidden card {}", res->ibankeranpai());
  // Keyed by player, so a second copy cannot fly the chips or show the win again. It stands after
  // the card check so that a refused message does not use up the player's one turn, and a proper
  // one can still follow.
  if (!told_.First(kResultTold, res->iplayerid())) return Log::Info("a result told already");
  if (dealer) dealer->DealerTalk(kResultText, 0);
  curRoomState = pb::BLACKJACKGAMEEND;
  Black_Player* seat = GetPlayerByID(res->iplayerid());
  if (!seat) return Log::Info("can not find this player, playerid:{}", res->iplayerid());
  const bool mine = res->iplayerid() == AccountUtil::UserID();
  // What both hands return, stakes included: the split's sound below takes a sum equal to the two
  // stakes as a push.
  const int64_t win = res->stwinchips1().ilongvalue() + res->stwinchips2().ilongvalue();
  if (win > 0) {
    seat->ShowFlyText(win);
    if (mine) {
      ShowAmountWon(win);
      BlackJackBG* bg = BlackJackBG::Instance();
      if (!winchipsFX_.get() && bg && bg->myChipsCount)
        winchipsFX_.Play(kWinEffect, bg->myChipsCount->object());
      if (winchipsFX_.get()) winchipsFX_.get()->SetActive(true);
    }
  }
  const bool blackjack =
      std::ranges::find(blackjackplayerlist, res->iplayerid()) != blackjackplayerlist.end();
  const int banker = res->ibankerpoints();
  // The banker's blackjack is decided first because points no longer count against it: a player's
  // blackjack pushes, and every other hand loses, both halves of a split included.
  if (res->ibankerisblackjack() < 1) {
    if (!bankerAnpaiOpen) {
      // The callback copies the points instead of holding `res`, so it does not depend on the
      // message outliving the card's turn.
      OpenHiddenCard(res->ibankeranpai(), [this, banker] {
        if (bankerPoint) bankerPoint->SetBankersPoint(banker, false);
      });
    }
    if (blackjack) {
      Play(mine, "u_win");
      seat->DealerSendToDesk(seat->lastChipList, false);
      seat->BetChipsFlyBack(true, false);
      if (seat->pokerPoint) seat->pokerPoint->UpdatePointFrameColor(true);
    }
    if (seat->issplit) {
      ShowHandOutcome(*seat, seat->pokerPoint.get(), res->iplayerpoint1(), banker, true, true, mine, *res);
      ShowHandOutcome(*seat, seat->pokerPoint2.get(), res->iplayerpoint2(), banker, true, false, mine, *res);
      if (mine && win > 0) {
        // stchipin counts as one hand's stake, hence the doubling. With 100 on each hand, a win
        // and a loss return 200 and sound as a push, a win and a push return 300 and sound as a
        // win, a push and a loss return 100 and sound as a loss.
        const int64_t stakes = 2 * res->stchipin().ilongvalue();
        AudioManager::Ins().play(win == stakes ? "sound_push" : win > stakes ? "u_win" : "u_loose");
      }
    } else if (res->iplayerpoint2() < 1) {
      // A blackjack was paid above, and shows as the win it is whatever the banker drew.
      if (blackjack) {
        if (seat->pokerPoint) seat->pokerPoint->ShowResultSprit(kWin);
      } else {
        ShowHandOutcome(*seat, seat->pokerPoint.get(), res->iplayerpoint1(), banker, false, true, mine, *res);
      }
    } else {
      Log::Warn("players did not split, but have point222222222!!!!?????");
    }
  } else {
    if (!bankerAnpaiOpen) {
      OpenHiddenCard(res->ibankeranpai(), [this] {
        if (bankerPoint) bankerPoint->ShowBlackFx(true);
      });
    }
    if (blackjack) {
      if (seat->pokerPoint) seat->pokerPoint->ShowResultSprit(kPush);
      seat->BetChipsFlyBack(true, false);
      Play(mine, "sound_push");
    } else {
      if (seat->pokerPoint) {
        seat->pokerPoint->ShowResultSprit(kLoss);
        seat->pokerPoint->UpdatePointFrameColor(false);
      }
      seat->BetChipsFlyBack(false, false);
      Play(mine, "u_loose");
      if (seat->issplit) {
        if (seat->pokerPoint2) {
          seat->pokerPoint2->ShowResultSprit(kLoss);
          seat->pokerPoint2->UpdatePointFrameColor(false);
        }
        // The second hand's stake lies on the insurance spot, so it is taken from there;
        // BetChipsFlyBack above moved the first hand's alone.
        seat->InsureChipsFlyBack(false);
      }
    }
  }
  if (mine) {
    seat->numchange = true;
    AccountUtil::SetPlayerChips(res->sttotalchips().ilongvalue());
    AccountUtil::SetPlayerLottery(res->iuserlottery());
  }
  seat->SetPlayersChipCount(res->sttotalchips().ilongvalue(), false);
  // Cancelling first leaves one pending call of each name, so when several players' results come
  // one after another, the delays run from the last of them.
  CancelCalls("BackAllPoker");
  CancelCalls("ClearDeskChips");
  CallLater("BackAllPoker", kCardsBack, [this] { BackAllPoker(); });
  CallLater("ClearDeskChips", kTableClear, [this] { ClearDeskChips(); });
  if (!mine) return;
  ShowLevelUp(
      *this, res->iplayerlevel(),
      [this](int chips) {
        // The own seat is looked up when the callback runs rather than captured, since it may be
        // gone by then.
        if (own()) own()->ChangePlayersCount(chips);
      },
      [this] { AchievementHandle(); });
}

void BlackJackWindow::AchievementHandle() { ShowQueuedAchievements(*this, nullptr); }

}  // namespace hall
