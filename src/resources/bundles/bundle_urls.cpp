/*
 * Turns the built-in JSON settings into download and output roots, and picks addresses of local
 * files. Parse reads the roots, keyed by platform name; a getter then looks up the root for a
 * platform, and InterpretPath replaces its placeholders with values from the device, the
 * deployment and the platform's name. The expanded text is not stored, so a later call sees the
 * values of its own moment. UrlManager works apart from this, on the global paths.
 */
#include "resources/bundles/bundle_urls.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/base/deployment.h"
#include "core/base/global_variable.h"
#include "core/base/string_util.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/platform/device.h"

namespace hall {
namespace {

// NameOf indexes this by enum value, so the order must follow BuildPlatform: IOS is 2 and gives
// "IOS". RootOf also uses these names as keys into the roots.
constexpr std::array<std::string_view, 7> kPlatformNames{"WebPlayer", "Standalones", "IOS",        "Android",
                                                         "WP8",       "WebGL",       "WinStoreApp"};

bool IsWordCharacter(unsigned char c) { return std::isalnum(c) || c == '_'; }

// The name of the placeholder that `text` begins with, if any.
std::string_view LeadingPlaceholder(std::string_view text) {
  // "$(Platform)/x" gives "Platform". An unclosed "$(Platform", an empty "$()" and one with other
  // characters inside give an empty view, and InterpretPath then keeps their text as it is.
  if (!text.starts_with("$(")) return {};
  const auto end = std::find_if_not(text.begin() + 2, text.end(), IsWordCharacter);
  return end != text.end() && *end == ')' ? std::string_view(text.begin() + 2, end) : std::string_view();
}

std::string RootOf(const BMUrls::Roots& roots, BuildPlatform platform) {
  const auto root = roots.find(NameOf(platform));
  return root == roots.end() ? "" : BMUtility::InterpretPath(root->second, platform);
}

}  // namespace

std::string_view NameOf(BuildPlatform platform) { return kPlatformNames.at(static_cast<size_t>(platform)); }

BuildPlatform getRuntimePlatform() {
  switch (The<Device>().facts.platform) {
    case PlatformKind::Android: return BuildPlatform::Android;
    case PlatformKind::Ios: return BuildPlatform::IOS;
    case PlatformKind::Desktop: break;
  }
  return BuildPlatform::Standalones;
}

std::string BMUtility::InterpretPath(std::string_view origPath, BuildPlatform platform) {
  std::string path;
  while (!origPath.empty()) {
    const std::string_view name = LeadingPlaceholder(origPath);
    // Without a placeholder one character is copied; otherwise "$(Platform)" takes 8 + 3 = 11
    // characters off the front. Inserted values are not scanned again, so a placeholder inside one
    // stays as text.
    path += name.empty() ? std::string(1, origPath.front()) : EnvVarToString(name, platform);
    origPath.remove_prefix(name.empty() ? 1 : name.size() + std::string_view("$()").size());
  }
  return path;
}

std::string BMUtility::EnvVarToString(std::string_view varString, BuildPlatform platform) {
  Device& device = The<Device>();
  if (varString == "DataPath") return device.applicationFolder;
  if (varString == "PersistentDataPath") return device.DataFolder();
  if (varString == "StreamingAssetsPath") return device.builtinFolder;
  if (varString == "Platform") return std::string(NameOf(platform));
  if (varString == "Version") return deployment().appVersion;
  Log::Error("Cannot solve enviroment var {}", varString);
  return {};
}

BMUrls BMUrls::Parse(std::string_view json) {
  try {
    const auto settings = nlohmann::json::parse(json);
    BMUrls urls;
    // A missing key keeps its default, while a value of the wrong type throws and is reported as
    // malformed. The enum is read as a number: a bundleTarget of 3 is Android.
    urls.downloadUrls = settings.value("downloadUrls", urls.downloadUrls);
    urls.outputs = settings.value("outputs", urls.outputs);
    urls.bundleTarget = settings.value("bundleTarget", urls.bundleTarget);
    urls.downloadFromOutput = settings.value("downloadFromOutput", false);
    urls.offlineCache = settings.value("offlineCache", false);
    return urls;
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(fmt::format("The built-in Urls are malformed: {}", error.what()));
  }
}

std::string BMUrls::GetInterpretedDownloadUrl(BuildPlatform platform) const {
  return RootOf(downloadUrls, platform);
}
std::string BMUrls::GetInterpretedOutputPath(BuildPlatform platform) const {
  return RootOf(outputs, platform);
}

std::string UrlManager::streamingAssetsPath() { return globals().StreamingAssetsPath + "/"; }
std::string UrlManager::assetBundlePath() { return globals().streamingAssetsPathForWWW + "/AssetsBundles/"; }

std::string UrlManager::assetsPath(const std::string& path, bool isAssetbundle) {
  return isAssetbundle ? StringUtil::SetFileSuffixByPlatform(path) : path;
}

std::string UrlManager::assetsPathForWWW(const std::string& path, bool isAssetbundle) {
  const std::string file = "/" + assetsPath(path, isAssetbundle);
  // The test uses the plain path, the result the WWW one. It is made anew at each call, so a copy
  // that arrives later takes over from the shipped one.
  const bool downloaded = std::filesystem::exists(globals().PersistentDataPath + file);
  return (downloaded ? globals().persistentDataPathForWWW : globals().streamingAssetsPathForWWW) + file;
}

}  // namespace hall
