/*
 * Turns bundle files into mounted assets. Load records the name as loading and hands the opening
 * and checking to a background job; its completion moves the name from loading_ to loaded_ and
 * mounts the bundle, or reports the error to the failure handler. A name is therefore in at most
 * one of the two maps, which is what Load and ProgressOf rely on.
 */
#include "resources/bundles/loaded_bundles.h"

#include <optional>

#include "core/base/deployment.h"
#include "core/base/global_variable.h"
#include "engine/assets/assets.h"
#include "engine/base/registry.h"
#include "engine/platform/background.h"
#include "resources/bundles/asset_bundle_stream.h"

namespace hall {
namespace {

struct Opened {
  std::shared_ptr<Bundle> bundle;
  std::string error;
};

std::shared_ptr<Bundle> OpenScrambled(const std::filesystem::path& file, uint8_t key) {
  AssetBundleStream stream(file, key);
  std::string bytes(static_cast<size_t>(stream.Length()), '\0');
  // Cuts the buffer to what was really read, so a short read leaves no trailing zeros.
  bytes.resize(stream.Read(bytes));
  return Bundle::FromBytes(std::move(bytes));
}

// Reading an asset compares its checksum, so damage shows now, while the file can still be fetched again, and
// not in the middle of a game.
void CheckThrough(const Bundle& bundle, WorkProgress& progress) {
  for (float checked = 0; const AssetEntry& entry : bundle.entries()) {
    bundle.Read(entry);
    // The extra 1 keeps the share below 1: four entries end at 4/5. Only a mounted bundle counts
    // as fully done.
    progress.Report(++checked / static_cast<float>(bundle.entries().size() + 1));
  }
}

// Turns a runtime_error from opening or checking into text, so the completion handler gets either
// a bundle or a reason.
Opened Open(const std::filesystem::path& file, std::optional<uint8_t> key, WorkProgress& progress) {
  try {
    const auto bundle = key ? OpenScrambled(file, *key) : Bundle::FromFile(file);
    CheckThrough(*bundle, progress);
    return {bundle, {}};
  } catch (const std::runtime_error& error) {
    return {nullptr, error.what()};
  }
}

}  // namespace

void LoadedBundles::Load(const std::string& name, std::filesystem::path file) {
  if (loaded_.contains(name) || IsLoading(name)) return;
  const auto progress = loading_[name] = std::make_shared<WorkProgress>();
  const auto key = globals().iEncryptionAB ? std::optional(deployment().bundleKey) : std::nullopt;
  // The job works on its own copies and the shared progress object only; the maps are touched in
  // the completion handler.
  The<Background>().Run(
      *this, progress,
      [file = std::move(file), key, progress](const std::stop_token&) { return Open(file, key, *progress); },
      [this, name](const Opened& opened) {
        // Erased before the failure handler runs, so that the handler can call Load for the same
        // name at once.
        loading_.erase(name);
        if (!opened.bundle) return onFailure_(name, opened.error);
        loaded_[name] = opened.bundle;
        The<Assets>().Mount(name, opened.bundle);
      });
}

// A bundle still loading is not affected and gets mounted when it is done.
void LoadedBundles::Forget(const std::string& name) {
  if (loaded_.erase(name) > 0) The<Assets>().Unmount(name);
}

std::shared_ptr<Bundle> LoadedBundles::Find(const std::string& name) const {
  const auto found = loaded_.find(name);
  return found == loaded_.end() ? nullptr : found->second;
}

float LoadedBundles::ProgressOf(const std::string& name) const {
  if (loaded_.contains(name)) return 1;
  const auto found = loading_.find(name);
  return found == loading_.end() ? 0 : found->second->Seen();
}

}  // namespace hall
