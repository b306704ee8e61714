// The squeeze of a baccarat card, without a scene: the card's mesh peeled up from a corner around a roll,
// turned by quarter turns and flipped open, and the touch, drag and turn state of whoever squeezes or of a
// viewer who replays the squeezer's relayed moves. The mesh lies in its local x/y plane; bending moves its
// vertices toward -z. Every bend rewrites the output vertices in place: nothing allocates after building.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace hall::baccarat {

// The bounding rectangle of the card's vertices in x and y.
struct CardFrame {
  Vec2 origin{0}, size{0};
  Vec2 Middle() const { return origin + size * 0.5f; }
};

CardFrame FrameOf(std::span<const Vec3> vertices);

// `point` turned counter-clockwise about `center` by `radians`.
Vec2 TurnAbout(Vec2 point, Vec2 center, float radians);

// The card's flat vertices bent by a pull of (dx, dy) around a roll of `radius`, moved by `offset`, into
// `out` (of the same size). The pull lifts the bottom corner on the side away from it.
void BendCard(std::span<const Vec3> flat, const CardFrame& frame, Vec2 pull, float radius, Vec3 offset,
              std::span<Vec3> out);

// Every vertex turned a quarter counter-clockwise about the mesh's origin, (x, y) to (-y, x).
void TurnQuarter(std::span<Vec3> vertices);

// Where the open flip takes the bend and the card: the pull at its end and the shift that keeps the opened
// card where it lay, along the longer side of the pull at the moment of opening.
struct OpenFlip {
  Vec2 target{0}, offset{0};
};
OpenFlip OpenFlipOf(Vec2 pull, const CardFrame& frame, float radius);

class SqueezeCurve {
 public:
  static constexpr float kRadius = 50;
  static constexpr float kOpenLength = 360;
  static constexpr float kTurnDegrees = 90, kTurnSeconds = 0.3f, kFlattenSeconds = 0.15f;
  static constexpr float kOpenSeconds = 0.3f;

  // What the squeezer's own moves send, and what the card does as it opens.
  struct Events {
    std::function<void(Vec2 point)> touched;
    std::function<void(Vec2 point, bool opened)> dragged;
    std::function<void()> turned;
    std::function<void()> opening, opened;
  };

  explicit SqueezeCurve(std::vector<Vec3> mesh);

  Events& events() { return events_; }
  // The vertices the mesh shows, and the card's turn about its z axis while a quarter turn runs.
  const std::vector<Vec3>& vertices() const { return transformed_; }
  float objectTurn() const { return objectTurn_; }
  const CardFrame& frame() const { return frame_; }
  Vec2 bend() const { return current_; }
  bool open() const { return open_; }
  bool opening() const { return opening_; }
  bool turning() const { return turning_; }
  int rotateCount() const { return rotateCount_; }
  // After one or three quarter turns the card lies across: it turns back before it is put away.
  bool NeedRotateBack() const { return rotateCount_ == 1 || rotateCount_ == 3; }

  // The squeezer's touch, drag and tap; each sends what it did.
  void SetTouchPoint(Vec2 point);
  void UpdateCurve(Vec2 point);
  bool CanRotate() const { return !turning_ && !open_ && !opening_; }
  void StartRotate();
  // The same moves relayed from the squeezer; true when the drag opened the card.
  void SetTouchPointRes(Vec2 point);
  bool UpdateCurveRes(Vec2 point);
  void StartRotateRes();
  // A running turn ends at once, the bend left as it is.
  void StopRotate();
  void OpenCard();
  // Flat, untouched and unturned again.
  void ResetDelta();
  // A frame: the open animation, then the turn.
  void Step(float seconds);

 private:
  enum class Side { None, Left, Right };

  void Bend(Vec2 pull);
  void FinishTurn();
  void ClearTouch();

  Events events_;
  std::vector<Vec3> original_, rotated_, transformed_;
  CardFrame frame_;
  Vec2 anchor_{0};
  Vec2 last_{0};
  Vec2 current_{0.001f, 0};
  Vec3 offset_{0};
  Side side_ = Side::None;
  bool touched_ = false, open_ = false, opening_ = false, turning_ = false;
  float openTime_ = 0;
  OpenFlip flip_;
  float turnLeft_ = 0, flattenTime_ = 0, objectTurn_ = 0;
  Vec2 flattenRate_{0};
  int rotateCount_ = 0;
};

}  // namespace hall::baccarat
