/*
 * Keeps one folder for each address, named by the address's SHA-256 digest, and in it one file
 * named by the version. The digest gives a name of fixed length without slashes, whatever the
 * address holds. All calls find their files under the current data folder, so they need the
 * `Device` in the registry.
 */
#include "engine/platform/download_cache.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/registry.h"
#include "engine/platform/device.h"

namespace hall {
namespace {

namespace fs = std::filesystem;

fs::path Root() { return The<Device>().DataFolder() / "download-cache"; }

fs::path FileOf(std::string_view url, int version) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest;
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(url.data()), url.size());
  return Root() / fmt::format("{:02x}", fmt::join(digest, "")) / std::to_string(version);
}

}  // namespace

bool DownloadCache::Has(std::string_view url, int version) { return fs::exists(FileOf(url, version)); }

std::optional<std::string> DownloadCache::Read(std::string_view url, int version) {
  return ReadFile(FileOf(url, version));
}

bool DownloadCache::Store(std::string_view url, int version, std::string_view bytes) {
  const fs::path file = FileOf(url, version);
  // The new version is written before the others are removed, so a failed write leaves the old one
  // in place.
  if (!ReplaceFile(file, bytes)) return false;
  std::error_code ignored;
  for (const fs::path& other : fs::directory_iterator(file.parent_path(), ignored)) {
    if (other != file) fs::remove(other, ignored);
  }
  return true;
}

bool DownloadCache::Clear() {
  std::error_code error;
  // A cache that was never made counts as cleared, since removing a missing folder is no error.
  fs::remove_all(Root(), error);
  return !error;
}

}  // namespace hall
