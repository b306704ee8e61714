#include "engine/render/texture_sheet.h"

#include <algorithm>

namespace hall {
namespace {

// Backgrounds are few and drawn once a frame, so they gain nothing from sharing.
constexpr int kLargestStillArea = 640 * 1024;
constexpr int kLargestSide = 2048;
constexpr int kShelfStep = 16;

bool Shares(const Texture& texture, PixelSize size) {
  if (texture.kind() == Texture::Kind::Target || std::max(size.width, size.height) > kLargestSide)
    return false;
  return texture.kind() == Texture::Kind::Written || size.width * size.height <= kLargestStillArea;
}

}  // namespace

void TextureSheet::BeginFrame() {
  if (full_ && usedArea_ < placedArea_ * 3 / 4) Clear();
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
  shelves_.clear();
  uploads_.clear();
  placedArea_ = 0;
  full_ = false;
}

std::optional<PixelRect> TextureSheet::Allocate(PixelSize size) {
  const int width = size.width + 2 * kFrame;
  const int height = size.height + 2 * kFrame;
  const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  const int newHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;

  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height >= height && shelf.used + width <= kSide && (!best || shelf.height < best->height))
      best = &shelf;
  }
  const bool wasteful = !best || best->height > newHeight * 3 / 2;
  if (wasteful && top + newHeight <= kSide) best = &shelves_.emplace_back(Shelf{top, newHeight, 0});
  if (!best) {
    full_ = true;
    return std::nullopt;
  }
  const PixelRect place{best->used + kFrame, best->y + kFrame, size.width, size.height};
  best->used += width;
  placedArea_ += size.width * size.height;
  return place;
}

}  // namespace hall
