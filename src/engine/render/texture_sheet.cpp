#include "engine/render/texture_sheet.h"

#include <algorithm>

namespace hall {
namespace {

// Backgrounds are few and drawn once a frame, so they gain nothing from sharing.
constexpr int kLargestStillArea = 640 * 1024;
constexpr int kLargestSide = 2048;
// See Allocate.
constexpr int kKeptWidth = 1536;

bool Shares(const Texture& texture, PixelSize size) {
  if (texture.kind() == Texture::Kind::Target || std::max(size.width, size.height) > kLargestSide)
    return false;
  return texture.kind() == Texture::Kind::Written || size.width * size.height <= kLargestStillArea;
}

}  // namespace

void TextureSheet::BeginFrame() {
  // Most of it unused for a while, as after a change of scene, it starts afresh too, holding only what is
  // drawn from then on.
  sparseFrames_ = usedArea_ < placedArea_ / 2 ? sparseFrames_ + 1 : 0;
  if ((full_ && usedArea_ < placedArea_ * 3 / 4) || sparseFrames_ > kSparseFrames) Clear();
  usedArea_ = 0;
  ++frame_;
}

std::optional<PixelRect> TextureSheet::PlaceAgain(const Texture& texture, int level, SheetHint* hint) {
  const PixelSize size{std::max(texture.width() >> level, 1), std::max(texture.height() >> level, 1)};
  if (!Shares(texture, size)) return std::nullopt;

  Copy* known = hint && hint->generation == generation_ ? static_cast<Copy*>(hint->copy) : nullptr;
  if (!known) {
    auto found = entries_.find(&texture);
    if (found == entries_.end())
      found = entries_.try_emplace(&texture, Entry{texture.weak_from_this()}).first;
    known = &found->second.copies[static_cast<size_t>(level)];
    if (hint) *hint = {known, generation_};
  }
  Copy& copy = *known;
  if (copy.usedIn == frame_) return copy.place;

  if (copy.place.Empty()) {
    const auto place = Allocate(size);
    if (!place) return std::nullopt;
    copy.place = *place;
    texture.TakeChanges();
    uploads_.push_back({texture.shared_from_this(), copy.place, {}});
  }
  if (texture.kind() == Texture::Kind::Written) written_.emplace_back(texture.shared_from_this(), copy.place);
  copy.usedIn = frame_;
  usedArea_ += size.width * size.height;
  return copy.place;
}

void TextureSheet::EndFrame() {
  for (const auto& [texture, place] : written_) {
    if (const PixelRect part = texture->TakeChanges(); !part.Empty())
      uploads_.push_back({texture, place, part});
  }
  written_.clear();
}

void TextureSheet::Clear() {
  ++generation_;
  entries_.clear();
  skyline_ = {{0, 0, kSide}};
  uploads_.clear();
  placedArea_ = 0;
  reached_ = {};
  sparseFrames_ = 0;
  full_ = false;
}

// On the skyline, where the copy's top ends lowest, the leftmost of those: so the copies fill the sheet from
// the bottom up. They keep within the first kKeptWidth while there is room in it, so that the extent grows
// upwards as well as across, and the copies, which come in no order of size, leave less of it empty.
std::optional<PixelRect> TextureSheet::Allocate(PixelSize size) {
  const int width = size.width + 2 * kFrame;
  const int height = size.height + 2 * kFrame;
  size_t best = skyline_.size();
  int bestY = 0;
  bool bestBeyond = false;
  for (size_t i = 0; i < skyline_.size() && skyline_[i].x + width <= kSide; ++i) {
    const int right = skyline_[i].x + width;
    int y = 0;
    for (size_t j = i; j < skyline_.size() && skyline_[j].x < right; ++j) y = std::max(y, skyline_[j].y);
    const bool beyond = right > kKeptWidth;
    if (y + height <= kSide && (best == skyline_.size() || (beyond == bestBeyond ? y < bestY : bestBeyond))) {
      best = i;
      bestY = y;
      bestBeyond = beyond;
    }
  }
  if (best == skyline_.size()) {
    full_ = true;
    return std::nullopt;
  }

  const int x = skyline_[best].x;
  const int right = x + width;
  // The new ledge covers those that it overhangs, and cuts the last of them short.
  auto next = skyline_.begin() + static_cast<std::ptrdiff_t>(best);
  while (next != skyline_.end() && next->x + next->width <= right) next = skyline_.erase(next);
  if (next != skyline_.end() && next->x < right) {
    next->width -= right - next->x;
    next->x = right;
  }
  next = skyline_.insert(next, Ledge{x, bestY + height, width});
  // Neighbours at one height are one ledge.
  if (auto after = next + 1; after != skyline_.end() && after->y == next->y) {
    next->width += after->width;
    skyline_.erase(after);
  }
  if (next != skyline_.begin() && (next - 1)->y == next->y) {
    (next - 1)->width += next->width;
    skyline_.erase(next);
  }

  reached_ = {std::max(reached_.width, right), std::max(reached_.height, bestY + height)};
  placedArea_ += size.width * size.height;
  return PixelRect{x + kFrame, bestY + kFrame, size.width, size.height};
}

PixelSize TextureSheet::Extent() const {
  const auto stepped = [](int reached) {
    return std::clamp((reached + kExtentStep - 1) / kExtentStep * kExtentStep, kExtentStep, kSide);
  };
  return {stepped(reached_.width), stepped(reached_.height)};
}

}  // namespace hall
