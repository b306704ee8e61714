// The action bar of the three-card table: what each turn offers, the amounts sent, the own turn's clock, the
// automatic follow, and the flights of chips and dealt cards.
#include <fmt/format.h>
#include <algorithm>

#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/parts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/gold_flower/player.h"
#include "games/cards/gold_flower/roles.h"
#include "games/cards/gold_flower/rules.h"
#include "games/cards/gold_flower/window.h"
#include "lobby/data/account_util.h"
#include "protocol/result_code.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/labels/number_change.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

// Local heights and times shared by the whole bar: a button rests at 22 when offered and at -150
// when put away, the chip row at 55 and -90, the own cards at 150 during the own turn and 52
// otherwise. kRaise, kFollow and kAllIn travel as the tag of a stake, and AllBetOperate compares
// an incoming tag with the same 3.
constexpr float kSlide = 0.2f, kVoiceAfter = 0.1f, kCardFlight = 0.5f;
constexpr float kShown = 22, kHidden = -150, kChipsShown = 55, kChipsHidden = -90;
constexpr float kOwnCardsUp = 150, kOwnCardsDown = 52;
constexpr int kRaise = 1, kFollow = 2, kAllIn = 3;

PicturePtr Art(const std::string& name) { return SyncLoadManager::Ins().LoadSprite("goldflowerres", name); }

// The chip of a kind, or of an ante: a cell score that has no chip of its own goes on the smallest.
PicturePtr ChipFace(const std::string& kind) {
  if (PicturePtr face = SyncLoadManager::Ins().FindImage("goldflowerres", "Art/ui_chip_bet_" + kind))
    return face;
  return Art("Art/ui_chip_bet_1");
}

}  // namespace

// A button missing from the template is skipped, so callers pass theirs unchecked. The cast is
// there because the tween takes the window as a non-const owner while this method is const.
void GoldFlowerWindow::Slide(Object* button, float y) const {
  if (!button) return;
  Tween::LocalMoveY(const_cast<GoldFlowerWindow&>(*this), *button, y, kSlide).Ease(Ease::Linear);
}

// The flag reads as "has acted": false opens the own turn and lets its clock run, true closes the
// turn and stops the clock. The time goes back to zero either way, so no turn inherits seconds
// from the one before.
void GoldFlowerWindow::StartOrStopGiveUp(bool Operate) {
  isMyOperate = Operate;
  isTime = !Operate;
  time = 0;
}

void GoldFlowerWindow::EndTurn() { StartOrStopGiveUp(true); }

// Changes the labels only. The amount sent comes from RaiseAmount at the click, so a new base here
// does not alter a stake.
void GoldFlowerWindow::ChangeChouMaShow(int64_t base) {
  for (int chip = 0; chip < std::ssize(chipBtns) && chip < 4; ++chip) {
    if (!chipBtns[chip]) continue;
    if (Object* text = chipBtns[chip]->Find("Text"))
      if (auto* label = text->GetComponent<Label>())
        label->SetLiteral(std::to_string(base * gold_flower::kChipTimes[chip]));
  }
}

void GoldFlowerWindow::SendAddScore(int64_t score, int tag) {
  GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
  // The range check has to come before the narrowing to 32 bits below. An amount that does not fit
  // is dropped before adds_ counts it, so the table does not wait for a stake that was never sent.
  if (!proxy || !gold_flower::FitsWire(score)) return;
  pb::GoldFlowerUserAddScoreC2S request;
  request.set_lscore(static_cast<int32_t>(score));
  request.set_waddtag(tag);
  adds_.Sent();
  proxy->AddScoreReq(request);
}

// The tag tells this comparison from one the player chose: 1 here, 0 in OnClickSendComparePoker.
// User 0 and score 0 therefore name neither an opponent nor a price.
void GoldFlowerWindow::SendForcedCompare() {
  GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
  if (!proxy) return;
  pb::GoldFlowerUserCompareCardC2S request;
  request.set_lcompareuser(0);
  request.set_lscore(0);
  request.set_ltag(1);
  proxy->ComparePokerReq(request);
}

