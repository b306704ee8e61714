// The seven-day activity, "SevenDayWindow": a red packet for each day that opens after enough turnover, and a
// prize wheel whose pointer spins to the sector the server names. "SevenDayLoginWindow" is its poster.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "lobby/social/listening_window.h"
#include "net/net_proxy.h"

namespace hall {

namespace pb {
class SevenDayTurntableSTC;  // protocol/lobby/seven_day.pb.h
class SevenDayTurntableRotateSTC;
class SevenDayHongBaoSTC;
}  // namespace pb
class Label;
class Sprite;

namespace SevenDayNoti {
inline constexpr char SEVENDAY_TURNTABLEINFO[] = "SEVENDAY_TURNTABLEINFO";
inline constexpr char SEVENDAY_TURNTABLEROTATE[] = "SEVENDAY_TURNTABLEROTATE";
inline constexpr char SEVENDAY_GETHONGBAOCHIP[] = "SEVENDAY_GETHONGBAOCHIP";
}  // namespace SevenDayNoti

// Its replies go to the Lua side, which posts them on to the facade.
class SevenDayProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "SevenDayProxy";

  SevenDayProxy() : NetProxy(NAME) {}
  static SevenDayProxy* instances();
  static void Describe(Type<SevenDayProxy>& type);

  void ReqTurnTableInfo();
  void ReqTurnTableRotate();
  void ReqReceiveHongBao();
  void OnRegister() override;

 private:
  bool GetTurntableInfo(const pb::SevenDayTurntableSTC* reply);
  bool GetTurntableRotate(const pb::SevenDayTurntableRotateSTC* reply);
  bool GetHongBaoChip(const pb::SevenDayHongBaoSTC* reply);
};

// One day's red packet.
class HongBao : public Component {
 public:
  static void Describe(Type<HongBao>& type);

  void Show(int myToday, const pb::SevenDayTurntableSTC& res);
  void PlayAnim();
  void StopAnim();
  void Receive();
  int GetTaskGap() const { return maxTaskProcess - curTaskProcess; }
  bool IsToDay() const { return isToDay; }
  bool IsReceived() const { return isReceived; }
  // The packet that a tap opens.
  const Ref<Object>& ActiveBg() const { return activeBg; }
  int chip = 0;

 private:
  Ref<Label> moneyTxt, taskTxt;
  Ref<Object> unActiveBg, activeBg;
  int curTaskProcess = 0;
  int maxTaskProcess = 0;
  bool isToDay = false;
  bool isReceived = false;
  Tween hongBaoTween;
};

class SevenDayWindow : public ListeningWindow {
 public:
  static void Describe(Type<SevenDayWindow>& type);

  void RefreshUI(const pb::SevenDayTurntableSTC& res);
  void GetRotateRes(const pb::SevenDayTurntableRotateSTC& res);
  void GetHongBaoRes(const pb::SevenDayHongBaoSTC& res);
  void RotateTurntable();
  void RotatePointer(const pb::SevenDayTurntableRotateSTC& res);
  void RotatePointerUpdate(float perAng, float chipAng);
  void SetLightActive(int sector);
  void SetLightAnimActive(int sector);
  void LoadChipIcon(Sprite& picture, int chip);
  void ShowRewardPanel(int chip);
  void StopTween();
  void CloseBtnClick();
  void RotateBtnClick();
  void HongBaoClick(HongBao& packet);
  void ChangeHelpTxt() {}
  // The picture of a prize: the first bound it does not exceed.
  static std::string ChipIconOf(int chip);

 private:
  void OnCreate() override;
  void OnDisable() override;

  Ref<Object> mask, closeBtn, helpBtn, helpPanel, helpCloseBtn, rewardPanel, rewardCloseBtn;
  std::vector<Ref<HongBao>> hongBaos;
  std::vector<Ref<Sprite>> chipIcons;
  std::vector<Ref<Label>> chipTxts;
  Ref<Label> chipTimesTxt, limitTimeTxt, helpTxt;
  Ref<Object> chipPanel, pointerPanel, rotateBtn;
  std::vector<Ref<Object>> areaLight, areaLightAnim;
  Ref<Sprite> taskProgress;

  int chipTimes = 0;
  int rotateTimes = 0;
  bool canNextRotate = true;
  int lastIndex = 0;
  Ref<HongBao> hongBao;
  Tween tweenChipsMove, tweenPointerMove;
  int index = -1;
};

class SevenDayLoginWindow : public BaseWindow {
 public:
  static void Describe(Type<SevenDayLoginWindow>& type);

 private:
  void OnCreate() override;

  Ref<Object> buyBtn, closeBtn;
  Ref<Sprite> bg;
};

}  // namespace hall
