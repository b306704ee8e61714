/*
 * Works out where an emote appears at a card table, and from where to where a thrown one flies.
 * The scene's name picks the table, the user's id gives a seat number, and the table turns that
 * number into a point. An unknown scene gives no result. Otherwise the two lookups differ: an
 * emote needs its sender seated, while a throw has a fallback for the sender and may lack an end.
 */
#include "lobby/social/chat/emote_route.h"

#include <algorithm>
#include <span>

namespace hall {
namespace {

constexpr int kLastSeat = 8;

struct Table {
  std::string_view scene;
  std::span<const Vec2> places;
  int firstSeat = 0;       // The number of the seat at the first place.
  bool anyTarget = false;  // Elsewhere only seats 1 to 8 can be thrown at.

  std::optional<Vec2> PlaceOf(int seat) const {
    // With `firstSeat` 1, seat 1 takes the first place and seat 0 has none; a number past the last
    // place has none either.
    if (seat < firstSeat || seat - firstSeat >= std::ssize(places)) return std::nullopt;
    return places[seat - firstSeat];
  }
};

// Two tables share the same points but count differently: seat 3 is at index 2 in "Game_NiuNiu"
// and at index 3 in "Game_HHDZ".
constexpr Table kTables[] = {
    {.scene = "Game_Baccarat", .places = CasinoChatUtil::BaccaratSeat},
    {.scene = "Game_BlackJack", .places = CasinoChatUtil::blackjackSeat, .anyTarget = true},
    {.scene = "Game_NiuNiu", .places = CasinoChatUtil::NiuniuSeat, .firstSeat = 1},
    {.scene = "Game_HHDZ", .places = CasinoChatUtil::NiuniuSeat},
};

const Table* getPosByScene(std::string_view scene) {
  const Table* const table = std::ranges::find(kTables, scene, &Table::scene);
  return table == std::end(kTables) ? nullptr : table;
}

std::optional<int> SeatOf(const std::map<int, sitePeople>& people, int userId) {
  const auto found = people.find(userId);
  return found == people.end() ? std::nullopt : std::optional(found->second.seatnum);
}

bool IsNumbered(std::optional<int> seat) { return seat && *seat >= 1 && *seat <= kLastSeat; }

}  // namespace

std::optional<Vec2> PlaceOfEmote(std::string_view scene, const std::map<int, sitePeople>& people,
                                 int sender) {
  const Table* const table = getPosByScene(scene);
  const std::optional<int> seat = SeatOf(people, sender);
  return table && seat ? table->PlaceOf(*seat) : std::nullopt;
}

std::optional<EmoteRoute> RouteOfThrow(std::string_view scene, const std::map<int, sitePeople>& people,
                                       int sender, int target) {
  const Table* const table = getPosByScene(scene);
  if (!table) return std::nullopt;
  const std::optional<int> senderSeat = SeatOf(people, sender);
  // A sender without a seat from 1 to 8 throws from the first place, so the list of places must
  // not be empty. A numbered seat for which the table has no place gives no route.
  const std::optional<Vec2> from =
      IsNumbered(senderSeat) ? table->PlaceOf(*senderSeat) : table->places.front();
  if (!from) return std::nullopt;
  const std::optional<int> targetSeat = SeatOf(people, target);
  // A route without an end still tells where the throw starts. A target in seat 0 ends up here,
  // except at the table with `anyTarget`, where it goes on to the lookup. Past this line the
  // target is known to have a seat.
  if (!IsNumbered(targetSeat) && !(targetSeat && table->anyTarget)) return EmoteRoute{*from, std::nullopt};
  const std::optional<Vec2> to = table->PlaceOf(*targetSeat);
  // A target whose seat has no place cancels the whole route, unlike one that cannot be thrown at.
  return to ? std::optional(EmoteRoute{*from, to}) : std::nullopt;
}

}  // namespace hall
