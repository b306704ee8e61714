// Jssk, the wheel of 24 icons: its table, its proxy, its scene, its wheel and its simulator. The round and
// the controls are the family's; what is Jssk's own is the wheel and the history board of letters.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/wheels/common/wheel_proxy_of.h"
#include "games/wheels/common/wheel_show.h"
#include "games/wheels/common/wheel_simulator.h"
#include "games/wheels/common/wheel_window.h"
#include "games/wheels/jssk/jssk_wire.h"

namespace hall {

const WheelSetup& JsskSetup();

class JsskProxy : public WheelProxyOf<JsskWire> {
 public:
  static constexpr char NAME[] = "JsskProxy";
  JsskProxy() : WheelProxyOf(JsskSetup()) {}
  // The registered one, or null.
  static JsskProxy* instance();
};

class JsskWindow : public WheelWindow {
 public:
  JsskWindow() : WheelWindow(JsskSetup()) {}

  // The last ten rounds, newest first: a letter number above and a picture below.
  std::vector<Ref<Sprite>> historyLetters, historyPictures;

  static void Describe(Type<JsskWindow>& type);

 protected:
  WheelProxy& AddProxy() override { return roles().AddProxy<JsskProxy>(); }
  void ShowResultPanel() override;
};

// Opens the window when the scene starts.
class JsskGame : public Component {
 public:
  static void Describe(Type<JsskGame>& type);

 protected:
  void OnCreate() override;
};

// The picture behind the table.
class JsskBG : public Component {
 public:
  Ref<Sprite> bg;

  static void Describe(Type<JsskBG>& type);

 protected:
  void OnCreate() override;
};

// One of the wheel's icons: the area it stands for, which of the area's two it is, and its stop number.
class JsskTurntableSet : public WheelIconSet {
 public:
  static void Describe(Type<JsskTurntableSet>& type);
};

// The wheel: a ring of 24 icons under a travelling light, six prize lamps, and four endings.
class IsTheLotteryPanel : public WheelShow {
 public:
  Vec2 zeroPos{2, -32};
  float r = 282;
  float angle = 15;

  std::vector<Ref<JsskTurntableSet>> iconTexList;
  std::vector<Ref<Sprite>> iconMaskList;
  Ref<Object> ring;
  std::vector<Ref<Sprite>> dprIconList;
  Ref<Object> normalAnim, specialAnim;
  // The coloured flags that burst once as the draw begins; its clip is "newAnimation".
  Ref<ClipPlayer> caiQiAnim;
  Ref<Sprite> leftHalf, rightHalf, resultIcon;
  Ref<Object> multiple, multipleUnderline, circle, allLottery, takesAll, paysAll, videoMask;
  Ref<Label> multipleNum;
  Ref<Sprite> midPicture;
  // The clip of a single win: one state for each area, named by its id; its picture wavers.
  Ref<Animator> videoAnim;
  std::vector<Ref<Object>> midIcons;
  // The wheel stands in its own space, out of the table's sight: its camera draws it into the picture
  // that `wheelView` shows. The two tubes of the model stretch towards the player while the light runs.
  Ref<Object> leftTwoTrans, rightTwoTrans;
  Ref<Camera> wheelCamera;
  Ref<Sprite> wheelView;
  Vec2 wheelPixels{800, 800};

  void PlayAnim(bool iSpecial) override;
  void StopAnim() override;
  void ClearPanel() override;
  void HideMidIconAnim() override;

  static void Describe(Type<IsTheLotteryPanel>& type);

 protected:
  void OnCreate() override;

 private:
  void InitialPos();
  void BigTubeDoScale();
  void CaiQiAnimComplete();
  Routine IconRun();
  Routine TurntableRotaAtEulerAngles(std::vector<int> result);
  Routine Ending(wheel::Outcome outcome);
  void PlayOneResult(int areaID);
  void PlayAssignVideo(int result);
  void SetMasks(float alpha);
  void Turn();
  void Done();
  std::shared_ptr<const Picture> Picture(const std::string& name) const;

  bool iPlayAnim_ = false;
  bool iSpecial_ = false;
  bool posted_ = true;
  RoutineHandle playAnim_;
  Tween dprSeq_;
};

// Jssk without a server, while its switch is on.
class JsskTestCode : public WheelSimulator {
 public:
  bool tabSpe = false;

  static void Describe(Type<JsskTestCode>& type);

 protected:
  const WheelSetup& setup() const override { return JsskSetup(); }
  SimulatorTimes times() const override { return {2, 5, 10, 12}; }
  std::vector<std::vector<int>> PastDraws() const override;
  WheelRoomData RoomData() const override;
  WheelGameStart GameStart() const override;
  bool NextSpecial() override { return tabSpe = !tabSpe; }
};

}  // namespace hall
