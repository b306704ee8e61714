// What a bundle's table of contents says about one asset. Shared by the reader, the writer and the packer.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace hall {

enum class AssetKind { Picture, Sound, Clip, Mesh, Template, Text };

std::string_view NameOf(AssetKind kind);
std::optional<AssetKind> AssetKindNamed(std::string_view name);

struct AssetEntry {
  AssetKind kind = AssetKind::Text;
  std::string name;
  // Of the feature that the asset belongs to; it tells namesakes apart.
  std::string folder;
  // Pictures only, in design units. A size of zero stands for the size in pixels.
  std::array<float, 2> size{};
  std::array<float, 4> border{};  // left, top, right, bottom
};

// The zip member that lists the assets.
inline constexpr const char* kBundleContents = "contents.json";
inline constexpr std::string_view kBundleExtension = ".assetBundle";
// The bundle that holds the built-in resources.
inline constexpr std::string_view kBuiltInBundle = "builtin";

}  // namespace hall
