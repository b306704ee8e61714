// The comparison's presentation, the game over, the restart and every way out of the three-card table.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <utility>

#include "core/base/global_variable.h"
#include "core/services/audio_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/random.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/deck.h"
#include "games/cards/common/seated/account.h"
#include "games/cards/common/seated/leaving.h"
#include "games/cards/common/seated/plays_on.h"
#include "games/cards/gold_flower/player.h"
#include "games/cards/gold_flower/roles.h"
#include "games/cards/gold_flower/rules.h"
#include "games/cards/gold_flower/window.h"
#include "games/common/table_gains.h"
#include "lobby/data/account_util.h"
#include "protocol/result_code.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/language/lan_util.h"
#include "ui/table/countdown.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr float kCompareShown = 5, kLostResult = 5.1f, kNextTurnAfter = 6.1f, kNextCountdown = 0.5f;
constexpr float kScoresDuringCompare = 4, kPanelCleared = 4, kRestartOffered = 4.1f, kQuitAfter = 9.1f;
constexpr int kRestartSeconds = 5;
constexpr float kLeaveAfterRefusal = 1, kAskAfterUntoldEnd = 1, kEndDueWithin = 8;
constexpr int kRemoved = 60005;
constexpr int kRunning = 3;
constexpr Vec3 kWinLeft{-485, 92, 0}, kWinRight{484, 56, 0}, kLoseLeft{-485, 7, 0}, kLoseRight{484, -35, 0};

// What a player needs, in shown chips, to play on after a game, by room.
int64_t MinimumToPlayOn(int room) {
  switch (room) {
    case 620002: return 300;
    case 620003: return 600;
    case 620004: return 1200;
    default: return 50;
  }
}

// Whether a seat's result, as the server writes it ("5", "+5", "-2.5"), is a win.
bool Won(const std::string& score) { return AccountThousandths(score).value_or(0) > 0; }

// A game that the table leaves under way, after a cut or on its return from the background, plays on without
// the seat, and its end is not heard: the lobby says so and follows the server's figures, naming no amount.
class GoldFlowerGamePlaysOn : public RoundPlaysOn {
 public:
  static constexpr char NAME[] = "GoldFlowerGamePlaysOn";
  GoldFlowerGamePlaysOn() : RoundPlaysOn(NAME, {.playsOn = 250104}) {}
  static void Left() { Registered<GoldFlowerGamePlaysOn>().Unheard(); }
};

}  // namespace

// A comparison is of two seats that play here, one of them the challenger and one the loser.
bool GoldFlowerWindow::ComparisonPossible(const pb::GoldFlowerUserCompareCardS2C& push) const {
  if (push.lcompareusers_size() != 2 || push.lscore() < 0 || !NextPossible(push.lcurrentuser())) return false;
  const int a = push.lcompareusers(0), b = push.lcompareusers(1);
  auto either = [a, b](int seat) { return seat == a || seat == b; };
  return a != b && Plays(a) && Plays(b) && either(push.zcompareuser()) && either(push.llostuser());
}

