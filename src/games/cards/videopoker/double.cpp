/*
 * Runs the double-or-nothing window, where the player picks the higher of two face-down cards.
 * Show restores the stars and the win and deals a pair; the cards' arrival unlocks the buttons,
 * and a pick sends a request whose reply decides the round. A win doubles the reward and deals
 * again after a delay, while a loss or a collect sets closing_, flies the cards off and hides the
 * window. Delayed calls are named by key, so each can be cancelled when a reply or a newer call
 * overtakes it.
 */
#include "games/cards/videopoker/double.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/render/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/videopoker/cards.h"
#include "games/cards/videopoker/roles.h"
#include "games/common/table_gains.h"
#include "lobby/data/account_util.h"
#include "protocol/games/video_poker.pb.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/help/explanation.h"
#include "ui/language/lan_util.h"
#include "ui/language/localised.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace VideoPokerNoti;

constexpr char kStage[] = "Prefab/Poker/Doub_Nothing_3Dmodel";
constexpr char kHelpKey[] = "doubleOrNothingDesc";
constexpr int kHelpRow = 10002;
constexpr char kMachineBundle[] = "vpres";
constexpr int kLowest = 2, kAce = 14, kSuits = 4;
constexpr int kPickText = 33010, kOrText = 33011, kWonText = 33012, kLostText = 33013;
constexpr float kButtonsBack = 3, kNextPair = 2, kCloseAfterLoss = 1.5f, kCloseAfter = 0.5f;
constexpr char kEnablePokerBox[] = "EnablePokerBox", kEnableCollect[] = "EnableCollectButton";
constexpr char kContinue[] = "ContinueDouble", kClose[] = "CloseCurWindow", kLoss[] = "AfterLose";

// Text id 0 empties the label, which is how Tell blanks a tip.
void Say(Label* label, int textId) {
  if (label) label->SetText(textId ? LanUtil::getValue(textId) : std::string());
}

void Clickable(Object* button, bool enabled) {
  if (!button) return;
  if (Button* tap = button->GetComponent<Button>()) tap->SetInteractable(enabled);
}

}  // namespace

void DoubOrNoFight::Describe(Type<DoubOrNoFight>& type) {
  type.FIELD(DoubOrNoFight, pokerLeft).FIELD(DoubOrNoFight, pokerRight);
}

void DoubOrNoWindow::OnCreate() {
  if (bg) {
    if (PicturePtr ground =
            SyncLoadManager::Ins().FindImage(kMachineBundle, "image/videopoker/bg_videopoker_2.png")) {
      bg->SetPicture(ground);
    }
  }
  if (WinSigh* sign = WinSigh::m_instance()) sign->HideWinSign();
  for (Sprite* star : winStar) {
    if (star) star->SetSpriteName("ico_star_empty");
  }
  // The card table is cloned under stageRoot, or under the window itself when no root is set;
  // fight() looks for its cards on that clone.
  if (const Object* stage = ResourcesLoadManager::Ins().Load(kStage, true).Get<Object>()) {
    stage_ = &stage->Clone(stageRoot ? stageRoot.get() : &object());
  }
  OnTap(*this, btnCollect, [this] { OnClickCollect(); });
  OnTap(*this, btnLeft, [this] { OnSelectedLeft(); });
  OnTap(*this, btnRight, [this] { OnSelectedRight(); });
  for (Object* share : {shareTimeline.get(), shareSession.get()}) {
    OnTap(*this, share, [this] { ShareWithout(*this, {shareTimeline, shareSession}); });
    if (share) share->SetActive(true);
  }
}

DoubOrNoFight* DoubOrNoWindow::fight() const {
  return stage_ ? stage_->GetComponent<DoubOrNoFight>() : nullptr;
}

// Keeps the number and its label in step, so changes to the reward go through here.
void DoubOrNoWindow::SetCurRewards(int64_t rewards) {
  currewards_ = rewards;
  if (winNums) winNums->SetText(BaccaratUtil::FormatNumsWithComma(rewards));
}

void DoubOrNoWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  // The proxy is added just when the facade lacks it, since the window can be shown more than
  // once.
  if (!facade().HasProxy(DoubOrNoProxy::NAME)) roles().AddProxy<DoubOrNoProxy>();
  roles().Listen(RECIEVECOMPARE_RES, *this,
                 [this](const Value& body) { RecieveCompareResult(body.Get<pb::VP_CompareRes>()); });
  roles().Listen(RECIEVECOLLECT_RES, *this,
                 [this](const Value& body) { RecieveCollectResult(body.Get<pb::VP_CollectRes>()); });
  roles().Listen(COMPARE_CARDSENT, *this, &DoubOrNoWindow::EnableButtons);
  roles().Listen("TAB_LANGUAGE", *this, &DoubOrNoWindow::RefreshLanguage);
  if (explanation) explanation->isFirstTimeOpen(kHelpKey, kHelpRow, true);
  // Clears what an earlier opening left: the closing flag would block every tap, and a request
  // still waiting could let an old reply count for this opening.
  closing_ = false;
  picks_.Forget();
  collects_.Forget();
  // Missing parameters count as 0. The index is the try about to be made, one more than the stars
  // won.
  const int64_t stars = openParam[0].As<std::optional<int64_t>>().value_or(0);
  const int64_t win = openParam[1].As<std::optional<int64_t>>().value_or(0);
  index = static_cast<int>(stars) + 1;
  // Each star stands for one doubling: a win of 500 with 2 stars opens at index 3 with 2000. The
  // clamp keeps the shift from being negative or beyond the most tries.
  SetCurRewards(win << std::clamp<int64_t>(stars, 0, kMostTries));
  SendTwoCards();
  UpdateStars();
  if (stage_) stage_->SetActive(true);
  object().SetActive(true);
  if (WinSigh* sign = WinSigh::m_instance()) sign->HideWinSign();
}

void DoubOrNoWindow::Hide(bool isDestroy, const Action& callBack) {
  BaseWindow::Hide(isDestroy, callBack);
  // Drops the listeners that Show registers, so the next opening does not add a second set.
  roles().Clear();
}

// Draws the values and suits before the pick. They don't settle the round: the reply does, and
// UpdatePokerInfo then places the higher value to match it.
void DoubOrNoWindow::GenerateTwoPokers() {
  Random& chance = The<Random>();
  a_pokervalue = chance.Range(kLowest, kAce + 1);
  a_pokerhua = chance.Range(1, kSuits + 1);
  Log::Info("pokerA card value is{}huase is{}", a_pokervalue, a_pokerhua);
  // Drawn again until the values differ, so one card is strictly higher; the suits may be equal.
  do {
    b_pokervalue = chance.Range(kLowest, kAce + 1);
  } while (b_pokervalue == a_pokervalue);
  b_pokerhua = chance.Range(1, kSuits + 1);
  Log::Info("pokerB card value is{}huase is{}", b_pokervalue, b_pokerhua);
}

void DoubOrNoWindow::SendTwoCards() {
  GenerateTwoPokers();
  // The picks stay locked while the cards fly; each DoublePai card sends COMPARE_CARDSENT on
  // landing, which calls EnableButtons.
  EnablePokerBox(false);
  if (DoubOrNoFight* table = fight()) {
    for (VP_Poker* card : {table->pokerLeft.get(), table->pokerRight.get()}) {
      if (!card) continue;
      card->Reset();
      // Must follow Reset, which sets the type to FaPai; with that type the landing would call the
      // machine's window instead of sending the notification.
      card->curPokerType = VP_Poker::PokerType::DoublePai;
      card->SetIsSelected(false);
      card->SetIsCorrect(false);
      card->SetBackPic();
      card->Fapai();
    }
  }
  Tell({kPickText, kOrText, 0});
}

void DoubOrNoWindow::EnableButtons() {
  // Cards may still land after a collect has begun to close the window, and must not unlock it.
  if (closing_) return;
  EnablePokerBox(true);
  EnableCollectButton(true);
}

void DoubOrNoWindow::EnablePokerBox(bool enabled) {
  Clickable(btnLeft.get(), enabled);
  Clickable(btnRight.get(), enabled);
}

void DoubOrNoWindow::EnableCollectButton(bool enabled) { Clickable(btnCollect.get(), enabled); }

