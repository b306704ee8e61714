// What a machine shows once its reels have stopped. The judge first: the level-up, whether the spin won
// anything, which lines (or, on the lion and dragon machines, which tiles) won, and which line carries a
// bonus. Then the presentation, a chain of timed steps: the winning tiles flash, the win number rolls and
// swells by its size, the jackpot, free-spin and big or mega win pop-ups open in that order, the lines
// cycle, and at last "slotsReadyforNext" tells the window whether the next spin starts by itself. The
// server pays; nothing here computes a payout. Machines that show their wins otherwise override the steps.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"
#include "games/slots/common/machine/slot_panels.h"
#include "games/slots/common/rules/slot_rules.h"
#include "ui/labels/number_change.h"

namespace hall {

class HighlightLine;
class SlotMachineWindow;
class SlotsTile;

class SlotWinShow : public Component, public SlotEvaluator {
 public:
  static constexpr float startscl = 0.7f;
  static constexpr float addscl = 0.15f;
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kLabelRoll = 0.5f;

  static SlotWinShow* Ins();

  // The presentation's parts, from the window's template.
  std::vector<Ref<HighlightLine>> lightLines;  // one drawer for each line
  Ref<Object> closeEffectLine;                 // the tap layer
  Ref<Object> effectBg;
  Ref<Sprite> bigSexyGirl;
  Ref<UINumberChange> winNum;
  Ref<SlotMachineWindow> slotWindow;
  std::string resBundleName;

  // The judge's records, parallel: line, leading symbol, run.
  std::vector<int> bingoList, typeList, countList;
  std::vector<int> winCoinList;
  int maxWinCount = 0;
  int bounsCount = 0, bounsBingo = 0;
  int highlightCounter = 0;
  float total_t = 0;

  // The judge
  void judgeSloto() override;
  void LevelUp();
  void LevelcallBack();
  virtual void judgeSlotoReal();
  void FindMatch();
  virtual void WinNothing();
  void getSymbolThimes();
  virtual void coreJudge();
  void coreJudge_noLine();
  static std::array<int, 2> ToSymbolPos(int idx);

  // The presentation
  virtual void ShowWinProcess(bool jackpot, bool freespin, bool megawin, bool bigwin);
  virtual void CloseBigMegaWin();
  virtual void RollPlateOver();
  virtual void ClearAllState();
  virtual void Dispose();
  void closeEffectLineHandle();
  void UpdateFreenSpinInfo();
  virtual void ShowAllWinLines();
  void ShowLineOneByOne();
  virtual void DisplayHighlight();
  void ShowWinNum(bool changing, int64_t num);
  void HideWinNum();
  virtual void UpdateWinInfo();
  void UpdateBaseWinNum();
  void GetJackPot();
  void GetFreeSpin();
  void GetBigMegaWin(bool isMega);
  void GetBouns();
  void JSGetBouns();
  std::string GetBigSexGirlPath() const;
  void ClearChoice();
  // The win that the figures and the big and mega win pop-ups show: the spin's, or on the elimination
  // machine the cascade's.
  virtual int64_t ShownWin() const;
  // A bonus spin of the odds wheel or charm themes.
  bool IsBonusSpin() const;
  // The sum of the lucky numbers; 0 when there are none.
  int64_t LuckySum() const;

  static void Describe(Type<SlotWinShow>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  // What the stopped reels show, for the judge: the tiles' symbols.
  virtual slots::Grid StoppedGrid() const;
  // The tiles of the k-th winning line.
  std::vector<SlotsTile*> LineTiles(size_t k) const;
  SlotsTile* TileAt(int position) const;
  void Flash(SlotsTile* tile, float seconds) const;
  void ClosePlayerInfo() const;
  // What a theme plays when its lines show.
  virtual void OnLinesShown() {}

 private:
  void TweenChange();
  void OpenBonus(bool charm);

  bool jackpot_ = false, freespin_ = false, megawin_ = false, bigwin_ = false;
};

}  // namespace hall
