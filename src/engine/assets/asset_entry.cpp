/*
 * Translates between asset kinds and their names, using one table for both directions.
 */
#include "engine/assets/asset_entry.h"

#include <algorithm>

namespace hall {
namespace {

// In the order of `AssetKind`, because a position here is cast to a kind and back.
constexpr std::array<std::string_view, 6> kKindNames{"picture", "sound", "clip", "mesh", "template", "text"};

}  // namespace

std::string_view NameOf(AssetKind kind) { return kKindNames.at(static_cast<size_t>(kind)); }

std::optional<AssetKind> AssetKindNamed(std::string_view name) {
  const auto found = std::ranges::find(kKindNames, name);
  if (found == kKindNames.end()) return std::nullopt;
  return static_cast<AssetKind>(found - kKindNames.begin());
}

}  // namespace hall
