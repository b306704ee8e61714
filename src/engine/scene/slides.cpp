/*
 * Remembers when each object last slid and answers whether a slide touching an object is still
 * fresh.
 */
#include "engine/scene/slides.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace hall {

void Slides::Note(Object& object) {
  const double now = Time::PreciseNow();
  std::erase_if(moved_,
                [now](const auto& entry) { return !entry.first || now - entry.second > kSettleSeconds; });
  const auto known =
      std::ranges::find_if(moved_, [&](const auto& entry) { return entry.first.get() == &object; });
  if (known != moved_.end()) {
    known->second = now;
  } else {
    moved_.emplace_back(&object, now);
  }
}

// The time is tested here too, because old entries leave only in Note: a step at 10.0 counts at
// 10.1 but not at 10.3.
bool Slides::Unsettled(const Object& object) const {
  const double now = Time::PreciseNow();
  for (const auto& [moved, at] : moved_) {
    if (moved && now - at <= kSettleSeconds && object.IsWithin(*moved)) return true;
  }
  return false;
}

}  // namespace hall
