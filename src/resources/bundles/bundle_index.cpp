/*
 * Parses the three JSON texts of the bundle index and answers questions about how bundles depend
 * on each other. Entries stay in the order of the file, with a map from name to position beside
 * each list. The constructor refuses malformed texts, bad or repeated names and cycles of parents,
 * and the walks over parents rely on that. References to bundles that the index does not list are
 * tolerated and skipped.
 */
#include "resources/bundles/bundle_index.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/bundle.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace hall {
namespace {

using nlohmann::json;

// Keeps the sums of the progress measures far from overflow.
constexpr int64_t kMaxBundleSize = int64_t{1} << 40;

// A member that is absent or null keeps the field's default.
template <class T>
void ReadMember(const json& object, const char* name, T& field) {
  // Throws a json::exception when the entry is not an object, which the constructor turns into its
  // own error.
  const auto& members = object.get_ref<const json::object_t&>();
  const auto member = members.find(name);
  if (member == members.end() || member->second.is_null()) return;
  // The conversion would silently cut 1.5 down to 1. A number written as 2.0 is refused too, since
  // the parser stores it as a float.
  if (member->second.is_number_float())
    throw std::runtime_error(fmt::format("The index's {} is a fraction", name));
  member->second.get_to(field);
}

BundleData ReadBundle(const json& object) {
  BundleData bundle;
  ReadMember(object, "name", bundle.name);
  ReadMember(object, "dependAssets", bundle.dependAssets);
  ReadMember(object, "priority", bundle.priority);
  ReadMember(object, "parent", bundle.parent);
  return bundle;
}

BundleBuildState ReadState(const json& object) {
  BundleBuildState state;
  ReadMember(object, "bundleName", state.bundleName);
  ReadMember(object, "version", state.version);
  ReadMember(object, "crc", state.crc);
  ReadMember(object, "size", state.size);
  state.size = std::min(state.size, kMaxBundleSize);
  return state;
}

BMConfiger ReadConfiger(const json& object) {
  BMConfiger configer;
  ReadMember(object, "bundleSuffix", configer.bundleSuffix);
  ReadMember(object, "useCRC", configer.useCRC);
  ReadMember(object, "downloadThreadsCount", configer.downloadThreadsCount);
  ReadMember(object, "downloadRetryTime", configer.downloadRetryTime);
  // A count of zero or less becomes 1, so that there is always room for one download.
  configer.downloadThreadsCount = std::max(configer.downloadThreadsCount, 1);
  return configer;
}

json::array_t ParseList(std::string_view text) {
  // Throws when the text is not a list. The array is moved out because the parsed document dies at
  // the end of this statement.
  return std::move(json::parse(text).get_ref<json::array_t&>());
}

void AddName(auto& positions, const std::string& name) {
  // Refusing empty names also lets an empty parent mean none, as no look-up can find it. A zero
  // byte would cut the path short in system calls.
  if (name.empty() || name.find('\0') != std::string::npos || !JoinInside("cache", name)) {
    throw std::runtime_error(fmt::format("The bundle name [{}] leaves the cache folder", name));
  }
  // The size before the insertion is the position of the entry just appended to the list: 0 for
  // the first, 1 for the second. Refusing duplicates keeps the two in step.
  if (!positions.emplace(name, positions.size()).second) {
    throw std::runtime_error(fmt::format("The index lists [{}] twice", name));
  }
}

void AddOnce(BundleIndex::Names& names, std::string_view name) {
  if (std::ranges::find(names, name) == names.end()) names.emplace_back(name);
}

}  // namespace

// Takes the contents of the index file, not its path.
BundleIndex BundleIndex::FromFile(std::string bytes) {
  const auto bundle = Bundle::FromBytes(std::move(bytes));
  const auto text = [&bundle](std::string_view name) {
    const auto found = bundle->Find<std::string>(name);
    if (!found) throw std::runtime_error(fmt::format("The index lacks the text {}", name));
    return *found;
  };
  return {text("BundleData"), text("BuildStates"), text("BMConfiger")};
}