void DoubOrNoWindow::Pick(bool left) {
  if (closing_) return;
  AudioManager::Ins().play("hold");
  // Kept until the reply, when UpdatePokerInfo needs it to know which side was picked.
  isLeft = left;
  if (DoubOrNoFight* table = fight()) {
    if (VP_Poker* card = left ? table->pokerLeft.get() : table->pokerRight.get()) card->SetIsSelected(true);
  }
  pb::VP_CompareReq request;
  request.set_iplayerid(AccountUtil::UserID());
  request.set_ireqindex(index);
  facade().SendNotification(COMPARE_REQ, Value(request));
  picks_.Sent();
  EnablePokerBox(false);
  CancelCalls(kEnablePokerBox);
  // If no reply comes, the picks unlock after the delay so the player can try again; a reply
  // cancels this first. Cancelling the key beforehand leaves one such call pending at most.
  CallLater(kEnablePokerBox, kButtonsBack, [this] { EnablePokerBox(true); });
}

// A pick's and a collect's replies are taken once, for the request that waits: another copy would double the
// win again or close the window over the next pair.
void DoubOrNoWindow::RecieveCompareResult(const pb::VP_CompareRes* res) {
  if (!res || closing_) return;
  if (!picks_.Answered()) return Log::Warn("a pick's reply that no pick awaits");
  CancelCalls(kEnablePokerBox);
  if (res->iwinorlose() != 0) {
    AudioManager::Ins().play("windouble");
    // Raised before UpdateStars, which derives the full stars from it.
    ++index;
    UpdatePokerInfo(true);
    // On a win the reward is doubled here; the player's balance is taken from the reply just on a
    // loss.
    SetCurRewards(2 * CurRewards());
    Tell({0, 0, kWonText});
    UpdateStars();
    CallLater(kContinue, kNextPair, [this] { ContinueDouble(); });
    return;
  }
  index = 1;
  AccountUtil::SetPlayerChips(res->stmytotalchips().ilongvalue());
  CancelCalls(kEnableCollect);
  AfterLose();
}

void DoubOrNoWindow::ContinueDouble() {
  // After the last allowed win the index is past the limit, so no new pair is dealt and the reward
  // stays to be collected.
  if (index > kMostTries) return;
  if (WinSigh* sign = WinSigh::m_instance()) sign->HideWinSign();
  SendTwoCards();
}

// Gives both cards their faces once the result is known, then turns them over. If the table or
// either card is absent, nothing is shown, not even the sign.
void DoubOrNoWindow::UpdatePokerInfo(bool won) {
  DoubOrNoFight* table = fight();
  if (!table || !table->pokerLeft || !table->pokerRight) return;
  const int low = std::min(a_pokervalue, b_pokervalue), high = std::max(a_pokervalue, b_pokervalue);
  // The higher card lies on the picked side after a win and on the other after a loss. With 5 and
  // 12 drawn, a lost left pick shows 5 on the left and 12 on the right; the suits stay with their
  // sides.
  const bool highOnLeft = isLeft == won;
  table->pokerLeft->SetPokerByValue(highOnLeft ? high : low, a_pokerhua);
  table->pokerRight->SetPokerByValue(highOnLeft ? low : high, b_pokerhua);
  // Set before OpenCard, because the end of the turn reads it to decide which card rises.
  table->pokerLeft->SetIsCorrect(highOnLeft);
  table->pokerRight->SetIsCorrect(!highOnLeft);
  if (WinSigh* sign = WinSigh::m_instance()) sign->ShowWinSign(highOnLeft, won);
  table->pokerLeft->OpenCard();
  table->pokerRight->OpenCard();
}

void DoubOrNoWindow::UpdateStars() {
  // At index 3 two stars are full and star2 plays; at index 1 all are empty and the call ends
  // without sound.
  for (size_t i = 0; i < winStar.size(); ++i) {
    if (winStar[i])
      winStar[i]->SetSpriteName(static_cast<int>(i) < index - 1 ? "ico_star_full" : "ico_star_empty");
  }
  if (index < 2) return;
  AudioManager::Ins().play("star" + std::to_string(index - 1));
  AudioManager::Ins().play("fireworks");
}

// A loss or a collect closes the window once, and nothing takes a tap meanwhile.
void DoubOrNoWindow::AfterLose() {
  // Set first, so taps and replies that come during the closing delay are ignored until the next
  // Show.
  closing_ = true;
  EnablePokerBox(false);
  EnableCollectButton(false);
  UpdatePokerInfo(false);
  Tell({0, 0, kLostText});
  // The turned cards stay in view for 1.5 before they fly off, and OnCloseThisWindow adds 0.5 more
  // before the window closes.
  CallLater(kLoss, kCloseAfterLoss, [this] { OnCloseThisWindow(); });
}

