#include "engine/render/display.h"

#include <gtest/gtest.h>

namespace hall {
namespace {

TEST(Display, AWindowTooLargeForTheDisplayShrinksKeepingItsShape) {
  struct Case {
    PixelSize wanted, room, fitted;
  };
  const Case cases[] = {
      {{1334, 750}, {1920, 1080}, {1334, 750}},                                           // fits: left alone
      {{1334, 750}, {1334, 750}, {1334, 750}},  {{1334, 750}, {1024, 600}, {1024, 575}},  // too wide
      {{1334, 750}, {1600, 500}, {889, 500}},                                             // too high
      {{1334, 750}, {800, 400}, {711, 400}},  // both: the tighter side decides
      {{1334, 750}, {0, 0}, {1334, 750}},     // the display's size is not known
  };
  for (const Case& c : cases) {
    const PixelSize fitted = FitWithin(c.wanted, c.room);
    EXPECT_EQ(fitted, c.fitted) << c.room.width << "x" << c.room.height << " gave " << fitted.width << "x"
                                << fitted.height;
  }
}

}  // namespace
}  // namespace hall
