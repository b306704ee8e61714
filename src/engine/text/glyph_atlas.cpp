/*
 * Draws a glyph once for each combination of face, size and outline step, and packs it into rows
 * on shared texture pages. On a miss, Find has Store place the bitmap on a shelf, and ShelfFor
 * opens a new shelf or page if none fits. When the pages run out, TurnPage forgets all glyphs at
 * once and moves the counters, by which holders of copies can tell that theirs are old.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/picture.h"
#include "engine/text/typeface.h"

namespace hall {
namespace {

// A page is as wide as the largest glyph with the widest outline, and half as tall, so that the texts of a
// screen or two seldom fill more than one.
constexpr int kPageSide = 1024;
constexpr int kPageHeight = kPageSide / 2;
constexpr int kMostPages = 16;
constexpr int kMargin = 1;  // clear pixels around a glyph, which give it a smooth edge
constexpr int kShelfStep = 8;
constexpr float kOutlineSteps = 2;  // to a pixel
constexpr float kWidestOutline = 0.5f;

}  // namespace

int GlyphAtlas::RasterSize(float pixels) {
  constexpr float kOversampling = 1.75f;
  constexpr float kMostExtra = 36;
  constexpr float kStepsPerOctave = 4;
  constexpr float kSmallest = 12;
  constexpr float kLargest = 256;
  const float wanted = std::min(pixels * kOversampling, pixels + kMostExtra);
  // Sizes fall on quarter octaves: 20 pixels ask for 35, log2 of which times 4 is about 20.5,
  // rounded to 21, and 2^(21/4) gives 38. Above 48 pixels the fixed extra is the smaller choice.
  // Results run from 11 to 256.
  const float step = std::round(std::log2(std::min(kLargest, std::max(kSmallest, wanted))) * kStepsPerOctave);
  return static_cast<int>(std::lround(std::exp2(step / kStepsPerOctave)));
}

const AtlasGlyph& GlyphAtlas::Find(Typeface& face, uint32_t glyph, int rasterSize, float outline) {
  // Rounds up to half pixels, so close widths share a glyph: 0.1 em at size 38 is 7.6 steps,
  // stored as 8 and drawn 4 pixels wide.
  const float steps =
      std::ceil(std::min(outline, kWidestOutline) * static_cast<float>(rasterSize) * kOutlineSteps);
  const Key key{reinterpret_cast<uintptr_t>(&face), glyph, rasterSize, static_cast<int>(steps)};
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  // Store may clear glyphs_ through TurnPage, so the entry is added only after it returns.
  AtlasGlyph stored = Store(face.Draw(glyph, rasterSize, steps / kOutlineSteps), rasterSize);
  return glyphs_.emplace(key, std::move(stored)).first->second;
}

const AtlasGlyph& GlyphAtlas::Solid() {
  constexpr int kSide = 4;
  if (!solid_.page) {
    solid_ =
        Store({.width = kSide, .height = kSide, .pixels = std::vector<uint8_t>(kSide * kSide, 255)}, kSide);
    // Shrinks the area to its centre point, so a quad of whatever size samples full coverage and
    // never the clear margin.
    solid_.uv = {solid_.uv.x + solid_.uv.width / 2, solid_.uv.y + solid_.uv.height / 2, 0, 0};
  }
  return solid_;
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& bitmap, int rasterSize) {
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  // A blank result has no page, yet Find still keeps it, so a space is drawn just once.
  if (bitmap.pixels.empty() || width > kPageSide || height > kPageHeight) return {};
  Shelf& shelf = ShelfFor(width, height);
  const int x = shelf.free.x;
  const int y = shelf.free.y;
  shelf.free.x += width;
  shelf.free.width -= width;
  shelf.page->WriteCoverage({x + kMargin, y + kMargin, bitmap.width, bitmap.height}, bitmap.pixels);

  const auto scaled = [](int left, int edge, int across, int along, int unit) {
    const Vec2 origin = Vec2(left, edge) / static_cast<float>(unit);
    const Vec2 size = Vec2(across, along) / static_cast<float>(unit);
    return Rect{origin.x, origin.y, size.x, size.y};
  };
  const auto onPage = [](int left, int edge, int across, int along) {
    return Rect{static_cast<float>(left) / kPageSide, static_cast<float>(edge) / kPageHeight,
                static_cast<float>(across) / kPageSide, static_cast<float>(along) / kPageHeight};
  };
  // The area includes the margin and starts at its lower edge: with top 20 and a bitmap 25 high,
  // height is 27 and the edge is 20 + 1 - 27 = -6.
  return {shelf.page, onPage(x, y, width, height),
          scaled(bitmap.left - kMargin, bitmap.top + kMargin - height, width, height, rasterSize)};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
  // Heights round up to a multiple of 8, so glyphs 17 to 24 high share shelves of 24.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    // Shelves of earlier pages still count here, since each holds its own page.
    if (shelf.free.height == height && shelf.free.width >= width) return shelf;
  }
  if (!page_ || pageUsed_ + height > kPageHeight) TurnPage();
  shelves_.push_back({page_, {0, pageUsed_, kPageSide, height}});
  pageUsed_ += height;
  return shelves_.back();
}

void GlyphAtlas::TurnPage() {
  if (pages_ == kMostPages) {
    glyphs_.clear();
    shelves_.clear();
    // Solid sees the null page and draws its spot anew.
    solid_ = {};
    pages_ = 0;
    ++generation_;
    Changed();
  }
  page_ = Texture::Blank(kPageSide, kPageHeight);
  pageUsed_ = 0;
  ++pages_;
}

}  // namespace hall
