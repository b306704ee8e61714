/*
 * Reads whole files, replaces them through a temporary file beside the target, and clears away
 * temporary files that an interrupted replacement left. ReplaceFile makes the names that
 * IsReplacementLeftover recognises, so both depend on kTemporarySuffix. JoinInside vets a name
 * before it is put below a folder. ProgramFolder and the constructor of TemporaryFolder report
 * failure by throwing, the reading and writing functions by their result.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/base/log.h"

namespace hall {
namespace fs = std::filesystem;
namespace {

// mkostemp's placeholder, which it fills with letters and digits.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

// One write may take only part of the bytes, so the loop goes on from where it stopped, and a call
// interrupted by a signal is repeated. On failure errno is left for the caller's log line.
bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that shrank since its size was taken fails the read and gives nothing, while an empty
  // file gives an empty string.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
    return std::nullopt;
  }
  return bytes;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes, FileAccess access) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  std::string temporary = path.string() + std::string(kTemporarySuffix);
  // The temporary file lies in the target's own folder because a rename is atomic only within one
  // file system. It is created readable by its owner alone, so OwnerOnly needs no further step and
  // Shared widens it below.
  const int file = mkostemp(temporary.data(), O_CLOEXEC);
  bool done =
      file >= 0 && WriteAll(file, bytes) && (access == FileAccess::OwnerOnly || fchmod(file, 0644) == 0);
  // The file is closed even after a failed write, and a failing close counts as failure, since a
  // delayed write error can surface there.
  if (file >= 0) done = close(file) == 0 && done;
  if (done && rename(temporary.c_str(), path.c_str()) == 0) return true;
  Log::Error("cannot write {}: {}", path.string(), std::generic_category().message(errno));
  if (file >= 0) unlink(temporary.c_str());
  return false;
}

bool IsReplacementLeftover(std::string_view name) {
  // "a.json.Ab12Cd" passes, but ".Ab12Cd" alone does not: nothing would be left to name the
  // replaced file.
  if (name.size() <= kTemporarySuffix.size()) return false;
  const std::string_view suffix = name.substr(name.size() - kTemporarySuffix.size());
  return suffix.front() == '.' && std::ranges::all_of(suffix.substr(1), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c));
         });
}

size_t RemoveReplacementLeftovers(const fs::path& folder, const OwnFile& isOwn) {
  size_t removed = 0;
  std::error_code walking;
  // An error ends the walk, so a missing folder gives 0 and a later failure still returns the
  // count so far.
  for (auto entry = fs::recursive_directory_iterator(folder, walking); !walking && entry != fs::end(entry);
       entry.increment(walking)) {
    std::error_code ignored;
    const std::string name = entry->path().filename().string();
    if (entry->symlink_status(ignored).type() != fs::file_type::regular || !IsReplacementLeftover(name))
      continue;
    // A name such as "preferences.sealed" fits the pattern too; beside the file that it replaces, or named
    // by the owner as one of its files, it cannot be anything else.
    const fs::path replaced =
        entry->path().parent_path() / name.substr(0, name.size() - kTemporarySuffix.size());
    const bool beside = fs::symlink_status(replaced, ignored).type() == fs::file_type::regular;
    // For "a/b.json.Ab12Cd" below `folder`, isOwn is asked about "a/b.json".
    if ((beside || (isOwn && isOwn(replaced.lexically_relative(folder)))) &&
        fs::remove(entry->path(), ignored))
      ++removed;
  }
  return removed;
}

std::optional<fs::path> JoinInside(const fs::path& folder, std::string_view name) {
  // The explicit length 2 keeps the zero byte in the set; a plain literal would end before it.
  if (name.empty() || name.find_first_of(std::string_view("\\\0", 2)) != name.npos) return std::nullopt;
  const fs::path relative(name);
  if (relative.is_absolute()) return std::nullopt;
  // Any ".." is refused, even in "a/../b", which would stay inside.
  for (const fs::path& step : relative) {
    if (step == "..") return std::nullopt;
  }
  return folder / relative;
}

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "game-hall-XXXXXX";
  // mkdtemp writes the chosen letters into `name` itself, so path_ must be taken afterwards.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace hall
