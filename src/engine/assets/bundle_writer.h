// Makes the bytes of a bundle, for the packer and for tests. The same assets always give the same bytes.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_entry.h"

namespace hall {

class BundleWriter {
 public:
  BundleWriter& Add(AssetEntry entry, std::string bytes);
  BundleWriter& AddText(std::string name, std::string text);
  BundleWriter& AddFallback(std::string bundle);

  std::string Finish() const;

 private:
  struct Item {
    AssetEntry entry;
    std::string bytes;
  };

  std::vector<Item> items_;
  std::vector<std::string> fallbacks_;
};

}  // namespace hall
