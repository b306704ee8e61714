// Fqzs, birds and beasts: eleven areas (eight animals, the two kinds and the shark) on a betting panel that
// slides over a park, and the centre ring of animal models that spins while the server draws and parks the
// drawn one in front of the player. The round is the family's; what is Fqzs's own is the chip row, the kinds
// that may not be bet together, the panels that slide, the titles and their countdowns, the ring, the result
// panel's three layouts and the strip of the seven latest rounds. The 28-slot lamp ring is there for scripts.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/wheels/common/wheel_simulator.h"
#include "games/wheels/common/wheel_wait_next.h"
#include "games/wheels/common/wheel_window.h"
#include "games/wheels/fqzs/fqzs_proxy.h"
#include "games/wheels/fqzs/fqzs_rules.h"
#include "ui/table/lamp_ring.h"
#include "ui/table/ticks.h"

namespace hall {

// A countdown of whole seconds. Id 1 speaks the game's own count of the last three; any other id plays the
// shared warnings.
class FqzsTick : public PhaseTick {
 public:
  Ref<Label> txt_Tick;
  Ref<Sprite> img_bg;
  int id = -1;

  // The picture is from the current room's bundle; an empty name keeps the one shown.
  void setStateTime(const std::string& picture, float seconds, int soundSet);
  void closeTick() { Close(); }

  static void Describe(Type<FqzsTick>& type);

 protected:
  void Show(int seconds) override;
  void Warn(int seconds) override;
};

// The window's top countdown, on "TimeFarme/TimeTxt".
class FqzsTopDetailPanel : public Component {
 public:
  Ref<FqzsTick> tick;
  void SetStateTime(float seconds);
  static void Describe(Type<FqzsTopDetailPanel>& type);
};

// The text panel's clock, on "Time".
class FqzsTextPanel : public Component {
 public:
  Ref<FqzsTick> tick;
  void SetStateTime(float seconds, int soundSet);
  static void Describe(Type<FqzsTextPanel>& type);
};

// The panel of a player who joins while the draw is on; its marker `point1` blinks, half a second shown and
// half hidden.
class FqzsWaitNextPanel : public WheelWaitNextPanel {
 public:
  FqzsWaitNextPanel() : WheelWaitNextPanel("CountDown") {}
  Ref<Object> point0, point1;
  float mTime = 0, lTime = 0;

  static void Describe(Type<FqzsWaitNextPanel>& type);

 protected:
  void OnUpdate() override;
};

// The centre ring: models named after the result ids they carry, standing round a ring that the window turns
// while the draw runs. Told to stop, it catches the chosen model as it crosses the back of the ring, slows it
// round under `curve` to the front, parks it at the offset of its id, and makes it jump; then it posts the
// strip's notification, and 6 s later the result panel's.
class FqzsMidRotaAnim : public Component {
 public:
  enum class ModelStatu { Idle = 1, Start = 2, Stop = 4, Slower = 5 };

  static FqzsMidRotaAnim* Instance();

  // Degrees a slowing step turns, by the seconds of slowing counted 0.02 a step.
  ValueCurve curve;
  Vec2 zeroPos{0, 0};
  float r = 30;
  float angle = wheel::kFqzsModelSpacing;
  Ref<Object> rotaTrans;
  std::vector<Ref<Object>> modelObj;
  ModelStatu curStatu = ModelStatu::Idle;
  float curSpeed = 0;  // degrees a second
  float normalSpeed = wheel::kFqzsTopSpeed;
  float detalSpeed = wheel::kFqzsSpinUp;  // degrees a second, each second
  int stopResult = 0;
  std::vector<int> resultTrans;
  int resultFlag = -1;
  float checkAngle = wheel::kFqzsChoiceAngle;
  Ref<Object> lookAtTrans;
  Ref<Object> centerLightEffect;
  // How high the drawn model jumps.
  float jumpHeight = 3;
  // The picture that the ring's camera draws into, and the size of it.
  Ref<Camera> ringCamera;
  Ref<Sprite> ringView;
  Vec2 ringPixels{1100, 560};

  void InitialPos();
  void LookAtForward();
  void SetAnimStatu(ModelStatu status, int result);
  void StartRotaModel();
  Routine AnimalChangeColor();
  float TargetForSixOClockAngle(int index) const;
  void PlayBoxEffect();
  // The ring's turn, in degrees.
  float turn() const { return turn_; }
  void SetTurn(float degrees);
  // The ids that the models carry, in ring order.
  std::vector<int> ModelIds() const;

  static void Describe(Type<FqzsMidRotaAnim>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  Routine SlowerRotate();
  void Turn(float degrees);
  // The parts of a model.
  static Object* Animal(Object& model);
  static Object* Part(Object& model, int index);
  void Tint(Object& model, const Color& color);
  void Activity(Object& model, bool on);
  void ShowHundredMarks(Object& model, bool shown);
  void EndRound();

  float turn_ = 0;
};

// The 28-slot lamp ring, which scripts alone drive: `Initial`, `PlayAnim` and `StopAnim` in that order each
// round, after the proxy holds its result. It stops on the result's slot (the shark's, and then the follow-up
// animal's), marks the slots, flies the stopped icon to the middle and on, and posts what the window shows.
class FqzsIsTheLotteryPanel : public Component {
 public:
  std::vector<Ref<Object>> iconPos;
  std::vector<Ref<LampNode>> turntableNodeList;
  std::vector<Ref<Object>> resultIconAnim;
  Ref<Sprite> finalOutoutIcon;
  bool iPlayAnim = false;
  // Where the stopped icon flies, first and last, in world space.
  Vec3 flyMiddle{0, 0, 0}, flyEnd{0, 0, 0};

