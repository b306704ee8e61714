/*
 * Checks the lucky wheel's display rules: which lamp an angle lights, which picture a slot gets,
 * how the countdown reads, and how a wheel looks in the history.
 */
#include <gtest/gtest.h>

#include "lobby/profile/wheel/rotate_history_item.h"
#include "lobby/profile/wheel/rotate_plate_window.h"
#include "protocol/lobby/lucky_wheel.pb.h"

namespace hall {
namespace {

TEST(RotatePlateWindow, TheSweepLightsTheLampOfTheAngle) {
  // Each lamp covers 45 degrees, counted down from 7: 270 starts the seventh sector and lights
  // lamp 1. A sector ends at its last whole degree, so 44.5 falls in a gap and lights none. The
  // gap before 315 differs, with 314.5 already lighting lamp 0.
  const std::pair<float, int> cases[] = {{0, 7},   {44, 7},     {44.5f, -1}, {45, 6},
                                         {134, 5}, {225, 2},    {269, 2},    {270, 1},
                                         {314, 1}, {314.5f, 0}, {359, 0},    {359.5f, -1}};
  for (const auto& [degrees, lamp] : cases) EXPECT_EQ(RotatePlateWindow::LampAt(degrees), lamp) << degrees;
  // At rest on slot k the pointer reads 360 - 45k, which lies under lamp position (k + 7) mod 8.
  for (int slot = 1; slot < RotatePlateWindow::kSlots; ++slot) {
    // Slot 1 reads 315 and lights lamp 0; slot 2 reads 270 and lights lamp 1. Slot 0 is left out
    // because it would read a full 360.
    EXPECT_EQ(RotatePlateWindow::LampAt(360.0f - 45.0f * slot), (slot + 7) % 8);
  }
}

TEST(RotatePlateWindow, ChipSlotsArePicturedByTheRankOfTheirAmount) {
  pb::TurnTableConifgMap config;
  // Each entry is id, type and amount, all as text. Id x names no slot, but its 7 chips still
  // count in the ranking; slot 7 has no entry and so no picture.
  const std::tuple<const char*, const char*, const char*> entries[] = {
      {"0", "1", "500"}, {"1", "1", "100"}, {"2", "1", "100"}, {"3", "1", "2000"},
      {"4", "2", "1"},   {"5", "3", "5"},   {"6", "1", "0"},   {"x", "1", "7"}};
  for (const auto& [id, kind, amount] : entries) {
    pb::TurnConfigArray& entry = *config.add_iturnconfig();
    entry.set_irewardid(id);
    entry.set_irewardtype(kind);
    entry.set_irewardcount(amount);
  }
  // So 500, fifth in order, gets picture 50, and both slots of 100 get 40.
  const std::vector<std::string> pictures = RotatePlateWindow::SlotPictures(config);
  // The chip amounts in order are 0, 7, 100, 100, 500 and 2000; a repeated amount takes its last place.
  EXPECT_EQ(pictures, (std::vector<std::string>{"newRotatePlate/50", "newRotatePlate/40", "newRotatePlate/40",
                                                "newRotatePlate/60", "newRotatePlate/7tian-chuizi", "",
                                                "newRotatePlate/10", ""}));
}

TEST(RotatePlateCountDown, ShowsHoursMinutesAndSeconds) {
  // 3725 is 3600 + 2 * 60 + 5.
  EXPECT_EQ(RotatePlateCountDown::Clock(3725), "01:02:05");
  EXPECT_EQ(RotatePlateCountDown::Clock(36000), "10:00:00");
  EXPECT_EQ(RotatePlateCountDown::Clock(0), "00:00:00");
  EXPECT_EQ(RotatePlateCountDown::Clock(60), "00:01:00");
}

TEST(RotateHistoryItem, EachWheelHasItsNameAndColour) {
  EXPECT_EQ(LookOfWheel(1)->nameText, 915002);
  EXPECT_EQ(LookOfWheel(1)->color, Color::Bytes(196, 199, 29));
  EXPECT_STREQ(LookOfWheel(2)->hex, "AF1DC7FF");
  // Numbers without a wheel give null, which a caller has to check for.
  EXPECT_EQ(LookOfWheel(3), nullptr);
  EXPECT_EQ(LookOfWheel(-1), nullptr);
}

}  // namespace
}  // namespace hall
