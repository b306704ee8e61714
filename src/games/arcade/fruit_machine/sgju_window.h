// The fruit machine: chips on eight fruit areas, a spin of the lamp ring (once, or automatically 100 to 1000
// times), the win, and a big-or-small guess on it; a strip of the recent results. `SgjUGame` (sgju_game.h)
// loads the window with its scene, `SgjUBg` lies under it, its mediator, "SgjUMediator", hands it the proxy's
// notifications.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/arcade/common/arcade_countdown.h"
#include "games/arcade/common/arcade_window.h"
#include "games/arcade/fruit_machine/sgju_game.h"
#include "games/arcade/fruit_machine/sgju_rules.h"

namespace hall {

namespace pb {
class CGameShortDataRes;
class FruitExitRoomS2C;
class FruitGameStartS2C;
class FruitGetRoomDataS2C;
class FruitGuessS2C;
class FruitJoinRoomS2C;
}  // namespace pb

class Button;
class ButtonExtension;
class Label;
class SgjUMainView;
class Sprite;
class UINumberChange;

class SgjUCountDown : public CallbackCountDown {
 public:
  static void Describe(Type<SgjUCountDown>& type);
};

class SgjUWindow : public ArcadeWindow {
 public:
  static constexpr float kPanelShown = -240, kPanelHidden = -650, kPanelToggle = -250;
  static constexpr float kSpinSeconds = 2, kNoHitSeconds = 1.5f, kAutoCollectSeconds = 5;
  static constexpr float kDrawSeconds = 2, kRevealSeconds = 2;

  SgjUWindow();

  std::vector<Ref<Button>> chipbtns;
  std::vector<Ref<Label>> betVals;
  Ref<Button> allBetCancleBtn, allBetBtn;
  Ref<ButtonExtension> startBtn;
  Ref<Button> addBetBtn, reduceBetBtn;
  Ref<Label> allBetVal, BetChanegeVal;
  Ref<UINumberChange> winVal, ownCoinVal;
  Ref<Button> helpBtn, exitBtn, settingBtn;
  std::vector<Ref<Object>> btnStateShows;
  Ref<Button> getScoreBtn;
  Ref<Sprite> headTex;
  Ref<Object> comparePanel;
  Ref<Button> bigBtn, smallBtn;
  Ref<SgjUCountDown> sgjUCountDown;
  Ref<Object> helpPanel;
  std::vector<Ref<Button>> btns;
  std::vector<Ref<Object>> panels;
  Ref<Button> closeHelpBtn;
  Ref<Object> selfPanel;
  Ref<Button> btn_1000, btn_500, btn_300, btn_100, stopBtn;
  int self_motionTime = 0;
  int curBetIndex = 0;
  Ref<SgjUMainView> sgjUMainView;
  bool isGaming = false;
  Ref<Object> coinAnim;

  void SetRoomData(const pb::FruitGetRoomDataS2C* data);
  void GameStartHandler(const pb::FruitGameStartS2C* reply);
  void GameStartRefused();
  void ShowResultPanel();
  void ExitRoomHandler(const pb::FruitExitRoomS2C* reply);
  void CompareHandler(const pb::FruitGuessS2C* reply);
  void CompareRefused();
  void UpdateUserData(const pb::CGameShortDataRes* data);

  void OnClickChipBtn(int area);
  void OnClickAllBetBtn();
  void OnClickAllBetCancleBtn();
  void OnClickAddBetBtn();
  void OnClickReduceBetBtn();
  void OnClickStartBtn();
  void OnPressStartBtn();
  void OnClickAutoBtn(int spins);
  void OnClickStopBtn();
  void OnClickGetScoreBtn();
  void OnClickBigBtn() { Guess(sgju::kGuessBig); }
  void OnClickSmallBtn() { Guess(sgju::kGuessSmall); }
  void OnClickHelpBtn();
  void OnClickCloseHelpBtn();
  void OnClickHelpFucBtn(int page);
  void OnClickSettingBtn();
  void OnClickExitBtn();

  void UpdateOwnData(int64_t amount);
  void UpdateWinData(int64_t amount);
  // The win box empty: no win and no words of a spin under way.
  void ClearWin();
  void ChangeBtnState(bool on);
  void ButtonMoreLanguage();
  void UpdateHistoryPaner(bool isMove);
  void ExitRoomRequest();

  const sgju::BetBook& book() const { return book_; }
  int64_t myTotalCoin() const { return book_.shown(); }
  int64_t curTotalBet() const { return book_.stake(); }
  // The number that the guess shows, "" before any.
  std::string drawnText() const;

  static void Describe(Type<SgjUWindow>& type);

 protected:
  void AddProxy() override;
  void ListenTo(ArcadeMediator& mediator) override;
  void OnMade() override;
  void OnLanguage() override { ButtonMoreLanguage(); }
  void OnJoinAgain() override;

 private:
  int64_t Chip() const;
  void Start();
  void StopAuto();
  void ShowBets();
  void ShowMarks(int area);
  void ResetAreaPictures();
  void ShowWord();
  void CompareBigOrSmall();
  void InitializeComparePanel();
  void Guess(int guess);
  // The draw of a guess and its reveal; at its end the balance and the win are the guess's.
  void CompareAnim(int64_t userChips, int drawn, int64_t win);
  void CoinAnim();
  void PlayCoins();
  // Takes the double-up's offer down and brings the buttons back; collecting does so with its coins.
  void EndOffer();
  void Collect(bool clicked);
  std::optional<RoundInPlay> roundInPlay() const;
  Object* ComparePart(std::string_view path) const;
  void Click();

  sgju::BetBook book_;
  bool awaitingStart_ = false;
  bool awaitingGuess_ = false;
  // What the guess sent brought, once its answer is in and until its reveal ends.
  std::optional<int64_t> guessed_;
  // Which of the words of a spin under way the win box shows, or -1 for a figure or nothing.
  int word_ = -1;
};

}  // namespace hall