void GoldFlowerWindow::ComparePokerHandler(const pb::GoldFlowerUserCompareCardS2C* push) {
  if (!push) return;
  if (!ComparisonPossible(*push))
    return Log::Warn("a comparison that cannot be: seat {} of {}, lost by {}, {} chips", push->zcompareuser(),
                     fmt::join(push->lcompareusers(), " and "), push->llostuser(), push->lscore());
  if (!lost_.insert(push->llostuser()).second)
    return Log::Warn("seat {} lost a comparison again", push->llostuser());
  turn_ = push->lcurrentuser();
  if (push->lcurrentuser() < 0) EndDue();
  HideWaits();
  SetRound(push->wcurrough());
  AddToPot(push->lscore());
  if (vs) {
    vs->object().SetActive(true);
    vs->PlayOnce("vs");
  }
  const int challenger = push->zcompareuser(), lost = push->llostuser();
  if (challenger != MySeat())
    AudioManager::Ins().play("GFbipai_voice" + std::to_string(The<Random>().Range(1, 4)));
  UpdateScore(push->astplayers(), challenger, push->lscore());
  GoldFlowerPlayer* a = SeatOf(push->lcompareusers(0));
  GoldFlowerPlayer* b = SeatOf(push->lcompareusers(1));
  // The two hands always go to opposite sides; the second keeps its own.
  if (a->left == b->left) a->left = !b->left;
  std::vector<GoldFlowerPlayer*> compared;
  for (auto& [seat, widget] : seatIdForPlayer) {
    if (!widget) continue;
    if (seat == lost) widget->isFail = true;
    if (widget.get() != a && widget.get() != b) continue;
    if (seat == MySeat()) widget->isChange = true;
    widget->ComparePokerGo();
    compared.push_back(widget.get());
    if (seat == lost) ComparePokerResultShow(*push, widget->left);
  }
  if (vs) {
    // This comparison's end of the VS brings its two hands home.
    vs->onFinish.Set(*this, [this, compared](const std::string&) {
      for (GoldFlowerPlayer* widget : compared) {
        for (auto& [seat, held] : seatIdForPlayer)
          if (held.get() == widget) widget->ComparePokerBack();
      }
    });
  }
  if (lost == MySeat() && MySeat() >= 0) {
    compareSteps_.Do(kLostResult, [this] { ShowPart("ComparePanel/Result", true); });
    BtnMoveAnimDown(false, 0);
    followStep_.NewRound();
  }
  if (push->ltag() == 1) {
    const int left = InPlay();
    if (left >= 2 && lost != MySeat() && challenger == MySeat()) {
      compareSteps_.Do(kCompareShown, [this] { SendForcedCompare(); });
      return;
    }
    if (left < 2) return;
  }
  if (challenger == MySeat() && lost != MySeat()) {
    ShowPart("LiuGuang", false);
    BtnMoveAnimDown(true, push->wcurrough());
  }
  const bool ownInIt = (a->SeatId() == MySeat() || b->SeatId() == MySeat()) && MySeat() >= 0;
  compareSteps_.Do(kCompareShown, [this, lost, ownInIt] {
    VsAnimHide();
    if (GoldFlowerPlayer* loser = SeatOf(lost)) loser->Fail();
    if (ownInIt && lost != MySeat()) AudioManager::Ins().play("GFbplk");
  });
  const int next = push->lcurrentuser(), round = push->wcurrough();
  compareSteps_.Do(kNextTurnAfter, [this, next, round] {
    ShowPart("ComparePanel/Result", false);
    SetRound(round);
    if (InPlay() < 2) return;
    compareSteps_.Do(kNextCountdown, [this, next] {
      if (GoldFlowerPlayer* widget = SeatOf(next)) widget->StartCountDown(static_cast<int>(kTurnSeconds));
    });
    if (next == MySeat() && MySeat() >= 0) {
      ShowPart("LiuGuang", true);
      MyOperate(round);
    }
  });
}

