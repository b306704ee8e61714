// Finds and reads objects for journeys. A path is names joined by "/", each anywhere below the one before:
//
//   SafeBox/Confirm    List/Item#3 (the third match)    Seats/Seat* (a pattern)    Dialog/=OK (a label's
//   text)
//
// A text takes the rest of the path. Matches nearer the top come first, and equals in tree order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fwd.h"

namespace hall::drive {

std::vector<Object*> FindObjects(std::string_view path, bool include_inactive);

// What the running labels on and below the object say, without markup, in tree order.
std::vector<std::string> TextsOf(const Object& object);

// The active objects below this one, a line for each with its components and text.
std::string Outline(const Object& object);

}  // namespace hall::drive
