// Online free chips: the process-wide state of the next claim, the pop-up that slides in when its countdown
// has run out, and the panel with six claim points, a countdown and a claim button.
#pragma once

#include <string>
#include <vector>

#include "ui/windows/base_window.h"

namespace hall {

namespace pb {
class FreeChipsInfoRes;  // protocol/lobby/reward.pb.h
}
class Label;
class PositionTween;
class Sprite;

// Written by every free-chip state from the gate.
struct FreeChipUtil {
  static void SetFreeInfo(int leftime, int chipcount);
  static FreeChipUtil& Ins();
  static void Describe(Type<FreeChipUtil>& type);

  int left_Time = 0;    // seconds until the next claim, counted from `startTime`
  int chips_Count = 0;  // chips of the next claim; below 1 when none is left
  float startTime = 0;  // seconds since start-up, when they were stored
};

class FreeChipPopWindow : public BaseWindow {
 public:
  static void Describe(Type<FreeChipPopWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void ShowFreePopWindow();
  void WindowFadeIn();
  void WindowFadeOut();
  void OnGetButtonClick();

 private:
  void OnCreate() override;

  Ref<Sprite> img;
  Ref<Label> chipsCount;
  Ref<PositionTween> tp;
};

class FreeChipsShow : public Component {
 public:
  static void Describe(Type<FreeChipsShow>& type);

  void UpdateFreeChipsInfo(const pb::FreeChipsInfoRes& res);
  void setShow(int haveGet);
  void UpdateCountDown();
  void FreeChipsHandle();
  void dispose();

 private:
  void OnCreate() override;

  std::vector<Ref<Sprite>> spriteList;
  Ref<Sprite> btnFreeChips;
  Ref<Label> freeCountDown, freeChipsCount, awardOver;
  int freelefttime = 0;
  int freechips = 0;
  int haveGetTimes = 0;
  std::string timeformat;
};

}  // namespace hall
