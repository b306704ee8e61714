// Assets of whatever kind, as the loaders and scripts hold them: a template as its prototype object, a text
// as a text, anything else as its shared pointer.
#pragma once

#include <optional>
#include <string>

#include "engine/assets/asset_entry.h"
#include "engine/base/value.h"

namespace hall {

// Nil when there is none, or none of that kind.
Value FindAssetValue(const std::string& address, std::optional<AssetKind> kind = {});

// A prototype does not outlive the clearing of the template library, and a picture with words is of one
// language; a cache must load them again after that.
bool IsStale(const Value& asset);

// The part of a path after its last "/".
inline std::string LastSegment(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace hall
