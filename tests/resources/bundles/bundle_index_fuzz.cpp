// The index and the manifest are refused, or give walks that end and names that stay in the cache folder.
// Random bytes are seldom JSON, so they also pick the members of a well-formed index.
#include <fmt/format.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "resources/bundles/bundle_index.h"
#include "resources/bundles/local_manifest.h"

namespace {

using namespace hall;

// JSON literals with their own quotes, so that null and 7 can be put where a name belongs. With so
// few names, duplicates and rings of parents come up often.
constexpr const char* kNames[] = {R"("a")", R"("b")",    R"("c")", R"("d")", R"("e/f")",
                                  R"("")",  R"("../x")", "null",   "7"};
// 2147483648 is one more than a signed 32-bit integer holds, 9223372036854775807 is the largest
// signed 64-bit one, and 1e99 exceeds both.
constexpr const char* kNumbers[] = {"0",    "1",      "-1",  "2147483648", "9223372036854775807",
                                    "1e99", R"("1")", "null"};

// A bundle must not count among its own ancestors or the bundles it refers to, so with three
// bundles either list has at most two entries. The closure may hold all three. A ring that slipped
// through would break these bounds or never end.
void Walk(const BundleIndex& index) {
  for (const BundleData& bundle : index.bundles()) {
    const size_t count = index.bundles().size();
    if (!JoinInside("cache", bundle.name) || index.Ancestors(bundle.name).size() >= count ||
        index.Closure(bundle.name).size() > count || index.Referred(bundle.name).size() >= count) {
      std::abort();
    }
  }
}

BundleIndex Assembled(FuzzedDataProvider& input) {
  std::vector<std::string> bundles, states;
  for (int left = input.ConsumeIntegralInRange(0, 5); left > 0; --left) {
    const char* name = input.PickValueInArray(kNames);
    bundles.push_back(fmt::format(R"({{"name":{},"parent":{},"dependAssets":[{}]}})", name,
                                  input.PickValueInArray(kNames), input.PickValueInArray(kNames)));
    // The name is the one just given to the bundle, so the state belongs to it. One picked number
    // serves as both version and size.
    states.push_back(fmt::format(R"({{"bundleName":{0},"version":{1},"size":{1}}})", name,
                                 input.PickValueInArray(kNumbers)));
  }
  return {fmt::format("[{}]", fmt::join(bundles, ",")), fmt::format("[{}]", fmt::join(states, ",")), "{}"};
}

BundleIndex Read(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: return BundleIndex::FromFile(input.ConsumeRemainingBytesAsString());
    case 1:
      // Braces evaluate these reads from left to right, so a given input is cut into the same
      // three texts on any compiler.
      return {input.ConsumeRandomLengthString(), input.ConsumeRandomLengthString(),
              input.ConsumeRandomLengthString()};
    default: return Assembled(input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::SetLevel(LogLevel::Off);
  // The manifest gets the whole input, before the provider below divides the same bytes. What has
  // been parsed must also be readable after being written out.
  if (const auto manifest = LocalManifest::Parse({reinterpret_cast<const char*>(data), size})) {
    if (!LocalManifest::Parse(manifest->ToJson())) std::abort();
  }
  // A std::runtime_error is the one accepted way to refuse an index; another exception leaves this
  // function and ends the run as a crash.
  try {
    FuzzedDataProvider input(data, size);
    Walk(Read(input));
  } catch (const std::runtime_error&) {
    // Refused.
  }
  return 0;
}
