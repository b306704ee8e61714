// The bet controls of a wheel table: the chip to stake, the taps on the areas, the double, undo, clear and
// confirm tabs with their steps, the repeat of last round's bets, and automatic betting, endless or for a
// chosen number of rounds. Every bet is sent at once and the own labels show only what the server accepted;
// a double waits in the proxy's steps until it is confirmed. The round's state is the proxy's; the table
// template binds the widgets (`controls.curSingleBetTxt`), and a table may lack any of them.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/widgets/label.h"
#include "games/wheels/common/wheel_areas.h"
#include "games/wheels/common/wheel_proxy.h"
#include "games/wheels/common/wheel_setup.h"
#include "ui/sprites/picture_widgets.h"

namespace hall {

class WheelBetControls {
 public:
  // What the controls need of their table.
  struct Table {
    const WheelSetup* setup = nullptr;
    WheelAreas* areas = nullptr;
    std::function<WheelProxy*()> proxy;
    // The player's chips label, in thousandths.
    std::function<void(int64_t)> showChips;
    // A tap on an area passed the checks and is about to be sent.
    std::function<void(int)> betting;
    // The game's own refusal of a tap after the family's checks: the toast's text, or 0.
    std::function<int(int)> refusal;
  };

  Ref<Label> curSingleBetTxt, totalNumTxt, winNumTxt;
  Ref<UITextureTab> doubleBtn, repealBtn, resetBtn, sureBtn;
  Ref<Object> autoBtn, autoFg, autoBg, choiceAutoPanel;
  // The auto button's look: on while the proxy counts automatic rounds.
  bool isAutoBet = false;

  void Attach(Table table) { table_ = std::move(table); }

  void Bet(int area);
  void ChangeChip();
  void Double();
  void Undo();
  void Clear();
  void Confirm();
  void Repeat();
  void SwitchAuto();
  void ToggleAutoChoices();
  void ChooseAuto(int count);

  // What the controls show of the round.
  void ShowChip();
  void ShowOwnTotal(int64_t thousandths);
  void ShowWin(const std::string& text);
  void ShowAutoButton();
  void SetTabs(bool on);
  void HideAutoChoices();
  // Betting opens: the steps of the last round are gone, and the controls that a pending double turned off
  // come back.
  void Open();
  // While automatic betting is on, places last round's bets again.
  void ResendAuto();
  // The draw starts: a double never confirmed is dropped, and the table shows what the server holds. True
  // when one was.
  bool DropPending();
  // The server cleared the own bets.
  void Cleared();

  static void Describe(Type<WheelBetControls>& type);

 private:
  WheelProxy* proxy() const { return table_.proxy ? table_.proxy() : nullptr; }
  void ShowChips(int64_t thousandths) const;

  Table table_;
};

}  // namespace hall
