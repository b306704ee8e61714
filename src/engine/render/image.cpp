/*
 * Cuts, pastes, flips and resizes pictures in memory. Crop and Paste share one clipping rule,
 * PixelRect::Within, so rows are copied only where both pictures have pixels. Resized works out
 * source pixels and weights for each axis on its own, then blends each output pixel from one set
 * of columns and one of rows.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace hall {
namespace {

// Limited before the cast, as a float too large for the byte has no defined result; one that is
// not a number fails the comparison and gives 0.
uint8_t ToByte(float value) { return value > 0 ? static_cast<uint8_t>(std::min(value + 0.5f, 255.0f)) : 0; }

// The source pixels that one resized pixel covers along one axis, and by how much.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

// A window that is never narrower than one source pixel averages on the way down and interpolates on the way
// up.
std::vector<Taps> TapsAlong(int from, int to) {
  // Four to two: step 2, reach 1, and pixel 0 averages sources 0 and 1 at 0.5 each. Two to four:
  // step 0.5, reach 0.5, and pixel 1 spans 0.25 to 1.25, so it takes 0.75 of source 0 and 0.25 of
  // source 1.
  const double step = static_cast<double>(from) / to;
  const double reach = std::max(step, 1.0) / 2;
  std::vector<Taps> all(static_cast<size_t>(to));
  for (int i = 0; i < to; ++i) {
    const double low = std::max((i + 0.5) * step - reach, 0.0);
    const double high = std::min((i + 0.5) * step + reach, static_cast<double>(from));
    Taps& taps = all[static_cast<size_t>(i)];
    taps.first = static_cast<int>(low);
    for (double edge = taps.first; edge < high; ++edge) {
      // Divided by the clipped width, so that the weights still add up to 1 at the borders.
      taps.weights.push_back(
          static_cast<float>((std::min(edge + 1, high) - std::max(edge, low)) / (high - low)));
    }
  }
  return all;
}

// Colours count by their alpha, so that invisible pixels leave no fringe.
Color32 Blend(const Image& image, const Taps& columns, const Taps& rows) {
  float red = 0, green = 0, blue = 0, alpha = 0;
  int y = rows.first;
  for (const float rowWeight : rows.weights) {
    const Color32* pixel = &image.At(columns.first, y++);
    for (const float columnWeight : columns.weights) {
      // Opaque red beside a clear green pixel, half each: red sums to 127.5 * 255 and, divided by
      // 127.5, is 255 again, while alpha comes to 128.
      const float weight = rowWeight * columnWeight * pixel->a;
      red += weight * pixel->r;
      green += weight * pixel->g;
      blue += weight * pixel->b;
      alpha += weight;
      ++pixel;
    }
  }
  if (alpha <= 0) return {0, 0, 0, 0};
  return {ToByte(red / alpha), ToByte(green / alpha), ToByte(blue / alpha), ToByte(alpha)};
}

}  // namespace

PixelRect PixelRect::Within(PixelSize bounds) const {
  // Adds in 64 bits, as start and length together may exceed an int. From -5 with length 8 the end
  // is 3, and as the left edge becomes 0, so is the width.
  const auto end = [](int start, int length, int limit) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{start} + length, 0, limit));
  };
  const int left = std::clamp(x, 0, bounds.width);
  const int top = std::clamp(y, 0, bounds.height);
  return {left, top, std::max(end(x, width, bounds.width) - left, 0),
          std::max(end(y, height, bounds.height) - top, 0)};
}

Image::Image(int width, int height, Color32 fill) {
  if (width > kMaxSide || height > kMaxSide) throw ImageError("the picture is too large");
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  // Index needs width_ to be set already; row `height` at column 0 gives the number of pixels.
  pixels_.assign(Index(0, height), fill);
}

Image Image::Crop(const PixelRect& area) const {
  const PixelRect inside = area.Within({width_, height_});
  Image part(inside.width, inside.height);
  part.Paste(*this, -inside.x, -inside.y);
  return part;
}

Image Image::Resized(int width, int height) const {
  Image resized(width, height);
  if (Empty() || resized.Empty()) return resized;
  const auto columns = TapsAlong(width_, width);
  Color32* out = resized.pixels_.data();
  for (const Taps& rows : TapsAlong(height_, height)) {
    for (const Taps& column : columns) *out++ = Blend(*this, column, rows);
  }
  return resized;
}

void Image::Paste(const Image& source, int x, int y) {
  const PixelRect area = PixelRect{x, y, source.width_, source.height_}.Within({width_, height_});
  if (area.Empty()) return;
  for (int row = area.y; row < area.y + area.height; ++row) {
    // A source pasted at x = -2 starts with its column 2. `source` has to be another image, as
    // memcpy allows no overlap.
    std::memcpy(&At(area.x, row), &source.At(area.x - x, row - y),
                static_cast<size_t>(area.width) * sizeof(Color32));
  }
}

void Image::FlipRows() {
  // The copy is needed because the upper rows are overwritten before the lower ones have taken
  // their pixels.
  const Image upright = *this;
  for (int row = 0; row < height_; ++row) {
    std::memcpy(&At(0, row), &upright.At(0, height_ - 1 - row),
                static_cast<size_t>(width_) * sizeof(Color32));
  }
}

}  // namespace hall
