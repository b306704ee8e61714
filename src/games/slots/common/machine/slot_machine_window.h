// The screen of a slot machine and its spin loop: enter the room (again every 3 s until the server answers),
// spin, wait for the result, let the reels stop, hand over to the win presentation, and be ready for the
// next spin, by hand, by auto spin or by free spin. It shows the player, three jackpot counters, the room's
// six seats and the pay table. The machines derive their windows from this one and change only what
// differs.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/common/game_table.h"
#include "games/slots/common/slot_util.h"
#include "protocol/result_code.h"
#include "ui/labels/number_change.h"

namespace hall {

namespace pb {
class EnterSlotoRes;
class SlotoSpinRes;
class UpdateSlotsRoomMenberRes;
class CGameShortDataRes;
class Slots_PlayerData;
class SASlotoGuess;
}  // namespace pb

class JackPotNumber;
class SlotoBetSelect;
class SlotoSpinBtn;
class SlotsPlayer;
class SlotsTableInfo;
class SlotWinShow;

class SlotMachineWindow : public GameTable {
 public:
  static constexpr int kSeats = 6;
  static constexpr int kTooPoorText = kResultShortOfChips;
  // Told in the lobby after leaving in the middle of a spin.
  static constexpr int kLeftWinText = 10324, kLeftLossText = 10325, kLeftUnansweredText = 10326,
                       kLeftFreeText = 10327;
  static constexpr int64_t kMostChipsShown = 999'999'999'999;

  Ref<SlotoSpinBtn> SpinBtn;
  Ref<Object> exitGameBtn, settingBtn, infoBtn, moneyBtn, EmailObj;
  Ref<Object> tableInfoBtn;
  Ref<SlotoBetSelect> BetNumber;
  Ref<Label> NickName, level;
  Ref<Sprite> nameTitle;
  Ref<SlotsTableInfo> tableInfo;
  Ref<Sprite> bg, kuangBg;
  Ref<UINumberChange> currentWinLabel, totalMoney;
  Ref<JackPotNumber> JackPotLabel, MiniJackPotLabel, MegaJackPotLabel;
  Ref<Object> btn_CaishenCaiPai;
  Ref<Sprite> lineBg, curWinBg;
  std::vector<Ref<SlotsPlayer>> slotplayers;
  Ref<SlotWinShow> winShow;

  // The players in the room, in the order they came.
  std::vector<std::shared_ptr<pb::Slots_PlayerData>> roomPlayerDic;
  int lastLevel = 0;

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;
  void Dispose() override;

  // What the mediator hands on
  // Enters the room, asking again every 3 s until the server answers.
  void enterSlotoGameReq() { RequestJoinGame(); }
  virtual void enterSlotoGame(const pb::EnterSlotoRes* res);
  virtual void SpinClick();
  virtual void spinReq(bool isNewSpin);
  virtual void spinRes(const pb::SlotoSpinRes* res);
  virtual void SpinStop();
  virtual void ReadyforNext(bool isAuto);
  virtual void SetButtonEnable();
  void SetSpinModel();
  virtual void UpdateRoomPlayer(const pb::UpdateSlotsRoomMenberRes* res);
  void ShowRoomPlayerInfo();
  virtual void UpdateOtherPlayersSpinInfo(const pb::SlotoSpinRes& res);
  virtual void UpdateUserData(const pb::CGameShortDataRes* res);
  void UpdateJackpotNum();
  void setJackPotEnable();
  void setLevelAndExp(int newLevel, int userExp);
  void AchievementHandle();
  virtual void SetCaishenBtnActive(bool active);
  virtual void GetGuessResult(const pb::SASlotoGuess* res);
  virtual void QuitRoomReq();
  // Leaves the room for the background, keeping the spin under way and the free series' tally for the return.
  void LeaveForBackground();
  void ServerTickPlayer();
  void RefreshLanguage();
  virtual void CheckGameState() {}
  virtual void ResetState();
  void backToAutoUpdate();
  void UpdatePigBankState() {}
  void clearlastWin();
  void updateSpinRollingState();

  // The buttons
  void settingHandle();
  void tableInfoHandler();
  void exitGameHandler();
  void EmailHandle();
  void infoHandle();
  void moneyHandler() {}
  void GotoRecharge();
  void BGSpinHandler() { SpinClick(); }
  void BindIdHandle();
  virtual void OpenCaishenCaiPai();

  // The window's own key, which leaving hides.
  const std::string& windowKey() const { return Key; }
  // Chips the player sees, in thousandths.
  int64_t ShownChips() const;
  int64_t TotalBet() const;
  // Ready for a spin: no spin under way and none shown.
  bool Idle() const;

