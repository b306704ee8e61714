/*
 * Plays the double-up round: the panel sends the player's guess to the server, and the card view
 * turns over a card that agrees with the answer. Opening resets the panel; a click sends a request
 * and locks the buttons through canGuess; the answer updates the labels and starts the reveal,
 * whose callback either unlocks the buttons or starts the delayed close. The panel finds the card
 * view through the registry and goes on without one. The spin result in SlotUtil keeps its figures
 * until OnClose writes the last answer into it; Dispose leaves it alone.
 */
#include "games/slots/classic/guess.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "games/common/game_table.h"
#include "games/slots/classic/sloto_window.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/slot_util.h"
#include "lobby/data/account_util.h"
#include "protocol/games/slots.pb.h"
#include "protocol/games/slots_bonus.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/effects/ui_fx.h"
#include "ui/language/localised.h"
#include "ui/table/niu_poker.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

bool Dragon() { return MachineSetup::Current().Is("OLSLOTO_WLZB"); }

Ref<Guess3DMgr>& Current() { return The<Ref<Guess3DMgr>>(); }

// The dragon's one card stands over the stake and the way out, clear of both.
constexpr Vec3 kDragonCardAt{0, 4, -200};
constexpr float kDragonCardScale = 0.9f;
constexpr Vec3 kRowScale{0.4f, 0.45f, 1};

// Each place lies 40 lower in x and 1 lower in z than the one before: i = 0 gives (0, 0, -42), i =
// 9 gives (-360, 0, -51). KaiPai works out the same places from the row's size, so the two must
// change together.
Vec3 RowPlace(size_t i) { return {-40.0f * static_cast<float>(i), 0, -42.0f - static_cast<float>(i)}; }

}  // namespace

// The card view

Guess3DMgr* Guess3DMgr::Ins() { return Current().get(); }

void Guess3DMgr::OnCreate() { Current() = this; }

void Guess3DMgr::OnDestroy() {
  // A view created before this one is destroyed has already taken the entry and must keep it.
  if (Ins() == this) Current() = nullptr;
}

void Guess3DMgr::SetCard(Object& card, int v) {
  if (auto* face = card.GetComponentInChildren<Niu_Poker>()) face->SetPokerInfo(v);
}

// Brings the hidden card back with value 0 and no rotation, which undoes both OnClose and a turn.
// The dragon machine also places and scales its one card here; elsewhere the cards of earlier
// rounds reappear, since OnClose hides them without destroying them.
void Guess3DMgr::SetDefault() {
  if (!leftPoker) return;
  leftPoker->SetActive(true);
  SetCard(*leftPoker, 0);
  leftPoker->SetLocalEulerAngles({0, 0, 0});
  if (Dragon()) {
    leftPoker->SetLocalPosition(kDragonCardAt);
    leftPoker->SetUniformScale(kDragonCardScale);
    return;
  }
  for (Object* card : rightPoker) {
    if (card) card->SetActive(true);
  }
}

