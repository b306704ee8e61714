/*
 * Runs squeeze cards in a stepped world and checks where they move, what they tell their table and
 * what they send to the server. The fixture stands in for both listeners: the host records the
 * table calls in order, and a mediator records the requests with their bodies. Take and Sent empty
 * their records, so each check sees only what came since the last one. Moves and flips need Step
 * to advance, while restored stages and relayed drags act at once.
 */
#include <gtest/gtest.h>

#include "core/base/app_facade.h"
#include "engine/facade/facade.h"
#include "engine/input/box_collider.h"
#include "engine/scene/world.h"
#include "games/cards/baccarat/a_pokers.h"
#include "games/cards/baccarat/curve.h"
#include "games/cards/baccarat/touch_system.h"
#include "lobby/data/account_util.h"
#include "protocol/games/baccarat_squeeze.pb.h"

namespace hall {
namespace {

// Runs whole frames of 1/60 second, enough to cover the time: 0.35 gives 21. The small margin
// keeps rounding in the summed time from adding a frame, which matters where a check sits just
// before or after a deadline.
void Step(float seconds) {
  for (float t = 0; t < seconds - 1e-4f; t += 1 / 60.0f) The<World>().Step(1 / 60.0f);
}

// What the cards tell their table.
struct Host : baccarat::SqueezeHost {
  std::vector<std::string> calls;
  void SetTouchForPoker(A_Pokers&) override { calls.push_back("touch"); }
  void DisableTouchSystem(A_Pokers&) override { calls.push_back("untouch"); }
  void EnableMask(bool open, bool) override { calls.push_back(open ? "mask" : "unmask"); }
  void ReCaculateValue() override { calls.push_back("points"); }
  void ChickEnableAuto() override { calls.push_back("auto"); }
  void openPockerCallback() override { calls.push_back("settle"); }
  // Hands over the calls and leaves the list empty, so a later check for an empty list proves that
  // nothing was called in between.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

class SqueezeCardTest : public testing::Test, public Tracked {
 protected:
  SqueezeCardTest() {
    // Cards reach their table through this held host, so it has to be in place before a test makes
    // a card.
    baccarat::SqueezeHost::Hold(host_);
    AccountUtil::SetUserID(77);
    Mediator& ear = facade().RegisterMediator<Mediator>("ear");
    for (const char* name : {"BJL_SETTOUCHPOING_REQ", "BJL_DRAGPOKER_REQ", "BJL_ROTATEPOKER_REQ"}) {
      // The name is captured by value because it changes with each turn of the loop, while the
      // handler runs long after it.
      ear.Listen(name, *this, [this, name](const Value& body) {
        sent_.push_back(name);
        bodies_.push_back(body);
      });
    }
  }

  // A card of the banker's side at `slot`, lying at (10, 20, 500) on the table, with a 240 by 336 mesh.
  A_Pokers& MakeCard(int slot = 0, bool banker = true) {
    Object& card = Object::Create("Card");
    // The card stays inactive until its slot, side, mesh and image are set, so whatever runs on
    // activation finds it complete.
    card.SetActive(false);
    card.SetLocalPosition(Vec3(10, 20, 500));
    PokerID& id = card.AddComponent<PokerID>();
    id.pokerId = slot;
    id.zhuang = banker;
    Object& mesh = Object::Create("Mesh", &card);
    MeshRenderer& renderer = mesh.AddComponent<MeshRenderer>();
    renderer.SetShape({.kind = MeshRenderer::Kind::Card, .size = Vec3(240, 336, 0), .columns = 6, .rows = 8});
    card.AddComponent<Curve>();
    A_Pokers& poker = card.AddComponent<A_Pokers>();
    poker.pokerimage = &renderer;
    card.SetActive(true);
    return poker;
  }

  std::vector<std::string> Sent() { return std::exchange(sent_, {}); }

