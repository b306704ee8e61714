// The table of a wheel game: the betting areas, the bet controls, the own chips, the phases of a round, the
// result screen, the players without a seat and the side buttons. Each game derives its window from this one
// and adds its show and its history board. The window registers its proxy and mediator when it shows and
// removes them when it hides; the round's state is the proxy's.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/wheels/common/wheel_proxy.h"
#include "games/wheels/common/wheel_setup.h"
#include "games/wheels/common/wheel_show.h"
#include "games/wheels/common/wheel_wait_next.h"
#include "ui/labels/number_change.h"
#include "ui/lists/loop_scroll_view.h"
#include "ui/sprites/picture_widgets.h"
#include "ui/table/ticks.h"
#include "ui/windows/base_window.h"

namespace hall {

namespace pb {
class CGameShortDataRes;
}

class WheelWindow : public BaseWindow {
 public:
  explicit WheelWindow(const WheelSetup& setup);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;
  void Dispose() override;

  // What the mediator hands on
  virtual void RequestEnterRoom();
  virtual void SetRoomCurrentData(const WheelRoomData& data);
  virtual void GameStartHandler(const WheelGameStart& start, bool iSendAuto);
  virtual void OwnBetHandler(const WheelOwnBetReply& reply);
  virtual void AllBetHandler(const AreaAmounts& totals);
  virtual void IsTheLotteryHandler(bool iSpecial);
  virtual void LotteryResultHandler();
  virtual void ResultPanelOnShow();
  virtual void UpdateAutoBetShow(const WheelAutoReply& reply);
  virtual void CreateRotateIcon() {}
  void ClearBetHandler();
  void UpdateUserData(const pb::CGameShortDataRes* res);
  void ExitRoomEvent();
  void ServerTickPlayer();
  void GetNoSitPlayer(const std::vector<StandingRow>& rows);
  // Rewrites the words that code put together, in the language just chosen.
  virtual void RefreshLanguage();

  // The bet controls
  void BetAreaOnClick(int area);
  void ChangeSingleBetOnClick();
  void DoubleOnClick();
  void RepealBtnOnClick();
  void ResetBtnOnClick();
  void SureBtnOnClick();
  void LastBetBtnOnClick();
  virtual void AutoBtnOnClick();
  void AutoBetChoiceBtnOnClick(int count);
  void ChoiceAutoOnClick();

  // The side buttons
  void ExitRoomBtnOnClick();
  void settingHandle();
  virtual void HelpBtnOnClick();
  void HelpCloseBtnOnClick();
  void chatHandler();
  void reqUnsit();
  void CloseUnSit();
  void GotoShop();

  // Chips fly from around `startPos` into `endPos`; the last of one's own chips rings.
  void CreateChips(Object& endPos, Object& startPos, bool isMy);
  // The same from the label of the area.
  void LotteryChipFly(Object& endPos, int lottery, bool isFly);
  std::vector<Ref<Object>> chipPrefabs;

  // Own chips shown, in thousandths.
  void UpdateMyTotalChipsShow(int64_t total);
  int64_t myCurChip = 0;
  bool isAutoBet = false;
  int watchNum = 0;

  static void Describe(Type<WheelWindow>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  // The game's proxy, newly registered.
  virtual WheelProxy& AddProxy() = 0;
  // The history board, from the proxy's history.
  virtual void ShowResultPanel() = 0;
  // Starts the betting countdown, which shows the top panel.
  virtual void StartBetCountdown(int seconds);
  // Clears the table between rounds.
  virtual void ClearRoom();
  // What a game adds when betting opens, and when a tap on an area is about to be sent.
  virtual void OnRoundStart() {}
  virtual void OnBetTapped(int area) {}

  WheelProxy* proxy() const { return proxy_.get(); }
  const WheelSetup& setup() const { return setup_; }
  int areaCount() const { return setup_.areaCount; }
  bool IsArea(int area) const { return area >= 0 && area < areaCount(); }
  static int64_t LobbyChips();

  void Play(const char* sound) const;
  void PlayAlone(const char* sound) const;
  void ShowOwnBets();
  void ShowOwn(int area, int64_t amount);
  void ShowTotal(int area, int64_t amount, bool pulse);
  void ShowMultiples();
  void ColourAreas(const Color& color);
  void LightAreas(const std::vector<int>& areas);
  void ShowAutoButton();
  void SetTabs(bool on);
  Routine PlayResult();
  // Calls once after the seconds, on the tween clock, so that killing every tween drops it.
  void delayDo(float seconds, Action action);
  void SetStandingCount(int count);
  // The two rows of a history board of the last ten rounds, newest first. `Pictures` names an entry's two
  // pictures, or nothing for an entry that the board cannot show.
  using BoardPictures =
      std::function<std::optional<std::pair<std::string, std::string>>(std::span<const int>)>;
  void ShowBoard(const std::vector<Ref<Sprite>>& up, const std::vector<Ref<Sprite>>& down,
                 const BoardPictures& names);

  // The areas, each by its id
  std::vector<Ref<Sprite>> myBetAreaBgArr;
  std::vector<Ref<Label>> myBetTxtArr, totalAreaNumTxtArr, totalAreaMulTxtArr;
  std::vector<Ref<Sprite>> totalAreaBgArr;
  std::vector<Ref<Object>> betAreaBtnArr;
  Ref<Object> myBetPanel, tablePanel;
  // The phases
  Ref<WheelShow> lotteryingPanel;
  Ref<WheelWaitNextPanel> waitNextPanel;
  Ref<Object> topPanel, bottomPanel, resultPanel, winAnim, loseAnim, loseTitle;
  Ref<TextureTick> topBetTick;
  Ref<Label> winResultTxt;
  // The controls
  Ref<Label> curSingleBetTxt, totalNumTxt, winNumTxt;
  Ref<UITextureTab> doubleBtn, repealBtn, resetBtn, sureBtn;
  Ref<Object> autoBtn, autoFg, autoBg, choiceAutoPanel, helpPanel, chatBtn;
  // The player
  Ref<UINumberChange> myChipTxt;
  Ref<Label> myNameTxt, myUserIdTxt;
  Ref<Sprite> myHeadTex;
  // The players without a seat
  Ref<Object> btn_ReqUnSit, unSitUI;
  Ref<Label> txt_noSitNum, txt_WatchNum;
  Ref<LoopScrollView> nositScroll;

  // What the areas show, in thousandths: never read back from their labels.
  std::vector<int64_t> ownShown_, totalShown_;
  // The players without a seat that the list last showed; -1 before it was first opened.
  int standingShown_ = -1;

 private:
  void Leave(bool announce);

  const WheelSetup& setup_;
  Ref<WheelProxy> proxy_;
  bool entered_ = false;
};

}  // namespace hall
