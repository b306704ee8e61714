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
  // For an asset that comes in several forms, such as a picture with words in each language, the address that
  // all of them answer to; the bundle fills it in. Empty for the others.
  std::string forms;
};

// The name of an asset's form beside the one named `name`: "title" in the form "40" is "title~40", and
// "title.png" is "title~40.png". `name` is a path's last segment without its extension.
inline constexpr char kFormMark = '~';
inline std::string FormName(std::string_view name, std::string_view form) {
  return std::string(name) + kFormMark + std::string(form);
}

// The name without the form that it carries, if any: "title~40.png" gives "title.png".
inline std::string WithoutForm(std::string_view name) {
  const size_t mark = name.rfind(kFormMark);
  if (mark == std::string_view::npos || name.find('/', mark) != std::string_view::npos)
    return std::string(name);
  const size_t end = name.find('.', mark);
  return std::string(name.substr(0, mark)) +
         std::string(end == std::string_view::npos ? "" : name.substr(end));
}

// The zip member that lists the assets.
inline constexpr const char* kBundleContents = "contents.json";
inline constexpr std::string_view kBundleExtension = ".assetBundle";
// The bundle that holds the built-in resources.
inline constexpr std::string_view kBuiltInBundle = "builtin";

}  // namespace hall
