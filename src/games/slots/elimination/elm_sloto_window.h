// The elimination machine: five reels, one line of stake. After a winning spin the tiles of every match
// burst, the server sends the tiles that fall into their places, and the board is judged again, step after
// step until nothing matches; the cascade's win is then shown, and free spins, big and mega wins are handed
// to their pop-ups. The window is the engine's; the mediator adds the refill.
#pragma once

#include "games/slots/common/machine/slot_machine_window.h"
#include "games/slots/common/machine/slot_mediator.h"
#include "games/slots/common/machine/slot_win_show.h"
#include "games/slots/elimination/elimination_rules.h"

namespace hall {

namespace pb {
class SASlotoELMFill;
}

class ELMSlotsLineAndEffect : public SlotWinShow {
 public:
  static constexpr float kFreeScatterSeconds = 2;
  static constexpr float kScatterChoice = 0.76f;
  static constexpr float kFreePopupAfter = 0.8f;
  static constexpr float kCrumbleSound = 1.9f;
  static constexpr float kRefillAfter = 3.5f;
  static constexpr float kJudgeRefillAfter = 1;

  static ELMSlotsLineAndEffect* Ins();

  // The cascade's win so far.
  int64_t OddWin() const { return oddWin_; }
  int64_t ShownWin() const override { return oddWin_; }
  const slots::Matches& elimDic() const { return elimDic_; }

  void judgeSlotoReal() override;
  void FindMatch(int64_t curWin);
  using SlotWinShow::ShowAllWinLines;
  void ShowAllWinLines(int64_t curwin, bool jackpot, bool freespin, bool megawin, bool bigwin);
  void ShowWinProcess(bool jackpot, bool freespin, bool megawin, bool bigwin) override;
  void GetFreeSpin();
  void DoFill(const pb::SASlotoELMFill* data);
  void CloseBigMegaWin() override;
  void RollPlateOver() override;
  void ClearAllState() override;
  void Dispose() override;

  static void Describe(Type<ELMSlotsLineAndEffect>& type);

 protected:
  void OnCreate() override;

 private:
  slots::Grid Board() const;
  void Clear(int reel, int row);
  void EmptyCleared();
  void EndCascade(bool megawin, bool bigwin);

  int64_t oddWin_ = 0;
  slots::Matches elimDic_;
  std::array<std::array<bool, slots::kRows>, slots::kMostReels> scatters_{};
};

class ELMSlotoWindow : public SlotMachineWindow {
 public:
  static constexpr char kKey[] = "ELMSlotoGame";

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;

  static void Describe(Type<ELMSlotoWindow>& type);

 protected:
  void DressMachine() override;
  void AddMediator() override;
  bool SendsOption() const override { return false; }
  bool CountsFreeWinAtResult() const override { return false; }
  bool ShowGoesOn() const override;
  void GoOnWithShow() override;
};

class ELMSlotoMediator : public SlotMediatorOf<ELMSlotoWindow> {
 public:
  static constexpr char NAME[] = "ELMSlotoMediator";
  explicit ELMSlotoMediator(ELMSlotoWindow& window);
};

void RegisterEliminationMachine();

}  // namespace hall
