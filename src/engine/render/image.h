// Pixels in main memory, and the PNG and JPEG codecs. An image is a plain value.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hall {

// A colour in bytes; alpha is not multiplied in.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  static Color32 From(const Color& color);
  bool operator==(const Color32&) const = default;
};

// Each channel times 255, rounded and clamped to a byte, one that is not a number giving 0; the four at once
// where the processor can: what a channel would clamp or round to, the lanes saturate or truncate to, and a
// lane that is not a number takes the lowest integer, which saturates to 0. Inline, as painting takes it
// many times a frame.
inline Color32 Color32::From(const Color& color) {
#if defined(__SSE2__)
  static_assert(sizeof(Color) == 4 * sizeof(float) && sizeof(Color32) == sizeof(uint32_t));
  const __m128 scaled = _mm_mul_ps(_mm_loadu_ps(&color.r), _mm_set1_ps(255));
  // The limit first, so that a lane that is not a number stays so.
  const __m128 rounded = _mm_min_ps(_mm_set1_ps(255), _mm_add_ps(scaled, _mm_set1_ps(0.5f)));
  const __m128i whole = _mm_cvttps_epi32(rounded);
  const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(whole, whole), _mm_setzero_si128());
  return std::bit_cast<Color32>(static_cast<uint32_t>(_mm_cvtsi128_si32(bytes)));
#else
  const auto byte = [](float value) {
    return value > 0 ? static_cast<uint8_t>(std::min(value + 0.5f, 255.0f)) : uint8_t{0};
  };
  return {byte(color.r * 255), byte(color.g * 255), byte(color.b * 255), byte(color.a * 255)};
#endif
}

struct PixelSize {
  int width = 0, height = 0;

  bool operator==(const PixelSize&) const = default;
};

// A rectangle of whole pixels, counted from the top left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  // The part that lies inside a picture of that size.
  PixelRect Within(PixelSize bounds) const;
  bool operator==(const PixelRect&) const = default;
};

// Bytes that are no sound picture, or a picture that cannot be encoded.
class ImageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Rows run from the top down.
class Image {
 public:
  // Longer sides are refused, so that a few hostile bytes cannot ask for gigabytes.
  static constexpr int kMaxSide = 8192;

  Image() = default;
  Image(int width, int height, Color32 fill = {0, 0, 0, 0});

  // PNG or JPEG, told apart by content. Both throw ImageError; Measure reads only the header.
  static Image Decode(std::string_view bytes);
  static PixelSize Measure(std::string_view bytes);

  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 85) const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }
  Color32& At(int x, int y) { return pixels_[Index(x, y)]; }
  const Color32& At(int x, int y) const { return pixels_[Index(x, y)]; }
  std::span<Color32> pixels() { return pixels_; }
  std::span<const Color32> pixels() const { return pixels_; }

  // The part of `area` that lies inside this image.
  Image Crop(const PixelRect& area) const;
  // Averages when it shrinks and interpolates when it grows.
  Image Resized(int width, int height) const;
  // Replaces pixels; what falls outside is dropped.
  void Paste(const Image& source, int x, int y);
  void FlipRows();

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace hall
