// The size of what is drawn to, in pixels and in design units. One instance, in the registry.
// Screen points are pixels from the bottom left corner.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace hall {

class Screen {
 public:
  Screen() { Changed(); }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  ~Screen() { Changed(); }

  static constexpr int kDesignWidth = 1334;
  static constexpr int kDesignHeight = 750;

  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {width_, height_}; }
  float Aspect() const { return size().x / size().y; }

  // The design size always fits; the side that is longer than it needs grows.
  float PixelsPerUnit() const;
  Vec2 SizeInUnits() const;

  // Sides below one pixel count as one.
  void Resize(int width, int height);

  Event<> resized;

  // Counts the resizes of every screen, and the screens made and gone: while it stands, PixelsPerUnit() does
  // too, which a label can tell without a lookup.
  static uint64_t Changes() { return changes_.load(std::memory_order_relaxed); }

 private:
  static void Changed() { changes_.fetch_add(1, std::memory_order_relaxed); }

  static inline std::atomic<uint64_t> changes_{0};
  int width_ = kDesignWidth;
  int height_ = kDesignHeight;
};

}  // namespace hall
