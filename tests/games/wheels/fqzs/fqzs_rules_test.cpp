#include "games/wheels/fqzs/fqzs_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace hall::wheel {
namespace {

TEST(FqzsRulesTest, ABetOnOneKindIsRefusedWhileTheOtherHoldsChips) {
  const Bets birds = {{kFqzsBirds, 1000}, {5, 2000}};
  EXPECT_TRUE(FqzsKindRefused(birds, kFqzsBeasts));
  EXPECT_FALSE(FqzsKindRefused(birds, kFqzsBirds));
  EXPECT_FALSE(FqzsKindRefused(birds, 6));
  EXPECT_FALSE(FqzsKindRefused({{kFqzsBirds, 0}}, kFqzsBeasts));
  EXPECT_FALSE(FqzsKindRefused({}, kFqzsBirds));
}

TEST(FqzsRulesTest, TheResultPanelTakesItsLayoutFromTheResult) {
  const std::vector<AreaAmount> multiples = {{5, 12}, {2, 2}, {100, 0}, {8, 24}};
  struct Case {
    std::vector<int> results;
    int multiple;
    FqzsResultShow show;
  };
  const Case cases[] = {
      {{5, 2},
       0,
       {.animalPicture = "Animal_5", .kindPicture = "ResultType2", .animalMultiple = 12, .kindMultiple = 2}},
      // The whole table sets both pictures.
      {{100},
       0,
       {.layout = FqzsLayout::Special, .animalPicture = "Animal_100", .kindPicture = "ResultType100"}},
      {{-100},
       0,
       {.layout = FqzsLayout::Special, .animalPicture = "Animal_-100", .kindPicture = "ResultType-100"}},
      // The silver shark pays 24 and shows its own picture; the common layout keeps the animal, no kind.
      {{8, 5},
       0,
       {.layout = FqzsLayout::Shark,
        .animalPicture = "Animal_5",
        .animalMultiple = 12,
        .sharkMultiple = 24,
        .sharkPicture = "Animal_8",
        .sharkFrame = "k_bg-6"}},
      {{8, 5, 2},
       66,
       {.layout = FqzsLayout::Shark,
        .animalPicture = "Animal_5",
        .kindPicture = "ResultType2",
        .animalMultiple = 12,
        .kindMultiple = 2,
        .sharkMultiple = 66,
        .sharkPicture = "Animal_88",
        .sharkFrame = "k_bg-5"}},
      // An id without a multiple keeps the one found so far.
      {{5, 9}, 0, {.animalPicture = "Animal_9", .animalMultiple = 12}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FqzsResultShowOf(c.results, c.multiple, multiples), c.show)
        << c.results.front() << " " << c.multiple;
  }
}

TEST(FqzsRulesTest, TheStripShowsTheSevenLatestNewestFirst) {
  History history;
  for (int period = 1; period <= 10; ++period)
    history.push_back({.periods = period, .results = {period % 6}});
  history[9] = {.periods = 10, .results = {8}, .multiple = 40};
  history[8] = {.periods = 9, .results = {8}};
  const std::vector<std::string> strip = FqzsStripOf(history);
  ASSERT_EQ(strip.size(), 7u);
  EXPECT_EQ(strip[0], "images/Animal_88");
  EXPECT_EQ(strip[1], "images/Animal_8");
  EXPECT_EQ(strip[2], "images/Animal_2");
  EXPECT_EQ(strip[6], "images/Animal_4");
  EXPECT_TRUE(FqzsStripOf({}).empty());
}

TEST(FqzsRulesTest, AResultChoosesItsLampRuns) {
  using Runs = std::vector<FqzsLampRun>;
  EXPECT_EQ(FqzsLampRuns(std::vector{5, 2}, -1), (Runs{{.target = 5, .sound = "fqzs_animate5"}}));
  // The whole table wins over the shark; the run seeks the first id.
  EXPECT_EQ(FqzsLampRuns(std::vector{100, 8}, 0), (Runs{{.target = 100, .sound = "fqzs_animate100"}}));
  EXPECT_EQ(FqzsLampRuns(std::vector{8, -100}, 0), (Runs{{.target = 8, .sound = "fqzs_animate-100"}}));
  // The shark's run, then a short follow-up that plays the shark's sound.
  EXPECT_EQ(FqzsLampRuns(std::vector{8, 5, 2}, 0),
            (Runs{{.target = 8, .sound = ""},
                  {.target = 5, .extraTurn = false, .flyingIcon = false, .sound = "fqzs_animate8"}}));
  EXPECT_EQ(FqzsLampRuns(std::vector{6, 8}, 45),
            (Runs{{.target = 88, .sound = ""},
                  {.target = 6, .extraTurn = false, .flyingIcon = false, .sound = "fqzs_animate88"}}));
  // A shark alone has no follow-up.
  EXPECT_EQ(FqzsLampRuns(std::vector{8}, 30), (Runs{{.target = 88, .sound = "fqzs_animate88"}}));
  EXPECT_TRUE(FqzsLampRuns({}, 0).empty());
}

TEST(FqzsRulesTest, TheLightStopsOnTheFirstSlotFromTheTail) {
  // Slot k carries k mod 14: every id twice, 14 apart.
  std::vector<int> ring;
  for (int k = 0; k < kFqzsLampSlots; ++k) ring.push_back(k % 14);
  struct Case {
    int steps, target;
    bool extraTurn;
    int slot, moves;
    bool again = false;  // the extra turn is taken, and logged
  };
  const Case cases[] = {
      {0, 10, true, 10, 6},       // six ahead of the tail: the plain distance
      {0, 6, true, 6, 30, true},  // two ahead of the head: a turn more
      {0, 6, false, 6, 30},       // two moves cannot slow down: a turn more all the same
      {0, 0, true, 0, 24},        // the tail's own slot counts a whole turn
      {3, 1, false, 15, 8},       // the first from the tail, not from slot 0
      {30, 3, false, 3, 25},      // the steps go round; behind the head, a turn more
      {0, 9, false, 9, 5},
      {0, 9, true, 9, 33, true},  // five ahead of the head, with the extra turn allowed
  };
  for (const Case& c : cases) {
    const std::optional<LampStop> stop = FqzsLampStop(ring, c.steps, c.target, c.extraTurn);
    ASSERT_TRUE(stop) << c.steps << " " << c.target;
    EXPECT_EQ(stop->slot, c.slot) << c.steps << " " << c.target;
    EXPECT_EQ(stop->moves, c.moves) << c.steps << " " << c.target;
    EXPECT_EQ(stop->extraTurn, c.again) << c.steps << " " << c.target;
  }
  EXPECT_FALSE(FqzsLampStop(ring, 0, 88, true));
  EXPECT_FALSE(FqzsLampStop({}, 0, 1, true));
}

TEST(FqzsRulesTest, TheCentreRingChoosesCatchesAndParksItsModel) {
  EXPECT_FLOAT_EQ(FqzsRingAngle(0, 3), 54);
  EXPECT_FLOAT_EQ(FqzsRingAngle(350, 2), 26);
  EXPECT_FLOAT_EQ(FqzsRingAngle(-10, 0), 350);
  EXPECT_EQ(FqzsStopId(5, 0), 5);
  EXPECT_EQ(FqzsStopId(5, 30), 88);

  // Two models carry 5, at 36 and 216 degrees with the ring at rest.
  const std::vector<int> models = {1, 0, 5, 7, 8, 6, 9, 3, 4, 2, 10, 5, 100, -100, 88};
  EXPECT_EQ(FqzsChosenModel(models, 5, 0), 2);
  EXPECT_EQ(FqzsChosenModel(models, 5, 200), 11);  // 236 and 56 degrees
  EXPECT_EQ(FqzsChosenModel(models, 5, 150), 2);   // 186 and 348: both beyond, the first
  EXPECT_EQ(FqzsChosenModel(models, 42, 0), -1);

  // Caught in the window, or on the way there this frame; missed when it lies beyond the turn.
  EXPECT_FLOAT_EQ(*FqzsCatchTurn(179, 8), 0);
  EXPECT_FLOAT_EQ(*FqzsCatchTurn(175, 8), 4.25f);
  EXPECT_FALSE(FqzsCatchTurn(170, 8));
  EXPECT_FALSE(FqzsCatchTurn(181, 8));
  EXPECT_FLOAT_EQ(*FqzsCatchTurn(-10, 200), 189.25f);

  for (const auto& [id, angle] : std::vector<std::pair<int, float>>{
           {100, 6}, {-100, 4}, {5, 4}, {8, 4}, {88, 4}, {0, 5}, {4, 2}, {7, 2}, {3, 0}})
    EXPECT_FLOAT_EQ(FqzsParkAngle(id), angle) << id;
}

}  // namespace
}  // namespace hall::wheel
