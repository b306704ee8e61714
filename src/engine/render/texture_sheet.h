// Plans the one large GPU texture that all small textures share, so that sprites and glyphs of any
// origin fall into one draw call. Places and uv are counted on the whole side; the GPU's texture need only
// cover the extent that the copies reach, and grows with it. It touches no GL: the painter carries out its
// uploads. Owned by the draw list.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/run_plan.h"

namespace hall {

class TextureSheet {
 public:
  // Just short of a power of two, whose rows would compete for the same cache lines in a software rasteriser.
  static constexpr int kSide = 4080;
  // Level n is a copy at 1 / 2^n of the size, for pictures drawn much smaller than they are.
  static constexpr int kLevels = 4;
  // Each copy is framed by its own edge pixels, so that filtering never reaches a neighbour.
  static constexpr int kFrame = 1;
  // The extent grows by whole steps, so that a texture that covers it is seldom made afresh.
  static constexpr int kExtentStep = 64;

  struct Upload {
    std::shared_ptr<const Texture> texture;
    PixelRect place;
    PixelRect part;  // of a written texture; empty for the whole
  };

  // Starts afresh when the sheet has run full and enough of it has fallen out of use, or when most of it has
  // been out of use for a while.
  void BeginFrame();
  // Where the copy lies; nothing when the texture is too large, or the sheet full. A hint that an earlier
  // call for the same texture and level filled in spares a search.
  std::optional<PixelRect> Place(const Texture& texture, int level, SheetHint* hint = nullptr) {
    // A texture's kind and size never change, so a copy found once is one that it may have.
    if (hint && hint->generation == generation_) {
      if (const Copy& copy = *static_cast<const Copy*>(hint->copy); copy.usedIn == frame_) return copy.place;
    }
    return PlaceAgain(texture, level, hint);
  }
  // Whether the copy still lies at `place`, which an earlier Place with the same hint gave; it counts as
  // used, as by Place. A copy keeps its place until the sheet starts afresh, which outdates every hint, so
  // one that is in use in this frame needs no comparing.
  bool StillAt(const Texture& texture, int level, SheetHint& hint, const std::optional<PixelRect>& place) {
    if (place && UsedInFrame(hint)) return true;
    return PlaceAgain(texture, level, &hint) == place;
  }
  // Whether the copy that a hint of one with a place names is in use in this frame: then it still lies there.
  bool UsedInFrame(const SheetHint& hint) const {
    return hint.generation == generation_ && static_cast<const Copy*>(hint.copy)->usedIn == frame_;
  }
  // Where the copy lies that an earlier Place filled the hint in for, without counting it as used; null when
  // the hint is out of date, or the copy has no place.
  const PixelRect* Peek(const SheetHint& hint) const {
    if (hint.generation != generation_ || !hint.copy) return nullptr;
    const Copy& copy = *static_cast<const Copy*>(hint.copy);
    return copy.place.Empty() ? nullptr : &copy.place;
  }
  // Notes what was written into the frame's textures, which goes on while the frame is built.
  void EndFrame();
  void Clear();

  // The corner of the sheet that holds every copy placed since the last clearing, in whole steps.
  PixelSize Extent() const;
  // Counts the clearings: a texture of an earlier one holds nothing that is still wanted.
  uint64_t generation() const { return generation_; }

  // Owed to the GPU; whoever carries them out empties the list.
  std::vector<Upload>& uploads() { return uploads_; }

 private:
  struct Copy {
    PixelRect place;
    uint64_t usedIn = 0;
  };
  struct Entry {
    std::weak_ptr<const Texture> keepsAddress;  // no other texture can take the key while this lives
    std::array<Copy, kLevels> copies;
  };
  // A piece of the skyline: from x on, for its width, the sheet is taken up to y.
  struct Ledge {
    int x = 0, y = 0, width = 0;
  };

  // The same, for a copy not yet used in this frame or not yet known.
  std::optional<PixelRect> PlaceAgain(const Texture& texture, int level, SheetHint* hint);
  std::optional<PixelRect> Allocate(PixelSize size);

  std::unordered_map<const Texture*, Entry> entries_;
  std::vector<Ledge> skyline_{{0, 0, kSide}};  // from left to right
  std::vector<Upload> uploads_;
  std::vector<std::pair<std::shared_ptr<const Texture>, PixelRect>> written_;  // in the current frame
  uint64_t frame_ = 1;
  uint64_t generation_ = 1;  // counts the clearings, which let go of every copy
  int64_t placedArea_ = 0;
  int64_t usedArea_ = 0;  // by the current frame
  PixelSize reached_;     // by the copies placed
  int sparseFrames_ = 0;  // in a row, that used less than half of what is placed
  static constexpr int kSparseFrames = 120;
  bool full_ = false;
};

}  // namespace hall