void GoldFlowerWindow::ComparePokerResultShow(const pb::GoldFlowerUserCompareCardS2C& push, bool isLoseLeft) {
  ShowPart("ComparePanel/Right/HeadMask", true);
  ShowPart("ComparePanel/Left/HeadMask", true);
  const int lost = push.llostuser();
  const int won = push.lcompareusers(0) == lost ? push.lcompareusers(1) : push.lcompareusers(0);
  const std::string winSide = isLoseLeft ? "Right" : "Left", loseSide = isLoseLeft ? "Left" : "Right";
  auto fill = [this](const std::string& side, const GoldFlowerPlayer* widget, bool grey) {
    if (!widget) return;
    if (Object* head = Part(fmt::format("ComparePanel/{}/HeadMask/Head", side)))
      if (auto* picture = head->GetComponent<Sprite>()) {
        picture->SetPicture(widget->headIcon ? widget->headIcon->picture() : nullptr);
        picture->SetGrey(grey);
      }
    if (Object* name = Part(fmt::format("ComparePanel/{}/Name", side)))
      if (auto* label = name->GetComponent<Label>())
        label->SetLiteral(widget->nameTxt ? widget->nameTxt->text() : std::string());
  };
  fill(winSide, SeatOf(won), false);
  fill(loseSide, SeatOf(lost), true);
  auto play = [this](const std::string& path, Vec3 at, const std::string& clip) {
    Object* part = Part(path);
    if (!part) return;
    part->SetLocalPosition(at);
    if (auto* verdict = part->GetComponent<Sprite>())
      verdict->SetPicture(
          SyncLoadManager::Ins().LoadSprite("goldflowerres", clip == "win" ? "gf_cmp_win" : "gf_cmp_lose"));
    part->SetActive(true);
    if (auto* player = part->GetComponent<ClipPlayer>()) player->PlayOnce(clip);
  };
  play(isLoseLeft ? "ComparePanel/RightAnim" : "ComparePanel/LeftAnim", isLoseLeft ? kWinRight : kWinLeft,
       "win");
  play(isLoseLeft ? "ComparePanel/LeftAnim" : "ComparePanel/RightAnim", isLoseLeft ? kLoseLeft : kLoseRight,
       "lose");
  if (vs) vs->PlayOnce(isLoseLeft ? "vs_lose_left" : "vs_lose_right");
  ShowPart(isLoseLeft ? "ComparePanel/LoseLeftCmp" : "ComparePanel/LoseRightCmp", true);
}

// A game's end names no more seats than the table has, a result of each that reads as an amount, a round of
// the game, a hand of each seat that plays here that the pack deals, and players' chips on the
// table's seats.
bool GoldFlowerWindow::OverPossible(const pb::GoldFlowerGameOverS2C& over) const {
  if (over.lgamescore_size() > gold_flower::kSeats || over.cbcarddata_size() > gold_flower::kSeats ||
      over.wcurrough() < 0)
    return false;
  for (const std::string& score : over.lgamescore()) {
    if (!score.empty() && !AccountThousandths(score)) return false;
  }
  for (int seat = 0; seat < over.cbcarddata_size(); ++seat) {
    const auto& cards = over.cbcarddata(seat).lcarddata();
    if (Plays(seat) && !Dealable(std::span<const int>(cards.data(), cards.size()))) return false;
  }
  for (const pb::GoldFlower_PlayerData& record : over.astplayers()) {
    if (record.iseat() < 0 || record.iseat() >= gold_flower::kSeats || record.iplayerid() <= 0 ||
        record.stchips().ilongvalue() < 0)
      return false;
  }
  return true;
}

// The end that could not be taken is a lost one: the table asks where the room stands, and once the room says
// that no game plays, the game is over with its results untold (`SyncRoomData`); until then it asks again.
void GoldFlowerWindow::OverUntold() {
  endUntold_ = true;
  overSteps_.Do(kAskAfterUntoldEnd, [this] {
    if (isGameover || leaving_ || !endUntold_) return;
    if (GoldFlowerProxy* proxy = GoldFlowerProxy::instance()) proxy->GetRoomDataReq();
    OverUntold();
  });
}

// A game decided (no next turn) ends at once at its server: an end that has not come some seconds on, past
// the comparison's show, was lost on the way, and the table asks the room as for one it could not take.
void GoldFlowerWindow::EndDue() {
  overSteps_.Do(kEndDueWithin, [this] {
    if (isGameover || leaving_ || endUntold_ || !isGameStart) return;
    Log::Warn("a game decided whose end has not come");
    OverUntold();
  });
}

// The room's word that the game whose end was lost is over: its chips are the room's, and the next game is
// offered at once.
void GoldFlowerWindow::EndedUntold(const pb::GoldFlower_JoinRoomRes& room) {
  endUntold_ = false;
  for (const pb::GoldFlower_PlayerData& record : room.astplayers()) {
    GoldFlowerPlayer* widget = SeatOf(record.iseat());
    if (widget && widget->UserId() == record.iplayerid()) widget->SetMoney(record.stchips().ilongvalue());
  }
  overSteps_.NewRound();
  isGameover = true;
  isGameStart = false;
  compareSteps_.NewRound();
  followStep_.NewRound();
  OfferNextGame(0);
}

