/*
 * Plays the bonus as a chain of delayed calls: RequestMartResult asks for a round, Spin takes the
 * reply and starts the runner, RunMarquee and Shrink repeat themselves every 0.1 s, and Settle
 * adds up the win and either schedules the next request or closes the panel. The lit boxes wait in
 * queue_, oldest at the front. A reply is taken while a request waits for one, so Reset, which
 * forgets the wait and cancels the calls, breaks the chain at any point.
 */
#include "games/slots/shz/shz_mary.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/scene/parts.h"
#include "games/slots/common/columns/shz_mary_box.h"
#include "games/slots/common/columns/slot_line_panel.h"
#include "games/slots/common/slot_util.h"
#include "games/slots/shz/shz_proxy.h"
#include "games/slots/shz/shz_rules.h"
#include "lobby/data/account_util.h"
#include "protocol/games/slots_bonus.pb.h"

namespace hall {
namespace {

constexpr char kRun[] = "RunMarquee", kShrink[] = "Shrink", kRound[] = "Round";
constexpr char kRunning[] = "shz_mary_xiaomali_zhuandong02";
constexpr int kLines = 9;

// The bonus asks and pays on all nine lines: a line bet of 100 gives 900, sent with the request
// and used again in Settle.
int64_t TotalBet() { return SlotUtil::Ins().CurrentBet * kLines; }

}  // namespace

// Null for a reel without a list, which the callers check before they touch any light.
std::vector<Ref<Object>>* ShzMarySlotPanel::ResultList(int reel) {
  switch (reel) {
    case 0: return &resultListOneAnim;
    case 1: return &resultListTwoAnim;
    case 2: return &resultListThreeAnim;
    case 3: return &resultListFourAnim;
    default: return nullptr;
  }
}

void ShzMarySlotPanel::ShowScores(int64_t chips) {
  if (timeTxt) timeTxt->SetText("x" + std::to_string(SlotUtil::Ins().slotMaryTime));
  if (winScoreTxt) winScoreTxt->SetText(BaccaratUtil::FormatRealNums(curWinScor));
  if (perScoreTxt) perScoreTxt->SetText(BaccaratUtil::FormatRealNums(TotalBet()));
  if (myScoreTxt) myScoreTxt->SetText(BaccaratUtil::FormatRealNums(chips));
}

void ShzMarySlotPanel::AllOff() {
  for (ShzMaryBox* box : maryBoxs) {
    if (box) box->SetOn(false);
  }
  queue_.clear();
}

// Forgetting the wait makes Spin drop a late reply, and cancelling the calls stops the runner, the
// shrinking tail and a pending request or close. The win and the lit boxes stay as they are.
void ShzMarySlotPanel::Reset() {
  waiting_.Forget();
  CancelCalls();
  StopAllRoutines();
  Tween::KillOwnedBy(*this);
  for (SlotLinePanel* reel : slotPanels) {
    if (reel) reel->StopRolling();
  }
}

void ShzMarySlotPanel::OnEnter(int64_t curWin) {
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play("shz_mary_bonusBk");
  curWinScor = curWin;
  // Kept so that Settle can add just this entry's rounds to the chips: entered with 500 and ended
  // at 1,700, the chips grow by 1,200.
  enteredWith_ = curWin;
  ShowScores(AccountUtil::PlayerChips() - curWin);
  AllOff();
  for (SlotLinePanel* reel : slotPanels) {
    if (!reel) continue;
    for (const Ref<Sprite>& symbol : reel->symbols) {
      if (symbol) symbol->object().SetLocalPosition({0, 0, 0});
    }
  }
  // Only the bonus's own steps end here, not every animation of the program.
  Reset();
  // Scheduled after Reset, which would otherwise cancel this call and leave the bonus standing
  // still.
  CallLater(kRound, kFirstRequest, [this] { RequestMartResult(); });
}

void ShzMarySlotPanel::RequestMartResult() {
  // The runner starts each round from box 1, wherever the last one stopped.
  curIndex = 0;
  selectedIndex = 0;
  jumpTime = 0;
  AllOff();
  for (int reel = 0; reel < slots::kMaryCentreReels; ++reel) {
    if (auto* list = ResultList(reel)) {
      for (const Ref<Object>& light : *list) ShowPart(light, false);
    }
  }
  for (const Ref<Object>& lamp : resultTipListAnim) ShowPart(lamp, false);
  pb::MarqueeSpinReQ request;
  request.set_stbetmoney(TotalBet());
  // Marked before the request goes out, because Spin drops a reply that finds no wait.
  waiting_.SentInstead();
  if (ShzProxy* proxy = ShzProxy::instances()) proxy->SendMaryReQ(request);
}

void ShzMarySlotPanel::Spin(const pb::MarqueeSpinRes* reply) {
  if (!reply || !waiting_.Answered()) return Log::Warn("a marquee round that no request waited for");
  // A stop off the ring stops on the last box and counts as no exit box; centre symbols outside 2 to 9
  // match nothing.
  queue_.clear();
  const int stopped = selectedIndex - 1;
  if (stopped >= 0 && stopped < std::ssize(maryBoxs) && maryBoxs[static_cast<size_t>(stopped)])
    maryBoxs[static_cast<size_t>(stopped)]->SetOn(false);
  // A copy, since Settle reads the reply seconds later, when the runner has stopped.
  res = std::make_shared<pb::MarqueeSpinRes>(*reply);
  selectedIndex = reply->marqueeindex();
  jumpTime = slots::MaryJumpSteps(curIndex, selectedIndex, runTime);
  RunMarquee();
  for (int reel = 0; reel < std::ssize(slotPanels); ++reel) {
    SlotLinePanel* panel = slotPanels[static_cast<size_t>(reel)].get();
    if (!panel) continue;
    panel->InitialPosition();
    const int symbol = reel < reply->spinresult_size() ? reply->spinresult(reel) : 0;
    panel->ApplyResult(symbol >= 1 && symbol <= 10 ? std::vector<int>{symbol} : std::vector<int>{});
    panel->Spin();
    // The four centre reels get 1.5, 1.6, 1.7 and 1.8 s. With one full lap the runner needs at
    // least 2.4 s, so they have their results before Settle lights them.
    panel->ShowSpinResult(kCentreStops + kCentreStagger * static_cast<float>(reel));
  }
  AudioManager::Ins().play(kRunning);
}

// Lights one box per call. For a stop on box 9 with one lap jumpTime starts at 33; the 33rd call
// lights index 32 % 24 = 8, which is box 9.
void ShzMarySlotPanel::RunMarquee() {
  if (curIndex >= 0 && curIndex < std::ssize(maryBoxs)) {
    if (ShzMaryBox* box = maryBoxs[static_cast<size_t>(curIndex)].get()) {
      box->SetOn(true);
      queue_.push_back(box);
    }
  }
  // Keep showMax below 24. At 24 the runner would meet its own tail, and switching off the oldest
  // entry would darken the box just lit.
  while (std::ssize(queue_) > showMax) {
    if (queue_.front()) queue_.front()->SetOn(false);
    queue_.pop_front();
  }
  curIndex = (curIndex + 1) % slots::kMaryBoxes;
  --jumpTime;
  if (jumpTime > 0) return CallLater(kRun, kStep, [this] { RunMarquee(); });
  if (!queue_.empty() && queue_.back()) queue_.back()->LightFrame();
  Shrink();
}

// Takes the tail in from its oldest end, so the stop box stays lit until the next request. A tail
// of six needs five removals, 0.5 s in all.
void ShzMarySlotPanel::Shrink() {
  if (queue_.size() > 1) {
    if (queue_.front()) queue_.front()->SetOn(false);
    queue_.pop_front();
    return CallLater(kShrink, kStep, [this] { Shrink(); });
  }
  AudioManager::Ins().stop(kRunning);
  AudioManager::Ins().play("shz_mary_xiaomali01");
  Settle();
}

void ShzMarySlotPanel::Settle() {
  SlotUtil& util = SlotUtil::Ins();
  const int symbol = slots::MaryRingSymbol(selectedIndex);
  if (symbol == slots::kMaryExit) {
    util.slotMaryTime = std::max(0, util.slotMaryTime - 1);
    if (timeTxt) timeTxt->SetText("x" + std::to_string(util.slotMaryTime));
    AudioManager::Ins().play("shz_mary_bonusExit");
  }
  const std::vector<int> centre(res->spinresult().begin(), res->spinresult().end());
  // An exit box (0) and a number off the ring (-1) have no multiple, so inside this branch the
  // symbol is 2 to 9 and the indexes below need checking at their upper end alone.
  if (slots::MaryMultiple(symbol) > 0 && slots::MaryMatches(centre, symbol) > 0) {
    for (int reel = 0; reel < std::ssize(centre) && reel < slots::kMaryCentreReels; ++reel) {
      if (centre[static_cast<size_t>(reel)] != symbol) continue;
      if (auto* list = ResultList(reel)) {
        // Each matching reel lights its list's first element as well as the symbol's own: for
        // symbol 2, elements 0 and 1.
        if (!list->empty()) ShowPart(list->front(), true);
        if (symbol - 1 < std::ssize(*list)) ShowPart((*list)[static_cast<size_t>(symbol - 1)], true);
      }
    }
    if (symbol - 2 < std::ssize(resultTipListAnim))
      ShowPart(resultTipListAnim[static_cast<size_t>(symbol - 2)], true);
    curWinScor += slots::MarqueeWin(selectedIndex, centre, TotalBet());
    AudioManager::Ins().play("shz_mary_xiaomali_jiefen");
    if (winScoreTxt) winScoreTxt->SetText(BaccaratUtil::FormatRealNums(curWinScor));
  }
  // The reply's exit flag ends the bonus, not the count of rounds left.
  if (!res->iexit()) return CallLater(kRound, kNextRound, [this] { RequestMartResult(); });
  // The server paid each round as it went; the chips it last told of lack what this entry's rounds won.
  AccountUtil::SetPlayerChips(AccountUtil::PlayerChips() + curWinScor - enteredWith_);
  util.slotMaryTime = 0;
  // The panel is hidden before the notification: the window's handler ends in ReadyforNext, which
  // does nothing while InBonus still finds the marquee active.
  CallLater(kRound, kExit, [this] {
    object().SetActive(false);
    facade().SendNotification(ShzNoti::SLOTS_EXIT_COMPARE_);
  });
}

void ShzMarySlotPanel::Describe(Type<ShzMarySlotPanel>& type) {
  using Self = ShzMarySlotPanel;
  type.FIELD(Self, maryBoxs).FIELD(Self, showMax).FIELD(Self, runTime).FIELD(Self, slotPanels);
  type.FIELD(Self, timeTxt).FIELD(Self, myScoreTxt).FIELD(Self, winScoreTxt).FIELD(Self, perScoreTxt);
  type.FIELD(Self, resultListOneAnim).FIELD(Self, resultListTwoAnim).FIELD(Self, resultListThreeAnim);
  type.FIELD(Self, resultListFourAnim).FIELD(Self, resultTipListAnim).FIELD(Self, curIndex);
  type.FIELD(Self, selectedIndex).FIELD(Self, jumpTime).FIELD(Self, curWinScor);
  type.Method("Waiting", &Self::Waiting).Method("TailLength", &Self::TailLength);
}

}  // namespace hall