  void Initial();
  void PlayAnim();
  void StopAnim();
  // The slot that carries `target` from the tail's on, and the head's moves to it; none when no slot does.
  std::optional<LampStop> ReturnStep(int target, bool isSkip) const;

  static void Describe(Type<FqzsIsTheLotteryPanel>& type);

 protected:
  void OnCreate() override;
  // The free run goes on only while `iPlayAnim` holds, whoever clears it.
  void OnUpdate() override;

 private:
  // Run k of the round's runs on the ring, then what follows its stop.
  void TurntableMoveAtPos(std::vector<wheel::FqzsLampRun> runs, size_t k);
  void Stopped(const std::vector<wheel::FqzsLampRun>& runs, size_t k, Object* slot);
  Routine AfterStop(std::vector<wheel::FqzsLampRun> runs, size_t k);
  Routine FlyIcon();
  void Finish();
  LampRing* ring() const;
  int steps() const;
  std::vector<int> SlotIds() const;
};

class FqzsWindow : public WheelWindow {
 public:
  FqzsWindow() : WheelWindow(FqzsSetup()) {}

  static constexpr float kShown = 0, kFolded = -600, kAway = 750, kDesignHeight = 750;
  static float OnScreen(float y);

  // The layout
  Ref<Object> betPanel;
  std::vector<Ref<Object>> choiceChip;
  Ref<Object> lightPanel;
  Ref<Label> timeTxt;
  Ref<FqzsTopDetailPanel> topDetail;
  Ref<FqzsTick> waitTick;
  Ref<ClipPlayer> startBet;
  Ref<Object> stopBanner, stopBet, textTime;
  Ref<Object> continueFg;
  Ref<Object> upBtn;
  // The result panel and its three layouts
  Ref<Object> resultPanel, specialLottery, sharkLottery, commonLottery;
  Ref<Sprite> specialIcon, sharkIcon, sharkFrame, animalIcon, kindIcon;
  Ref<Label> sharkMultiple, animalMultiple, kindMultiple, resultNum, allBetNum;
  // The strip, newest first
  std::vector<Ref<Sprite>> historyIcons;

  double myTotalBetNum = 0;

  void RequestEnterRoom() override;
  void SetRoomCurrentData(const WheelRoomData& data) override;
  void GameStartHandler(const WheelGameStart& start, bool iSendAuto) override;
  void OwnBetHandler(const WheelOwnBetReply& reply) override;
  void IsTheLotteryHandler(bool iSpecial) override;
  void LotteryResultHandler() override;
  void ResultPanelOnShow() override;
  void ShowStakeUnderWay() override;
  void ShowStakeResult() override;
  void RefreshLanguage() override;
  void AddInterests(WheelMediator& mediator) override;
  void ShowResultScore();
  // Birds and beasts are not both bet in a round.
  int RefusesBet(int area) const override;

  // The chip row
  void BetChipsSet(const std::vector<int>& values);
  void UpdateMyBetChoice();
  void BetChipBtnOnClick(int index);
  void UpHandler();
  void ResetRoom();

  static void Describe(Type<FqzsWindow>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  WheelProxy& AddProxy() override { return roles().AddProxy<FqzsProxy>(); }
  void ShowResultPanel() override;
  void ClearRoom() override { ResetRoom(); }

 private:
  void SyncRoomData(const WheelRoomData& data);
  void SetTitle(int text);
  void Slide(const Ref<Object>& panel, float y, float seconds);
  void LiftChip(int index);
  void Blink();
  // The round's timed calls, on the tween clock; a new round or room data drops those still waiting.
  void Later(float seconds, Action action);
  void CancelLater();

  std::vector<Tween> timed_;
  int title_ = 0;
  bool upEnabled_ = false;
};

// Opens the window when the scene starts, and puts the centre ring under `midRotaWindowParent`.
class FqzsGame : public Component {
 public:
  Ref<FqzsMidRotaAnim> midRotaWindow;
  Ref<Object> midRotaWindowParent;

  static void Describe(Type<FqzsGame>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;
};

// The park under the table.
class FqzsBG : public Component {
 public:
  Ref<Sprite> bg;
  static FqzsBG* Instance();
  static void Describe(Type<FqzsBG>& type);

 protected:
  void OnCreate() override;
};

// Fqzs without a server, while its switch is on: every draw is the shark and the eagle, with the win given.
class FqzsTestCode : public WheelSimulator {
 public:
  FqzsTestCode() { result = wheel::kFqzsShark; }
  int64_t userWin = 1000000;

  static void Describe(Type<FqzsTestCode>& type);

 protected:
  const WheelSetup& setup() const override { return FqzsSetup(); }
  SimulatorTimes times() const override { return {1, 10, 7, 13}; }
  WheelRoomData RoomData() const override;
  WheelGameStart GameStart() const override;
  WheelResult Result() const override;
  bool AllBetListsEveryArea() const override { return true; }
};

}  // namespace hall