BundleIndex::BundleIndex(std::string_view bundleData, std::string_view buildStates,
                         std::string_view configer) {
  try {
    for (const json& entry : ParseList(bundleData)) {
      AddName(bundlePositions_, bundles_.emplace_back(ReadBundle(entry)).name);
    }
    for (const json& entry : ParseList(buildStates)) {
      AddName(statePositions_, buildStates_.emplace_back(ReadState(entry)).bundleName);
    }
    configer_ = ReadConfiger(json::parse(configer));
  } catch (const json::exception& error) {
    // Only the JSON library's errors are reworded; those thrown by AddName and ReadMember pass
    // with their own text.
    throw std::runtime_error(fmt::format("The index is malformed: {}", error.what()));
  }
  CheckParents();
}

void BundleIndex::CheckParents() const {
  for (const BundleData& bundle : bundles_) {
    // Only logged: the bundle stays usable, and its chain of parents simply ends here.
    if (!bundle.parent.empty() && !FindBundle(bundle.parent)) {
      Log::Error("Cannot find parent bundle [{}], Please check your bundle config.", bundle.parent);
    }
    size_t depth = 0;
    for (const BundleData* above = &bundle; above; above = FindBundle(above->parent)) {
      // A chain without repeats cannot be longer than the list. With two bundles that name each
      // other as parent, the third step exceeds 2 and proves the cycle.
      if (++depth > bundles_.size())
        throw std::runtime_error(fmt::format("The parents of [{}] form a cycle", bundle.name));
    }
  }
}

const BundleData* BundleIndex::FindBundle(std::string_view name) const {
  const auto found = bundlePositions_.find(name);
  return found == bundlePositions_.end() ? nullptr : &bundles_[found->second];
}

const BundleBuildState* BundleIndex::FindState(std::string_view name) const {
  const auto found = statePositions_.find(name);
  return found == statePositions_.end() ? nullptr : &buildStates_[found->second];
}

// Gives the outermost parent first. If A's parent is B and B's is C, the walk collects B, C and
// the reversal makes it C, B. It ends because CheckParents has ruled out cycles.
BundleIndex::Names BundleIndex::Ancestors(std::string_view name) const {
  Names ancestors;
  for (const BundleData* bundle = FindBundle(name); bundle && Has(bundle->parent);
       bundle = FindBundle(bundle->parent)) {
    ancestors.push_back(bundle->parent);
  }
  std::ranges::reverse(ancestors);
  return ancestors;
}

// Starts with the bundle itself and lists what it needs, nearest first; an unlisted name gives an
// empty list.
BundleIndex::Names BundleIndex::Closure(std::string_view name) const {
  Names closure;
  if (Has(name)) closure.emplace_back(name);
  // The list is also the queue, so it grows during the loop and is walked by index. AddOnce ends
  // the walk even when bundles refer to each other: if A has parent P and refers to D, and D
  // refers back to A, the result is A, P, D.
  for (size_t next = 0; next < closure.size(); ++next) {
    const BundleData& bundle = *FindBundle(closure[next]);
    if (Has(bundle.parent)) AddOnce(closure, bundle.parent);
    for (const std::string& referred : bundle.dependAssets) {
      if (Has(referred)) AddOnce(closure, referred);
    }
  }
  return closure;
}

BundleIndex::Names BundleIndex::Referred(std::string_view name) const {
  Names referred;
  for (const std::string& member : Closure(name)) {
    // FindBundle cannot give null here, since Closure holds listed names only.
    for (const std::string& other : FindBundle(member)->dependAssets) {
      // Parents count only if some member also refers to them. In the example of Closure, A gets
      // just D: P is merely a parent, and D's reference back to A is dropped.
      if (other != name && Has(other)) AddOnce(referred, other);
    }
  }
  return referred;
}

}  // namespace hall
