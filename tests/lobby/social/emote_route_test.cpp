/*
 * Checks where emotes start and land at each table, and how the tables fill the shared map of
 * seated players. The route functions take such a map as an argument, so the first tests build
 * their own, while the last one goes through CasinoChatUtil's live map.
 */
#include "lobby/social/chat/emote_route.h"

#include <gtest/gtest.h>

#include <climits>

#include "protocol/games/baccarat.pb.h"

namespace hall {
namespace {

constexpr int kSender = 7;
constexpr int kTarget = 9;
// Tells Seated to leave the player out of the map; it is never passed on as a seat.
constexpr int kAbsent = -100;

std::map<int, sitePeople> Seated(int senderSeat, int targetSeat) {
  std::map<int, sitePeople> people;
  if (senderSeat != kAbsent) people[kSender].seatnum = senderSeat;
  if (targetSeat != kAbsent) people[kTarget].seatnum = targetSeat;
  return people;
}

TEST(EmoteRoute, ThrowsFollowEachTablesNumbering) {
  struct Case {
    const char* scene;
    int sender, target;
    std::optional<EmoteRoute> route;
  };
  // An empty route means that no emote is thrown, an empty second place that it stays at the
  // first. A player missing from the map leaves the other's place alone, but one with a seat the
  // table lacks, such as INT_MIN, cancels the route. NiuNiu's seat 1 and HHDZ's seat 0 are the
  // same spot, so their numbering differs by one.
  const Case cases[] = {
      {"Game_Baccarat", 1, 8, EmoteRoute{{-447, 232}, Vec2{448, -168}}},
      {"Game_Baccarat", kAbsent, 0, EmoteRoute{{-402, -276}, {}}},
      {"Game_BlackJack", 2, 0, EmoteRoute{{562, 97}, Vec2{-336, -263}}},
      {"Game_BlackJack", 0, kAbsent, EmoteRoute{{-336, -263}, {}}},
      {"Game_BlackJack", 3, 0, {}},
      {"Game_BlackJack", 0, INT_MIN, {}},
      {"Game_NiuNiu", 1, 8, EmoteRoute{{-562, 148}, Vec2{549, -159}}},
      {"Game_HHDZ", 0, 0, EmoteRoute{{-562, 148}, {}}},
      {"Game_HHDZ", 1, 8, {}},
      {"Game_CowBoy", 1, 2, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RouteOfThrow(c.scene, Seated(c.sender, c.target), kSender, kTarget), c.route)
        << c.scene << " from " << c.sender << " to " << c.target;
  }
}

TEST(EmoteRoute, AStillEmoteNeedsItsSendersPlace) {
  EXPECT_EQ(PlaceOfEmote("Game_Baccarat", Seated(0, 1), kSender), Vec2(-402, -276));
  EXPECT_EQ(PlaceOfEmote("Game_Baccarat", Seated(kAbsent, 1), kSender), std::nullopt);
  EXPECT_EQ(PlaceOfEmote("Game_NiuNiu", Seated(0, 1), kSender), std::nullopt);
}

TEST(CasinoChatUtil, EachTableKeepsTheSeatsInItsOwnWay) {
  // A reference to the live map, so each check sees the latest change.
  const auto& people = CasinoChatUtil::Ins().CurrentRoomPeople;
  pb::BJL_PlayerData player;
  player.set_iplayerid(kTarget);
  // Seat 0 does not seat a player here, and ChangeSeat moves only those already seated, so the map
  // stays empty.
  CasinoChatUtil::BaccaratSetSeat(&player, 0);
  CasinoChatUtil::ChangeSeat(kTarget, 4);
  EXPECT_TRUE(people.empty());
  CasinoChatUtil::BaccaratSetSeat(&player, 1);
  CasinoChatUtil::ChangeSeat(kTarget, 4);
  EXPECT_EQ(people.at(kTarget).seatnum, 4);

  // One player sits twice with an empty seat between. BlackJack keeps the first seat, 0, and
  // NiuNiu the last, 2; neither adds an entry for nobody.
  const std::vector<SeatedPlayer> twice = {
      {kSender, "Ada", 0}, {SeatedPlayer::kNobody, "", 1}, {kSender, "Ada", 2}};
  CasinoChatUtil::BlackJackSetSeat(twice);
  // The earlier kTarget is gone too: setting the seats replaces the map's content.
  EXPECT_EQ(people.size(), 1u);
  EXPECT_EQ(people.at(kSender).seatnum, 0);
  CasinoChatUtil::NiuniuSetSeat(twice);
  EXPECT_EQ(people.at(kSender).seatnum, 2);
}

}  // namespace
}  // namespace hall
