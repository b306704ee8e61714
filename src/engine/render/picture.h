// Textures, and the pictures cut from them. Both are shared and need no GL context: the renderer
// decodes and uploads a texture when it first draws it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace hall {

class Texture : public std::enable_shared_from_this<Texture> {
  struct Key {};

 public:
  enum class Kind {
    Still,    // never changes
    Written,  // filled piece by piece, like a page of glyphs
    Target,   // a camera draws into it
  };

  // Checks the PNG or JPEG header at once (throws ImageError) and decodes when first needed.
  // `name` is for error messages. Given a `source` that reads the same bytes again, it lets go of them with
  // the decoded pixels once the renderer has its own copy, and reads them again if it must decode anew.
  static std::shared_ptr<const Texture> FromEncoded(std::string bytes, std::string name = {},
                                                    std::function<std::string()> source = {});
  static std::shared_ptr<const Texture> FromImage(Image image);
  // Transparent until written to.
  static std::shared_ptr<Texture> Blank(int width, int height);
  static std::shared_ptr<const Texture> Target(int width, int height);

  Texture(Key, Kind kind, PixelSize size) : kind_(kind), size_(size) {}

  Kind kind() const { return kind_; }
  int width() const { return size_.width; }
  int height() const { return size_.height; }
  // Whether it was made from exactly these encoded bytes.
  bool Encodes(std::string_view bytes) const;

  // Damaged bytes are logged once and give transparent pixels. Empty for a target.
  const Image& Pixels() const;
  // A copy of the pixels of the part of `area` that lies inside, without decoding the rest of a texture of
  // coverage.
  Image Part(const PixelRect& area) const;
  // Frees decoded pixels that can be decoded again, and encoded bytes that can be read again.
  void ForgetPixels() const;

  void Write(int x, int y, const Image& image);
  // One byte a pixel, row after row, drawn as white with that alpha. A texture that only ever takes coverage,
  // as a page of glyphs does, keeps a byte a pixel rather than four.
  void WriteCoverage(const PixelRect& area, std::span<const uint8_t> coverage);
  // For the renderer: what was written since it last asked.
  PixelRect TakeChanges() const;

 private:
  size_t CoverageIndex(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(size_.width) + static_cast<size_t>(x);
  }

  Kind kind_;
  PixelSize size_;
  // The encoded bytes, unless `source_` can read them again.
  const std::string& Encoded() const;

  std::string name_;
  mutable std::string encoded_;
  std::function<std::string()> source_;
  size_t encodedSize_ = 0;
  std::vector<uint8_t> coverage_;  // of a texture written only with coverage; pixels_ then decodes it
  bool coloured_ = false;          // written with colour, which coverage alone cannot hold
  mutable Image pixels_;
  mutable PixelRect changes_;
};

// The edges of a picture that keep their size when it is sliced, in the picture's own units.
struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool Empty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
  bool operator==(const Border&) const = default;
};

struct Picture {
  static constexpr std::string_view kAssetKind = "picture";

  std::shared_ptr<const Texture> texture;
  PixelRect region;
  Vec2 size{0};  // native size in design units; a picture may have more pixels than that
  Border border;
  std::string name;
  // For a picture that comes in several forms, such as one with words in each language, the address that
  // gives the form now chosen (Assets::ChooseForm); empty for the others.
  std::string forms;

  // The asset at that address. Load reports a missing one as a fault; both then give null.
  static std::shared_ptr<const Picture> Load(std::string_view address);
  static std::shared_ptr<const Picture> Find(std::string_view address);
  // The whole texture, one design unit to a pixel.
  static std::shared_ptr<const Picture> Of(std::shared_ptr<const Texture> texture, std::string name = {});
  static std::shared_ptr<const Picture> Of(Image image);
  // For bytes from outside, such as an avatar: decodes at once, and logs and gives null when damaged.
  static std::shared_ptr<const Picture> Decode(std::string_view bytes);

  // A copy of the region's pixels.
  Image ToImage() const;
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace hall
