// What the distribution server says about its bundles in "BM.data": their tree, versions and sizes, and the
// download settings. A plain value.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hall {

struct BundleData {
  std::string name;
  std::vector<std::string> dependAssets;  // The other bundles that its templates and clips refer to.
  int priority = 0;
  std::string parent;
};

struct BundleBuildState {
  std::string bundleName;
  int version = -1;
  uint32_t crc = 0;
  int64_t size = -1;
};

struct BMConfiger {
  std::string bundleSuffix = "assetBundle";
  bool useCRC = false;
  int downloadThreadsCount = 1;
  int downloadRetryTime = 2;
};

class BundleIndex {
 public:
  using Names = std::vector<std::string>;

  // Both throw std::runtime_error for an index that is damaged, lists a name twice, has a name that would
  // leave the cache folder, or whose parents form a cycle.
  static BundleIndex FromFile(std::string bytes);
  BundleIndex(std::string_view bundleData, std::string_view buildStates, std::string_view configer);

  const std::vector<BundleData>& bundles() const { return bundles_; }
  const std::vector<BundleBuildState>& buildStates() const { return buildStates_; }
  const BMConfiger& configer() const { return configer_; }

  const BundleData* FindBundle(std::string_view name) const;
  const BundleBuildState* FindState(std::string_view name) const;
  bool Has(std::string_view name) const { return FindBundle(name) && FindState(name); }

  // Root first, without the bundle itself. The chain ends before a parent that the index lacks.
  Names Ancestors(std::string_view name) const;
  // The bundle and everything that must be there with it: ancestors and referred bundles, and theirs in turn.
  Names Closure(std::string_view name) const;
  // The bundles that the closure holds for a reference, not for being a parent.
  Names Referred(std::string_view name) const;

 private:
  using Positions = std::map<std::string, size_t, std::less<>>;

  void CheckParents() const;

  std::vector<BundleData> bundles_;
  std::vector<BundleBuildState> buildStates_;
  BMConfiger configer_;
  Positions bundlePositions_;
  Positions statePositions_;
};

}  // namespace hall
