// Where an emote shows and where it flies, by the table's scene and who sits where.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "lobby/data/casino_chat_util.h"

namespace hall {

struct EmoteRoute {
  Vec2 from;
  std::optional<Vec2> to;  // None when the target has no seat.

  bool operator==(const EmoteRoute&) const = default;
};

// Both give nothing in a scene without places for emotes, and for a seat that has none there.
std::optional<Vec2> PlaceOfEmote(std::string_view scene, const std::map<int, sitePeople>& people, int sender);
std::optional<EmoteRoute> RouteOfThrow(std::string_view scene, const std::map<int, sitePeople>& people,
                                       int sender, int target);

}  // namespace hall
