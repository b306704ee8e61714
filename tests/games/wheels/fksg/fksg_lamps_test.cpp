/*
 * Checks how the lamp ring turns a draw into a stop and a set of marked slots. A draw is first
 * reduced to its known ids; those give the picture code and the ids the light may seek, and from
 * these follow the shape, the target, the line light and the marks.
 */
#include "games/wheels/fksg/fksg_lamps.h"

#include <gmock/gmock.h>

#include <vector>

namespace hall::wheel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(FksgLampsTest, TheLightStopsOnTheSecondSlotOfItsIdFromTheHead) {
  struct Case {
    int steps, id;
    int slot, moves;
  };
  // Area 11 stands on slots 5 and 17, area 0 on 0 and 12.
  for (const Case& c : {Case{5, 11, 17, 12}, Case{4, 11, 17, 13}, Case{6, 11, 5, 23}, Case{29, 11, 17, 12},
                        Case{0, 0, 12, 12}, Case{10, 0, 0, 14}, Case{3, 5, 1, 22},
                        // The head's own slot is the first.
                        Case{17, 11, 5, 12}}) {
    // From step 6 the light meets area 11 first on 17 and then on 5, so it makes 23 moves: 6 + 23
    // = 29, and 29 % 24 is 5.
    const std::optional<LampStop> stop = FksgStop(kFksgRing, c.steps, c.id);
    ASSERT_TRUE(stop) << c.steps << " " << c.id;
    EXPECT_EQ(std::pair(stop->slot, stop->moves), std::pair(c.slot, c.moves)) << c.steps << " " << c.id;
    EXPECT_EQ((c.steps + stop->moves) % kFksgSlots, c.slot);
  }
  // The ring does not carry area 4, and an empty ring carries nothing, so neither search has a
  // stop.
  EXPECT_FALSE(FksgStop(kFksgRing, 0, 4));
  EXPECT_FALSE(FksgStop({}, 0, 0));
}

TEST(FksgLampsTest, ADrawIsPicturedSoughtAndMarked) {
  struct Case {
    std::vector<int> results;
    std::optional<int> picture;
    std::vector<int> stopIds;
    FksgShape shape;
    std::optional<int> target;  // with 2 for the house's pick
    int line;
  };
  // Specials add up to the picture code and are not sought: {0, 4, 9, 14} gives 4 + 9 + 14 = 27
  // and leaves 0. Unknown ids such as 77 are dropped.
  for (const Case& c : {
           Case{{12}, std::nullopt, {12}, FksgShape::Single, 12, -1},
           Case{{6}, std::nullopt, {6}, FksgShape::Single, 6, 2},
           Case{{0, 4, 9, 14}, 27, {0}, FksgShape::Single, 0, 1},
           Case{{3, 1, 2, 0, 4}, 4, {3, 1, 2, 0}, FksgShape::Row, 0, 0},
           Case{{12, 7, 2, 14}, 14, {12, 7, 2}, FksgShape::Column, 2, 0},
           Case{{9, 6, 11}, 9, {6, 11}, FksgShape::Other, 6, 0},
           Case{{100}, 100, {100}, FksgShape::House, 2, 0},
           Case{{-100, 77, 15}, -100, {-100}, FksgShape::House, 2, 0},
           Case{{4, 33}, 4, {}, FksgShape::Nothing, std::nullopt, 0},
       }) {
    const std::vector<int> ids = FksgDrawnIds(c.results);
    const std::vector<int> stopIds = FksgStopIds(ids);
    EXPECT_EQ(FksgPictureCode(ids), c.picture) << testing::PrintToString(c.results);
    EXPECT_THAT(stopIds, ElementsAreArray(c.stopIds));
    EXPECT_EQ(FksgShapeOf(stopIds), c.shape) << testing::PrintToString(c.results);
    EXPECT_EQ(FksgTargetId(stopIds, 2), c.target) << testing::PrintToString(c.results);
    EXPECT_EQ(FksgLineLight(stopIds), c.line) << testing::PrintToString(c.results);
  }
}

TEST(FksgLampsTest, TheMarkedSlotsCarryTheDrawnAreasRoundTheRing) {
  struct Case {
    int slot;
    std::vector<int> stopIds;
    std::vector<int> marked;
  };
  // The marks come in ascending order of area, not in slot order: around slot 4, areas 1, 6 and 12
  // give 15, 4, 8. The house marks nothing.
  for (const Case& c :
       {Case{19, {7}, {19}}, Case{12, {0, 1, 2, 3}, {12, 15, 18, 21}}, Case{0, {3, 0, 2, 1}, {0, 3, 6, 9}},
        Case{6, {2, 7, 12}, {6, 7, 8}}, Case{21, {13, 8, 3}, {21, 22, 23}}, Case{4, {6, 12, 1}, {15, 4, 8}},
        Case{0, {100}, {}}}) {
    EXPECT_THAT(FksgMarkedSlots(kFksgRing, c.slot, c.stopIds), ElementsAreArray(c.marked)) << c.slot;
    for (const int slot : FksgMarkedSlots(kFksgRing, c.slot, c.stopIds)) {
      EXPECT_NE(std::ranges::find(c.stopIds, kFksgRing[slot]), c.stopIds.end()) << slot;
    }
  }
}

}  // namespace
}  // namespace hall::wheel
