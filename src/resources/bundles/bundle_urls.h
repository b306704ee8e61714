// Where bundles come from: the built-in download roots, the placeholders in them, and addresses of local
// files.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace hall {

enum class BuildPlatform { WebPlayer, Standalones, IOS, Android, WP8, WebGL, WinStoreApp };

std::string_view NameOf(BuildPlatform platform);

// The platform whose bundles this device takes.
BuildPlatform getRuntimePlatform();

struct BMUtility {
  // Expands every placeholder, such as "$(Platform)". An unknown one is logged and expands to nothing.
  static std::string InterpretPath(std::string_view origPath, BuildPlatform platform);
  static std::string EnvVarToString(std::string_view varString, BuildPlatform platform);
};

// The built-in text resource "Urls".
struct BMUrls {
  using Roots = std::map<std::string, std::string, std::less<>>;  // By platform name.

  // Throws std::runtime_error when the text is malformed.
  static BMUrls Parse(std::string_view json);

  // Empty for a platform without a root.
  std::string GetInterpretedDownloadUrl(BuildPlatform platform) const;
  std::string GetInterpretedOutputPath(BuildPlatform platform) const;

  Roots downloadUrls;
  Roots outputs;
  BuildPlatform bundleTarget = BuildPlatform::Standalones;
  bool downloadFromOutput = false;
  bool offlineCache = false;
};

struct UrlManager {
  static constexpr std::string_view FolderSign = "/";
  static std::string streamingAssetsPath();
  static std::string assetBundlePath();

  static std::string assetsPath(const std::string& path, bool isAssetbundle);
  // The copy in the data folder when there is one, else the one shipped with the program.
  static std::string assetsPathForWWW(const std::string& path, bool isAssetbundle);
};

}  // namespace hall
