// The join and the round: the table rebuilt from the join reply, the room's states, the cards dealt, the
// squeezers' moves replayed, the results and the entry into the settlement, and the road's data.
#include "core/base/global_variable.h"
#include "core/services/audio_manager.h"
#include "games/cards/baccarat/a_pokers.h"
#include "games/cards/baccarat/baccarat_restore.h"
#include "games/cards/baccarat/baccarat_settlement.h"
#include "games/cards/baccarat/background.h"
#include "games/cards/baccarat/crowd_bets.h"
#include "games/cards/baccarat/curve.h"
#include "games/cards/baccarat/game.h"
#include "games/cards/baccarat/proxy.h"
#include "games/cards/baccarat/seat_panel.h"
#include "games/cards/baccarat/window.h"
#include "games/cards/common/banker/banker_desk.h"
#include "games/cards/common/deck.h"
#include "games/common/table_gains.h"
#include "lobby/data/account_util.h"
#include "protocol/games/baccarat_squeeze.pb.h"
#include "ui/table/countdown.h"
#include "ui/table/dealer.h"

namespace hall {
namespace {

using namespace BaccaratNoti;

enum DealerText {
  kBettingText = 32002,
  kStopText = 32003,
  kDealText = 32004,
  kSqueezeText = 32005,
  kShuffleText = 50004,
};

struct ResultWords {
  int text;
  const char* voice;
};
// By result: the banker, the player, a tie, the banker's pair, the player's pair.
constexpr ResultWords kResultWords[] = {
    {32007, "voice_zhuangying"}, {32006, "voice_xianying"}, {32008, "voice_he"},
    {32010, "voice_zhuangdui"},  {32009, "voice_xiandui"},
};

constexpr int kPlayerSide = 1, kBankerSide = 2;
// What of a round is told once.
enum Told { kResultTold, kPayoutTold };

}  // namespace

void BaccaratWindow::Tell(int textId) {
  if (dealer) dealer->DealerTalk(textId);
}

// Joining

void BaccaratWindow::RequestEnterRoom() { RequestJoinGame(); }

// Each join asks afresh: the table is reset before the request goes out.
void BaccaratWindow::SendJoinRequest() {
  ResetDesk();
  pb::BJL_JoinRoomReq request;
  request.set_iroomtypeid(globals().current_roomID);
  request.set_iplayerid(MyUserID());
  request.set_sztoken(AccountUtil::ServerToken());
  PostRequest(ENTERMODE_REQ, Value(request));
}

void BaccaratWindow::JoinRefused() { LeaveTable(); }

void BaccaratWindow::ShowBJLinfo(const pb::BJL_JoinRoomRes* res) {
  if (!res) return;
  JoinAnswered();
  globals().current_romIndex = res->iroomid();
  // The crowd's made-up bets belong to the round: a join into the same one (its state no earlier than the
  // state left, betting or later) counts them again, and while betting is open the crowd bets on.
  const bool sameRound = CurGameState >= pb::STARTCHIPS && res->iroomsm() >= CurGameState;
  if (!sameRound) crowdOn_.fill(0);
  StopCrowd();
  roomPlayerList.clear();
  playerChipDic_.clear();
  myTmpDic_.Clear();
  takeBacks_.Forget();
  ClearDirtyChips();
  ClearDirtyTmpChips();
  ClearDeskNumsShow();
  EnableMask(false, false);
  EnableAuto(false);
  for (CoutDown* clock : {timecountdown.get(), mipaiCountdown.get()}) {
    if (clock) clock->ShutCountDown();
  }
  PokerReset();
  ClearSeats();
  isCanChipin = false;
  CurGameState = res->iroomsm();
  for (const pb::BJL_PlayerData& player : res->astplayers()) {
    UpdateRoomPlayer(player, 1);
    if (player.iplayerid() == MyUserID()) UpdateMyTotalChipsShow(Mytotal());
  }
  for (const pb::BJL_PlayerData& player : res->astplayers()) {
    for (const pb::ChipItem& chip : player.astchipitem()) {
      if (chip.stchips().ilongvalue() > 0 && chip.ichipstype() >= 1) SetChipsIn(player.iplayerid(), chip);
    }
  }
  for (int area = 1; area <= 5; ++area) ChangeAreaFigures(area, crowdOn_[static_cast<size_t>(area)], false);
  maxBankerID = res->ibankid();
  maxPlayerID = res->iplayid();
  UpdatePlayerType(true);
  RestoreCards(*res);
  if (sameRound && isCanChipin && RandomChipCount < baccarat::kCrowdTicks)
    CallEvery("RandomChip", baccarat::kFirstTick, baccarat::kTickEvery, [this] { RandomChip(); });
  if (res->itotalcountdown() > 0 && res->icountdown() > 0) {
    const bool dealing = zhuangPokerCounts <= 1 && xianPokerCounts <= 1;
    CoutDown* clock = dealing ? timecountdown.get() : mipaiCountdown.get();
    if (clock) {
      clock->StartCountDownByTime(
          res->itotalcountdown(), static_cast<float>(res->icountdown()),
          dealing ? Countdown::Callback{} : Countdown::Callback{*this, [this] { MipaiCoutdownCallback(); }},
          Countdown::CountDownType::Public_countdown);
    }
  }
  CardRoadReq();
}

void BaccaratWindow::RestoreCards(const pb::BJL_JoinRoomRes& res) {
  std::vector<baccarat::ListedCard> listed;
  std::map<int, int> faces;
  for (const pb::CardItem& card : res.astcard()) {
    if (!InPack(card.ipaimian())) {
      Log::Warn("the join names card {} with face {}, which the pack has not", card.icardid(),
                card.ipaimian());
      continue;
    }
    listed.push_back({card.icardid(), card.iopen() >= 1});
    faces[card.icardid()] = card.ipaimian();
  }
  const baccarat::Restored restored = baccarat::RestoreOf(
      res.igamestate(), listed, OwnSideIsBanker() ? baccarat::Side::Banker : baccarat::Side::Player);
  if (restored.bettingOpens) isCanChipin = true;
  if (restored.phase) curGameStateType = static_cast<EGameStateType>(*restored.phase);
  if (restored.bankerCards) zhuangPokerCounts = *restored.bankerCards;
  if (restored.playerCards) xianPokerCounts = *restored.playerCards;
  SayOf(restored.moment);
  if (!baccaratFight) return;
  for (const baccarat::PlacedCard& placed : restored.cards) {
    A_Pokers* card = baccaratFight->Card(placed.side == baccarat::Side::Banker, placed.slot);
    if (!card) continue;
    for (const baccarat::CardStage stage : placed.stages)
      card->SetPokerStage(stage, placed.id, faces[placed.id]);
  }
  if (res.igamestate() >= pb::BJL_GAMESTATE_NORMAL && res.igamestate() <= pb::BJL_GAMESTATE_PLAYER_BANKER)
    ReCaculateValue();
}

// The bubble of a rebuilt table says what the dealer last said of the moment joined, and never a word of the
// table as it stood before.
void BaccaratWindow::SayOf(baccarat::DealerMoment moment) {
  switch (moment) {
    case baccarat::DealerMoment::Quiet:
      if (dealer) dealer->HideTalkContent();
      break;
    case baccarat::DealerMoment::Betting: Tell(kBettingText); break;
    case baccarat::DealerMoment::Closed: Tell(kStopText); break;
    case baccarat::DealerMoment::Dealing: Tell(kDealText); break;
    case baccarat::DealerMoment::Squeezing: Tell(kSqueezeText); break;
  }
}

// The room's states

void BaccaratWindow::ChangeGameState(int state) {
  CurGameState = state;
  switch (state) {
    case pb::READY:
      // A settlement that pop-ups still hold back is done before the next round clears its table.
      if (tempRes_) {
        const pb::BJL_WinChipsRes held = *std::exchange(tempRes_, std::nullopt);
        ++settleGeneration_;
        AfterLevelUp(held);
      }
      StopCrowd();
      crowdOn_.fill(0);
      ResetDesk();
      CardRoadReq();
      break;
    case pb::STARTCHIPS:
      isCanChipin = true;
      Tell(kBettingText);
      AudioManager::Ins().play("voice_kaishixiazhu");
      RandomTypeChipTimes();
      StopCrowd();
      crowdOn_.fill(0);
      CallEvery("RandomChip", baccarat::kFirstTick, baccarat::kTickEvery, [this] { RandomChip(); });
      break;
    case pb::STOPCHIPS:
      isCanChipin = false;
      StopCrowd();
      Tell(kStopText);
      AudioManager::Ins().play("voice_tingzhixiazhu");
      break;
    case pb::STARTVS:
      Tell(kSqueezeText);
      StartVS();
      break;
    default: break;
  }
}

// A card goes to the place its id names; told again, it is the card already dealt there. A card that cannot
// be (no face of the pack, the other side's place, or a third card for no side) is refused before it takes a
// place.
void BaccaratWindow::PlayDeal(const pb::BJL_SendCardRes* res) {
  if (!res) return;
  if (!baccarat::DealtCardCanBe(res->icardid(), res->iwho(), res->ipaimian(), false))
    return Log::Warn("a dealt card that cannot be: id {}, face {}, side {}", res->icardid(), res->ipaimian(),
                     res->iwho());
  const bool banker = baccarat::DealtToBanker(res->icardid(), res->iwho(), false);
  int& count = banker ? zhuangPokerCounts : xianPokerCounts;
  if (count >= 2) return Log::Info("{} already have two cards", banker ? "zhuang" : "xian");
  const int id = res->icardid();
  if (id >= pb::PLAYER_1 && id <= pb::BANKER_2 && (id - pb::PLAYER_1) / 2 < count)
    return Log::Info("card {} is dealt already", id);
  Tell(kDealText);
  AudioManager::Ins().play("effect_fapai");
  A_Pokers* card = baccaratFight ? baccaratFight->Card(banker, count) : nullptr;
  ++count;
  if (!card) return;
  card->SetCardRes(res->icardid(), res->ipaimian());
  card->Fapai();
}

void BaccaratWindow::PlayBuPai(const pb::BJL_SendCardRes* res) {
  if (!res) return;
  if (!baccarat::DealtCardCanBe(res->icardid(), res->iwho(), res->ipaimian(), true))
    return Log::Warn("a third card that cannot be: id {}, face {}, side {}", res->icardid(), res->ipaimian(),
                     res->iwho());
  const bool banker = res->iwho() == kBankerSide;
  int& count = banker ? zhuangPokerCounts : xianPokerCounts;
  if (count != 2) return Log::Info("{} already have 3 cards", banker ? "banker" : "player");
  AudioManager::Ins().play("effect_fapai");
  count = 3;
  if (A_Pokers* card = baccaratFight ? baccaratFight->Card(banker, 2) : nullptr) {
    card->SetCardRes(res->icardid(), res->ipaimian());
    card->Fapai();
  }
}

// The stakes once betting closed: they replace what the table counted, its figures too, so nothing counts
// twice, and the squeezers are the server's. The repeat remembers the round's own chips.
void BaccaratWindow::ConfirmMainPlayers(const pb::BJL_ChipList* list) {
  if (!list) return;
  playerChipDic_.clear();
  for (const pb::BJL_PlayerData& player : list->astplayers()) {
    for (const pb::ChipItem& chip : player.astchipitem()) {
      pb::ChipItem owned = chip;
      owned.set_iplayerid(player.iplayerid());
      UpdatePlayersChipDic(owned, true);
    }
  }
  roundStakes_ = playerChipDic_;
  ShowServerStakes(*list);
  maxBankerID = list->ibankid();
  maxPlayerID = list->iplayid();
  UpdatePlayerType(true);
  playerChipDic_.clear();
  if (!myTmpDic_.empty()) {
    repeat_ = myTmpDic_;
    myTmpDic_.Clear();
  }
}

// The squeezers' moves

A_Pokers* BaccaratWindow::CardOf(int cardId, int who) const {
  if (!baccaratFight) return nullptr;
  switch (cardId) {
    case pb::PLAYER_1: return baccaratFight->Card(false, 0);
    case pb::BANKER_1: return baccaratFight->Card(true, 0);
    case pb::PLAYER_2: return baccaratFight->Card(false, 1);
    case pb::BANKER_2: return baccaratFight->Card(true, 1);
    case pb::BUPAI_1:
    case pb::BUPAI_2: return baccaratFight->Card(who != kPlayerSide, 2);
    default: return nullptr;
  }
}

namespace {

// A relayed move counts only from the squeezer of its card's side, and never the player's own.
template <class Move>
A_Pokers* RelayedCard(const BaccaratWindow& table, const Move* move) {
  if (!move || move->iplayerid() == BaccaratWindow::MyUserID()) return nullptr;
  A_Pokers* card = table.CardOf(move->icardid(), move->iwho());
  if (!card) return nullptr;
  const int squeezer = card->pokerId() && card->pokerId()->zhuang ? table.maxBankerID : table.maxPlayerID;
  return squeezer != 0 && move->iplayerid() == squeezer && card->curve() ? card : nullptr;
}

}  // namespace

void BaccaratWindow::SetTouchPoint(const pb::BJL_SetTouchPointRes* res) {
  if (A_Pokers* card = RelayedCard(*this, res))
    card->curve()->setTouchPointRes(Vec2(res->fposx(), res->fposy()));
}

void BaccaratWindow::RotateClick(const pb::BJL_RotatePokerRes* res) {
  if (A_Pokers* card = RelayedCard(*this, res)) card->curve()->StartRotateAntiClockwiseRes();
}

void BaccaratWindow::DragPoker(const pb::BJL_DragPokerRes* res) {
  A_Pokers* card = RelayedCard(*this, res);
  if (!card) return;
  if (res->iopencard() > 0) return card->curve()->openCard();
  card->curve()->updateCurveRes(Vec2(res->fdeltax(), res->fdeltay()));
}

void BaccaratWindow::DoMiPai(const pb::BJL_Mipai* res) {
  if (!res) return;
  if (A_Pokers* card = CardOf(res->icardid(), res->iwho())) card->Mipai2();
}

// Countdowns

void BaccaratWindow::StartCountDown(const pb::BJL_TimerRes* res) {
  if (!res) return;
  for (CoutDown* clock : {timecountdown.get(), mipaiCountdown.get()}) {
    if (clock) clock->ShutCountDown();
  }
  const bool noCards = zhuangPokerCounts == 0 && xianPokerCounts == 0;
  if (noCards) {
    if (timecountdown)
      timecountdown->StartCoundDown(res->icountdown(), {}, Countdown::CountDownType::Public_countdown);
  } else if (mipaiCountdown) {
    mipaiCountdown->StartCoundDown(res->icountdown(), {*this, [this] { MipaiCoutdownCallback(); }},
                                   Countdown::CountDownType::Public_countdown);
  }
}

// Results and the settlement

// Each result of a round is told once: a copy changes nothing.
void BaccaratWindow::ShowGameResult(int result) {
  if (!told_.First(kResultTold, result)) return Log::Info("result {} is told already", result);
  if (BaccaratBG* ground = BaccaratBG::Instance()) ground->PlayeWinSign(result);
  if (result < 1 || result > 5) return Log::Error("wrong result");
  const ResultWords& words = kResultWords[result - 1];
  Tell(words.text);
  currentResult.push_back(result);
  AudioManager::Ins().play(words.voice);
}

// The level reached opens its pop-up, then each achievement's; the settlement runs once they are closed,
// unless the next round came first and settled it already. A round settles once, however often it is told.
// A payout that cannot be settles nothing: the table asks the room where it stands, the chips among it.
void BaccaratWindow::EndSendChips(const pb::BJL_WinChipsRes* res) {
  if (!res) return;
  std::vector<baccarat::Win> wins;
  for (const pb::ChipItem& item : res->astchips())
    wins.push_back({item.iplayerid(), item.ichipstype(), item.stchips().ilongvalue()});
  const std::optional<int64_t> total =
      res->has_stmytotalchips() ? std::optional(res->stmytotalchips().ilongvalue()) : std::nullopt;
  if (const char* wrong = baccarat::PayoutCannotBe(wins, total)) {
    Log::Warn("a payout that cannot be ({}): the table asks the room where it stands", wrong);
    return RequestJoinGame();
  }
  if (!told_.First(kPayoutTold)) return Log::Info("the round is settled already");
  tempRes_ = *res;
  const int generation = ++settleGeneration_;
  ShowLevelUp(
      *this, res->iusergrade(),
      [this](int chips) { UpdateMyTotalChipsShow(banker::Added(Mytotal(), chips)); },
      [this, generation] {
        if (generation == settleGeneration_) AchievementHandle();
      });
}

void BaccaratWindow::AchievementHandle() {
  const int generation = settleGeneration_;
  ShowQueuedAchievements(*this, [this, generation] {
    if (generation != settleGeneration_ || !tempRes_) return;
    const pb::BJL_WinChipsRes res = *std::exchange(tempRes_, std::nullopt);
    AfterLevelUp(res);
  });
}

// The road

void BaccaratWindow::CardRoadReq() {
  pb::BJL_CardRoadReq request;
  request.set_iroomid(globals().current_romIndex);
  PostRequest(CARDROAD_REQ, Value(request));
}

void BaccaratWindow::UpdateCardRoadInfo(const pb::BJL_CardRoadRes* res) {
  if (!res) return;
  roadInfo.assign(res->which().begin(), res->which().end());
  ShowRoads();
}

void BaccaratWindow::RecieveShuffleRes() {
  roadInfo.clear();
  Tell(kShuffleText);
  AudioManager::Ins().play("shuffle");
  ClearRoads();
}

}  // namespace hall
