/*
 * Keeps bundle files in one folder and a manifest that says which version each of them has. A
 * bundle counts as held only when the manifest's version matches and the file exists. Each change
 * touches the file first and the manifest second, and writes the manifest out at once.
 */
#include "resources/bundles/bundle_cache.h"

#include <stdexcept>

#include "engine/assets/asset_entry.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace hall {
namespace {

constexpr const char* kManifestFile = "BuildStates.Txt";

}  // namespace

BundleCache::BundleCache(std::filesystem::path folder, const BundleIndex& index)
    : folder_(std::move(folder)) {
  // A kill during a bundle's first write leaves its temporary copy alone, with no finished file beside it.
  const auto isOwn = [&index](const std::filesystem::path& file) {
    // The name may contain folders, and generic_string gives them forward slashes on every
    // platform, as the comparison with the index needs.
    const std::string name = file.generic_string();
    const std::string_view extension = kBundleExtension;
    return name == kManifestFile || (name.ends_with(extension) && index.Has(std::string_view(name).substr(
                                                                      0, name.size() - extension.size())));
  };
  if (const size_t left = RemoveReplacementLeftovers(folder_, isOwn))
    Log::Info("removed {} unfinished bundles", left);
  const std::optional<std::string> text = ReadFile(folder_ / kManifestFile);
  if (!text) {
    // This marks bundles without a file as current too, which does no harm because Holds also asks
    // for the file.
    for (const BundleBuildState& state : index.buildStates()) manifest_.Set(state.bundleName, state.version);
    WriteManifest();
  } else if (auto manifest = LocalManifest::Parse(*text)) {
    manifest_ = std::move(*manifest);
  } else {
    Log::Error("{} is corrupt; every bundle is downloaded again", kManifestFile);
  }
}

std::filesystem::path BundleCache::FileOf(const std::string& name) const {
  const auto file = JoinInside(folder_, name + std::string(kBundleExtension));
  if (!file) throw std::runtime_error("The bundle name [" + name + "] leaves the cache folder");
  return *file;
}

bool BundleCache::Holds(const std::string& name, int version) const {
  // Unlike FileOf, a name that leaves the folder gives false here instead of throwing.
  const auto file = JoinInside(folder_, name + std::string(kBundleExtension));
  std::error_code unreadable;
  return manifest_.VersionOf(name) == version && file && std::filesystem::exists(*file, unreadable);
}

bool BundleCache::Save(const std::string& name, int version, std::string_view bytes) {
  // On failure the manifest keeps its old entry, so the new version is not taken for present.
  if (!ReplaceFile(FileOf(name), bytes)) return false;
  manifest_.Set(name, version);
  WriteManifest();
  return true;
}

void BundleCache::Drop(const std::string& name) {
  std::error_code ignored;
  // Even if the file cannot be removed, its version is forgotten below.
  std::filesystem::remove(FileOf(name), ignored);
  manifest_.Remove(name);
  WriteManifest();
}

// A manifest that cannot be written costs a download at the next start, and catches up at the next write.
void BundleCache::WriteManifest() const { ReplaceFile(folder_ / kManifestFile, manifest_.ToJson()); }

}  // namespace hall
