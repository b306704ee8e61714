// The text of "BuildStates.Txt": which version of each bundle the cache folder holds, in the order first
// recorded.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hall {

struct BuildManifest {
  std::string bundleName;
  int version = 0;
};

class LocalManifest {
 public:
  // Members are read by position, name first. Nothing when the text is malformed or lists a name twice.
  static std::optional<LocalManifest> Parse(std::string_view text);
  std::string ToJson() const;

  std::optional<int> VersionOf(std::string_view name) const;
  void Set(const std::string& name, int version);
  void Remove(std::string_view name);

 private:
  std::vector<BuildManifest> entries_;
};

}  // namespace hall
