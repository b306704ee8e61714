// Wxhh, the card draw: five suit areas, a betting and a draw countdown of digit pictures, the reveal of one
// card out of 54, and a board of the drawn cards of up to 50 rounds with a count for each suit. Automatic
// betting is the client's: each new round re-sends the last round's bets.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "games/wheels/common/wheel_proxy_of.h"
#include "games/wheels/common/wheel_show.h"
#include "games/wheels/common/wheel_simulator.h"
#include "games/wheels/common/wheel_window.h"
#include "games/wheels/wxhh/wxhh_wire.h"

namespace hall {

const WheelSetup& WxhhSetup();

class WxhhProxy : public WheelProxyOf<WxhhWire> {
 public:
  // With a leading blank, under which the window removes it too.
  static constexpr char NAME[] = " WxhhProxy";
  WxhhProxy() : WheelProxyOf(WxhhSetup()) {}
  static WxhhProxy* instance();
};

enum class CountDownType { Public_countdown = 0, Personal_countdown = 1 };

// A countdown of two digit pictures, a ring that empties, a frame for the last seconds and its ticks.
class WxhhCountDown : public Component {
 public:
  Ref<Label> timeshow;
  Ref<Sprite> time_Shi, time_Ge, framefx, filledFrame;
  Ref<Object> daojishiFX;

  void StartCoundDown(int totalTime, Action callBack = nullptr,
                      CountDownType type = CountDownType::Public_countdown);
  void StartCountDownByTime(int iTotalTime, float iRemainderTime, Action callBack = nullptr,
                            CountDownType type = CountDownType::Public_countdown);
  void ShutCountDown();
  void SetFillFrame(float rate);
  bool CoutdownRunning() const { return running_; }
  int CurrentRemainderSec() const { return shownSecond_; }

  static void Describe(Type<WxhhCountDown>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Begin(int total, float remaining, Action callBack, CountDownType type);
  void UpdateSecTime();
  void DoTweenAlpha(bool isOpen);

  CountDownType type_ = CountDownType::Public_countdown;
  int total_ = 0;
  float remaining_ = 0;
  int shownSecond_ = 0;
  bool running_ = false;
  Action endCallback_;
};

// The sound switch and the leave button of the table.
class WxhhSettingPanel : public Component {
 public:
  Ref<Object> m_SoundBtn;
  bool m_isMute = false;

  void SoundBtnOnClick();
  void ExitRoomBtnOnClick();

  static void Describe(Type<WxhhSettingPanel>& type);

 protected:
  void OnCreate() override;

 private:
  void ShowSound();
};

// Uncovers the drawn card between two closing card backs, announces it, and slides the next back in.
class WxhhIsTheLotteryPanel : public WheelShow {
 public:
  Ref<Panel> mAnimPanel, mAnimPanel1;
  Ref<Sprite> mAnimPoker, mAnimPoker1;
  Ref<Object> mBgPoker;
  Ref<Sprite> mBgPokerPicture;
  Ref<Sprite> mBgLotteryPoker;
  Ref<Object> lotteryPaiEffect;
  std::string mPath;

  void PlayAnim(bool) override {}
  void StopAnim() override;
  void ClearPanel() override {}
  void delayDo(float time, Action func);

  static void Describe(Type<WxhhIsTheLotteryPanel>& type);

 private:
  Routine LotteryPokerRun(int card);

  Tween sequence_, seq_;
};

class WxhhWindow : public WheelWindow {
 public:
  WxhhWindow() : WheelWindow(WxhhSetup()) {}

  Ref<WxhhCountDown> m_CountDownTick, betCountDown;
  Ref<Label> inningTxt, spieltagTxt;
  std::vector<Ref<Label>> suitCounts;
  std::vector<Ref<Object>> lotteryEffect, chipPressEffects, chipWaves, pressLights;
  std::vector<Ref<Object>> rotateIcons, lotteryFlyPrefabs;
  Ref<Object> historyLotteryEffect, flyParent, startBanner, stopBanner, changeEffect, continueEffect;
  // The board: 50 slots, each with its card picture and its rank.
  std::vector<Ref<Object>> slots;
  std::vector<Ref<Sprite>> slotPictures;
  std::vector<Ref<Label>> slotRanks;

  void RequestEnterRoom() override;
  void SetRoomCurrentData(const WheelRoomData& data) override;
  void GameStartHandler(const WheelGameStart& start, bool iSendAuto) override;
  void OwnBetHandler(const WheelOwnBetReply& reply) override;
  void AllBetHandler(const AreaAmounts& totals) override;
  void IsTheLotteryHandler(bool iSpecial) override;
  void LotteryResultHandler() override;
  void ResultPanelOnShow() override;
  void UpdateAutoBetShow(const WheelAutoReply& reply) override;
  void CreateRotateIcon() override;
  void RefreshLanguage() override;
  void ResetDesk();
  // The card flight, when `isFly`, and a second later the board.
  void ShowResultPanel(bool isFly);

  static void Describe(Type<WxhhWindow>& type);

 protected:
  void OnCreate() override;
  WheelProxy& AddProxy() override { return roles().AddProxy<WxhhProxy>(); }
  void ShowResultPanel() override { ShowResultPanel(false); }
  void StartBetCountdown(int seconds) override;
  void ClearRoom() override;
  void OnBetTapped(int area) override;

 private:
  void SuitIcons(bool open);
  void ResetColours();
  void DrawBoard(bool landed);
  void ShowSlot(size_t slot, int card);
  void ShowLabels(int inning, int spieltag);

  std::vector<int> slotCards_;
  // The session and round that the board names; unset before the room tells them.
  std::optional<std::pair<int, int>> labels_;
  Vec3 flyTarget_{0};
  Tween blink_;
};

class WxhhGame : public Component {
 public:
  static void Describe(Type<WxhhGame>& type);

 protected:
  void OnCreate() override;
  void OnStart() override { Log::Error("WxhhGame.Start..."); }
};

class WxhhBG : public Component {
 public:
  Ref<Sprite> bg;

  static void Describe(Type<WxhhBG>& type);

 protected:
  void OnCreate() override;
};

class WxhhTestCode : public WheelSimulator {
 public:
  static void Describe(Type<WxhhTestCode>& type);

 protected:
  const WheelSetup& setup() const override { return WxhhSetup(); }
  SimulatorTimes times() const override { return {1, 1, 1, 1}; }
  WheelRoomData RoomData() const override;
  WheelGameStart GameStart() const override { return {.time = static_cast<int>(times().betTime)}; }
  // The win of "6666.6666" thousandths, as the client reads it.
  WheelResult Result() const override { return {.results = {result}, .userWin = 6667}; }
  bool AllBetListsEveryArea() const override { return true; }
};

}  // namespace hall
