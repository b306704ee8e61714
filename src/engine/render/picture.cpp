/*
 * Holds a texture as encoded bytes, as a byte of coverage a pixel or as decoded pixels, and makes
 * the last from either of the others when pixels are asked for. Writes gather in one rectangle
 * until TakeChanges empties it. Pixels hands out a reference to the member itself, so what it
 * shows is gone once ForgetPixels or a write of coverage empties that member. Pictures are regions
 * laid over such textures.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"

namespace hall {
namespace {

// The smallest rectangle around both: {2, 3, 4, 5} and {10, 1, 2, 2} give {2, 1, 10, 7}. An empty
// one is passed over, or its corner would stretch the result.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// At least 1 by 1, so an empty image still makes a texture with a size, for which Pixels supplies
// a blank.
PixelSize Bounded(int width, int height) {
  return {std::clamp(width, 1, Image::kMaxSide), std::clamp(height, 1, Image::kMaxSide)};
}

}  // namespace

std::shared_ptr<const Texture> Texture::FromEncoded(std::string bytes, std::string name,
                                                    std::function<std::string()> source) {
  auto texture = std::make_shared<Texture>(Key{}, Kind::Still, Image::Measure(bytes));
  // Taken before the bytes are moved away; once they are let go, it is what a new reading is
  // checked against.
  texture->encodedSize_ = bytes.size();
  texture->encoded_ = std::move(bytes);
  texture->name_ = std::move(name);
  texture->source_ = std::move(source);
  return texture;
}

std::shared_ptr<const Texture> Texture::FromImage(Image image) {
  auto texture = std::make_shared<Texture>(Key{}, Kind::Still, Bounded(image.width(), image.height()));
  texture->pixels_ = std::move(image);
  return texture;
}

std::shared_ptr<Texture> Texture::Blank(int width, int height) {
  return std::make_shared<Texture>(Key{}, Kind::Written, Bounded(width, height));
}

std::shared_ptr<const Texture> Texture::Target(int width, int height) {
  return std::make_shared<Texture>(Key{}, Kind::Target, Bounded(width, height));
}

const Image& Texture::Pixels() const {
  if (!pixels_.Empty() || kind_ == Kind::Target) return pixels_;
  // Part does not call back here, since it does so only without coverage or with pixels already
  // there.
  if (!coverage_.empty()) return pixels_ = Part({0, 0, width(), height()});
  if (!encoded_.empty() || source_) {
    try {
      pixels_ = Image::Decode(Encoded());
    } catch (const std::exception& error) {
      Log::Error("Picture \"{}\": {}", name_, error.what());
    }
  }
  // Catches a failed decode, a size other than the header's and a texture not yet written to. The
  // blank is kept, so a failure is not tried and logged again on the next call.
  if (PixelSize{pixels_.width(), pixels_.height()} != size_) pixels_ = Image(width(), height());
  return pixels_;
}

Image Texture::Part(const PixelRect& area) const {
  if (coverage_.empty() || !pixels_.Empty()) return Pixels().Crop(area);
  const PixelRect inside = area.Within(size_);
  Image image(inside.width, inside.height);
  if (inside.Empty()) return image;
  for (int y = 0; y < inside.height; ++y) {
    const uint8_t* alpha = &coverage_[CoverageIndex(inside.x, inside.y + y)];
    for (int x = 0; x < inside.width; ++x) image.At(x, y) = {255, 255, 255, alpha[x]};
  }
  return image;
}

void Texture::ForgetPixels() const {
  // Pixels that came from an image or from Write stay, as nothing else holds them.
  if (!encoded_.empty() || !coverage_.empty() || source_) pixels_ = {};
  if (source_) encoded_ = {};
}

bool Texture::Encodes(std::string_view bytes) const {
  if (!encoded_.empty()) return encoded_ == bytes;
  // The size is compared first, which spares reading the source for most mismatches.
  if (!source_ || bytes.size() != encodedSize_) return false;
  try {
    return source_() == bytes;
  } catch (const std::exception&) {
    return false;
  }
}

// Read again, the bytes stay until the pixels are let go of once more.
const std::string& Texture::Encoded() const {
  if (encoded_.empty() && source_) {
    encoded_ = source_();
    if (encoded_.size() != encodedSize_) {
      // Emptied before throwing, so that the next call asks the source again instead of returning
      // these bytes.
      encoded_ = {};
      throw ImageError("its bytes have changed since it was first read");
    }
  }
  return encoded_;
}

void Texture::Write(int x, int y, const Image& image) {
  // Turns earlier coverage into pixels before it is dropped; without this, what was written so far
  // would be lost.
  Pixels();
  coverage_ = {};  // it holds colour from now on
  coloured_ = true;
  pixels_.Paste(image, x, y);
  changes_ = Union(changes_, PixelRect{x, y, image.width(), image.height()}.Within(size_));
}

void Texture::WriteCoverage(const PixelRect& area, std::span<const uint8_t> coverage) {
  if (area.Empty()) return;
  if (coverage.size() < static_cast<size_t>(area.width) * static_cast<size_t>(area.height))
    throw std::invalid_argument("too little coverage for the area");
  if (kind_ != Kind::Written || coloured_) {
    Image image(area.width, area.height);
    const uint8_t* alpha = coverage.data();
    for (Color32& pixel : image.pixels()) pixel = {255, 255, 255, *alpha++};
    return Write(area.x, area.y, image);
  }
  if (coverage_.empty()) coverage_.resize(static_cast<size_t>(width()) * static_cast<size_t>(height()));
  pixels_ = {};  // a decoded or blank copy would be out of date
  const PixelRect inside = area.Within(size_);
  if (inside.Empty()) return;
  for (int y = 0; y < inside.height; ++y) {
    // Skips what lies outside: for an area {-2, 0, 5, 3} the second row starts at 1 * 5 + 2 = 7.
    const size_t from = static_cast<size_t>(inside.y - area.y + y) * static_cast<size_t>(area.width) +
                        static_cast<size_t>(inside.x - area.x);
    std::copy_n(coverage.begin() + static_cast<std::ptrdiff_t>(from), inside.width,
                &coverage_[CoverageIndex(inside.x, inside.y + y)]);
  }
  changes_ = Union(changes_, inside);
}

PixelRect Texture::TakeChanges() const { return std::exchange(changes_, {}); }

PicturePtr Picture::Of(std::shared_ptr<const Texture> texture, std::string name) {
  if (!texture) return nullptr;
  // Measured before `texture` is moved from, which leaves it null.
  const PixelRect whole{0, 0, texture->width(), texture->height()};
  return std::make_shared<const Picture>(
      Picture{std::move(texture), whole, Vec2(whole.width, whole.height), {}, std::move(name)});
}

PicturePtr Picture::Of(Image image) { return Of(Texture::FromImage(std::move(image))); }

// Kept encoded, as a bundle's pictures are, so that the renderer's copy is the only one decoded.
PicturePtr Picture::Decode(std::string_view bytes) {
  try {
    // The result is dropped: this only brings damage to light now rather than at the first
    // drawing.
    Image::Decode(bytes);
    return Of(Texture::FromEncoded(std::string(bytes)));
  } catch (const ImageError& error) {
    Log::Warn("A picture is refused: {}", error.what());
    return nullptr;
  }
}

Image Picture::ToImage() const { return texture ? texture->Part(region) : Image(); }

}  // namespace hall