void GoldFlowerWindow::GameOver(const pb::GoldFlowerGameOverS2C* over) {
  if (!over) return;
  if (!OverPossible(*over)) {
    Log::Warn("a game's end that cannot be: {} results, {} hands, round {}", over->lgamescore_size(),
              over->cbcarddata_size(), over->wcurrough());
    return OverUntold();
  }
  endUntold_ = false;
  isGameover = true;
  isGameStart = false;
  // What the game still had pending ends with it: the next forced comparison, the next turn, a follow.
  compareSteps_.NewRound();
  followStep_.NewRound();
  UpdateScore(over->astplayers(), -1, 0);
  for (int seat = 0; seat < gold_flower::kSeats; ++seat) {
    GoldFlowerPlayer* widget = SeatOf(seat);
    if (!widget || seat >= over->cbcarddata_size()) continue;
    const auto& cards = over->cbcarddata(seat).lcarddata();
    const std::vector<int> hand(cards.begin(), cards.end());
    widget->UpdateHandPoker(hand);
    widget->RotatePoker(hand);
  }
  const bool comparing = vs && vs->object().activeSelf();
  auto scores = std::make_shared<pb::GoldFlowerGameOverS2C>(*over);
  overSteps_.Do(comparing ? kScoresDuringCompare : 0, [this, scores] {
    bool celebrated = false;
    for (int seat = 0; seat < gold_flower::kSeats && seat < scores->lgamescore_size(); ++seat) {
      GoldFlowerPlayer* widget = SeatOf(seat);
      if (!widget) continue;
      const std::string& score = scores->lgamescore(seat);
      widget->ShowScore(score);
      if (seat == MySeat() && Won(score)) AudioManager::Ins().play("GFwin");
      if (!celebrated && Won(score)) {
        widget->Win();
        celebrated = true;
      }
    }
  });
  OfferNextGame(kRestartOffered);
}

// After a game's end: the turn's marks and the pot's chips go, and the restart and leave buttons show for a
// while from `after` seconds on; a player who takes neither leaves the room.
void GoldFlowerWindow::OfferNextGame(float after) {
  for (auto& [seat, widget] : seatIdForPlayer) {
    if (widget) widget->CloseCountDown();
  }
  for (const Ref<Object>& chip : chipObjs) {
    if (chip) chip->Destroy();
  }
  chipObjs.clear();
  overSteps_.Do(kPanelCleared, [this] { VsAnimHide(); });
  BtnMoveAnimDown(false, 0);
  isTime = false;
  isMyAlwaysFollow = false;
  ShowPart("BottomPanel/AlwaysFollowBtn/Fg", true);
  ShowPart("BottomPanel/AlwaysFollowBtn/Bg", false);
  overSteps_.Do(after, [this] {
    if (reStartBtn) reStartBtn->SetActive(true);
    if (exitBtn) exitBtn->SetActive(true);
    StartPublicCountDown(kRestartSeconds, kRestartSeconds);
  });
  isContinueGame = false;
  overSteps_.Do(after + kQuitAfter - kRestartOffered, [this] {
    if (isContinueGame) return;
    if (reStartBtn) reStartBtn->SetActive(false);
    if (exitBtn) exitBtn->SetActive(false);
    GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
    if (!proxy) return;
    pb::GoldFlower_QuitRoomReq request;
    request.set_iplayerid(AccountUtil::UserID());
    proxy->OnQuitRoomReq(request);
  });
  ShowPart("LiuGuang", false);
}

void GoldFlowerWindow::OnClickRestart() {
  AudioManager::Ins().play("click_buttons");
  AudioManager::Ins().stop("GFbackground");
  if (totalMoney / gold_flower::kChipsScale < MinimumToPlayOn(globals().current_roomID)) {
    leavingWords_ = LanUtil::getValue(kResultShortOfChips);
    UIManager::Ins().ShowAlert(leavingWords_);
    if (reStartBtn) reStartBtn->SetActive(false);
    overSteps_.Do(kLeaveAfterRefusal, [this] { OnClickReturn(); });
    return;
  }
  if (reStartBtn) reStartBtn->SetActive(false);
  if (exitBtn) exitBtn->SetActive(false);
  isContinueGame = true;
  ResetRoom();
  JoinRoomReq();
}

