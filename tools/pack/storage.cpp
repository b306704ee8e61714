/*
 * Reads, writes and compares whole files for the rest of the packer. Store renames a finished
 * draft into place; Update puts a comparison before it to spare unchanged files, and Publish
 * applies that to a tree. Cache keeps results in files named by a Digest, while Sighting describes
 * a file without reading its contents.
 */
#include "tools/pack/storage.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

namespace hall::pack {

std::string Digest(std::initializer_list<std::string_view> parts) {
  std::array<unsigned char, crypto_generichash_BYTES_MIN> digest;
  crypto_generichash_state state;
  crypto_generichash_init(&state, nullptr, 0, digest.size());
  for (const std::string_view part : parts) {
    // The length in front keeps the parts apart: ab and c are hashed as 2:ab1:c, but a and bc as
    // 1:a2:bc.
    const std::string length = fmt::format("{}:", part.size());
    for (const std::string_view piece : {std::string_view(length), part}) {
      crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(piece.data()), piece.size());
    }
  }
  crypto_generichash_final(&state, digest.data(), digest.size());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Slurp(const fs::path& path) {
  std::string bytes(fs::file_size(path), '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    throw std::runtime_error(fmt::format("Cannot read {}", path.string()));
  }
  return bytes;
}

void Store(const fs::path& path, std::string_view bytes) {
  fs::create_directories(fs::absolute(path).parent_path());
  // The draft is in the target's own folder, since a rename replaces a file in one step only
  // within one file system. The random name keeps writers apart, and the leading dot hides a
  // leftover draft from FilesUnder.
  const fs::path draft = fs::path(path).replace_filename(fmt::format(".draft-{:08x}", randombytes_random()));
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  // Closing flushes the buffer, so a full disk may show only now; the check has to come after it.
  file.close();
  if (!file) {
    fs::remove(draft);
    throw std::runtime_error(fmt::format("Cannot write {}", path.string()));
  }
  fs::rename(draft, path);
}

bool Update(const fs::path& path, std::string_view bytes) {
  std::error_code missing;
  // Comparing sizes first saves reading. For a missing file this overload returns the largest
  // value instead of throwing, which matches no real size.
  if (fs::file_size(path, missing) == bytes.size() && Slurp(path) == bytes) return false;
  Store(path, bytes);
  return true;
}

std::vector<std::string> FilesUnder(const fs::path& root) {
  std::vector<std::string> paths;
  if (!fs::exists(root)) return paths;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
      paths.push_back(entry.path().lexically_relative(root).generic_string());
    }
  }
  // Directory order is unspecified, and Sightings needs a stable one to give the same text for the
  // same files.
  std::ranges::sort(paths);
  return paths;
}

std::string Sighting(const fs::path& file) {
  if (!fs::exists(file)) return "";
  return fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                     fs::last_write_time(file).time_since_epoch().count());
}

std::string Sightings(const fs::path& folder) {
  std::string seen;
  for (const std::string& path : FilesUnder(folder)) seen += Sighting(folder / path);
  return seen;
}

std::string Cache::Get(const std::string& digest, const std::function<std::string()>& make) const {
  const fs::path path = folder_ / digest.substr(0, 2) / digest;
  if (fs::exists(path)) return Slurp(path);
  // Two threads may both miss and make the same result; the later rename then replaces the earlier
  // file whole. If make throws, nothing is stored.
  std::string bytes = make();
  Store(path, bytes);
  return bytes;
}

size_t Publish(const fs::path& root, const Tree& files) {
  size_t changed = 0;
  for (const auto& [path, bytes] : files) changed += Update(root / path, bytes);
  // Deletes what the tree no longer names; hidden files are not listed and so stay.
  for (const std::string& path : FilesUnder(root)) {
    if (!files.contains(path)) changed += fs::remove(root / path);
  }
  return changed;
}

}  // namespace hall::pack