// Reveals card v and calls func when the motion has ended, which is what the panel waits for
// before it takes another guess. With no hidden card func runs at once, so the round still goes
// on. The motions are owned by this component, so Dispose can stop them halfway.
void Guess3DMgr::KaiPai(int v, std::function<void()> func) {
  if (!leftPoker) return func();
  if (Dragon()) {
    SetCard(*leftPoker, v);
    Tween::LocalRotate(*this, leftPoker, {0, 180, 0}, kTurn).OnComplete([this, func] {
      // The card rests open for kShown and is then reset, so the next guess starts from a hidden
      // card. It may be gone by that time; func runs all the same.
      Tween::After(*this, kShown, [this, func] {
        if (leftPoker) {
          SetCard(*leftPoker, 0);
          leftPoker->SetLocalEulerAngles({0, 0, 0});
        }
        func();
      });
    });
    return;
  }
  Object* parent = leftPoker->parent();
  Object& copy = leftPoker->Clone(parent);
  copy.SetUniformScale(1);
  rightPoker.emplace_back(&copy);
  // The copy is already counted: the eleventh card makes the size 11, the oldest is destroyed and
  // ten remain. refreshPokerPos moves the copy to its row place as well, so its starting position
  // has to be set after this block.
  if (rightPoker.size() > kRowKept) {
    if (rightPoker.front()) rightPoker.front()->Destroy();
    rightPoker.erase(rightPoker.begin());
    refreshPokerPos();
  }
  copy.SetLocalScale(kRowScale);
  copy.SetLocalPosition(leftPoker->localPosition());
  // The callbacks run later and hold a Ref, which tests empty if the copy has been destroyed in
  // the meantime.
  Ref<Object> card = &copy;
  Tween::Scale(*this, copy, 0.5f, kFly);
  Tween::LocalMoveX(*this, copy, 0, kFly).OnComplete([this, card, v, func] {
    if (!card) return;
    SetCard(*card, v);
    Tween::Rotate(*this, card, {0, 180, 1}, kTurn).OnComplete([this, card, func] {
      if (!card) return;
      const size_t n = rightPoker.size();
      // Keep::World leaves the card where it is seen while its parent changes; the move then runs
      // in the row's own coordinates. With n = 3 the target is (-80, 0, -44), the same as
      // RowPlace(2).
      card->SetParent(rightPokerRoot.get(), Keep::World);
      Tween::Scale(*this, card, kRowScale, kFly);
      Tween::LocalMove(*this, card, {40 - 40.0f * static_cast<float>(n), 0, -41.0f - static_cast<float>(n)},
                       kFly)
          .OnComplete(func);
    });
  });
}

void Guess3DMgr::OnClose() {
  if (leftPoker) leftPoker->SetActive(false);
  for (Object* card : rightPoker) {
    if (card) card->SetActive(false);
  }
}

void Guess3DMgr::Dispose() {
  // Only the card's own motions stop; the rest of the program's go on.
  Tween::KillOwnedBy(*this);
  // A card stopped in flight would stay between places, so the row is set to its resting
  // positions.
  refreshPokerPos();
}

void Guess3DMgr::refreshPokerPos() {
  for (size_t i = 0; i < rightPoker.size(); ++i) {
    if (rightPoker[i]) rightPoker[i]->SetLocalPosition(RowPlace(i));
  }
}

void Guess3DMgr::Describe(Type<Guess3DMgr>& type) {
  using Self = Guess3DMgr;
  type.FIELD(Self, rightPoker).FIELD(Self, leftPoker).FIELD(Self, rightPokerRoot);
  type.Method("SetDefault", &Self::SetDefault).Method("OnClose", &Self::OnClose);
  type.Method("Dispose", &Self::Dispose).Method("refreshPokerPos", &Self::refreshPokerPos);
}

// The panel

void SlotoGuess::OnCreate() {
  if (!slotWindow) slotWindow = object().GetComponentInParent<SlotoWindow>();
  resBundleName = GameTable::RoomBundle();
  if (!Dragon() && Bg) {
    if (auto picture = SyncLoadManager::Ins().FindImage(resBundleName, "image/slots/slot_caishen_di.png"))
      Bg->SetPicture(picture);
  }
  OnTap(*this, Btn_Close, [this] { OnClose(); });
  for (Object* button : Btn_GuessList) {
    if (!button) continue;
    // The handler keeps its own copy of the name, as the loop's variable is gone by the time of a
    // tap.
    const std::string name = button->name();
    OnTap(*this, button, [this, name] { ClickGuessHandle(name); });
  }
  canGuess = true;
  if (panel) panel->SetActive(false);
  SlotGuess::Set(this);
}

void SlotoGuess::OnDestroy() {
  if (SlotGuess::Ins() == this) SlotGuess::Set(nullptr);
}

void SlotoGuess::Open() {
  if (!panel) return;
  panel->SetActive(true);
  init();
}

