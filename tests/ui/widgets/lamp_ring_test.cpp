/*
 * Checks a ring of lamps that runs round a row of slots: single moves, an endless free run, and a
 * run of a given number of moves that slows down and then calls back. The fixture builds the
 * linked ring and steps the world in frames of a chosen length, noting the time of each move, so
 * that pace can be compared across frame rates. The last tests cover the lookup of a slot by its
 * id, which works on plain numbers taken from the slots' names.
 */
#include "ui/table/lamp_ring.h"

#include <cmath>
#include <vector>

#include "tests/support/widget_stage.h"

namespace hall {
namespace {

using testing::ElementsAre;

// A closed ring: lamp k follows lamp k - 1 and the head takes the last lamp's place, so that with lamp k
// placed on slot n - k the head stands on slot `steps` mod n.
class LampRingStage : public WidgetStage {
 protected:
  LampRing& MakeRing(int count) {
    LampRing& ring = Add<LampRing>(root, "Ring");
    // Slots stand 10 apart on x, which lets SlotOf turn a position back into a slot number.
    for (int k = 0; k < count; ++k) {
      ring.slots.push_back(&Node(ring.object(), std::to_string(k % 3), {10.0f * static_cast<float>(k), 0}));
    }
    for (int k = 0; k < count; ++k) ring.lamps.push_back(&Add<LampNode>(ring.object(), "Lamp"));
    // The links need all lamps to exist, hence the separate loop. With 24 lamps the head targets
    // lamp 23, closing the ring, while the last lamp gets no next one.
    for (int k = 0; k < count; ++k) {
      LampNode& lamp = *ring.lamps[static_cast<size_t>(k)];
      lamp.iHead = k == 0;
      lamp.targetNode = ring.lamps[static_cast<size_t>((k + count - 1) % count)];
      if (k + 1 < count) lamp.nextNode = ring.lamps[static_cast<size_t>(k + 1)];
    }
    ring.Place([count](int k) { return (count - k) % count; });
    ring.onMoved = [this] { moves.push_back(clock); };
    return ring;
  }
  // The slot a lamp stands on.
  static int SlotOf(const LampNode& lamp) {
    return static_cast<int>(std::lround(lamp.object().position().x / 10));
  }
  // Steps the world in frames of `frame` seconds, keeping the time of each move.
  void Run(float seconds, float frame) {
    // Counting whole frames up front keeps rounding errors in the time from adding or losing one.
    // The clock advances before the step, so a move carries the time at which its frame ends.
    for (long n = std::lround(seconds / frame); n > 0; --n) {
      clock += frame;
      The<World>().Step(frame);
    }
  }

