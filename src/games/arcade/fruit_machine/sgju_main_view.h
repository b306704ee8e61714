// The fruit machine's ring of 24 lamps. A light of three lamps runs round while the server decides; then the
// head alone slows onto the first lamp of the result, hops on to the others for the lucky and special prizes,
// makes every hit lamp blink and shows the animation of the last hit area and of a special prize, and posts
// "Sgju_ShowResult". Lamp k is named "k", is the k-th of its parent and has a glow "Point" and an effect
// "LotteryEffect"; the light's nodes form a chain whose head starts on lamp 0 (lamp_ring.h).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "ui/table/lamp_ring.h"

namespace hall {

class SgjUTurntableNode : public LampNode {
 public:
  // The local place of the node's "Point" before its last move.
  Vec3 point{0, 0, 0};

  Vec3 LastPointPos();

  static void Describe(Type<SgjUTurntableNode>& type);

 protected:
  void OnMoved() override;
};

class SgjUMainView : public Component {
 public:
  static constexpr int kTrailFrom = 21;

  std::vector<Ref<SgjUTurntableNode>> turntableNodeList;
  std::vector<Ref<Object>> iconPos;
  bool isRotate = true;
  // For the developer keys only.
  std::vector<int> result;
  int prizeType = 1;
  std::vector<Vec3> turnPointOriPosList;
  std::vector<Ref<Object>> specialLotteryAnims;
  std::vector<Ref<Object>> betAreaLotteryAnims;
  Ref<LampRing> ring;

  void PlayAnim();
  void StopAnim();
  void Initialize();
  void PlayResultAnim(int type);
  void ShowResultPanel(int lamp);
  void BetAreaAnim(int area);

  // The lamp the head stands on.
  int HeadLamp() const;
  // The lamps hit since the run began, in order.
  const std::vector<int>& hits() const { return hits_; }
  bool busy() const { return !beats_.empty() || free_ || (ring && ring->running()); }

  static void Describe(Type<SgjUMainView>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  struct Beat {
    Action act;
    float after = 0;  // the wait that follows
  };

  void ClearLamps();
  void Hit(int lamp);
  void EndSounds();
  void Schedule(Action act, float after = 0) { beats_.push_back({std::move(act), after}); }
  void AfterStop(std::vector<int> order, int type);
  void DeveloperKeys();

  std::deque<Beat> beats_;
  float wait_ = 0;
  bool free_ = false;
  std::string cheer_;
  std::vector<int> hits_;
};

}  // namespace hall
