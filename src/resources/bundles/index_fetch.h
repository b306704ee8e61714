// Fetches the bundle index: finds the download root, follows its redirect file, then reads "BM.data" there.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/uri.h"

namespace hall {

class Tracked;

struct FetchedIndex {
  Uri root;  // Ends with "/".
  std::string url;
  std::string bytes;
  std::string error;  // Empty on success.
};

// Without a `manualUrl` the root comes from the built-in "Urls". `onDone` runs in a later frame, unless
// `owner` is gone.
void FetchIndex(const std::string& manualUrl, Tracked& owner, std::function<void(FetchedIndex)> onDone);

}  // namespace hall
