#include "games/cards/baccarat/squeeze_curve.h"

#include <gtest/gtest.h>

#include <vector>

namespace hall::baccarat {
namespace {

// A card 100 wide and 140 high about its pivot, in steps of 10.
std::vector<Vec3> CardMesh() {
  std::vector<Vec3> mesh;
  for (int y = -70; y <= 70; y += 10) {
    for (int x = -50; x <= 50; x += 10) mesh.emplace_back(x, y, 0);
  }
  return mesh;
}

size_t At(int x, int y) { return static_cast<size_t>((y + 70) / 10 * 11 + (x + 50) / 10); }

std::vector<Vec3> Bent(Vec2 pull) {
  const std::vector<Vec3> flat = CardMesh();
  std::vector<Vec3> out(flat.size());
  BendCard(flat, FrameOf(flat), pull, SqueezeCurve::kRadius, Vec3(0), out);
  return out;
}

TEST(SqueezeBend, AStraightPullRidesTheRollThenLiesOver) {
  // Up by 100: the bottom edge on the roll at two radians.
  std::vector<Vec3> up = Bent({0.001f, 100});
  EXPECT_NEAR(up[At(0, -70)].y, -70 + 54.5, 0.1);
  EXPECT_NEAR(up[At(0, -70)].z, -70.8, 0.1);
  EXPECT_NEAR(up[At(0, 70)].y, 70, 1e-3);  // the far edge stays
  EXPECT_NEAR(up[At(0, 70)].z, 0, 1e-6);
  // Up by 200: over the roll, flat and upside down, the corner at the pull's length.
  std::vector<Vec3> over = Bent({0.001f, 200});
  EXPECT_NEAR(over[At(-50, -70)].y, -70 + 200, 0.1);
  EXPECT_NEAR(over[At(-50, -70)].z, -100, 0.01);
}

TEST(SqueezeBend, ASidewaysPullLiftsTheEdgeAwayFromIt) {
  const std::vector<Vec3> left = Bent({-100, 0});
  EXPECT_LT(left[At(50, 0)].z, -1);  // the right edge
  EXPECT_FLOAT_EQ(left[At(-50, 0)].z, 0);
  const std::vector<Vec3> right = Bent({100, 0});
  EXPECT_LT(right[At(-50, 0)].z, -1);
  EXPECT_FLOAT_EQ(right[At(50, 0)].z, 0);
  // Up and to the right lifts the bottom left corner most.
  const std::vector<Vec3> corner = Bent({60, 60});
  EXPECT_LT(corner[At(-50, -70)].z, corner[At(50, -70)].z);
  EXPECT_FLOAT_EQ(corner[At(50, 70)].z, 0);
}

TEST(SqueezeBend, AQuarterTurnAndTheOpenFlip) {
  std::vector<Vec3> mesh{{10, 20, 3}};
  TurnQuarter(mesh);
  EXPECT_EQ(mesh[0], Vec3(-20, 10, 3));
  const CardFrame frame{.origin = {-50, -70}, .size = {100, 140}};
  const OpenFlip sideways = OpenFlipOf({0.001f, 0}, frame, 50);
  EXPECT_EQ(sideways.target, Vec2(300, 0));
  EXPECT_EQ(sideways.offset, Vec2(-200, 0));
  EXPECT_EQ(OpenFlipOf({-90, 40}, frame, 50).target, Vec2(-300, 0));
  const OpenFlip upwards = OpenFlipOf({20, 90}, frame, 50);
  EXPECT_EQ(upwards.target, Vec2(0, 380));
  EXPECT_EQ(upwards.offset, Vec2(0, -240));
}

struct Sent {
  int touches = 0, drags = 0, turns = 0, openings = 0, opened = 0;
  bool lastOpened = false;
};

SqueezeCurve Squeezed(Sent& sent) {
  SqueezeCurve curve(CardMesh());
  curve.events().touched = [&sent](Vec2) { ++sent.touches; };
  curve.events().dragged = [&sent](Vec2, bool opened) {
    ++sent.drags;
    sent.lastOpened = opened;
  };
  curve.events().turned = [&sent] { ++sent.turns; };
  curve.events().opening = [&sent] { ++sent.openings; };
  curve.events().opened = [&sent] { ++sent.opened; };
  return curve;
}

TEST(SqueezeCurve, ABendOf360Opens) {
  for (const auto& [pull, opens] : {std::pair{359.9f, false}, std::pair{360.0f, true}}) {
    Sent sent;
    SqueezeCurve curve = Squeezed(sent);
    curve.SetTouchPoint({0, 0});
    curve.UpdateCurve({-0.001f, pull});  // with the flat card's 0.001 the pull is straight up
    EXPECT_EQ(curve.open(), opens) << pull;
    EXPECT_EQ(sent.lastOpened, opens);
    EXPECT_EQ(sent.openings, opens ? 1 : 0);
  }
}

TEST(SqueezeCurve, DragsBendOnlyUpwardsAndGoOnFromTheBend) {
  Sent sent;
  SqueezeCurve curve = Squeezed(sent);
  curve.UpdateCurve({0, 50});  // no touch yet: nothing
  EXPECT_EQ(sent.drags, 0);
  curve.SetTouchPoint({100, 100});
  curve.UpdateCurve({100, 40});
  EXPECT_EQ(curve.bend().y, 0);
  curve.UpdateCurve({130, 180});
  EXPECT_NEAR(curve.bend().x, 30.001f, 1e-4);
  EXPECT_EQ(curve.bend().y, 80);
  // A new touch continues from the bend already there.
  curve.SetTouchPoint({0, 0});
  curve.UpdateCurve({0, 10});
  EXPECT_NEAR(curve.bend().x, 30.001f, 1e-4);
  EXPECT_EQ(curve.bend().y, 90);
  EXPECT_EQ(sent.touches, 2);
  EXPECT_EQ(sent.drags, 3);
}

// Lifted by less than 3% of its height, a card's sideways bend does not follow the finger back.
TEST(SqueezeCurve, ALowCardIgnoresAMoveBackSideways) {
  Sent sent;
  SqueezeCurve curve = Squeezed(sent);
  curve.SetTouchPoint({0, 0});
  curve.UpdateCurve({40, 2});   // right, lifted 2 of 140
  curve.UpdateCurve({-10, 3});  // back past the anchor: the anchor follows the finger, the lift grows
  EXPECT_NEAR(curve.bend().x, 40.001f, 1e-4);
  EXPECT_NEAR(curve.bend().y, 5, 1e-4);
  curve.UpdateCurve({30, 3});
  EXPECT_NEAR(curve.bend().x, 80.001f, 1e-4);
  // Lifted higher, the same move back bends the card back.
  curve.UpdateCurve({30, 40});
  curve.UpdateCurve({-50, 40});
  EXPECT_NEAR(curve.bend().x, 0.001f, 1e-4);
}

TEST(SqueezeCurve, AQuarterTurnEndsFlatAndUntouched) {
  Sent sent;
  SqueezeCurve curve = Squeezed(sent);
  curve.SetTouchPoint({0, 0});
  curve.UpdateCurve({0, 80});
  curve.StartRotate();
  EXPECT_FALSE(curve.CanRotate());
  curve.StartRotate();  // refused while turning
  EXPECT_EQ(sent.turns, 1);
  curve.UpdateCurve({0, 120});  // refused while turning
  EXPECT_EQ(sent.drags, 1);
  curve.Step(0.1f);
  EXPECT_NEAR(curve.objectTurn(), 30, 1e-3);
  for (int i = 0; i < 3; ++i) curve.Step(0.1f);
  EXPECT_FALSE(curve.turning());
  EXPECT_EQ(curve.rotateCount(), 1);
  EXPECT_TRUE(curve.NeedRotateBack());
  EXPECT_EQ(curve.objectTurn(), 0);
  EXPECT_EQ(curve.frame().size, Vec2(140, 100));
  for (const Vec3& vertex : curve.vertices()) EXPECT_EQ(vertex.z, 0);
  curve.UpdateCurve({0, 200});  // the turn let go of the touch
  EXPECT_EQ(sent.drags, 1);
}

TEST(SqueezeCurve, TheOpenCardTakesNoMoreInput) {
  Sent sent;
  SqueezeCurve curve = Squeezed(sent);
  curve.OpenCard();
  curve.OpenCard();
  EXPECT_EQ(sent.openings, 1);
  curve.Step(0.2f);
  EXPECT_TRUE(curve.opening());
  curve.Step(0.2f);
  EXPECT_FALSE(curve.opening());
  EXPECT_EQ(sent.opened, 1);
  curve.SetTouchPoint({0, 0});
  curve.StartRotate();
  EXPECT_EQ(sent.touches + sent.turns, 0);
  curve.ResetDelta();
  EXPECT_FALSE(curve.open());
  EXPECT_EQ(curve.vertices(), CardMesh());
}

}  // namespace
}  // namespace hall::baccarat