// True means that the comparison has been requested and the turn is used up; MyOperate then starts
// no clock and offers no buttons.
bool GoldFlowerWindow::ForceComparePoker() {
  const GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
  if (!proxy || MySeat() < 0 || !gold_flower::MustCompare(totalMoney, proxy->bottomBet, isMyLookPoker))
    return false;
  SendForcedCompare();
  return true;
}

// Opens the own turn, and what it offers grows with the round: raise, follow and give up from the
// first, look from the second while the cards are unseen, compare from the third, and all in from
// the third once no more than two are in play. So round 3 with two players and unseen cards offers
// everything, while round 2 stops after the look button.
void GoldFlowerWindow::MyOperate(int round) {
  const GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
  if (isGiveUp || !proxy || MySeat() < 0 || isGameover) return;
  // Comes before the clock is started, because a forced comparison leaves the player nothing to
  // decide.
  if (ForceComparePoker()) return;
  StartOrStopGiveUp(false);
  if (isMyAlwaysFollow) {
    BtnMoveAnimDown(true, round);
    const int64_t times = proxy->currentTimes;
    // The automatic follow belongs to this turn: a give-up, the game over or a reset takes it away.
    followStep_.NewRound();
    // The multiple is the one captured when the turn began, but the look state is read when the
    // step runs, so looking at the cards during the wait changes the amount that goes out.
    followStep_.Do(alwaysFollowBetTime, [this, times] {
      if (isGameover || isGiveUp) return;
      const int64_t score = gold_flower::FollowAmount(times, isMyLookPoker);
      Log::Error("req.lScore {}", score);
      SendAddScore(score, kFollow);
    });
    if (GoldFlowerPlayer* mine = own()) mine->CloseCountDown();
    // The turn is closed at once, though the follow goes out only after the delay; otherwise the
    // clock would keep running against a player whose action is already settled.
    EndTurn();
    return;
  }
  if (GoldFlowerPlayer* mine = own(); mine && mine->scoreAndPoker) Slide(mine->scoreAndPoker, kOwnCardsUp);
  // Must run before the wire checks below: it enables the follow button and the chips, and would
  // undo their disabling if it came later.
  BtnMoveAnimUp();
  // An action whose amount the wire cannot carry is not offered.
  const int64_t follow = gold_flower::FollowAmount(proxy->currentTimes, isMyLookPoker);
  if (!gold_flower::FitsWire(follow)) EnablePart(followBtn, false);
  for (int chip = 0; chip < std::ssize(chipBtns) && chip < 4; ++chip) {
    if (!gold_flower::FitsWire(gold_flower::RaiseAmount(chip, proxy->bottomBet, isMyLookPoker)))
      EnablePart(chipBtns[chip], false);
  }
  if (round < 2) return;
  if (!isMyLookPoker) {
    Slide(seePokerBtn, kShown);
    EnablePart(seePokerBtn, true);
  }
  if (round < 3) return;
  Slide(comparePokerBtn, kShown);
  // A comparison is paid with the follow amount, so it depends on the same wire check as
  // following.
  EnablePart(comparePokerBtn, gold_flower::FitsWire(follow));
  if (InPlay() <= 2) {
    Slide(allBetsBtn, kShown);
    EnablePart(allBetsBtn, true);
  }
}

void GoldFlowerWindow::BtnMoveAnimUp() {
  Slide(chipHolder, kChipsShown);
  // Chips below chipCount are left as they are, not disabled here. With chipCount 2, chips 0 and 1
  // keep their state and chips 2 and 3 are enabled.
  for (int chip = 0; chip < std::ssize(chipBtns); ++chip) {
    if (chip >= chipCount) EnablePart(chipBtns[chip], true);
  }
  Slide(giveUpBtn, kShown);
  Slide(followBtn, kShown);
  EnablePart(followBtn, true);
  Slide(alwaysFollowBtn, kHidden);
}

