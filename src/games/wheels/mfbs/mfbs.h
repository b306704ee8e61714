// Mfbs, the gem wheel: the family's table and round, a wheel of 24 gems between two magic circles, lines of
// light to the winning gems, and a history board of special marks and result pictures.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/widgets/sprite.h"
#include "games/wheels/common/wheel_proxy_of.h"
#include "games/wheels/common/wheel_show.h"
#include "games/wheels/common/wheel_simulator.h"
#include "games/wheels/common/wheel_window.h"
#include "games/wheels/mfbs/mfbs_wire.h"

namespace hall {

const WheelSetup& MfbsSetup();

class MfbsProxy : public WheelProxyOf<MfbsWire> {
 public:
  static constexpr char NAME[] = "MfbsProxy";
  MfbsProxy() : WheelProxyOf(MfbsSetup()) {}
  static MfbsProxy* instance();
};

class MfbsWindow : public WheelWindow {
 public:
  MfbsWindow() : WheelWindow(MfbsSetup()) {}

  // The last ten rounds, newest first: a special mark above and a result picture below.
  std::vector<Ref<Sprite>> historyMarks, historyPictures;
  // The wheel's gems, which a result of 100 greys.
  std::vector<Ref<Sprite>> iconList;

  void ResetDesk() { ClearRoom(); }

  static void Describe(Type<MfbsWindow>& type);

 protected:
  WheelProxy& AddProxy() override { return roles().AddProxy<MfbsProxy>(); }
  void ShowResultPanel() override;
  void OnRoundStart() override;
};

class MfbsGame : public Component {
 public:
  static void Describe(Type<MfbsGame>& type);

 protected:
  void OnCreate() override;
};

// The wheel's picture behind the table, and a cover over it until betting first opens.
class MfbsBG : public Component {
 public:
  static MfbsBG* instance() { return The<Ref<MfbsBG>>(); }

  Ref<Sprite> bg, fg;

  void HideFG();

  static void Describe(Type<MfbsBG>& type);

 protected:
  void OnCreate() override;
};

class MfbsTurntableSet : public WheelIconSet {
 public:
  static void Describe(Type<MfbsTurntableSet>& type);
};

// Lines and points of light from the middle to the winning gems; posts the result-show notification 5 s
// after it starts.
class MfbsResultEffect : public Component {
 public:
  Ref<Object> centerObj;
  std::vector<Ref<Sprite>> normalParticle, specialParticle, pointParticle;

  void Normal(const std::vector<Vec3>& targetTrans, bool isRealNormal, bool isTongPei);
  void Special(const std::vector<Vec3>& targetTrans);
  void InitialParticle();
  Vec3 WorldToParent(const Vec3& world) const;

  static void Describe(Type<MfbsResultEffect>& type);

 private:
  void Aim(Sprite& line, const Vec3& target, float width, Action arrived);
  void PostLater();
};

class MfbsIsTheLotteryPanel : public WheelShow {
 public:
  Ref<Object> betPanel, bottomPanel;
  Ref<Object> wheel;
  std::vector<Ref<MfbsTurntableSet>> iconTexList;
  std::vector<Ref<Object>> magicCircle, circleAnims;
  std::vector<Ref<Sprite>> resultPictures;
  Ref<Object> startEffect, pinkPointPar, geminiAnim, jewelryParticle;
  Ref<MfbsResultEffect> resultEffect;
  std::vector<Ref<Sprite>> greyedIcons;
  std::vector<Ref<Object>> midIcons;

  void PlayAnim(bool iSpecial) override;
  void StopAnim() override;
  void HideMidIconAnim() override;

  static void Describe(Type<MfbsIsTheLotteryPanel>& type);

 protected:
  void OnDisable() override { playAnim_ = {}; }

 private:
  Routine StartTransitAnim();
  Routine IconRun();
  Routine TurntableRotaAtEulerAngles(std::vector<int> result, int jewelryResult);
  void PlayResultImage(int code);
  void Spin(Object& target, float seconds);

  bool iPlayAnim_ = false;
  RoutineHandle playAnim_, start_;
};

class MfbsTestCode : public WheelSimulator {
 public:
  static void Describe(Type<MfbsTestCode>& type);

 protected:
  const WheelSetup& setup() const override { return MfbsSetup(); }
  SimulatorTimes times() const override { return {5, 10, 10, 15}; }
  std::vector<std::vector<int>> PastDraws() const override;
  WheelRoomData RoomData() const override;
  WheelGameStart GameStart() const override { return {.time = static_cast<int>(times().betTime)}; }
};

}  // namespace hall
