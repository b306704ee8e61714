/*
 * Runs the double-up game, in which the player stakes a win on the area that two dice will fall
 * in. Enter sets up the stake and ReadyNext opens a round; Bet sends the chosen area, and
 * ReceiveCompareRes shows the server's throw. A win can be staked again through ContinueBtnClick
 * or collected through EndBtnClick, while a loss closes the panel after a delay. TotalScore is the
 * stake, joinChips the chips beside it and curScore the win not yet staked again. Delayed calls
 * and the dealer's talk run under names so that each step can cancel them.
 */
#include "games/slots/shz/shz_compare.h"

#include <numeric>

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/parts.h"
#include "games/slots/shz/shz_proxy.h"
#include "games/slots/shz/shz_rules.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "protocol/games/slots_bonus.pb.h"
#include "protocol/lobby/player.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/avatars/avatar_view.h"

namespace hall {
namespace {

constexpr char kBundle[] = "shzslotsres";
// These names are the handles by which routines and delayed calls are stopped, so starting and
// stopping must use the same one.
constexpr char kTalkRoutine[] = "PlayBossTalk";
constexpr char kCloseCall[] = "LostClose";
constexpr char kRestartTalk[] = "RestartTalk";
constexpr char kShakeDone[] = "ShakeDone";
constexpr float kContinueShake = 2;

std::string Counter(int rounds) {
  return std::to_string(rounds) + "/" + std::to_string(ShzComparePanel::maxTime);
}

void SetPicture(Sprite* sprite, const std::string& name) {
  if (!sprite) return;
  // A picture that cannot be found leaves the sprite as it was.
  if (auto picture = SyncLoadManager::Ins().FindImage(kBundle, name)) sprite->SetPicture(picture);
}

}  // namespace

// The buttons and areas

void ShzBtn::SetOn(bool on) {
  // The flag is what the click handlers ask about through IsOn. The tap listener stays attached,
  // so a handler without that test would also act on a button that looks off.
  iOn = on;
  ShowPart(textureOn, on);
  ShowPart(textureOff, !on);
}

void ShzBtn::Describe(Type<ShzBtn>& type) {
  using Self = ShzBtn;
  type.FIELD(Self, textureOn).FIELD(Self, textureOff).FIELD(Self, iOn);
  type.Method("IsOn", &Self::IsOn);
}

// Clears what the last round drew on the area. It leaves the on state alone, which is why
// ReadyNext also calls SetOn.
void ShzAreaBtn::Init() {
  ShowPart(lightTex, false);
  for (const Ref<Object>& chip : chipIcons) ShowPart(chip, false);
  for (const Ref<Sprite>& die : diceTexList) {
    if (die) die->object().SetActive(false);
  }
}

void ShzAreaBtn::BetEvent() {
  if (!chipIcons.empty()) ShowPart(chipIcons.front(), true);
}

// Shows the throw on the area it fell in, which lights up even when the player bet elsewhere. A
// die of 5 uses the picture "shaiziPic5".
void ShzAreaBtn::ResultEvent(bool muil, const std::vector<int>& diceNum, bool iLose) {
  ShowPart(lightTex, true);
  // The loop ends with the shorter list, so spare pictures or spare dice are passed over.
  for (size_t die = 0; die < diceTexList.size() && die < diceNum.size(); ++die) {
    if (!diceTexList[die]) continue;
    SetPicture(diceTexList[die].get(), "shaiziPic" + std::to_string(diceNum[die]));
    diceTexList[die]->object().SetActive(true);
  }
  // After a loss the chip icons stay as they are; a win shows two of them, or four when muil is
  // set.
  if (iLose) return;
  const size_t chips = muil ? 4 : 2;
  for (size_t at = 0; at < chipIcons.size(); ++at) ShowPart(chipIcons[at], at < chips);
}

int ShzAreaBtn::ChipsShown() const {
  int shown = 0;
  for (const Ref<Object>& chip : chipIcons) shown += chip && chip->activeSelf() ? 1 : 0;
  return shown;
}

void ShzAreaBtn::Describe(Type<ShzAreaBtn>& type) {
  using Self = ShzAreaBtn;
  type.FIELD(Self, lightTex).FIELD(Self, chipIcons).FIELD(Self, diceTexList).FIELD(Self, iOn);
  type.Method("ChipsShown", &Self::ChipsShown).Method("IsOn", &Self::IsOn);
}

// The panel

void ShzComparePanel::OnCreate() {
  if (small) OnTap(*this, small->object(), [this] { SmallClick(); });
  if (equal) OnTap(*this, equal->object(), [this] { EqualClick(); });
  if (big) OnTap(*this, big->object(), [this] { BigClick(); });
  if (reduceBtn) OnTap(*this, reduceBtn->object(), [this] { ReduceBtnClick(); });
  if (addBtn) OnTap(*this, addBtn->object(), [this] { AddBtnClick(); });
  if (endBtn) OnTap(*this, endBtn->object(), [this] { EndBtnClick(); });
  if (continueBtn) OnTap(*this, continueBtn->object(), [this] { ContinueBtnClick(); });
  if (peopleAnim)
    peopleAnim->onFinish.Add(*this, [this](const std::string& name) { PeopleAnimComplete(name); });
  if (mHeadTex) AvatarView::Of(mHeadTex->object()).Show(HallData::Player().szuserhead());
}

// The talk loops without end, so a hidden panel has to stop it or the dealer would go on speaking.
void ShzComparePanel::OnDisable() { StopRoutine(kTalkRoutine); }

// The index is also what goes to the server as the bet area, and what a DiceArea is cast to when
// the result is shown. All three uses must keep the same order.
ShzAreaBtn* ShzComparePanel::Area(int index) const {
  switch (index) {
    case 0: return small.get();
    case 1: return equal.get();
    case 2: return big.get();
    default: return nullptr;
  }
}

void ShzComparePanel::Enter(int64_t totalscore) {
  Reset();
  // The account still contains the win being staked, so it is taken out here: 10000 chips with 500
  // at stake show 9500 beside it.
  joinChips = AccountUtil::PlayerChips() - totalscore;
  Clear(totalscore);
  // Old sounds are stopped before ReadyNext, because that call starts the shaking sound, which
  // would otherwise be cut off too.
  AudioManager::Ins().stopAll();
  ReadyNext();
}

void ShzComparePanel::Reset() {
  // Forgetting the open request makes ReceiveCompareRes turn away an answer that arrives after the
  // panel was closed or entered again.
  waiting_.Forget();
  CancelCalls();
  StopRoutine(kTalkRoutine);
  Tween::KillOwnedBy(*this);
}

void ShzComparePanel::ShowFigures() {
  if (userMoney) userMoney->SetText(BaccaratUtil::FormatRealNums(joinChips));
  if (totalBet) totalBet->SetText(BaccaratUtil::FormatRealNums(TotalScore));
}

void ShzComparePanel::Clear(int64_t totalscore) {
  betTime = 0;
  if (curRoundTxt) curRoundTxt->SetText(Counter(0));
  curScore = 0;
  TotalScore = totalscore;
  for (const Ref<Sprite>& card : pokerLists) {
    if (!card) continue;
    // A card may still be sliding from the last game; its tween has to end before the card is put
    // back, or it would pull the card away again.
    Tween::KillTarget(card->object());
    if (birthPoint) card->object().SetLocalPosition(birthPoint->localPosition());
    card->object().SetActive(false);
  }
  if (userName) userName->SetLiteral(HallData::Player().szusername());
  ShowFigures();
  if (income) income->SetText("0");
  // No area is chosen, and SendCompareReQ sends nothing while this is negative.
  betIndex = -1;
  for (int area = 0; area < 3; ++area) {
    if (ShzAreaBtn* button = Area(area)) button->Init();
  }
  for (ShzBtn* button : {reduceBtn.get(), addBtn.get(), endBtn.get(), continueBtn.get()}) {
    if (button) button->SetOn(false);
  }
}

void ShzComparePanel::ReadyNext() {
  for (int area = 0; area < 3; ++area) {
    if (ShzAreaBtn* button = Area(area)) {
      button->SetOn(true);
      button->Init();
    }
  }
  ShowPart(resultPopUpObj, false);
  PlayPeopleRolAnim();
  if (addBtn) addBtn->SetOn(joinChips >= 2 * TotalScore);
  // A stake of 1 halves to 0 in whole numbers, so it cannot be reduced.
  if (reduceBtn) reduceBtn->SetOn(TotalScore / 2 > 0);
  for (ClipPlayer* arrow : arrows) {
    if (!arrow) continue;
    arrow->object().SetActive(true);
    if (arrow->HasClip("newAnimation")) arrow->Play("newAnimation");
  }
  for (const Ref<Object>& tip : areaTips) ShowPart(tip, true);
}

void ShzComparePanel::PlayPeopleRolAnim() {
  AudioManager::Ins().play("shz_bibei_yaoshaizi");
  if (peopleAnim && peopleAnim->HasClip("rol")) peopleAnim->PlayOnce("rol");
}

void ShzComparePanel::PeopleAnimComplete(const std::string& name) {
  // The end of the shaking clip starts the wait for the dealer's talk. The old routine is stopped
  // before the new one starts, so two talks never overlap under this name.
  if (name == "rol") {
    AudioManager::Ins().play("shz_bibei_yaowanshaizi");
    CallLater(kRestartTalk, kTalk, [this] {
      StopRoutine(kTalkRoutine);
      StartRoutine(PlayBossTalk(), kTalkRoutine);
    });
  }
  // Other clips fall back to the idle loop when they end; leaving out "stop" keeps the loop from
  // restarting itself.
  if (name != "stop" && peopleAnim && peopleAnim->HasClip("stop")) peopleAnim->PlayLoop("stop");
}

// The dealer hurries the player on every three seconds.
Routine ShzComparePanel::PlayBossTalk() {
  while (true) {
    AudioManager::Ins().play("shz_bibei_cuicu0" + std::to_string(The<Random>().Range(1, 6)));
    co_await Seconds(kTalk);
  }
}

void ShzComparePanel::ReduceBtnClick() {
  if (!reduceBtn || !reduceBtn->IsOn()) return;
  // Both buttons go off after one use, so the stake can be changed once in a round, either halved
  // or doubled.
  reduceBtn->SetOn(false);
  if (addBtn) addBtn->SetOn(false);
  // The chips move before the stake changes, because the amount comes from the old stake. With 500
  // at stake and 9500 beside it, the result is 250 and 9750.
  joinChips += TotalScore / 2;
  TotalScore /= 2;
  ShowFigures();
}

void ShzComparePanel::AddBtnClick() {
  if (!addBtn || !addBtn->IsOn() || joinChips < 2 * TotalScore) return;
  addBtn->SetOn(false);
  if (reduceBtn) reduceBtn->SetOn(false);
  // The same order matters here: 500 at stake and 9500 beside it become 1000 and 9000. Doubling
  // first would take 1000 from the chips.
  joinChips -= TotalScore;
  TotalScore *= 2;
  ShowFigures();
}

void ShzComparePanel::DisabelBetArea() {
  for (int area = 0; area < 3; ++area) {
    if (ShzAreaBtn* button = Area(area)) button->SetOn(false);
  }
}

void ShzComparePanel::DisableArrow() {
  // The talk may still be waiting for its first start; without this it would begin after the bet
  // was placed.
  CancelCalls(kRestartTalk);
  for (ClipPlayer* arrow : arrows) {
    if (arrow) arrow->object().SetActive(false);
  }
  for (const Ref<Object>& tip : areaTips) ShowPart(tip, false);
}

void ShzComparePanel::Bet(int area) {
  ShzAreaBtn* button = Area(area);
  if (!button || !button->IsOn()) return;
  // The areas are switched off before the request goes out, so a second tap finds its button off
  // and cannot send another bet.
  DisabelBetArea();
  DisableArrow();
  if (addBtn) addBtn->SetOn(false);
  if (reduceBtn) reduceBtn->SetOn(false);
  // SendCompareReQ reads the area from this field, so it is set before the call.
  betIndex = area;
  button->BetEvent();
  SendCompareReQ();
  StopRoutine(kTalkRoutine);
}

void ShzComparePanel::SendCompareReQ() {
  if (betIndex < 0) return;
  pb::CompareReQ request;
  request.set_betarea(betIndex);
  request.set_stbetmoney(TotalScore);
  waiting_.SentInstead();
  if (ShzProxy* proxy = ShzProxy::instances()) proxy->SendCompareReQ(request);
}

void ShzComparePanel::ReceiveCompareRes(const pb::CompareRes* res) {
  // An answer counts only while a bet is waiting, so a repeated or late one changes neither the
  // chips nor the round.
  if (!res || !waiting_.Answered()) return Log::Warn("a double-up answer that no bet waited for");
  const std::vector<int> dice(res->diceresult().begin(), res->diceresult().end());
  // The server has settled the throw whatever its dice: its chips count even when the dice cannot be shown,
  // and only the double-up ends.
  AccountUtil::SetPlayerChips(res->userchips());
  if (!slots::ValidDice(dice)) {
    Log::Warn("a double-up answer without two dice of 1 to 6 ends the double-up");
    return Close();
  }
  if (addBtn) addBtn->SetOn(false);
  if (reduceBtn) reduceBtn->SetOn(false);
  StopRoutine(kTalkRoutine);
  AudioManager::Ins().stopAll();
  // The panel keeps its own copy, so the result does not depend on how long the caller's message
  // lives.
  curResult = std::make_shared<pb::CompareRes>(*res);
  // The round is counted before the counter text and SpawnCard use it; the first result shows as
  // 1/7 and takes the first card.
  ++betTime;
  if (curRoundTxt) curRoundTxt->SetText(Counter(betTime));
  const bool won = res->stcurrentwin() > 0;
  // The clip shows the dealer's side, so a player's win plays "lose" and a loss plays "win".
  if (peopleAnim && peopleAnim->HasClip(won ? "lose" : "win")) peopleAnim->PlayOnce(won ? "lose" : "win");
  AudioManager::Ins().play(won ? "shz_bibei_win" : "shz_bibei_lost");
  SetPicture(resultPopTex.get(), won ? "images/bibei000/shz_sheng-1" : "images/bibei000/shz_bai-1");
  // A loss shows the stake as a negative number, so losing 500 reads as -500 before formatting.
  if (resultPopText)
    resultPopText->SetText(BaccaratUtil::FormatRealNums(won ? res->stcurrentwin() : -TotalScore));
  ShowPart(resultPopUpObj, true);
  const int sum = std::accumulate(dice.begin(), dice.end(), 0);
  // The spoken total is chosen by name: dice of 3 and 4 play "shz_bibei_7dian".
  AudioManager::Ins().play("shz_bibei_" + std::to_string(sum) + "dian");
  SpawnCard(sum);
  if (ShzAreaBtn* area = Area(static_cast<int>(slots::DiceAreaOf(sum))))
    area->ResultEvent(slots::DiceChipIcons(dice) == 4, dice, !won);
  if (!won) {
    StopRoutine(kTalkRoutine);
    // The end and continue buttons stay off after a loss. The panel closes by itself once the
    // player has had time to see the result.
    CallLater(kCloseCall, kLostClose, [this] { Close(); });
    return;
  }
  StartRoutine(PlayBossTalk(), kTalkRoutine);
  if (endBtn) endBtn->SetOn(true);
  // Seven rounds fill the history: the last can only be collected.
  if (continueBtn) continueBtn->SetOn(betTime < maxTime);
  // The win is held apart from the stake until the player continues, so TotalScore still shows
  // what was staked.
  curScore = res->stcurrentwin();
  if (income) income->SetText(BaccaratUtil::FormatRealNums(curScore));
}

void ShzComparePanel::SpawnCard(int sum) {
  // Rounds count from 1 and cards from 0. A round without a card in the list adds nothing to the
  // history.
  const size_t at = static_cast<size_t>(betTime - 1);
  if (at >= pokerLists.size() || !pokerLists[at]) return;
  Sprite& card = *pokerLists[at];
  const slots::DiceArea area = slots::DiceAreaOf(sum);
  SetPicture(&card, area == slots::DiceArea::Small   ? "images/bibei000/little"
                    : area == slots::DiceArea::Equal ? "images/bibei000/he"
                                                     : "images/bibei000/big");
  card.object().SetActive(true);
  // Each card lands one step further than the last: round 3 stops three steps from the start
  // point.
  const float x = (startPoint ? startPoint->localPosition().x : 0) + static_cast<float>(betTime) * kCardStep;
  Tween::LocalMoveX(*this, card.object(), x, kCardMove).Ease(Ease::Linear);
}

void ShzComparePanel::ContinueBtnClick() {
  if (!continueBtn || !continueBtn->IsOn()) return;
  // The whole win becomes the next stake. A win of 1000 on a stake of 500 makes TotalScore 1000,
  // and joinChips stays the same. This has to precede ReadyNext, which sets the stake buttons from
  // it.
  TotalScore = curScore;
  curScore = 0;
  if (income) income->SetText("0");
  ShowFigures();
  if (endBtn) endBtn->SetOn(false);
  continueBtn->SetOn(false);
  StopRoutine(kTalkRoutine);
  ReadyNext();
  AudioManager::Ins().play("shz_bibei_yaoshaizi");
  CallLater(kShakeDone, kContinueShake, [] { AudioManager::Ins().play("shz_bibei_yaowanshaizi"); });
}

void ShzComparePanel::EndBtnClick() {
  if (!endBtn || !endBtn->IsOn()) return;
  // Collecting sends no request to the server, since the settled chips were stored when the answer
  // came.
  Close();
}

// The one way out for a collected win, a loss and an answer with invalid dice. Reset comes first,
// so no delayed call or tween of this game runs on after the panel is hidden and its listeners are
// told.
void ShzComparePanel::Close() {
  Reset();
  object().SetActive(false);
  facade().SendNotification(ShzNoti::SLOTS_EXIT_COMPARE_);
}

void ShzComparePanel::Describe(Type<ShzComparePanel>& type) {
  using Self = ShzComparePanel;
  type.FIELD(Self, birthPoint).FIELD(Self, startPoint).FIELD(Self, pokerLists).FIELD(Self, curRoundTxt);
  type.FIELD(Self, arrows).FIELD(Self, areaTips).FIELD(Self, peopleAnim);
  type.FIELD(Self, small).FIELD(Self, equal).FIELD(Self, big);
  type.FIELD(Self, userName).FIELD(Self, userMoney).FIELD(Self, income).FIELD(Self, totalBet);
  type.FIELD(Self, reduceBtn).FIELD(Self, addBtn).FIELD(Self, endBtn).FIELD(Self, continueBtn);
  type.FIELD(Self, mHeadTex).FIELD(Self, resultPopUpObj).FIELD(Self, resultPopTex).FIELD(Self, resultPopText);
  type.FIELD(Self, betTime).FIELD(Self, curScore).FIELD(Self, TotalScore).FIELD(Self, betIndex);
  type.FIELD(Self, joinChips);
  type.Method("Waiting", &Self::Waiting).Method("SmallClick", &Self::SmallClick);
  type.Method("EqualClick", &Self::EqualClick).Method("BigClick", &Self::BigClick);
  type.Method("ReduceBtnClick", &Self::ReduceBtnClick).Method("AddBtnClick", &Self::AddBtnClick);
  type.Method("EndBtnClick", &Self::EndBtnClick).Method("ContinueBtnClick", &Self::ContinueBtnClick);
}

}  // namespace hall
