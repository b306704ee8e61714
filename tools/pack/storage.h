// The packer's files: digests, safe writing, the cache that runs share, and the tree that it publishes.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hall::pack {

namespace fs = std::filesystem;

// 32 hex digits.
std::string Digest(std::initializer_list<std::string_view> parts);

std::string Slurp(const fs::path& path);
// Through a temporary file, so that a reader sees the old bytes or the new.
void Store(const fs::path& path, std::string_view bytes);
// Stores the bytes unless the file holds them already, and says whether it did.
bool Update(const fs::path& path, std::string_view bytes);
// Sorted, relative to `root`, and without hidden files.
std::vector<std::string> FilesUnder(const fs::path& root);

// Names, sizes and times: enough to see that files have changed, without reading them.
std::string Sighting(const fs::path& file);
std::string Sightings(const fs::path& folder);

// Results kept under the digest of all that went into them. Threads and processes may share one folder.
class Cache {
 public:
  explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

  std::string Get(const std::string& digest, const std::function<std::string()>& make) const;

 private:
  fs::path folder_;
};

// Relative path to bytes.
using Tree = std::map<std::string, std::string>;

// Makes `root` hold exactly `files`, touching only those that differ, and says how many did.
size_t Publish(const fs::path& root, const Tree& files);

}  // namespace hall::pack
