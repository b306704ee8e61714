// hall-pack: from the content tree to a distribution tree and the built-in resources.
#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <chrono>
#include <iterator>

#include "tools/pack/distribution.h"
#include "tools/pack/media.h"
#include "tools/pack/paths.h"
#include "tools/pack/tables.h"

namespace hall::pack {
namespace {

// Exit statuses: 1 when the work fails, 2 when the command line is wrong.
constexpr int kFailed = 1, kMisused = 2;

// Changes when anything that a run reads does. The schema is printed anew after each link, so its bytes
// count.
std::string InputsDigest(const Options& options, const std::vector<std::string>& arguments) {
  std::string content = Sightings(options.content);
  for (const fs::path& tree : options.also) content += Sightings(tree);
  // The arguments count as they were typed, so the same options in another order also lead to a
  // new run.
  return Digest({fmt::format("{}", fmt::join(arguments, "\n")), Slurp(options.schema), content,
                 PackerRevision(), Sighting(options.key), Sighting(options.updateScript),
                 Sighting(options.figures / "package.json")});
}

// The names of every content file, in order, of the content tree and the others that join it.
std::vector<std::string> ContentFiles(const Options& options) {
  std::vector<std::string> names = FilesUnder(options.content);
  for (const fs::path& tree : options.also) std::ranges::move(FilesUnder(tree), std::back_inserter(names));
  // Sorting puts equal names side by side, which adjacent_find needs. A name found in two trees
  // stops the run, as neither file could be preferred.
  std::ranges::sort(names);
  if (const auto twice = std::ranges::adjacent_find(names); twice != names.end())
    throw std::runtime_error(fmt::format("{} is in two content trees", *twice));
  return names;
}

void Pack(const Options& options, const std::vector<std::string>& arguments) {
  const auto began = std::chrono::steady_clock::now();
  const fs::path distribution = options.out / "distribution", builtIn = options.out / "builtin";
  // Made before the digest, which takes in a sighting of the key file.
  const Signer signer(options.key);

  const fs::path stampFile = options.out / "stamp";
  // The inputs are digested once, when the lambda is made, but the two output trees are looked at
  // on each call. The first call therefore notices outputs changed since the last run, and the
  // second describes what this run has published.
  const auto stamp = [&, inputs = InputsDigest(options, arguments)] {
    return Digest({inputs, Sightings(distribution), Sightings(builtIn)});
  };
  if (fs::exists(stampFile) && Slurp(stampFile) == stamp()) return;

  Plan plan = ReadPlan(options, ContentFiles(options));
  // Tables join the assets before Assemble, which needs the bytes of every asset.
  std::ranges::move(BuildTables(plan.rows), std::back_inserter(plan.assets));
  const size_t made = MakeMedia(plan, options);
  const Output output = Assemble(plan, options, signer);
  const size_t written = Publish(distribution, output.distribution) + Publish(builtIn, output.builtIn);
  Update(options.out / "settings.json", output.settings);
  // Stored last: a run that throws earlier leaves the old stamp, which does not match the changed
  // inputs, so the next run packs again.
  Store(stampFile, stamp());

  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - began;
  fmt::print("Packed {} assets in {:.1f} s: {} made, {} files changed\n", plan.assets.size(), taken.count(),
             made, written);
}

int Main(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments[0] == "--help") {
    fmt::print("{}", Options::Usage());
    return arguments.empty() ? kMisused : 0;
  }
  try {
    // libsodium has to be started before Pack uses the signer. A positive result means that it was
    // started already, so only a negative one is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    Pack(Options::Parse(arguments), arguments);
    return 0;
  } catch (const std::invalid_argument& error) {
    // Caught before std::exception, its base, which would otherwise take it. An invalid_argument
    // from within Pack also ends here and prints the usage.
    fmt::print(stderr, "{}\n{}", error.what(), Options::Usage());
    return kMisused;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return kFailed;
  }
}

}  // namespace
}  // namespace hall::pack

// The two pointers act as a range of words, leaving out the program's name.
int main(int count, char** words) { return hall::pack::Main({words + 1, words + count}); }