// With isDown true, a player still in the game keeps the always-follow button, and the look button
// from round 2 while the cards are unseen; everything else goes down. With false, or once isGiveUp
// is set, those two go as well.
void GoldFlowerWindow::BtnMoveAnimDown(bool isDown, int round) {
  const bool seated = MySeat() >= 0 && !isGiveUp;
  if (isDown && seated) {
    Slide(alwaysFollowBtn, kShown);
    Slide(seePokerBtn, round >= 2 && !isMyLookPoker ? kShown : kHidden);
  } else {
    Slide(alwaysFollowBtn, kHidden);
    Slide(seePokerBtn, kHidden);
  }
  Slide(chipHolder, kChipsHidden);
  for (const Ref<Object>& button : {allBetsBtn, giveUpBtn, comparePokerBtn, followBtn})
    Slide(button, kHidden);
  if (GoldFlowerPlayer* mine = own(); mine && mine->scoreAndPoker) Slide(mine->scoreAndPoker, kOwnCardsDown);
}

// Answers another player's all-in. It does nothing once isAllBet is set, which OnClickAllBets does
// for the own all-in. The announced score is converted by whether its sender had looked, and
// allBet keeps the result for AllInAmount.
void GoldFlowerWindow::AllBetOperate(int tag, int64_t score, int seatID) {
  if (tag != kAllIn || isAllBet) return;
  const GoldFlowerPlayer* adder = SeatOf(seatID);
  allBet = gold_flower::AnnouncedAllIn(score, adder && adder->isBeLook);
  BtnMoveAnimDown(false, 0);
  // The whole bar has just been sent down; only these two come back, leaving all in or give up as
  // the answers.
  Slide(allBetsBtn, kShown);
  Slide(giveUpBtn, kShown);
}

// Undoes what OnClickComparePoker opened. The other actions call it too, so a choice of opponent
// left half made does not outlast the turn.
void GoldFlowerWindow::CloseCompareChooseAnim() {
  ShowPart("ComparePanel/TipBoard", false);
  for (const Ref<GoldFlowerPlayer>& seat : players) {
    if (seat) EnablePart(seat->sendCompareBtn, false);
  }
  for (auto& [user, widget] : userIdForPlayer) {
    if (widget) widget->CompareFrameStopChange();
  }
}

void GoldFlowerWindow::OnClickChip(int chip) {
  AudioManager::Ins().play("click_buttons");
  steps().Do(kVoiceAfter,
             [] { AudioManager::Ins().play("GFaddmoney" + std::to_string(The<Random>().Range(1, 4))); });
  const GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
  if (!proxy || MySeat() < 0 || chip < 0 || chip >= std::ssize(chipBtns)) return;
  const int64_t amount = gold_flower::RaiseAmount(chip, proxy->bottomBet, isMyLookPoker);
  // The third chip asks for the chips to cover it, as the server last counted them.
  if (chip == 2 && !gold_flower::Affords(totalMoney, amount))
    return UIManager::Ins().ShowAlert(LanUtil::getValue(kResultShortOfChips));
  EnablePart(chipBtns[chip], false);
  SendAddScore(amount, kRaise);
  CloseCompareChooseAnim();
  EndTurn();
}

void GoldFlowerWindow::OnClickFollow() {
  AudioManager::Ins().play("click_buttons");
  steps().Do(kVoiceAfter,
             [] { AudioManager::Ins().play("GFgenzhu_voice" + std::to_string(The<Random>().Range(1, 4))); });
  const GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
  if (!proxy || MySeat() < 0) return;
  SendAddScore(gold_flower::FollowAmount(proxy->currentTimes, isMyLookPoker), kFollow);
  EnablePart(followBtn, false);
  EndTurn();
  CloseCompareChooseAnim();
}

void GoldFlowerWindow::OnClickGiveUp() {
  AudioManager::Ins().play("click_buttons");
  GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
  if (!proxy || MySeat() < 0) return;
  // Set before the server answers, because BtnMoveAnimDown and MyOperate both read it: the bar
  // hides completely and no further turn is offered.
  isGiveUp = true;
  // Drops an automatic follow still waiting, so that no stake goes out after the give-up.
  followStep_.NewRound();
  steps().Do(kVoiceAfter,
             [] { AudioManager::Ins().play("GFgiveup_voice" + std::to_string(The<Random>().Range(1, 4))); });
  EnablePart(giveUpBtn, false);
  pb::GoldFlowerUserGiveUpC2S request;
  request.set_iseatid(MySeat());
  proxy->GiveUpReq(request);
  BtnMoveAnimDown(false, 0);
  EndTurn();
  ShowPart("LiuGuang", false);
  CloseCompareChooseAnim();
}