  Host host_;
  std::vector<std::string> sent_;
  std::vector<Value> bodies_;
};

TEST(CardFaceTest, PointsAndPicturesOfTheCodes) {
  // The point follows from the place in a run of 13, with ten and above worth 0: 22 is 9 in the
  // second run, 40 is 1 in the fourth, and 52 is 13 and so 0.
  const std::pair<int, int> points[] = {{9, 9},  {10, 0}, {14, 1}, {22, 9}, {23, 0},
                                        {35, 9}, {40, 1}, {48, 9}, {52, 0}};
  for (const auto& [code, point] : points) EXPECT_EQ(baccarat::PointOf(code), point) << code;
  // The codes run from 1 to 52; just outside them there is no point at all, which differs from a
  // point of 0.
  EXPECT_EQ(baccarat::PointOf(0), std::nullopt);
  EXPECT_EQ(baccarat::PointOf(53), std::nullopt);
  EXPECT_EQ(baccarat::FacePath(7, false), "image/papercard/nonumber/POKER7_amy.png");
  EXPECT_EQ(baccarat::FacePath(7, true), "image/papercard/POKER7.png");
  EXPECT_EQ(baccarat::BackPath(true), "image/papercard/BackImage_rotate.png");
}

TEST_F(SqueezeCardTest, AWrongCodeKeepsThePointAndResetKeepsTheCode) {
  A_Pokers& card = MakeCard();
  card.SetCardRes(3, 22);
  EXPECT_EQ(card.GetPokerValue(), 9);
  EXPECT_EQ(card.pokerId()->serverId, 3);
  // The code is stored even though it is out of range, but the point of the last good code, 9 for
  // 22, stays.
  card.SetPokerInfo(53);
  EXPECT_EQ(card.GetPokerValue(), 9);
  // Reset clears the point and the server's id and hides the card. The code outlives it until
  // InitPokerInfo sets it to 0.
  card.Reset();
  EXPECT_EQ(card.serialNum(), 53);
  EXPECT_EQ(card.GetPokerValue(), 0);
  EXPECT_EQ(card.pokerId()->serverId, 0);
  EXPECT_FALSE(card.object().activeSelf());
  card.InitPokerInfo();
  EXPECT_EQ(card.serialNum(), 0);
}

TEST_F(SqueezeCardTest, DealtFromTheShoeToItsPlaceThenToTheMiddleWhereTheSqueezerGetsIt) {
  A_Pokers& card = MakeCard(1);
  card.SetCardRes(2, 5);
  // Dealing puts the card at the shoe at once and then moves it to the place it had before, so
  // that place must be set beforehand.
  card.Fapai();
  EXPECT_EQ(card.curPokerStage(), A_Pokers::EPokerStage_fapai);
  EXPECT_EQ(card.object().localPosition(), card.firPokerPos);
  Step(3);
  EXPECT_EQ(card.curPokerStage(), A_Pokers::EPokerStage_none);
  EXPECT_LT(glm::distance(card.object().localPosition(), Vec3(10, 20, 500)), 0.01f);

  card.Mipai1();
  EXPECT_TRUE(card.isMipai && card.isMidBig);
  Step(0.3f);
  EXPECT_TRUE(host_.Take().empty());
  // At most half a second, whether or not the scale has settled; within 0.8 of the middle place counts.
  Step(0.25f);
  EXPECT_EQ(card.curPokerStage(), A_Pokers::EPokerStage_none);
  EXPECT_EQ(host_.Take(), std::vector<std::string>{"touch"});
  // The way from the table is about 371 units long, so this asks for a card near the middle, not
  // exactly on it. Slot 1 lies at x 45 and slot 0 at -45.
  EXPECT_LT(glm::distance(card.object().localPosition(), Vec3(45, -35, 135)), 40.0f);
}

TEST_F(SqueezeCardTest, TheSideViewLiesFurtherOutWhenAJoinRestoresIt) {
  // Only the slots 0 and 1 are shifted by a restore; the third card has the same place either way.
  const struct {
    bool banker;
    int slot;
    float live, restored;
  } cases[] = {{true, 0, 160, 175},    {true, 1, 270, 285},    {true, 2, 225, 225},
               {false, 0, -260, -280}, {false, 1, -150, -175}, {false, 2, -235, -235}};
  for (const auto& c : cases) {
    A_Pokers& card = MakeCard(c.slot, c.banker);
    card.MipaiOther();
    EXPECT_EQ(card.mipaiPosOther, Vec3(c.live, 100, 350));
    // No time passes here: restoring sets the position directly and leaves no stage running.
    card.SetPokerStage(baccarat::kOtherSqueeze, 4, 10);
    EXPECT_EQ(card.mipaiPosOther, Vec3(c.restored, 100, 350));
    EXPECT_EQ(card.object().localPosition(), card.mipaiPosOther);
    EXPECT_EQ(card.curPokerStage(), A_Pokers::EPokerStage_none);
  }
  EXPECT_EQ(host_.Take().size(), 12u);  // the mask and the touch area, for each
}

TEST_F(SqueezeCardTest, ARestoredCardStandsWhereItsStageLeavesIt) {
  A_Pokers& middle = MakeCard(0);
  middle.SetPokerStage(baccarat::kOwnSqueeze, 2, 9);
  EXPECT_EQ(middle.object().localPosition(), Vec3(-45, -35, 135));
  EXPECT_EQ(host_.Take(), (std::vector<std::string>{"mask", "touch"}));
  A_Pokers& open = MakeCard(1);
  open.SetPokerStage(baccarat::kFaceUp, 4, 9);
  EXPECT_TRUE(open.isTurnover && open.haveShow && open.isMipai);
  // A rotation and its negated quaternion are the same turn, hence the absolute value of the dot
  // product.
  EXPECT_NEAR(std::abs(glm::dot(open.object().localRotation(), FromEuler(Vec3(180, 0, 0)))), 1, 1e-4f);
  Step(1);
  EXPECT_EQ(open.object().localPosition(), Vec3(10, 20, 500));
}

TEST_F(SqueezeCardTest, OpeningTellsTheTableAndSettlesUnlessReset) {
  A_Pokers& card = MakeCard();
  card.SetCardRes(2, 9);
  card.Mipai1();
  Step(0.6f);
  host_.Take();
  card.Mipai2();
  // The touch area is released as the opening begins, before the card has turned, so no drag can
  // come in during the flip.
  EXPECT_EQ(host_.Take(), std::vector<std::string>{"untouch"});
  card.Mipai2();  // already opening: nothing
  Step(0.35f);
  EXPECT_TRUE(card.isTurnover);
  EXPECT_EQ(card.curPokerStage(), A_Pokers::EPokerStage_none);
  // The table recounts the points once the card has turned; settling comes later, after 0.35 but
  // within 0.8 seconds of the opening.
  EXPECT_EQ(host_.Take(), (std::vector<std::string>{"points", "auto"}));
  Step(0.45f);
  EXPECT_EQ(host_.Take(), std::vector<std::string>{"settle"});

  card.SetCardRes(2, 9);
  card.Mipai2();
  Step(0.35f);
  host_.Take();
  // This falls between the turn and the settling. The further 0.5 seconds would pass the time for
  // settling, so the empty list shows that Reset cancelled it.
  card.Reset();
  Step(0.5f);
  EXPECT_TRUE(host_.Take().empty());
}

TEST_F(SqueezeCardTest, ACardOpenedLyingAcrossSettlesAQuarterRound) {
  A_Pokers& card = MakeCard();
  card.SetCardRes(1, 3);
  card.Mipai1();
  Step(0.6f);
  card.curve()->StartRotateAntiClockwise();
  EXPECT_EQ(Sent(), std::vector<std::string>{"BJL_ROTATEPOKER_REQ"});
  Step(0.1f);
  EXPECT_TRUE(card.curve()->rotating());
  // Opening while it turns ends the turn at once.
  card.Mipai2();
  EXPECT_FALSE(card.curve()->rotating());
  // The interrupted turn counts as a full quarter, which is why the card ends at 90 degrees about
  // z below.
  EXPECT_EQ(card.curve()->rotateCount(), 1);
  Step(1);
  card.Mipai3();
  Step(2.5f);
  EXPECT_TRUE(card.haveShow);
  EXPECT_NEAR(ToEuler(card.object().localRotation()).z, 90, 0.01f);
}

TEST_F(SqueezeCardTest, TheSqueezersDragBendsTheMeshAndIsSentWithTheCardsIds) {
  A_Pokers& card = MakeCard(0, false);
  card.SetCardRes(3, 8);
  card.Fapai();
  // A copy of the mesh before any drag, to compare with the bent one and with the one after Reset.
  const std::vector<Vec3> flat = card.pokerimage->vertices();
  Curve& curve = *card.curve();
  curve.setTouchPoint(Vec2(0, 0));
  curve.updateCurve(Vec2(0, 100));
  EXPECT_NE(card.pokerimage->vertices(), flat);
  EXPECT_EQ(card.pokerimage->vertices(), curve.vertices());
  // The anchor and the drag are sent as separate requests, the anchor first.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"BJL_SETTOUCHPOING_REQ", "BJL_DRAGPOKER_REQ"}));
  const auto* drag = bodies_.back().Get<pb::BJL_DragPokerReq>();
  ASSERT_TRUE(drag);
  EXPECT_EQ(drag->iplayerid(), 77);
  // The id is the first number given to SetCardRes, not the slot, which is 0 here; iwho is 1
  // because the card is not the banker's.
  EXPECT_EQ(drag->icardid(), 3);
  EXPECT_EQ(drag->iwho(), 1);
  EXPECT_EQ(drag->fdeltay(), 100);
  EXPECT_EQ(drag->iopencard(), 0);
  // A drag of 360 opens it, and the face with its numbers shows.
  curve.updateCurve(Vec2(0, 360));
  EXPECT_EQ(bodies_.back().Get<pb::BJL_DragPokerReq>()->iopencard(), 1);
  EXPECT_EQ(host_.Take(), std::vector<std::string>{"untouch"});
  Step(0.35f);
  EXPECT_TRUE(card.isTurnover);
  curve.updateCurve(Vec2(0, 500));
  // The list was last emptied before the drag to 360, so that one is the single entry and the drag
  // to 500 sent nothing.
  EXPECT_EQ(Sent().size(), 1u);  // the opening drag only
  card.Reset();
  EXPECT_EQ(card.pokerimage->vertices(), flat);
}

TEST_F(SqueezeCardTest, RelayedMovesReplayUnlessTheyAreNoPlaceOnAnyScreen) {
  A_Pokers& card = MakeCard();
  Curve& curve = *card.curve();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // An anchor that is not a number is refused, so the move after it has nothing to measure from.
  curve.setTouchPointRes(Vec2(nan, 0));
  EXPECT_FALSE(curve.updateCurveRes(Vec2(0, 100)));  // no anchor
  curve.setTouchPointRes(Vec2(5, 5));
  // This move is far off any screen and is ignored as a whole: the bend stays 0 and the anchor at
  // (5, 5) holds for the next one.
  EXPECT_FALSE(curve.updateCurveRes(Vec2(5, 1e9f)));
  EXPECT_EQ(curve.bend().y, 0);
  EXPECT_FALSE(curve.updateCurveRes(Vec2(5, 105)));
  EXPECT_EQ(curve.bend().y, 100);
  // The answer tells whether the move opened the card: 365 - 5 is 360, which does, while the 100
  // before did not.
  EXPECT_TRUE(curve.updateCurveRes(Vec2(5, 365)));
  // Replayed moves are not sent out again, or they would echo back to the server.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SqueezeCardTest, OnlyAnAreaHoldingTheSqueezersCardTakesTouches) {
  A_Pokers& card = MakeCard();
  card.SetCardRes(1, 3);
  Object& area = Object::Create("Area");
  area.AddComponent<BoxCollider>().size = Vec3(100, 100, 0);
  TouchSystem& touch = area.AddComponent<TouchSystem>();
  The<World>().Step(0.01f);
  EXPECT_FALSE(touch.touchable());
  // A card alone is not enough; the second argument says whether its touches are wanted here.
  touch.SetTouchPoker(&card, false);
  EXPECT_FALSE(touch.touchable());
  touch.SetTouchPoker(&card, true);
  EXPECT_TRUE(touch.touchable());
  touch.ClickRotate();
  EXPECT_EQ(Sent(), std::vector<std::string>{"BJL_ROTATEPOKER_REQ"});
  touch.ClickRotate();  // turning: no second turn
  EXPECT_TRUE(Sent().empty());
  touch.SetTouchPoker(nullptr, false);
  EXPECT_FALSE(touch.touchable());
  // Enabling cannot make up for the missing card.
  touch.EnableTouch(true);
  EXPECT_FALSE(touch.touchable());
}

}  // namespace
}  // namespace hall