void DoubOrNoWindow::OnClickCollect() {
  if (closing_) return;
  Log::Info("OnClickCollect");
  AudioManager::Ins().play("deal");
  pb::VP_CollectReq request;
  request.set_iplayerid(AccountUtil::UserID());
  facade().SendNotification(COLLECT_REQ, Value(request));
  collects_.Sent();
  // Locked against a second tap until the delay passes, so a collect that gets no reply can be
  // sent again.
  EnableCollectButton(false);
  CancelCalls(kEnableCollect);
  CallLater(kEnableCollect, kButtonsBack, [this] { EnableCollectButton(true); });
}

void DoubOrNoWindow::RecieveCollectResult(const pb::VP_CollectRes* res) {
  if (!res || closing_) return;
  if (!collects_.Answered()) return Log::Warn("a collect's reply that no collect awaits");
  CancelCalls(kEnableCollect);
  if (res->stwinchips().ilongvalue() > 0) AudioManager::Ins().play("coins2");
  // The amount in the reply replaces the one doubled here, so the label ends on what was really
  // paid.
  SetCurRewards(res->stwinchips().ilongvalue());
  AccountUtil::SetPlayerChips(res->stmytotalchips().ilongvalue());
  AccountUtil::SetPlayerLottery(res->itotallottery());
  closing_ = true;
  EnablePokerBox(false);
  EnableCollectButton(false);
  // A win just before the collect may have the next pair scheduled; without this it could be dealt
  // while the window closes.
  CancelCalls(kContinue);
  OnCloseThisWindow();
}

void DoubOrNoWindow::OnCloseThisWindow() {
  if (WinSigh* sign = WinSigh::m_instance()) sign->HideWinSign();
  if (DoubOrNoFight* table = fight()) {
    for (VP_Poker* card : {table->pokerLeft.get(), table->pokerRight.get()}) {
      // The cards start flying back now, and the delayed close leaves them time to do it.
      if (card) card->ShouPai();
    }
  }
  CancelCalls(kClose);
  CallLater(kClose, kCloseAfter, [this] { CloseCurWindow(); });
}

void DoubOrNoWindow::CloseCurWindow() {
  // The callback may run later, when the window is gone, so it holds a reference it can test
  // instead of a bare this.
  const Ref<DoubOrNoWindow> alive = this;
  ShowQueuedAchievements(*this, [alive] {
    if (!alive) return;
    if (alive->stage_) alive->stage_->SetActive(false);
    UIManager::Ins().Hide(alive->Key, false);
    facade().SendNotification(CLOSE_DOUBLEORNOTHING);
  });
}

void DoubOrNoWindow::Tell(const std::array<int, 3>& tips) {
  // The ids are kept, not the texts, so RefreshLanguage can write the same tips in the new
  // language.
  told_ = tips;
  Say(Tips1.get(), tips[0]);
  Say(Tips2.get(), tips[1]);
  Say(Tips3.get(), tips[2]);
}

void DoubOrNoWindow::RefreshLanguage() {
  // The qualifier is needed: inside the class the plain name finds this method, not the free
  // function.
  hall::RefreshLanguage(object());
  if (explanation) explanation->isFirstTimeOpen(kHelpKey, kHelpRow, true);
  Tell(told_);
}

void DoubOrNoWindow::Describe(Type<DoubOrNoWindow>& type) {
  using Self = DoubOrNoWindow;
  type.Base<BaseWindow>().FIELD(Self, shareTimeline).FIELD(Self, shareSession).FIELD(Self, explanation);
  type.FIELD(Self, bg)
      .FIELD(Self, stageRoot)
      .FIELD(Self, btnCollect)
      .FIELD(Self, btnLeft)
      .FIELD(Self, btnRight)
      .FIELD(Self, winStar);
  type.FIELD(Self, winNums).FIELD(Self, Tips1).FIELD(Self, Tips2).FIELD(Self, Tips3).FIELD(Self, index);
  // Setting it through this property also redraws the label, as it goes through SetCurRewards.
  type.Computed("CurRewards", &Self::CurRewards, &Self::SetCurRewards);
  type.Method("OnSelectedLeft", &Self::OnSelectedLeft).Method("OnSelectedRight", &Self::OnSelectedRight);
  type.Method("OnClickCollect", &Self::OnClickCollect);
}

}  // namespace hall
