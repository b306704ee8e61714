// Where what a table shows of a catch may stand: clear of the seats' own parts, of the buttons along the
// sides and of one another, within the screen.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/fwd.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace hall {

class FishingSeat;

// What an object's widget covers, in the space of another object.
Rect RectIn(const Object& space, const Object& object);
// What the widgets of an object and of all below it that show cover together, in the space of another object;
// glows, which only add light, left out. None while nothing of it shows.
std::optional<Rect> ExtentIn(const Object& space, const Object& object);
// Each seat's own parts, in the space of `space`: a seated player's card, cannon and price, or the place that
// says an empty seat waits for a player; `except` left out.
void SeatParts(const Object& space, std::span<const Ref<FishingSeat>> seats, const FishingSeat* except,
               std::vector<Rect>& parts);
// The buttons along the screen's left and right edges, in the space of `space`.
void SideButtons(const Object& space, const Object& window, std::vector<Rect>& buttons);

// The least move, no longer than `reach` either way and upright rather than sideways where both would do,
// that takes `box` off every one of `kept` and keeps it inside `bounds`: none when it meets none of them
// already, and nothing when there is no such move.
std::optional<Vec2> MoveClear(const Rect& box, std::span<const Rect> kept, const Rect& bounds, float reach);

// How far from `from` along `away` (+1 up, -1 down) a column of that width, centred on `from`, reaches before
// it meets one of `kept` or the edge of `bounds`.
float RoomAlong(Vec2 from, float away, float width, std::span<const Rect> kept, const Rect& bounds);

}  // namespace hall
