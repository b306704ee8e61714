// The share of a set of files that is done, weighted by their sizes. Every progress measure of the bundles is
// one.
#pragma once

#include <algorithm>
#include <cstdint>

namespace hall {

class SizeWeightedProgress {
 public:
  // `progress` runs from 0 to 1. An unknown (negative) size weighs nothing.
  void Add(int64_t size, float progress) {
    size = std::max<int64_t>(size, 0);
    total_ += size;
    done_ += progress >= 1 ? size : static_cast<int64_t>(static_cast<float>(size) * progress);
  }

  float Share() const { return total_ == 0 ? 0 : static_cast<float>(done_) / static_cast<float>(total_); }

 private:
  int64_t done_ = 0;
  int64_t total_ = 0;
};

}  // namespace hall
