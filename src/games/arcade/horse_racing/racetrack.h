// The race track of the horse race: a track picture far larger than the screen that pans under it like a
// camera, and six horses that run the paths the server sent with the round's end. The track is set up once
// by its window (`SetUp`, after the window has taken the screen's scale), reset before each race
// (`InitialRacetrack`), and started when it has slid in (`StartAnim`). Each horse posts "HorseRuningEnd"
// when it has run its whole path; the window stops them all at the first (`StopAllHorseAnim`).
#pragma once

#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "engine/animation/tween.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace hall {

namespace pb {
class HorsePathData;
}  // namespace pb

class ClipPlayer;
class Sprite;

class HorseBehavior : public Component {
 public:
  int HorseID = 1;
  Ref<ClipPlayer> mAnim;
  // The figure inside the horse's node, turned to face the way it runs; none keeps the one drawn.
  Ref<Object> figure;

  // At its gate, at the track's scale, walking on the spot.
  void InitialHorse();
  // Runs the legs in order, each with the animation the point before it names, then posts the end.
  void RunBehavior(const google::protobuf::RepeatedPtrField<pb::HorsePathData>& path);
  // Stops where it is: no callbacks of the run, no animation.
  void StopAnim();
  void ChangeAnim(int animId);

  bool running() const { return mSeq.IsActive(); }

  static void Describe(Type<HorseBehavior>& type);

 protected:
  void OnCreate() override;

 private:
  void Face(bool left);

  Tween mSeq;
};

class RacetrackPanel : public Component {
 public:
  static constexpr float kParkedX = 1445;

  Ref<Object> mRacetrackTran;
  Ref<Sprite> mRacetrackBG;
  Ref<Object> langanBG, endBG, hunmanBG, doorBG, doorOpenBG;
  bool iRuning = false;
  float timer = 0;
  float invertal = 0.2f;
  std::vector<float> perDistanceTime = {8, 4, 2, 4, 3};
  std::vector<Ref<HorseBehavior>> HorseBehaviors;

  // Finds the track's pictures and sizes them to the screen's scale; the track at its start.
  void SetUp();
  void InitialRacetrack();
  void StartAnim();
  void StopAllHorseAnim();
  Vec3 InitPosition() const;
  Vec3 StartPosition() const { return Vec3(0); }
  void SetInitPosition() { object().SetLocalPosition(InitPosition()); }
  bool IRuning() const { return iRuning; }
  void SetIRuning(bool running) { iRuning = running; }

  // The horses' nodes back to front by their heights.
  void SortHorse();

  static void Describe(Type<RacetrackPanel>& type);

 protected:
  void OnUpdate() override;

 private:
  void RacetrackMove();
  void HouseRun();
  void HorseInit();

  Vec3 start_{0};
};

}  // namespace hall