  float clock = 0;
  std::vector<float> moves;
};

TEST_F(LampRingStage, EachMoveShiftsTheWholeLightOneSlotAndTheHeadCountsIt) {
  LampRing& ring = MakeRing(24);
  for (int n = 0; n < 30; ++n) ring.Move();
  EXPECT_EQ(ring.steps(), 30);
  // After 30 moves the head is on slot 30 mod 24 = 6, lamp 1 behind it on 5 and lamp 23 on 7.
  // Placing the lamps again also sets the step count back to 0.
  for (int k = 0; k < 24; ++k)
    EXPECT_EQ(SlotOf(*ring.lamps[static_cast<size_t>(k)]), (30 - k + 48) % 24) << k;
  ring.Place([](int k) { return (24 - k) % 24; });
  EXPECT_EQ(std::pair(ring.steps(), SlotOf(*ring.head())), std::pair(0, 0));
}

TEST_F(LampRingStage, TheFreeRunKeepsToTheClockWhateverTheFrameRate) {
  for (const float frame : {1.0f / 60, 0.1f}) {
    LampRing& ring = MakeRing(24);
    ring.FreeRun(LampRing::kFastSeconds);
    // A second call must not double the pace. One move per 0.02 s makes 50 in a second, and with
    // frames of 0.1 s that takes five moves in a single frame.
    ring.FreeRun(LampRing::kFastSeconds);
    Run(1, frame);
    EXPECT_NEAR(ring.steps(), 50, 1) << frame;
    ring.EndFreeRun();
    const int stopped = ring.steps();
    Run(0.5f, frame);
    EXPECT_EQ(ring.steps(), stopped);
    ring.object().Destroy();
  }
}

TEST_F(LampRingStage, ARunMakesItsFastMovesAtOnceThenFourSlowingOnesThenCallsBack) {
  LampRing& ring = MakeRing(24);
  ring.FreeRun(LampRing::kFastSeconds);
  Run(0.1f, 0.001f);
  const int before = ring.steps();
  // The moves of the free run are dropped, so the list holds just those of the counted run, which
  // takes over from it.
  moves.clear();
  float called = -1;
  const float start = clock;
  ring.Run(16, [&] { called = clock; });
  EXPECT_EQ(ring.steps(), before + 1);  // the first move within the call
  Run(3, 0.001f);
  ASSERT_EQ(moves.size(), 16u);
  EXPECT_EQ(SlotOf(*ring.head()), (before + 16) % 24);
  std::vector<float> gaps;
  for (size_t n = 1; n < moves.size(); ++n) gaps.push_back(moves[n] - moves[n - 1]);
  // Sixteen moves are twelve fast ones and four slowing ones. A slowing move is followed by its
  // wait, so the 13th still comes after 0.02 s, the next three after 0.2, 0.4 and 0.6 s, and the
  // callback 0.8 s after the last.
  for (size_t n = 0; n < 11; ++n) EXPECT_NEAR(gaps[n], 0.02f, 0.0015f) << n;
  EXPECT_NEAR(moves.front(), start, 1e-6f);
  EXPECT_NEAR(gaps[11], 0.02f, 0.0015f);
  EXPECT_NEAR(gaps[12], 0.2f, 0.0015f);
  EXPECT_NEAR(gaps[13], 0.4f, 0.0015f);
  EXPECT_NEAR(gaps[14], 0.6f, 0.0015f);
  EXPECT_NEAR(called - moves.back(), 0.8f, 0.0015f);
  EXPECT_FALSE(ring.running() || ring.freeRunning());
}

TEST_F(LampRingStage, AFreeRunThatWaitsAndAStopRunKeepTheirTimingAtAnyFrameRate) {
  for (const int rate : {30, 60, 144}) {
    const float frame = 1.0f / static_cast<float>(rate);
    LampRing& ring = MakeRing(28);
    ring.FreeRun(LampRing::kFastSeconds, 0.5f);
    Run(0.45f, frame);
    EXPECT_EQ(ring.steps(), 0) << rate;
    Run(0.55f, frame);
    EXPECT_NEAR(ring.steps(), 26, 1) << rate;  // at 0.5 s, then every 0.02 s
    ring.EndFreeRun();
    const int before = ring.steps();
    // 28 fast moves and four slowing ones: 0.56 s and 2 s.
    float called = -1;
    const float start = clock;
    ring.Run(32, [&] { called = clock; });
    Run(4, frame);
    EXPECT_EQ(ring.steps(), before + 32) << rate;
    // The end may be late by one frame at most: time left over in a frame has to count towards the
    // next wait, or 32 moves would add up to a visible delay at 30 frames a second. The extra
    // 0.001 allows for float rounding.
    EXPECT_GE(called - start, 2.56f - 1e-3f) << rate;
    EXPECT_LT(called - start, 2.56f + frame + 1e-3f) << rate;
    ring.object().Destroy();
  }
}

TEST_F(LampRingStage, AShortRunStillSlowsFourTimesAndAStoppedRunNeverCallsBack) {
  LampRing& ring = MakeRing(24);
  int calls = 0;
  // Two moves are fewer than the four slowing ones, which are made all the same, so the ring ends
  // on step 4.
  ring.Run(2, [&] { ++calls; });
  Run(3, 1.0f / 60);
  EXPECT_EQ(std::pair(ring.steps(), calls), std::pair(4, 1));

  ring.Run(10, [&] { ++calls; });
  Run(0.05f, 1.0f / 60);
  // Stopping in the fast part freezes the steps and drops the callback: the count stays at the 1
  // of the first run.
  ring.Stop();
  const int stopped = ring.steps();
  Run(3, 1.0f / 60);
  EXPECT_EQ(std::pair(ring.steps(), calls), std::pair(stopped, 1));
}

TEST(FindOnRing, ScansFromTheGivenSlotRoundTheRing) {
  // Twelve ids, each on two slots twelve apart. The starting slot is searched too, and it wraps
  // either way: 29 means 5 and -1 means 23. From slot 6 the first 11 is on 17 and the second on 5.
  // A third match, or asking for the zeroth, finds nothing.
  const std::vector<int> ring = {0, 5, 10, 1, 6, 11, 2, 7, 12, 3, 8, 13,
                                 0, 5, 10, 1, 6, 11, 2, 7, 12, 3, 8, 13};
  struct Case {
    int from, id, nth;
    std::optional<int> slot;
  };
  for (const Case& c :
       {Case{5, 11, 1, 5}, Case{5, 11, 2, 17}, Case{6, 11, 2, 5}, Case{29, 6, 2, 4}, Case{-1, 13, 1, 23},
        Case{0, 4, 1, std::nullopt}, Case{0, 0, 3, std::nullopt}, Case{0, 0, 0, std::nullopt}}) {
    EXPECT_EQ(FindOnRing(ring, c.from, c.id, c.nth), c.slot) << c.from << " " << c.id << " " << c.nth;
  }
  EXPECT_EQ(FindOnRing({}, 0, 0), std::nullopt);
}

TEST_F(LampRingStage, SlotsCarryTheIdsOfTheirNames) {
  const std::vector<Ref<Object>> slots = {&Node(root, "7"), &Node(root, "-100"), &Node(root, "x"),
                                          &Node(root, "3a"), nullptr};
  const std::vector<int> ids = RingIds(slots);
  // Names that are not wholly a number, and a null slot, share one id, which the count of three
  // below confirms.
  EXPECT_THAT(std::vector<int>(ids.begin(), ids.begin() + 2), ElementsAre(7, -100));
  EXPECT_EQ(FindOnRing(ids, 0, -100), 1);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), ids[2]), 3);
}

}  // namespace
}  // namespace hall