  static void Describe(Type<SlotMachineWindow>& type);

 protected:
  void SendJoinRequest() override;
  void OnCreate() override;
  void OnDestroy() override;

  // What a machine adds: its look when the window is made, and its mediator.
  virtual void DressMachine();
  virtual void AddMediator() = 0;
  // The seats that an enter reply fills; the one-line machine has none.
  virtual bool FillsSeats() const { return true; }
  // The lines the spin request plays.
  virtual int RequestLines() const;
  // Whether the request carries the five-reel option.
  virtual bool SendsOption() const { return true; }
  // The player's stop, while the reels may stop.
  virtual void StopReels();
  // Whether a spin whose result was taken before the room was left is played to its end once the room is
  // entered again; a cascade asks the server for each step, and ends with the room's figure instead.
  virtual bool PlaysOutTakenSpins() const { return true; }
  // Whether a free spin's win is known once its result is taken, and counts into the series then; a cascade's
  // is known at its end.
  virtual bool CountsFreeWinAtResult() const { return true; }
  // Whether the show under way goes on across a return, as it was: a cascade whose steps the server keeps.
  // The show is left alone for the background, and `GoOnWithShow` takes it up again once the room is entered.
  virtual bool ShowGoesOn() const { return false; }
  virtual void GoOnWithShow() {}
  // A spin the player cannot pay for (no free spin owed and fewer chips than `stake`): the auto spins end,
  // and the player is told so and offered chips.
  bool CannotPay(int64_t stake);
  // Counts the spin about to start by its model: an auto spin off the count, a free spin into the series
  // when `countsFree`. A machine that takes the stake at the press passes it as `stakeNow`: it leaves the
  // shown chips, but not for a free spin.
  void CountSpin(bool countsFree, int64_t stakeNow = 0);
  // Back to idle after a spin the server refused.
  void RefusedSpin();
  // Whether `res` is the own result of the spin under way and one that `showable` accepts: another player's
  // goes to that player's seat, a late one is dropped, and a refused or unshowable one puts the machine back
  // to idle. For the machines that show results of their own.
  bool OwnResultToShow(const pb::SlotoSpinRes* res, bool (*showable)(const pb::SlotoSpinRes&));
  // A spin reply that names what cannot be (a symbol that no reel holds, a count below none, a result of the
  // wrong length) is refused whole and answers nothing: the spin under way is asked for again, by its id, so
  // that the server's own result shows. A second such answer to one spin ends it as a lost answer does: the
  // room is entered again for the player's chips.
  static bool Possible(const pb::SlotoSpinRes& res);
  void ImpossibleResult();
  // A spin whose answer does not come within `kAnswerSeconds` of its request, with the connection up and the
  // room entered, ends as one whose answer was lost: `LostAnswer` enters the room again, whose figure the
  // chips then show.
  static constexpr float kAnswerSeconds = 5;
  static constexpr char kAnswerWatch[] = "SpinAnswerWatch";
  void WatchAnswer(int spinId);
  void LostAnswer();
  // Once such a result is laid on the reels: the player may stop them, and the own seat shows the spin.
  void OwnResultLaid(const pb::SlotoSpinRes& res);
  // The player's chips after a result that the machine has taken.
  static void TakeBalance(const pb::SlotoSpinRes& res);
  void Leave();
  SlotsPlayer* SeatOf(int playerId) const;
  void KeepPlayer(const pb::Slots_PlayerData& player);
  SlotsPlayer* FreeSeat() const;

  int64_t chipsBeforeSpin_ = 0;  // what the chips showed when the spin began, restored on a refusal
  int askedSpin_ = 0;            // the id of the spin asked for last
  int reasked_ = 0;              // the spin asked for again after an answer that could not be
  // The free spin counted into the series whose answers could not be: the room, entered again, tells by its
  // last spin whether it was played.
  int unsureFreeSpin_ = 0;

 private:
  // The win of the spin whose result was taken and whose show has not ended; 0 when none is under way.
  int64_t WinOnShow() const;
  // Plays the spin whose result was taken, in `state`, to its end: the reels run out onto the result, and its
  // win shows. False where the machine cannot.
  bool PlayOutTakenSpin(SpinRollingState state);

  bool spinShown_ = false;          // the shown chips lost the stake of the spin under way
  bool playedOutOnReturn_ = false;  // the spin played to its end on a return leaves the next to the player
};

}  // namespace hall