// Looking does not end the turn: the clock goes on and the other buttons stay.
void GoldFlowerWindow::OnClickSeePoker() {
  AudioManager::Ins().play("click_buttons");
  steps().Do(kVoiceAfter,
             [] { AudioManager::Ins().play("GFlookcard" + std::to_string(The<Random>().Range(1, 4))); });
  GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
  if (!proxy || MySeat() < 0) return;
  EnablePart(seePokerBtn, false);
  pb::GoldFlowerUserLookC2S request;
  request.set_currentuserseatid(MySeat());
  proxy->LookPokerReq(request);
  // The labels double at once, without waiting for the reply: a bottomBet of 10 gives a base of
  // 20. The cast comes before the multiplication, which is thus done in 64 bits.
  ChangeChouMaShow(static_cast<int64_t>(proxy->bottomBet) * 2);
}

void GoldFlowerWindow::OnClickAllBets() {
  AudioManager::Ins().play("click_buttons");
  if (MySeat() < 0) return;
  // Only seats that have neither lost nor given up count towards the all-in, each with its money
  // and whether it has looked.
  std::vector<gold_flower::SeatStake> inGame;
  for (auto& [seat, widget] : seatIdForPlayer) {
    if (widget && !widget->isFail && !widget->isGiveUpPoker)
      inGame.push_back({widget->userMoney, widget->isBeLook});
  }
  SendAddScore(gold_flower::AllInAmount(inGame, allBet, isMyLookPoker), kAllIn);
  EnablePart(allBetsBtn, false);
  EndTurn();
  isAllBet = true;
  CloseCompareChooseAnim();
}

// Switching on sends nothing by itself; the flag is read when MyOperate opens the next own turn.
void GoldFlowerWindow::OnClickAlwaysFollow() {
  AudioManager::Ins().play("click_buttons");
  isMyAlwaysFollow = !isMyAlwaysFollow;
  ShowPart("BottomPanel/AlwaysFollowBtn/Fg", !isMyAlwaysFollow);
  ShowPart("BottomPanel/AlwaysFollowBtn/Bg", isMyAlwaysFollow);
  // Switched off, a follow still waiting is not sent.
  if (!isMyAlwaysFollow) followStep_.NewRound();
}

// Only opens the choice of an opponent. The turn and its clock go on until OnClickSendComparePoker
// sends the request.
void GoldFlowerWindow::OnClickComparePoker() {
  AudioManager::Ins().play("click_buttons");
  steps().Do(kVoiceAfter, [] { AudioManager::Ins().play("GFbipai"); });
  EnablePart(comparePokerBtn, false);
  for (auto& [seat, widget] : seatIdForPlayer) {
    if (widget) widget->CompareFrameChange();
  }
  ShowPart("ComparePanel/TipBoard", true);
}

void GoldFlowerWindow::OnClickSendComparePoker(GoldFlowerPlayer& target) {
  steps().Do(kVoiceAfter,
             [] { AudioManager::Ins().play("GFbipai_voice" + std::to_string(The<Random>().Range(1, 4))); });
  GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
  if (!proxy || MySeat() < 0) return;
  const int64_t amount = gold_flower::FollowAmount(proxy->currentTimes, isMyLookPoker);
  // Both this check and the next return before EndTurn, so a comparison that cannot be paid or
  // sent leaves the turn and the choice open.
  if (!gold_flower::Affords(totalMoney, amount))
    return UIManager::Ins().ShowAlert(LanUtil::getValue(kResultShortOfChips));
  if (!gold_flower::FitsWire(amount)) return;
  pb::GoldFlowerUserCompareCardC2S request;
  request.set_lcompareuser(target.SeatId());
  request.set_lscore(static_cast<int32_t>(amount));
  request.set_ltag(0);
  proxy->ComparePokerReq(request);
  CloseCompareChooseAnim();
  EndTurn();
  Log::Info("我的筹码数：{}", myMoney ? myMoney->GetTargetValue() : 0);
}

