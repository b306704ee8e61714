#include "games/fishing/common/window/clear_places.h"

#include <gtest/gtest.h>

namespace hall {
namespace {

const Rect kScreen = Rect::Around(Vec2(0), {1334, 750});

// A box that meets nothing stays; one on a card goes the least way off it, upright before sideways, and stays
// on the screen; where nothing within reach is clear it is left where it is.
TEST(ClearPlaces, AMoveTakesTheLeastWayOffWhatItMeets) {
  struct Case {
    const char* what;
    Rect box;
    std::vector<Rect> kept;
    float reach;
    std::optional<Vec2> move;
  };
  const Rect card = Rect::Between({-100, -20}, {100, 20});
  const Case cases[] = {
      {"clear already", Rect::Between({200, 0}, {260, 30}), {card}, 100, Vec2(0)},
      {"over the card's top", Rect::Between({-30, 10}, {30, 40}), {card}, 100, Vec2(0, 14)},
      {"over its bottom", Rect::Between({-30, -30}, {30, -10}), {card}, 100, Vec2(0, -14)},
      {"up, not sideways", Rect::Between({60, -5}, {120, 15}), {card}, 100, Vec2(0, 29)},
      {"not off the top",
       Rect::Between({-30, 345}, {30, 375}),
       {Rect::Between({-100, 330}, {100, 375})},
       100,
       Vec2(0, -49)},
      {"beside, between two",
       Rect::Between({-30, -10}, {30, 10}),
       {card, Rect::Between({-100, 24}, {100, 200}), Rect::Between({-100, -200}, {100, -24})},
       200,
       Vec2(-134, 0)},
      {"out of reach", Rect::Between({-30, 10}, {30, 40}), {card}, 5, std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const std::optional<Vec2> move = MoveClear(test.box, test.kept, kScreen, test.reach);
    ASSERT_EQ(move.has_value(), test.move.has_value());
    if (move) {
      EXPECT_NEAR(move->x, test.move->x, 0.01f);
      EXPECT_NEAR(move->y, test.move->y, 0.01f);
    }
  }
}

// A column reaches the nearest thing across its width beyond where it starts, or the screen's edge.
TEST(ClearPlaces, AColumnReachesTheFirstThingInItsWay) {
  const std::vector<Rect> kept = {Rect::Between({-300, 200}, {-200, 260}),
                                  Rect::Between({90, 300}, {200, 360}),
                                  Rect::Between({-50, -300}, {50, -200})};
  EXPECT_FLOAT_EQ(RoomAlong({0, -100}, 1, 200, kept, kScreen), 396);
  EXPECT_FLOAT_EQ(RoomAlong({0, -100}, 1, 100, kept, kScreen), 471);
  EXPECT_FLOAT_EQ(RoomAlong({0, -100}, -1, 100, kept, kScreen), 96);
  EXPECT_FLOAT_EQ(RoomAlong({-250, 300}, -1, 100, kept, kScreen), 36);
}

}  // namespace
}  // namespace hall