// Starts a fresh round. With mData empty, a close before any answer settles nothing, and
// forgetting asked_ drops a guess left from the round before.
void SlotoGuess::init() {
  canGuess = true;
  asked_.Forget();
  mData = nullptr;
  const SlotUtil& util = SlotUtil::Ins();
  const int64_t win = util.Win();
  if (txt_curWin) {
    // In the form of the two wins beside it, which it doubles into.
    txt_curWin->SetValue(NumberType::VALUE, UINumberChange::kCompact, 0, SlotMachineWindow::kMostChipsShown,
                         0);
    txt_curWin->ChangeTo(win, kRoll);
  }
  // A win of 500 offers 1000 for the colour and 2000 for the suit.
  ChipFigure::ShowCompact(txt_nextWin, 2 * win);
  ChipFigure::ShowCompact(txt_nextWin2, 4 * win);
  if (Dragon()) {
    // The pictures are gathered from the root's children once and then reused; children without a
    // Sprite are passed over. They are hidden at each opening and return one by one as historyData
    // fills.
    if (historyList.empty() && historyRoot) {
      for (Object* child : historyRoot->Children()) {
        if (auto* picture = child->GetComponent<Sprite>()) historyList.emplace_back(picture);
      }
    }
    for (Sprite* picture : historyList) {
      if (picture) picture->object().SetActive(false);
    }
    historyData.clear();
  }
  if (Guess3DMgr* cards = Guess3DMgr::Ins()) cards->SetDefault();
}

// canGuess admits one guess at a time: it closes here and opens again in Revealed after a win, or
// in init or Dispose. curGuessType must keep its value until the answer comes, because OnGuessRes
// picks the card from it.
void SlotoGuess::ClickGuessHandle(const std::string& button) {
  if (!canGuess) return;
  curGuessType = slots::GuessOfButton(button, curGuessType);
  pb::SQSlotoGuess request;
  request.set_guesstype(slots::GuessRequestType(curGuessType));
  if (SlotoProxy* proxy = SlotoProxy::instances()) proxy->sendGuessReq(request);
  canGuess = false;
  asked_.SentInstead();
}

// The tests run in order, so a null answer or a closed panel returns before asked_ is consulted.
// An accepted answer is kept in mData for the close; here it changes what is shown, not the spin
// result.
void SlotoGuess::OnGuessRes(std::shared_ptr<const pb::SASlotoGuess> data) {
  // An answer that no guess waits for would settle the stake at the close: it changes nothing.
  if (!data || !IsOpen() || !asked_.Answered()) return Log::Warn("a guess answer that no guess waited for");
  mData = data;
  const int64_t total = data->allwinnum();
  if (txt_curWin) txt_curWin->ChangeTo(total, kRoll);
  const bool won = data->ret() == 1;
  // The next stakes follow the answer's total, a loss's nothing too.
  ChipFigure::ShowCompact(txt_nextWin, 2 * total);
  ChipFigure::ShowCompact(txt_nextWin2, 4 * total);
  if (won) {
    AudioManager::Ins().play("windouble");
    if (winFx) AUIFxManager::CancelUIFx(winFx);
    winFx = winFxParent ? AUIFxManager::PlayUIFx(kWinEffect, winFxParent) : nullptr;
  } else {
    AudioManager::Ins().play("csGuessFail");
  }
  const int card = slots::PickCard(curGuessType, won, The<Random>());
  // The history takes the suit of the card picked, since a guess on the colour names no suit of
  // its own.
  slots::AddToHistory(historyData, slots::SuitOfCard(card));
  if (Guess3DMgr* cards = Guess3DMgr::Ins()) {
    cards->KaiPai(card, [this, won] { Revealed(won); });
  } else {
    // With no card view there is no motion to wait for, so the outcome takes effect at once.
    Revealed(won);
  }
  if (Dragon()) UpdateHistoryShow();
}

void SlotoGuess::Revealed(bool won) {
  if (won) {
    canGuess = true;
    return;
  }
  // After a loss canGuess stays false, so no further guess can slip in before the close. The value
  // running from 2 to 0 drives nothing; its end is what counts.
  closeTween = Tween::Value(*this, 2.0f, 0.0f, kCloseAfter, [](float) {}).OnComplete([this] { OnClose(); });
}

void SlotoGuess::UpdateHistoryShow() {
  SyncLoadManager& loader = SyncLoadManager::Ins();
  for (size_t i = 0; i < historyData.size() && i < historyList.size(); ++i) {
    Sprite* picture = historyList[i].get();
    if (!picture) continue;
    // The newest suit comes first: with three entries, pictures 0, 1 and 2 take entries 2, 1 and
    // 0.
    const slots::GuessType suit = historyData[historyData.size() - 1 - i];
    const std::string path = "WLZBRes/art/Guess/dbSmall_" + std::to_string(static_cast<int>(suit));
    if (auto face = loader.FindImage("slotsres", path)) picture->SetPicture(face);
    picture->object().SetActive(true);
  }
}

