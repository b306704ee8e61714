// Pixels in main memory, and the PNG and JPEG codecs. An image is a plain value.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace hall {

// A colour in bytes; alpha is not multiplied in.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  static Color32 From(const Color& color);
  bool operator==(const Color32&) const = default;
};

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