// Sends the same request as OnClickGiveUp, but without the sounds and without touching isGiveUp.
void GoldFlowerWindow::OverTimeGiveUpPoker() {
  GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
  if (!proxy || MySeat() < 0) return;
  followStep_.NewRound();
  pb::GoldFlowerUserGiveUpC2S request;
  request.set_iseatid(MySeat());
  proxy->GiveUpReq(request);
  BtnMoveAnimDown(false, 0);
  CloseCompareChooseAnim();
  ShowPart("LiuGuang", false);
}

void GoldFlowerWindow::FlyChip(int64_t score, Vec3 from) {
  const GoldFlowerProxy* proxy = GoldFlowerProxy::instance();
  // One stake may fly as several chips, split according to the ante; without a proxy the ante
  // counts as 1.
  for (const gold_flower::FlyingChip& chip : gold_flower::ChipFlight(score, proxy ? proxy->bottomBet : 1))
    CreateChips(from, chip.kind, std::to_string(chip.label));
}

void GoldFlowerWindow::CreateChips(Vec3 from, const std::string& path, const std::string& num) {
  if (!chipPrefab) return;
  Object& chip = chipPrefab->Clone(&object());
  if (Object* face = chip.Find("Face"))
    if (auto* picture = face->GetComponent<Sprite>()) picture->SetPicture(ChipFace(path));
  if (Object* text = chip.Find("Text"))
    if (auto* label = text->GetComponent<Label>()) label->SetLiteral(num);
  chip.SetPosition(from);
  chip.SetActive(true);
  Random& chance = The<Random>();
  // The landing point is random within the middle of the table, in the window's own coordinates,
  // since the chip was cloned under the window.
  const Vec3 to{static_cast<float>(chance.Range(-169, 231)), static_cast<float>(chance.Range(-76, 84)), 0};
  AudioManager::Ins().play("GFgenzhu");
  Object* center = Part("CenterPanel");
  Tween::LocalMove(*this, chip, to, chance.Range(0.4f, 0.6f))
      .Ease(Ease::OutQuint)
      .OnComplete([&chip, center] {
        // Keeping the world position lets the chip change parent without jumping. If there is no
        // centre panel it stays under the window.
        if (center) chip.SetParent(center, Keep::World);
      });
  chipObjs.emplace_back(chip);
}

// The round here is the number of the card within the hand, counted from 1: round 1 flies to
// pokers[0]. A seat or card that does not exist returns early and leaves the flying card
// untouched.
void GoldFlowerWindow::PokerFlyAnim(Object& card, int seat, int round) {
  GoldFlowerPlayer* widget = SeatOf(seat);
  if (!widget || round < 1 || round > std::ssize(widget->pokers) || !widget->pokers[round - 1]) return;
  Object& slot = *widget->pokers[round - 1];
  // The card keeps its place on the screen but now measures from the slot, so a local move to zero
  // ends exactly on it. The slot must be active, or its new child would not be seen flying.
  card.SetParent(&slot, Keep::World);
  slot.SetActive(true);
  AudioManager::Ins().play("GFSEND_CARD");
  Tween::Scale(*this, card, 1.0f, kCardFlight).Ease(Ease::Linear);
  Tween::LocalMove(*this, card, Vec3{}, kCardFlight)
      .Ease(Ease::Linear)
      .OnComplete([&card, &slot, widget, round] {
        for (int child = 0; child < 2; ++child) {
          if (child < std::ssize(widget->handPokers) && child == 0 && widget->handPokers[round - 1])
            widget->handPokers[round - 1]->object().SetActive(true);
          if (child == 1 && round - 1 < std::ssize(widget->bgs) && widget->bgs[round - 1])
            widget->bgs[round - 1]->SetActive(true);
        }
        (void)slot;
        // The flying card only serves the flight; the seat's own hand card, switched on just
        // above, takes its place.
        card.Destroy();
      });
}

}  // namespace hall
