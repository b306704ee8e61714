/*
 * Copies a folder's files into one pack and writes them back out. Packing reads every file into
 * memory, lets LayOutPackTable number the entries and fix their starts, then appends the data in
 * the same order, so that each entry lands at its start. Unpacking reads the whole table first and
 * then seeks to each entry. Both directions copy through CodeProgress, which cuts entries into
 * chunks and reports after each one. The asynchronous forms run the same two functions on
 * Background and turn what they throw into text.
 */
#include "resources/pack/upk_folder.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/platform/background.h"
#include "resources/pack/upk_format.h"

namespace hall {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kChunkSize = 1024;
constexpr const char* kSkippedExtension = ".meta";

// Counts the bytes copied over all entries.
class CodeProgress {
 public:
  // Sums the sizes once, so they must be set beforehand: ReadPackTable fills them when unpacking,
  // LayOutPackTable when packing.
  CodeProgress(const std::vector<OneFileInfor>& entries, const ProgressDelegate& report) : report_(report) {
    for (const OneFileInfor& entry : entries) total_ += entry.size;
  }

  int64_t total() const { return total_; }

  void ForEachChunk(const OneFileInfor& entry, const auto& copy) {
    // An entry of 2500 bytes is copied as 1024, 1024 and 452. An empty entry has no chunk and so
    // brings no report.
    for (int32_t copied = 0; copied < entry.size;) {
      const int32_t length = std::min(kChunkSize, entry.size - copied);
      copy(copied, length);
      copied += length;
      processed_ += length;
      if (report_) report_(total_, processed_);
    }
  }

 private:
  // Held by reference, so the caller's delegate must outlive the counter.
  const ProgressDelegate& report_;
  int64_t total_ = 0;
  int64_t processed_ = 0;
};

// Compares whole path components: "a/../b" is refused although it would end up inside, while
// "a/..b" passes. Absolute paths must be refused too, since joining one to the output folder with
// / discards that folder.
bool Climbs(const fs::path& path) {
  return path.is_absolute() || std::ranges::find(path, "..") != path.end();
}

void Extract(std::istream& pack, const OneFileInfor& entry, const fs::path& file, CodeProgress& progress) {
  fs::create_directories(file.parent_path());
  // Removing first matters when a symbolic link stands here: the link itself goes, where opening
  // it would write through to its target.
  fs::remove(file);
  std::ofstream output(file, std::ios::binary);
  // Entries need not follow one another in the pack, and skipped ones leave the stream elsewhere,
  // so each starts with its own seek.
  pack.seekg(entry.startPos);
  progress.ForEachChunk(entry, [&](int32_t, int32_t length) {
    std::array<char, kChunkSize> chunk;
    if (!pack.read(chunk.data(), length)) throw std::runtime_error("The pack is cut short");
    output.write(chunk.data(), length);
  });
  // Flushing brings out errors that buffering would hide until the destructor. A failed open or
  // write leaves the stream in its failed state, so this one check covers those as well.
  if (!output.flush()) throw std::runtime_error("Cannot write " + file.string());
}

std::vector<OneFileInfor> ReadFolder(const fs::path& folder) {
  // The canonical form gives a real last component even for "scripts/" or ".", whose own filename
  // is empty or a dot.
  const fs::path name = fs::canonical(folder).filename();
  std::vector<OneFileInfor> entries;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
    // Directories get no entry of their own, so an empty one is absent after unpacking.
    if (!file.is_regular_file() || file.path().extension() == kSkippedExtension) continue;
    std::optional<std::string> data = ReadFile(file.path());
    if (!data) throw std::runtime_error("Cannot read " + file.path().string());
    // For the folder /data/Lua, the file /data/Lua/ui/a.lua becomes "Lua/ui/a.lua". The leading
    // name also gives each path the slash that ReadEntry insists on, and the generic form makes it
    // a forward slash on every platform.
    entries.push_back(
        {.path = (name / file.path().lexically_relative(folder)).generic_string(), .data = std::move(*data)});
  }
  // The same folder always gives the same pack, and so the same signature.
  std::ranges::sort(entries, {}, &OneFileInfor::path);
  return entries;
}

// What `job` throws, as text.
std::string Attempt(const auto& job) {
  try {
    job();
    return {};
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return error.what();
  }
}

}  // namespace

void UPKFolder::UnPackFolder(const fs::path& inpath, const fs::path& outpath,
                             const ProgressDelegate& progress) {
  std::ifstream pack(inpath, std::ios::binary);
  if (!pack) throw std::runtime_error("Cannot open " + inpath.string());
  const std::vector<OneFileInfor> entries = ReadPackTable(pack);
  Log::Info("filecount={}", entries.size());
  // The total includes entries that are skipped below, so the processed count then ends short of
  // it.
  CodeProgress counter(entries, progress);
  for (const OneFileInfor& entry : entries) {
    Log::Info("id={} startPos={} size={} pathLength={} path={}", entry.id, entry.startPos, entry.size,
              entry.path.size(), entry.path);
    if (Climbs(entry.path)) {
      Log::Warn("Skipping {}, which would leave the output folder", entry.path);
    } else {
      Extract(pack, entry, outpath / entry.path, counter);
    }
  }
}

void UPKFolder::UnPackFolderAsync(fs::path inpath, fs::path outpath, ProgressDelegate progress,
                                  Tracked& owner, OnComplete onComplete) {
  // The job copies the paths and the delegate, because it may run after the caller has returned.
  The<Background>().Run(
      owner,
      [=](const std::stop_token&) { return Attempt([&] { UnPackFolder(inpath, outpath, progress); }); },
      [onComplete = std::move(onComplete)](const std::string& error) {
        if (onComplete) onComplete(error);
      });
}

void UPKFolder::PackFolder(const fs::path& inpath, const fs::path& outpath,
                           const ProgressDelegate& progress) {
  Log::Info("遍历文件夹 {}", inpath.string());
  std::vector<OneFileInfor> entries = ReadFolder(inpath);
  // The string starts as the table alone and must get the data in the order of the entries, or the
  // starts just written would be wrong.
  std::string pack = LayOutPackTable(entries);
  CodeProgress counter(entries, progress);
  for (const OneFileInfor& entry : entries) {
    Log::Info("{} : {} 文件大小: {}", entry.id, entry.path, entry.size);
    counter.ForEachChunk(entry,
                         [&](int32_t offset, int32_t length) { pack.append(entry.data, offset, length); });
  }
  Log::Info("文件数量 : {}", entries.size());
  Log::Info("文件总大小 : {}", counter.total());
  // Written only once the pack is complete in memory, so an unreadable input file throws before
  // the output is touched.
  if (!ReplaceFile(outpath, pack)) throw std::runtime_error("Cannot write " + outpath.string());
  Log::Info("打包完成");
}

// Gives no result to the caller: the completion ignores the error, which Attempt has already
// logged.
void UPKFolder::PackFolderAsync(fs::path inpath, fs::path outpath, ProgressDelegate progress) {
  Background& background = The<Background>();
  background.Run(
      background,
      [=](const std::stop_token&) { return Attempt([&] { PackFolder(inpath, outpath, progress); }); },
      [](const std::string&) {});
}

}  // namespace hall
