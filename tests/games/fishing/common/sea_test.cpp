/*
 * Exercises fish, bullets and their collisions without any view, mostly in fixed frames of a
 * sixtieth of a second. Records written as protobuf text become fish in a Sea, a Volley flies
 * bullets against that same Sea, and the gids of the fish hit collect in a list for the checks. A
 * Ref to a fish or bullet turns false once it has gone, which is how the tests see an ending. The
 * last test compares SeaGrid with a plain search over seeded random seas.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/base/random.h"
#include "games/fishing/common/sea/sea_grid.h"
#include "games/fishing/common/sea/volley.h"
#include "protocol/games/fishing.pb.h"
#include "resources/tables/fishing_rows.pb.h"
#include "tests/support/text_format.h"

namespace hall {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kUp = std::numbers::pi_v<float> / 2;
// A straight path of 1000 at 100 a second, so ten seconds long. The space at the end lets a test
// append fields, and appended movePoints lengthen the path because that field repeats.
constexpr char kAcross[] = "movePoints { x: 500 y: 300 } movePoints { x: 1500 y: 300 } moveSpeed: 100 ";
constexpr char kFourPoints[] =
    "movePoints { x: 0 y: 300 } movePoints { x: 100 y: 300 } movePoints { x: 200 y: 300 } "
    "movePoints { x: 300 y: 300 } moveSpeed: 100 ";

class SeaTest : public testing::Test, public Tracked {
 protected:
  // A gid can still be compared after its fish has gone, which a reference to the fish could not.
  SeaTest() {
    volley.hit.Add(*this, [this](SeaBullet&, SeaFish& fish) { hits.push_back(fish.gid()); });
  }

  // Returns what the sea holds under the gid afterwards: null when the record was refused or still
  // waits for its centre, and the earlier fish when the gid was already taken. A record without a
  // playSpeed gets 1.
  SeaFish* Spawn(int64_t gid, const std::string& members, float lateness = 0) {
    auto record = ParseText<pb::CatchFish_SpawnFish>(members);
    record.set_ifishgid(gid);
    if (!record.has_playspeed()) record.set_playspeed(1);
    sea.SpawnFish(record, lateness);
    return sea.GetFish(gid);
  }

  Ref<SeaBullet> Fire(Vec2 start, int64_t lock = kNoFish, float lateness = 0) {
    return volley.Fire({.start = start, .angle = kUp, .speed = 1000, .boundRadius = 10, .lockFishGID = lock},
                       lateness);
  }

  // Runs whole frames until the time is reached, so it may overshoot by up to about a frame. Fish
  // move before bullets, so each bullet is tested against where the fish are in that same frame.
  void Play(float seconds) {
    for (float time = 0; time < seconds; time += kFrame) {
      sea.DoUpdate(kFrame);
      volley.Update(kFrame);
    }
  }

  // A fish's iFishID is its index here, and 0 serves the records that name none. The lookup below
  // hands out pointers into this vector, so it must not grow while one is in use.
  std::vector<rows::FishRow> table{ParseText<rows::FishRow>("iKind: 1 fBoundRadius: 20 iBoundCount: 3"),
                                   ParseText<rows::FishRow>("iKind: 4 fBoundRadius: 300 iBoundCount: 1")};
  Sea sea{[this](int id) { return id >= 0 && id < std::ssize(table) ? &table[id] : nullptr; }};
  Volley volley{sea, Volley::LockedHit::FlyOn};
  std::vector<int64_t> hits;
};

TEST_F(SeaTest, ALateFishStartsWhereItIsByNow) {
  // 2 elapsed and 0.15 late make 2.15 seconds, at 100 a second and twice the pace: 430 beyond the
  // start at 500.
  EXPECT_NEAR(Spawn(1, kAcross + std::string("elapsed: 2 playSpeed: 2"), 0.15f)->position().x, 930, 0.1);
  // Until its delay has run out the fish is parked outside the sea. In the next record 4 elapsed
  // less 3 of delay leave one second of swimming, from 500 to 600.
  EXPECT_EQ(Spawn(2, kAcross + std::string("delayTime: 3"))->position(), Vec2(-500, -500));
  EXPECT_NEAR(Spawn(3, kAcross + std::string("delayTime: 3 elapsed: 4"))->position().x, 600, 0.1);
  EXPECT_NEAR(Spawn(3, kAcross)->position().x, 600, 0.1) << "a second record changes nothing";
}

TEST_F(SeaTest, UnusableRecordsAreSkipped) {
  const std::string across = kAcross;
  // Row 1 is refused here with a path of two points, though other tests spawn it with four. The
  // other records have an id outside the table, a number that is not finite or is negative, a
  // point absurdly far off, or no path at all.
  for (const std::string& members :
       {across + "iFishID: 9", across + "iFishID: 1", across + "elapsed: nan", across + "elapsed: -4",
        across + "playSpeed: inf", across + "movePoints { x: 1e30 y: 0 }", std::string("moveSpeed: 9")}) {
    EXPECT_EQ(Spawn(1, members), nullptr) << members;
  }
}

TEST_F(SeaTest, ABossSwimsThereAndBack) {
  int ends = 0;
  sea.pathEnded.Add(*this, [&] { ++ends; });
  const Ref<SeaFish> boss = Spawn(1, kFourPoints + std::string("iFishID: 1"));
  // The way out is 300 long and takes three seconds, so after five the boss is well on its way
  // back. There and back take six, so by 6.5 it has gone, and its path has ended once, not once
  // for each direction.
  Play(5);
  EXPECT_NEAR(boss->position().x, 80, 25);
  Play(1.5f);
  EXPECT_FALSE(boss);
  EXPECT_EQ(ends, 1);
}

TEST_F(SeaTest, ACircleWaitsForItsCentreOutlivesItsDeathAndEndsWithItsPath) {
  // The member comes before its centre, so there is no fish to return yet.
  EXPECT_FALSE(Spawn(2,
                     "tag: 998 array4centerFish: 1 array4Index: 3 array4Interval: 30 array4Radius: 50 "
                     "moveSpeed: 30"));
  Spawn(1, kAcross + std::string("tag: 997"));
  sea.CatchedFish(1, 0);
  sea.DoUpdate(1);
  // The centre, though caught, would be at (600, 300) after one second. The member is off that by
  // 43.3 and -25, which is its radius of 50, so the circle still follows the centre's path.
  EXPECT_NEAR(sea.GetFish(2)->position().x, 643.3, 0.01);
  EXPECT_NEAR(sea.GetFish(2)->position().y, 275, 0.01);
  // This brings the centre's path to its full ten seconds, and the next frame takes it past the
  // end.
  sea.DoUpdate(9);
  sea.DoUpdate(kFrame);
  Spawn(1, kAcross + std::string("tag: 997"));
  sea.DoUpdate(kFrame);
  EXPECT_FALSE(sea.GetFish(2)) << "it does not take up with the next fish of that id";
}

TEST_F(SeaTest, AFormationSpreadsItsMembersEvenly) {
  auto reply = ParseText<pb::CatchFish_SpawnFishRes>(fmt::format(
      "listFishes {{ iFishGID: 2 }} listFishes {{ iFishGID: 1 tag: 997 {} }} listFishes {{ iFishGID: 3 }}",
      kAcross));
  // With 0 as the last figure nothing is spawned, not even the centre. With 4 the ring works out
  // as shifted by 50 in x with a radius of 80: fish 2 is at its top, 300 + 80 = 380, and fish 3 at
  // its right, 500 + 50 + 80 = 630. Fish 2 is listed before the centre and still finds its place.
  reply.set_info("50,0,80,0");
  sea.StartSpawnFishArray4(reply, 1);
  EXPECT_TRUE(sea.fishes().empty());
  reply.set_info("50,0,80,4");
  sea.StartSpawnFishArray4(reply, 1);
  EXPECT_NEAR(sea.GetFish(2)->position().y, 380, 0.01);
  EXPECT_NEAR(sea.GetFish(3)->position().x, 630, 0.01);
}

TEST_F(SeaTest, ACaughtFishStaysForItsDeathAndAWhirlpoolDrawsItToTheMiddle) {
  for (const int64_t gid : {1, 2, 3}) Spawn(gid, kAcross)->deathSeconds = 1;
  Spawn(4, kAcross);
  sea.CatchedFish(1, 0);
  sea.CatchedFish(2, FishTag::kWhirlpool);
  sea.CatchedFish(4, FishTag::kWhirlpool);
  Play(0.5f);
  EXPECT_EQ(sea.GetFish(1)->position().x, 500);
  ASSERT_TRUE(sea.GetFish(2));
  // Half of its one second of death has passed, so it is halfway from (500, 300) to (667, 375).
  EXPECT_NEAR(sea.GetFish(2)->position().x, 583.5, 2);
  EXPECT_NEAR(sea.GetFish(2)->position().y, 337.5, 1);
  EXPECT_EQ(sea.GetFish(2)->heading(), 0) << "it keeps facing the way it swam";
  EXPECT_FALSE(sea.GetFish(4)) << "one with no death to play goes at once";
  Play(0.6f);
  EXPECT_FALSE(sea.GetFish(1));
  EXPECT_FALSE(sea.GetFish(2));
  // The fish that was not caught has swum on for 1.1 seconds at 100 a second.
  EXPECT_NEAR(sea.GetFish(3)->position().x, 610, 1);
}

TEST_F(SeaTest, AFishIsAChainOfCirclesUntilItIsHurried) {
  const SeaFish& fish = *Spawn(1, kAcross);
  // The circles of 20 are centred at x 460, 500 and 540, and a bullet of 10 touches within 30 of a
  // centre. 565 is 25 from the last one and 571 is 31; 335 is 35 above the middle one.
  EXPECT_TRUE(fish.CollisionTest({565, 300}, 10));
  EXPECT_FALSE(fish.CollisionTest({571, 300}, 10));
  EXPECT_FALSE(fish.CollisionTest({500, 335}, 10));
  sea.ChangeAllFishPlaySpeed(1.5f);
  // Going from 1.5 to this speed still leaves the fish out of reach of bullets; going back to 1
  // ends that.
  sea.ChangeAllFishPlaySpeed(SeaSpeed::kEventOver);
  EXPECT_FALSE(fish.CollisionTest({500, 300}, 10));
  sea.ChangeAllFishPlaySpeed(1);
  EXPECT_TRUE(fish.CollisionTest({500, 300}, 10)) << "once it is slowed again";
  EXPECT_FALSE(Spawn(2, kAcross + std::string("playSpeed: 2"))->CollisionTest({500, 300}, 10))
      << "one that comes in a hurry";
}

TEST_F(SeaTest, AFreeBulletHitsAllThatItTouchesInOrderOfArrival) {
  // All three lie in the same place, so the order of the hits can come only from the order of
  // spawning, not from the gids or the distance.
  for (const int64_t gid : {9, 2, 5}) Spawn(gid, kAcross);
  const Ref<SeaBullet> bullet = Fire({520, 50});
  Play(0.5f);
  EXPECT_EQ(hits, (std::vector<int64_t>{9, 2, 5}));
  EXPECT_FALSE(bullet);
}

TEST_F(SeaTest, ABulletShowsWhereItsFlightHasBroughtItAndHowItHeads) {
  const Ref<SeaBullet> bullet = Fire({100, 600});
  EXPECT_EQ(bullet->position(), Vec2(100, 600));
  Play(0.1f);
  EXPECT_NEAR(bullet->position().y, 700, 20);
  EXPECT_EQ(bullet->heading(), kUp);
  // 0.3 seconds at 1000 carry it 300 from y 600, which is 150 past the top edge at 750, and so
  // back to 600. The tolerance of 20 covers one frame's flight of nearly 17.
  Play(0.2f);
  EXPECT_NEAR(bullet->position().y, 600, 20) << "back from the top edge";
  EXPECT_EQ(bullet->heading(), -kUp);
}

TEST_F(SeaTest, ALockedBulletLeadsItsFishAndPassesOthers) {
  Spawn(1, "movePoints { x: 500 y: 700 } movePoints { x: 1500 y: 700 } moveSpeed: 200");
  // This one swims across the bullet's way at y 300, within touching distance as it passes, yet
  // must not be hit.
  Spawn(2, kAcross);
  const Ref<SeaBullet> bullet = Fire({500, 50}, 1);
  Play(1);
  EXPECT_EQ(hits, std::vector<int64_t>{1});
  EXPECT_FALSE(bullet);
}

TEST_F(SeaTest, ALockedBulletThatMissesFliesOnFree) {
  Spawn(1, kAcross);
  // A hurried fish cannot be touched, so the bullet reaches its meeting point without a hit. It
  // must then drop its lock and go on past the fish's line at y 300, also when it was fired so
  // late that the meeting is already over.
  sea.ChangeAllFishPlaySpeed(2);
  for (const float lateness : {0.0f, 5.0f}) {
    const Ref<SeaBullet> bullet = Fire({500, 50}, 1, lateness);
    Play(0.5f);
    EXPECT_EQ(bullet->lockFishGID(), kNoFish);
    EXPECT_GT(bullet->position().y, 400);
  }
}

TEST_F(SeaTest, ALockedBulletIsNeverLeftBehindByItsFish) {
  for (const bool gone : {false, true}) {
    // The two points added make four, which row 1 needs. Its single circle of 300 reaches the
    // bullet at once: 290 from the centre is within 300 + 10.
    Spawn(1, kAcross + std::string("iFishID: 1 movePoints { x: 1500 y: 300 } movePoints { x: 9000 y: 300 }"));
    const Ref<SeaBullet> bullet = Fire({500, 10}, 1);
    Play(kFrame);
    ASSERT_EQ(bullet->status(), CFBulletStatus::CONTINEMOVE);
    // With its fish cleared away or hurried out of reach, the bullet must still come to an end
    // within half a second.
    gone ? sea.ClearFishes() : sea.ChangeAllFishPlaySpeed(SeaSpeed::kBoss);
    Play(0.5f);
    EXPECT_FALSE(bullet);
    // Frees gid 1 for the next round, since a record whose gid is taken changes nothing.
    sea.ClearFishes();
  }
}

}  // namespace
}  // namespace hall

namespace hall {
namespace {

TEST_F(SeaTest, AHeldFishStopsOrIsGatheredTakesNoHitsAndDiesOnlyWhenCaught) {
  SeaFish& frozen = *Spawn(1, kAcross);
  SeaFish& gathered = *Spawn(2, kAcross);
  frozen.deathSeconds = gathered.deathSeconds = 0.5f;
  frozen.Hold(std::nullopt, 3);
  gathered.Hold(Vec2(500, 600), 3);
  // Ten seconds would be enough to swim the whole path, so a held fish that still moved along it
  // would show here.
  Play(10);
  EXPECT_EQ(frozen.position(), Vec2(500, 300));
  EXPECT_NEAR(gathered.position().y, 600, 0.1) << "and stays where it was gathered";
  EXPECT_FALSE(frozen.CollisionTest(frozen.position(), 10));
  // A catch still works on a held fish, and its death of half a second then plays out.
  sea.CatchedFish(1, 0);
  sea.CatchedFish(2, 0);
  Play(0.6f);
  EXPECT_TRUE(sea.fishes().empty());
}

TEST_F(SeaTest, AMemberWhoseCentreNeverComesIsForgotten) {
  constexpr char kMember[] = "tag: 998 array4centerFish: 1 array4Radius: 50 moveSpeed: 30";
  Spawn(2, kMember);
  // No centre comes in these 31 seconds, after which the member is no longer waiting for one.
  Play(31);
  Spawn(1, kAcross + std::string("tag: 997"));
  EXPECT_FALSE(sea.GetFish(2));
}

// The squares are laid for the widest bullet in flight: a wide one touches a fish far beyond a narrow one's
// reach, also once another as wide has gone.
TEST_F(SeaTest, AWideBulletTouchesFarBeyondANarrowOnesReach) {
  // Three circles of 20 at x 460, 500 and 540, that all but keep still.
  Spawn(1, "movePoints { x: 500 y: 300 } movePoints { x: 1500 y: 300 } moveSpeed: 1");
  // A narrow bullet shares the volley, far to the left of the fish, so the widest radius is not
  // the only one in flight.
  Fire({100, 700});
  const Ref<SeaBullet> gone =
      volley.Fire({.start = {1200, 100}, .angle = kUp, .speed = 0, .boundRadius = 150}, 0);
  // 10 a frame from 245 below the middle circle's centre: within 170 of it in the eighth frame.
  volley.Fire({.start = {500, 55}, .angle = kUp, .speed = 600, .boundRadius = 150}, 0);
  // Explode only marks the bullet, and a sweep in the updates below retires it. The other bullet
  // of 150 is still flying then, so the squares must stay as wide.
  volley.Explode(*gone);
  int frame = 0;
  while (hits.empty() && ++frame <= 12) volley.Update(kFrame);
  EXPECT_FALSE(gone);
  EXPECT_EQ(frame, 8);
  EXPECT_EQ(hits, std::vector<int64_t>{1});
}

TEST_F(SeaTest, ABulletThatHasFlownTwentySecondsNoLongerCountsForItsPlayer) {
  volley.Fire({.ownerID = 7, .start = {600, 200}, .angle = 0.3f, .speed = 500, .boundRadius = 10}, 0);
  Play(19.9f);
  // The limit is on what counts for the player, not on the flight: the bullet drops out of CountOf
  // but stays in bullets().
  EXPECT_EQ(volley.CountOf(7), 1);
  Play(0.2f);
  EXPECT_EQ(volley.CountOf(7), 0);
  EXPECT_EQ(volley.bullets().size(), 1u) << "it flies on";
}

// The counts hold between the sweeps too: a bullet counts from its firing until it is retired.
TEST_F(SeaTest, APlayersBulletsCountFromTheirFiringToTheirRetirement) {
  const auto shot = [&](int owner) {
    // At a speed of 1 the bullets hardly move and there are no fish, so the counts change only
    // through the calls made here.
    return Ref<SeaBullet>(
        &volley.Fire({.ownerID = owner, .start = {600, 200}, .speed = 1, .boundRadius = 10}, 0));
  };
  const auto counts = [&] { return std::pair(volley.CountOf(7), volley.CountOf(8)); };
  const Ref<SeaBullet> first = shot(7);
  shot(8);
  EXPECT_EQ(counts(), std::pair(1, 1));
  volley.Update(kFrame);
  shot(7);
  EXPECT_EQ(counts(), std::pair(2, 1));
  // The first update after this still counts the bullet, and the second retires it.
  volley.Explode(*first);
  volley.Update(kFrame);
  EXPECT_EQ(counts(), std::pair(2, 1)) << "until the next sweep retires it";
  volley.Update(kFrame);
  EXPECT_FALSE(first);
  EXPECT_EQ(counts(), std::pair(1, 1));
  volley.DeleteAllBullets();
  EXPECT_EQ(counts(), std::pair(0, 0));
}

}  // namespace
}  // namespace hall

namespace hall {
namespace {

// A locked bullet meets its fish at its own radius from a circle's centre where the game says so, else as any
// bullet does, at the circle's radius and its own.
TEST_F(SeaTest, ALockedBulletTouchesAsItsGameSays) {
  // Three circles of 20 at x 460, 500 and 540, that all but keep still.
  SeaFish& fish = *Spawn(1, "movePoints { x: 500 y: 300 } movePoints { x: 1500 y: 300 } moveSpeed: 1");
  // The nearest centre is at 540. 570 is exactly 20 + 10 away and still counts as touching; with
  // the bullet's radius alone the limit is 550, again included.
  EXPECT_TRUE(fish.CollisionTest({570, 300}, 10));
  EXPECT_FALSE(fish.CollisionTest({570, 300}, 10, true));
  EXPECT_TRUE(fish.CollisionTest({550, 300}, 10, true));
  EXPECT_FALSE(fish.CollisionTest({551, 300}, 10, true));

  // From below the middle circle, 10 a frame: within 30 of its centre in the seventh frame, within 10 in the
  // ninth.
  for (const auto& [reach, frames] :
       {std::pair{Volley::LockedReach::AsAnyBullet, 7}, std::pair{Volley::LockedReach::BoundAlone, 9}}) {
    // Hides the fixture's volley, as these bullets are to explode on a hit. The loop stops in the
    // frame where the status shows it, before a later update can retire the bullet.
    Volley volley(sea, Volley::LockedHit::Explode, reach);
    int hitIn = 0;
    volley.Fire({.start = {500, 205}, .angle = kUp, .speed = 600, .boundRadius = 10, .lockFishGID = 1}, 0);
    for (int frame = 1; frame <= 12 && hitIn == 0; ++frame) {
      volley.Update(kFrame);
      if (volley.bullets().front()->status() == CFBulletStatus::EXPLODE) hitIn = frame;
    }
    // The bullet starts 95 below the centre. Seven frames leave 25, within 30, and nine leave 5,
    // within 10.
    EXPECT_EQ(hitIn, frames);
  }
}

// Over seeded seas of fish of every size, heading every way, some of them out of reach, the squares give
// every fish that a point touches, in the sea's order, for free and locked bullets alike.
TEST(SeaGrid, FindsWhatEveryFishFindsOverSeededSeas) {
  // Filled before any sea is made, because the lookup returns pointers into it.
  std::vector<rows::FishRow> table;
  for (const auto& [count, radius] :
       std::vector<std::pair<int, float>>{{1, 12}, {3, 20}, {4, 30}, {1, 300}, {0, 9}}) {
    rows::FishRow row;
    row.set_iboundcount(count);
    row.set_fboundradius(radius);
    row.set_ikind(1);
    table.push_back(row);
  }
  for (const uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    Random chance(seed);
    Sea sea([&](int id) { return id >= 0 && id < std::ssize(table) ? &table[id] : nullptr; });
    for (int64_t gid = 1; gid <= 150; ++gid) {
      pb::CatchFish_SpawnFish record;
      record.set_ifishgid(gid);
      // Every thirtieth fish draws from a range one wider than the others do.
      record.set_ifishid(chance.Range(0, static_cast<int>(table.size()) - (gid % 30 == 0 ? 0 : 1)));
      record.set_movespeed(50);
      // Every seventeenth fish is hurried, and so is not to be touched however near it lies.
      record.set_playspeed(gid % 17 == 0 ? 2 : 1);
      for (int point = 0; point < 2; ++point) {
        auto& where = *record.add_movepoints();
        where.set_x(chance.Range(-400.0f, 1700.0f));
        where.set_y(chance.Range(-300.0f, 1000.0f));
      }
      sea.SpawnFish(record, chance.Range(0.0f, 20.0f));
    }
    // A caught fish with no death to play leaves at once, so half of the seas have lost the first
    // fish of their list.
    if (seed % 2 == 0) sea.CatchedFish(sea.fishes().front()->gid(), 0);
    constexpr float kWidest = 16;
    SeaGrid grid;
    // The squares are laid for the largest radius to be asked about, and no point below uses a
    // larger one.
    grid.Lay(sea.fishes(), kWidest);
    int touches = 0;
    for (int point = 0; point < 4000; ++point) {
      const Vec2 at{chance.Range(-20.0f, 1354.0f), chance.Range(-20.0f, 770.0f)};
      const float radius = chance.Range(2.0f, kWidest);
      const bool boundAlone = point % 3 == 0;
      std::vector<SeaFish*> everyFish, nearOnes;
      for (const auto& fish : sea.fishes()) {
        if (fish->CollisionTest(at, radius, boundAlone)) everyFish.push_back(fish.get());
      }
      // Near may offer fish that the point does not touch, so they are tested too. What it may not
      // do is miss one or change the order, as the vectors are compared element by element.
      for (SeaFish* fish : grid.Near(at)) {
        if (fish->CollisionTest(at, radius, boundAlone)) nearOnes.push_back(fish);
      }
      ASSERT_EQ(nearOnes, everyFish) << "seed " << seed << " at " << at.x << ", " << at.y;
      touches += static_cast<int>(everyFish.size());
    }
    EXPECT_GT(touches, 100) << "the seas are crowded enough to tell";
  }
}

}  // namespace
}  // namespace hall
