/*
 * Wraps a file buffer and passes the bytes through ScrambleInPlace on their way in and out, always
 * with the same single key byte.
 */
#include "resources/bundles/asset_bundle_stream.h"

#include <stdexcept>
#include <string>

#include "core/base/scramble.h"

namespace hall {

AssetBundleStream::AssetBundleStream(const std::filesystem::path& path, uint8_t key, std::ios::openmode mode)
    : key_(static_cast<char>(key)) {
  if (!file_.open(path, mode | std::ios::binary)) throw std::runtime_error("Cannot open " + path.string());
}

size_t AssetBundleStream::Read(std::span<char> buffer) {
  const auto count = static_cast<size_t>(file_.sgetn(buffer.data(), std::ssize(buffer)));
  // Only the bytes that were read are converted; the rest of the buffer stays untouched.
  ScrambleInPlace(buffer.first(count), {&key_, 1});
  return count;
}

void AssetBundleStream::Write(std::span<const char> bytes) {
  // The caller's bytes are read-only, so a copy is scrambled.
  std::string scrambled(bytes.begin(), bytes.end());
  ScrambleInPlace(scrambled, {&key_, 1});
  // The flush brings out errors that buffering would otherwise hide until later.
  if (file_.sputn(scrambled.data(), std::ssize(scrambled)) != std::ssize(scrambled) || file_.pubsync() != 0) {
    throw std::runtime_error("Cannot write to the bundle file");
  }
}

void AssetBundleStream::Seek(int64_t position) { file_.pubseekpos(position); }

int64_t AssetBundleStream::Position() { return file_.pubseekoff(0, std::ios::cur); }

int64_t AssetBundleStream::Length() {
  // Measuring moves to the end, so the position is put back for the next read.
  const int64_t position = Position();
  const int64_t length = file_.pubseekoff(0, std::ios::end);
  Seek(position);
  return length;
}

}  // namespace hall
