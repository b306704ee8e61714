// The types that assets are loaded as. An asset never changes and is held as std::shared_ptr<const T>.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset_entry.h"

namespace hall {

class Sound;
struct Clip;
struct Mesh;
struct Picture;

// A template or a scene, as the TemplateLibrary takes it.
struct PackedTemplate {
  std::string json;
};

// Reads an asset's bytes again, for one that lets go of them; it throws when it cannot.
using AssetSource = std::function<std::string()>;

// Throws when the bytes are damaged. `source`, which may be empty, reads the same bytes again.
template <class T>
std::shared_ptr<const T> DecodeAsset(const AssetEntry& entry, std::string bytes, const AssetSource& source);

template <class T>
inline constexpr std::optional<AssetKind> kKindOfAsset;

#define HALL_ASSET_TYPE(T, kind)                                                      \
  template <>                                                                         \
  inline constexpr std::optional<AssetKind> kKindOfAsset<T> = AssetKind::kind;        \
  template <>                                                                         \
  std::shared_ptr<const T> DecodeAsset<T>(const AssetEntry& entry, std::string bytes, \
                                          const AssetSource& source)

HALL_ASSET_TYPE(Picture, Picture);
HALL_ASSET_TYPE(Sound, Sound);
HALL_ASSET_TYPE(Clip, Clip);
HALL_ASSET_TYPE(Mesh, Mesh);
HALL_ASSET_TYPE(PackedTemplate, Template);
HALL_ASSET_TYPE(std::string, Text);

#undef HALL_ASSET_TYPE

template <class T>
concept Asset = kKindOfAsset<T>.has_value();

}  // namespace hall
