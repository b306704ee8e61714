// The double-up guess of the wealth-god theme and of the dragon machine: after a winning spin the player may
// stake the win on the colour of a card (twice the stake) or on its suit (four times), again and again until
// a guess fails or the player takes the win. The server decides each guess; the panel picks a card that
// agrees and the card view turns it over: on the dragon machine one card turns and turns back, elsewhere a
// copy flies into a row of the last ten.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/slots/classic/bonus_rules.h"
#include "games/slots/common/machine/slot_panels.h"
#include "net/awaited.h"
#include "ui/labels/number_change.h"

namespace hall {

namespace pb {
class SASlotoGuess;
}

class SlotoWindow;

class Guess3DMgr : public Component {
 public:
  static constexpr size_t kRowKept = 10;
  static constexpr float kFly = 0.4f, kTurn = 0.2f, kShown = 1;

  static Guess3DMgr* Ins();

  std::vector<Ref<Object>> rightPoker;  // the revealed row, oldest first
  Ref<Object> leftPoker;                // the hidden card
  Ref<Object> rightPokerRoot;

  void SetDefault();
  void KaiPai(int v, std::function<void()> func);
  void OnClose();
  void Dispose();
  void refreshPokerPos();

  static void Describe(Type<Guess3DMgr>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static void SetCard(Object& card, int v);
};

class SlotoGuess : public Component, public SlotGuess {
 public:
  static constexpr int kWinEffect = 1019;
  static constexpr float kRoll = 0.1f, kCloseAfter = 2;

  Ref<Object> panel;  // what shows and hides; this component's own object stays active
  Ref<Sprite> Bg;
  std::vector<Ref<Object>> Btn_GuessList;
  Ref<Object> Btn_Close;
  Ref<UINumberChange> txt_curWin;
  Ref<Label> txt_nextWin, txt_nextWin2;
  Ref<SlotoWindow> slotWindow;
  Ref<Object> winFxParent, winFx;
  Tween closeTween;
  Ref<Object> historyRoot;  // the history pictures are its children
  std::vector<Ref<Sprite>> historyList;
  std::vector<slots::GuessType> historyData;
  slots::GuessType curGuessType = slots::GuessType::None;
  std::shared_ptr<const pb::SASlotoGuess> mData;
  bool canGuess = true;
  std::string resBundleName;

  void init();
  void ClickGuessHandle(const std::string& button);
  void OnGuessRes(std::shared_ptr<const pb::SASlotoGuess> data);
  void OnClose();
  void UpdateHistoryShow();

  // As the window's guess.
  bool IsOpen() const override { return panel && panel->activeSelf(); }
  void Open() override;
  void Dispose() override;

  static void Describe(Type<SlotoGuess>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Revealed(bool won);

  Awaited<> asked_;  // the guess on its way
};

}  // namespace hall