// Without an answer in mData the spin result and the chips stay as they are, but the panel still
// closes and the machine is still told to go on.
void SlotoGuess::OnClose() {
  SlotUtil& util = SlotUtil::Ins();
  if (mData && util.SpinResult) {
    // The change is made in a copy that then replaces the stored result, so a holder of the old
    // pointer keeps the old figures.
    auto result = std::make_shared<pb::SlotoSpinRes>(*util.SpinResult);
    const int64_t money = result->stplayermoney().ilongvalue();
    const int64_t win = result->stcurrentwin().ilongvalue();
    const bool won = mData->ret() != 0;
    const int64_t total = won ? mData->allwinnum() : 0;
    // The money already contains the spin's win, so that comes out before the guess's total goes
    // in. With money 1000 and win 50, a doubled win gives 1000 - 50 + 100 = 1050 and a loss gives
    // 950.
    const int64_t after = money - win + total;
    result->mutable_stplayermoney()->set_ilongvalue(after);
    result->mutable_stcurrentwin()->set_ilongvalue(total);
    util.SpinResult = result;
    // The player's chips follow the result, so that the next spin is judged against what is left.
    AccountUtil::SetPlayerChips(after);
    if (slotWindow) {
      if (won) {
        if (slotWindow->currentWinLabel) slotWindow->currentWinLabel->ChangeTo(total, kRoll);
        if (slotWindow->totalMoney) slotWindow->totalMoney->ChangeTo(after, kRoll);
      } else {
        if (slotWindow->totalMoney)
          slotWindow->totalMoney->SetValue(NumberType::VALUE, UINumberChange::kGrouped, 0,
                                           SlotMachineWindow::kMostChipsShown, after);
        if (slotWindow->currentWinLabel) slotWindow->currentWinLabel->Change();
      }
      slotWindow->UpdateOtherPlayersSpinInfo(*result);
    }
    if (won) UIManager::Ins().Show("LuckyWin", Value(total));
  }
  // Only the panel's own motions end here.
  Tween::KillOwnedBy(*this);
  if (winFx) {
    AUIFxManager::CancelUIFx(winFx);
    winFx = nullptr;
  }
  if (panel) panel->SetActive(false);
  if (Guess3DMgr* cards = Guess3DMgr::Ins()) cards->OnClose();
  if (slotWindow) slotWindow->SetCaishenBtnActive(false);
  facade().SendNotification(SlotNoti::slotsReadyforNext, Value(util.ifContiniuNext()));
}

// Ends the double-up unsettled, wherever it is: leaving, or a return whose room data names none. What it won
// so far is already in the room's chips.
void SlotoGuess::Dispose() {
  closeTween.Kill();
  Tween::KillOwnedBy(*this);
  // The reveal that would have unlocked the buttons may be among the motions stopped here, so the
  // lock is opened directly.
  canGuess = true;
  asked_.Forget();
  mData = nullptr;
  if (winFx) {
    AUIFxManager::CancelUIFx(winFx);
    winFx = nullptr;
  }
  if (panel) panel->SetActive(false);
  if (slotWindow) slotWindow->SetCaishenBtnActive(false);
  if (Guess3DMgr* cards = Guess3DMgr::Ins()) {
    // The motions stop and the row is put in place first; then the cards are hidden.
    cards->Dispose();
    cards->OnClose();
  }
}

void SlotoGuess::Describe(Type<SlotoGuess>& type) {
  using Self = SlotoGuess;
  type.FIELD(Self, panel).FIELD(Self, Bg).FIELD(Self, Btn_GuessList).FIELD(Self, Btn_Close);
  type.FIELD(Self, txt_curWin).FIELD(Self, txt_nextWin).FIELD(Self, txt_nextWin2).FIELD(Self, slotWindow);
  type.FIELD(Self, winFxParent).FIELD(Self, historyRoot).FIELD(Self, canGuess);
  type.Method("ClickGuessHandle", &Self::ClickGuessHandle).Method("OnClose", &Self::OnClose);
  type.Method("IsOpen", &Self::IsOpen);
}

}  // namespace hall
