// The squeeze of a baccarat card on its object: the bend, quarter turn and open flip of `SqueezeCurve`
// written into the card's mesh each time they change, the quarter turn shown on the object while it runs,
// and the squeezer's touches, drags and turns sent to the game server for the other viewers, who replay
// them here. Positions are the interface's design units, so that every screen replays the same bend.
#pragma once

#include <memory>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "games/cards/baccarat/squeeze_curve.h"

namespace hall {

class A_Pokers;

class Curve : public Component {
 public:
  // How far from the middle of the screen a relayed position may lie, in design units.
  static constexpr float kRelayReach = 4000;

  Ref<MeshRenderer> curveSkinMeshRender;
  mutable Ref<A_Pokers> curvePoker;

  // The squeezer's own moves; each is sent.
  void setTouchPoint(Vec2 point);
  void updateCurve(Vec2 point);
  bool isCanRotate() const;
  void StartRotateAntiClockwise();

  // The squeezer's moves relayed by the server. A position that is not a number, or lies beyond the
  // reach of any screen, is dropped.
  void setTouchPointRes(Vec2 point);
  bool updateCurveRes(Vec2 point);
  void StartRotateAntiClockwiseRes();

  void openCard();
  void resetDelta();
  void StopRotateAnticlockwise();
  bool NeedRotateBack() const;
  int rotateCount() const;
  bool cardOpen() const;
  bool rotating() const;
  Vec2 bend() const;
  // What the card's mesh shows now.
  const std::vector<Vec3>& vertices() const;
  // Whether the face would read upside down, as the card is folded over now and lies turned by its quarter
  // turns and `extraQuarters` more: a fold about the face's own width shows it upside down.
  bool FaceNeedsTurn(int extraQuarters) const;

  static bool Plausible(Vec2 point);
  // The card controller of the same object.
  A_Pokers* Card() const;

  static void Describe(Type<Curve>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  // The squeeze of the mesh as it is set when first needed.
  baccarat::SqueezeCurve* Squeeze();
  void Show();
  template <class Message>
  void Send(const char* name, Message& message) const;

  std::unique_ptr<baccarat::SqueezeCurve> squeeze_;
  float shownTurn_ = 0;
};

}  // namespace hall
