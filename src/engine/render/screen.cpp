#include "engine/render/screen.h"

#include <algorithm>

#include "engine/render/image.h"

namespace hall {

float Screen::PixelsPerUnit() const { return std::min(size().x / kDesignWidth, size().y / kDesignHeight); }

Vec2 Screen::SizeInUnits() const {
  // The side that fits exactly must come out as the design size, without a rounding error.
  const bool wide = int64_t{width_} * kDesignHeight >= int64_t{height_} * kDesignWidth;
  return wide ? Vec2(kDesignHeight * size().x / size().y, kDesignHeight)
              : Vec2(kDesignWidth, kDesignWidth * size().y / size().x);
}

void Screen::Resize(int width, int height) {
  width = std::clamp(width, 1, Image::kMaxSide);
  height = std::clamp(height, 1, Image::kMaxSide);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  Changed();
  resized.Emit();
}

}  // namespace hall
