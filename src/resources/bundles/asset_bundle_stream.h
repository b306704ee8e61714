// A bundle file whose every byte is scrambled with one key byte. Reads give plain bytes and writes take them,
// from any position.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace hall {

class AssetBundleStream {
 public:
  // The key is the deployment's `bundleKey`. Throws std::runtime_error when the file cannot be opened.
  AssetBundleStream(const std::filesystem::path& path, uint8_t key, std::ios::openmode mode = std::ios::in);

  // Gives the number of bytes read, which is less than the buffer's size only at the end of the file.
  size_t Read(std::span<char> buffer);
  void Write(std::span<const char> bytes);

  void Seek(int64_t position);
  int64_t Position();
  int64_t Length();

 private:
  std::filebuf file_;
  char key_;
};

}  // namespace hall
