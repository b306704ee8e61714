// The pages on which glyphs are drawn as labels first need them. One instance, in the registry. When every
// page is full it starts afresh; an old page lives on for as long as some geometry uses it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace hall {

class Texture;
class Typeface;
struct GlyphBitmap;

struct AtlasGlyph {
  std::shared_ptr<const Texture> page;  // null for a blank
  Rect uv;
  Rect area;  // in ems from the pen, y up
};

class GlyphAtlas {
 public:
  GlyphAtlas() { Changed(); }
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;
  ~GlyphAtlas() { Changed(); }

  // The size to draw glyphs at that will be `pixels` high on the screen. It is larger than that, which keeps
  // them sharp between pixels, and comes in steps, so that labels of about one size share their glyphs.
  static int RasterSize(float pixels);

  // `outline` is in ems. A result is good until the next call.
  const AtlasGlyph& Find(Typeface& face, uint32_t glyph, int rasterSize, float outline);
  // An opaque spot, for underlines, carets and selections.
  const AtlasGlyph& Solid();

  // Counts the fresh starts.
  int generation() const { return generation_; }
  // Counts the fresh starts of every atlas, and the atlases made and gone: while it stands, no atlas has let
  // go of a glyph, which a label can tell without a lookup.
  static uint64_t Changes() { return changes_.load(std::memory_order_relaxed); }

 private:
  static void Changed() { changes_.fetch_add(1, std::memory_order_relaxed); }

  static inline std::atomic<uint64_t> changes_{0};
  struct Key {
    uintptr_t face;
    uint32_t glyph;
    int size;
    int outline;

    auto operator<=>(const Key&) const = default;
  };
  // A row of a page, for glyphs of about one height.
  struct Shelf {
    std::shared_ptr<Texture> page;
    PixelRect free;
  };

  AtlasGlyph Store(const GlyphBitmap& bitmap, int rasterSize);
  Shelf& ShelfFor(int width, int height);
  void TurnPage();

  std::map<Key, AtlasGlyph> glyphs_;
  AtlasGlyph solid_;
  std::vector<Shelf> shelves_;
  std::shared_ptr<Texture> page_;
  int pageUsed_ = 0;
  int pages_ = 0;
  int generation_ = 0;
};

}  // namespace hall
