// Packs a folder into one file and unpacks it again. The Lua scripts travel this way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace hall {

class Tracked;

// Called after each chunk, on the thread that does the work, with the sum of all entry sizes and the bytes
// copied so far. It may be empty.
using ProgressDelegate = std::function<void(int64_t fileSize, int64_t processSize)>;

// Called on the main thread, unless its owner is gone. The error is empty on success.
using OnComplete = std::function<void(const std::string& error)>;

struct UPKFolder {
  // Writes each entry below the folder `outpath`, skipping any whose path would leave it. Throws
  // std::runtime_error; a damaged table is refused before anything is written.
  static void UnPackFolder(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                           const ProgressDelegate& progress = {});
  static void UnPackFolderAsync(std::filesystem::path inpath, std::filesystem::path outpath,
                                ProgressDelegate progress, Tracked& owner, OnComplete onComplete);

  // Every path in the pack begins with the name of the folder `inpath` itself. Throws std::runtime_error.
  static void PackFolder(const std::filesystem::path& inpath, const std::filesystem::path& outpath,
                         const ProgressDelegate& progress = {});
  static void PackFolderAsync(std::filesystem::path inpath, std::filesystem::path outpath,
                              ProgressDelegate progress);
};

}  // namespace hall