void GoldFlowerWindow::OnClickReturn() {
  AudioManager::Ins().play("click_buttons");
  if (isGameStart && exitTipPanel) return exitTipPanel->SetActive(true);
  OnClickSureExit();
}

void GoldFlowerWindow::OnClickCancle() {
  AudioManager::Ins().play("click_buttons");
  if (exitTipPanel) exitTipPanel->SetActive(false);
}

void GoldFlowerWindow::OnClickSureExit() {
  AudioManager::Ins().play("click_buttons");
  GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
  if (!proxy) return BackSceneLobby();
  proxy->isOwnQuit = true;
  pb::GoldFlower_QuitRoomReq request;
  request.set_iplayerid(AccountUtil::UserID());
  proxy->OnQuitRoomReq(request);
}

void GoldFlowerWindow::ExitRoomRes(const pb::GoldFlower_QuitRoomRes* reply) {
  if (!reply) return;
  if (reply->iplayerid() == AccountUtil::UserID()) {
    const GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
    // The table leaves at once: what it has to say, the lobby says.
    if (!proxy || !proxy->isOwnQuit) leavingWords_ = LanUtil::getValue(kRemoved);
    if (!leavingWords_.empty()) ToastInLobby(std::exchange(leavingWords_, {}));
    AudioManager::Ins().stop("GFbackground");
    seatIdForPlayer.clear();
    userIdForPlayer.clear();
    return BackSceneLobby();
  }
  if (const auto gone = userIdForPlayer.find(reply->iplayerid());
      gone != userIdForPlayer.end() && gone->second) {
    GoldFlowerPlayer& widget = *gone->second;
    if (reply->igamestate() == kRunning) {
      // Left during the game: a give-up, and the seat stays taken until the game is over.
      widget.isGiveUpPoker = true;
      widget.GiveUpPoker();
      widget.CloseCountDown();
      return;
    }
    const int seat = widget.SeatId();
    userIdForPlayer.erase(gone);
    widget.HideMoney();
    widget.ResetData();
    widget.HideMoney();
    seatIdForPlayer.erase(seat);
  }
  if (seatIdForPlayer.size() <= 1 && !isGameover && !isGameStart) {
    if (publicCountDown) {
      publicCountDown->ShutCountDown();
      publicCountDown->object().SetActive(false);
    }
    steps().NewRound();
    startCountDowm = false;
    ShowPart("WaitPanel/WaitOthers", true);
    ShowPart("WaitPanel/will_start_game", false);
  }
}

void GoldFlowerWindow::BackSceneLobby() {
  if (leaving_) return;
  leaving_ = true;
  // A game under way that the table leaves plays on without it: the lobby follows the server's figures.
  if (isGameStart && own()) GoldFlowerGamePlaysOn::Left();
  compareSteps_.NewRound();
  followStep_.NewRound();
  overSteps_.NewRound();
  LeaveSeated();
}

void GoldFlowerWindow::OnClickHelp() {
  AudioManager::Ins().play("click_buttons");
  if (helpPanel) helpPanel->SetActive(!helpPanel->activeSelf());
}

void GoldFlowerWindow::OnClickCloseHelp() {
  if (helpPanel) helpPanel->SetActive(false);
}

void GoldFlowerWindow::OnClickSetting() {
  AudioManager::Ins().play("click_buttons");
  UIManager::Ins().Show("SystemSetting", {}, nullptr);
}

void GoldFlowerWindow::ShareBtnOnClick() {
  if (UIManager::Ins().GetUIActiveInHierarchy("Notice")) return;
  std::vector<Ref<Object>> hidden;
  if (shareBtn) hidden.push_back(shareBtn);
  ShareWithout(*this, hidden, [] { UIManager::Ins().Show("ShareBaccarat", {}, nullptr); });
}

}  // namespace hall
