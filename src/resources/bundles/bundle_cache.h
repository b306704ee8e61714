// The folder of downloaded bundle files, with the manifest of their versions. Owned by the download manager.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "resources/bundles/bundle_index.h"
#include "resources/bundles/local_manifest.h"

namespace hall {

class BundleCache {
 public:
  // Reads the manifest. A missing one is written with the index's versions, so that files put there
  // beforehand count as current; a corrupt one counts as empty.
  BundleCache(std::filesystem::path folder, const BundleIndex& index);

  // Throws std::runtime_error for a name that leaves the folder.
  std::filesystem::path FileOf(const std::string& name) const;
  bool Holds(const std::string& name, int version) const;

  // The version is recorded only once the file is whole. False when the file cannot be written.
  bool Save(const std::string& name, int version, std::string_view bytes);
  void Drop(const std::string& name);

 private:
  void WriteManifest() const;

  std::filesystem::path folder_;
  LocalManifest manifest_;
};

}  // namespace hall
