#include "games/fishing/common/window/notice_queue.h"

#include <string>

#include "tests/support/ui_stage.h"

namespace hall {
namespace {

class NoticeQueueTest : public UiStage {
 protected:
  // A banner that notes when it comes up and goes down.
  NoticeQueue::Banner Noted(const std::string& kind, float seconds) {
    return {.kind = kind,
            .show =
                [this, kind, seconds] {
                  heard += "+" + kind + " ";
                  return seconds;
                },
            .hide = [this, kind] { heard += "-" + kind + " "; }};
  }

  std::string heard;
  NoticeQueue banners{*this};
};

TEST_F(NoticeQueueTest, BannersTakeTurnsAndAKindSaysItsNewsOnce) {
  EXPECT_TRUE(banners.Add(Noted("boss-out", 1)));
  EXPECT_TRUE(banners.Add(Noted("tide", 5)));
  // Up, or waiting: either way its kind refuses another.
  EXPECT_FALSE(banners.Add(Noted("boss-out", 1)));
  EXPECT_FALSE(banners.Add(Noted("tide", 5)));
  EXPECT_EQ(heard, "+boss-out ");
  RunFor(0.9f);
  EXPECT_TRUE(banners.Shows("boss-out"));
  RunFor(0.2f);
  EXPECT_EQ(heard, "+boss-out -boss-out +tide ");
  EXPECT_TRUE(banners.Add(Noted("boss-out", 1)));
  RunFor(5);
  EXPECT_EQ(heard, "+boss-out -boss-out +tide -tide +boss-out ");
  RunFor(1.1f);
  EXPECT_FALSE(banners.Holds("boss-out"));
}

TEST_F(NoticeQueueTest, AnEndedBannerMakesWayAtOnceAndOneThatCannotShowIsPassedOver) {
  banners.Add(Noted("treasure", 4));
  banners.Add({.kind = "gone", .show = [] { return 0.0f; }});
  banners.Add(Noted("giant", 3));
  banners.Add(Noted("tide", 5));
  // Out of the line before its turn, it never shows.
  banners.End("giant");
  banners.End("treasure");
  EXPECT_EQ(heard, "+treasure -treasure +tide ");
  EXPECT_EQ(banners.waiting(), 0u);
  // Its timer went with it: the tide stays its whole time.
  RunFor(4.5f);
  EXPECT_TRUE(banners.Shows("tide"));
  RunFor(0.6f);
  EXPECT_FALSE(banners.Holds("tide"));
}

// All end at once: the one up goes, those waiting never come, and its timer takes down nothing later.
TEST_F(NoticeQueueTest, AllEndAtOnce) {
  banners.Add(Noted("sea-turns", 5));
  banners.Add(Noted("tide", 5));
  EXPECT_EQ(banners.size(), 2u);
  banners.EndAll();
  EXPECT_EQ(banners.size(), 0u);
  banners.Add(Noted("giant", 8));
  RunFor(6);
  EXPECT_EQ(heard, "+sea-turns -sea-turns +giant ");
}

TEST_F(NoticeQueueTest, ACatchsBannerRenewsTheOneOfItsKindAndTakesItsTurnOtherwise) {
  // Behind a tide it waits, as any banner does.
  banners.Add(Noted("tide", 5));
  banners.Renew(Noted("mega-win", 6));
  EXPECT_EQ(banners.waiting(), 1u);
  // A later one waiting takes the place of the earlier, and nothing else joins the line.
  banners.Renew(Noted("mega-win", 2));
  banners.Add(Noted("giant", 3));
  EXPECT_EQ(banners.waiting(), 2u);
  RunFor(5.1f);
  EXPECT_EQ(heard, "+tide -tide +mega-win ");
  // One up is taken down for the next at once, which has its whole time; the giant still waits its turn.
  RunFor(1);
  banners.Renew(Noted("mega-win", 2));
  EXPECT_EQ(heard, "+tide -tide +mega-win -mega-win +mega-win ");
  RunFor(1.5f);
  EXPECT_TRUE(banners.Shows("mega-win"));
  RunFor(0.6f);
  EXPECT_EQ(heard, "+tide -tide +mega-win -mega-win +mega-win -mega-win +giant ");
}

}  // namespace
}  // namespace hall
