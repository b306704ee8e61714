// Whole-file reading and safe writing, and paths made from names that come from outside.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hall {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class FileAccess { Shared, OwnerOnly };

// Writes a temporary file and renames it, so that a kill leaves the old content or the new. Makes missing
// folders. Logs and returns false on failure.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                 FileAccess access = FileAccess::Shared);

// Whether `finished`, a path below the folder being cleaned, is a file that its owner writes there.
using OwnFile = std::function<bool(const std::filesystem::path& finished)>;

// Removes from `folder` and the folders below it the temporary files of replacements that never reached their
// rename, as after a kill: regular files named like the replaced one, a point and six letters or digits, that
// lie beside that file, or whose replaced file `isOwn` names even though a first write never finished it.
// Follows no link. Says how many it removed.
size_t RemoveReplacementLeftovers(const std::filesystem::path& folder, const OwnFile& isOwn = nullptr);
bool IsReplacementLeftover(std::string_view name);

// folder/name, or nothing when the name is empty, absolute or climbs with "..".
std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& folder, std::string_view name);

// Where the running program is.
std::filesystem::path ProgramFolder();

// A new empty folder that is removed, with all that is in it, when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace hall
