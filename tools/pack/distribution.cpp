/*
 * Turns a finished plan into the distribution tree, the built-in tree and the settings that go
 * with them, all in memory. Assemble places the single served files itself, then AddBundles packs
 * the bundles with their index, and AddScripts packs, lists and signs the scripts. Bundles and
 * scripts are scrambled with keys from the options, and the settings repeat those keys, so trees
 * and settings belong together.
 */
#include "tools/pack/distribution.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/base/scramble.h"
#include "engine/assets/bundle_writer.h"

namespace hall::pack {
namespace {

using Json = nlohmann::json;

// Code asks for these whether or not any content goes into them.
constexpr const char* kBundlesOfEveryGame[] = {"commonres", "pokercardsres", "chipsres"};

// Picks the bundle's own assets out of the whole plan. A bundle without a parent passes an empty
// fallback, which is skipped.
std::string BundleBytes(const Plan& plan, const std::string& name,
                        const std::vector<std::string>& fallbacks) {
  BundleWriter writer;
  for (const std::string& fallback : fallbacks) {
    if (!fallback.empty()) writer.AddFallback(fallback);
  }
  for (const PlannedAsset& asset : plan.assets) {
    if (asset.bundle == name) writer.Add(asset.entry, asset.bytes);
  }
  return writer.Finish();
}

// A client downloads a bundle again when its version differs, higher or lower, so the checksum can serve as
// one.
Json BuildState(const std::string& name, std::string_view bytes) {
  // The version drops the checksum's top bit, so it fits a signed 32-bit number: a checksum of
  // 0x80000001 gives version 1, while `crc` keeps the full value.
  const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  return {{"bundleName", name}, {"version", crc & 0x7fffffff}, {"crc", crc}, {"size", bytes.size()}};
}

// The start-up bundles and all that they need: with these the program runs before, or without, any download.
std::vector<std::string> ShippedBundles(const Plan& plan) {
  std::vector<std::string> shipped = plan.startUpBundles;
  // The list grows while it is walked, hence the index: push_back may move the elements. Names
  // already there are not added again, so bundles that need each other still come to an end. If a
  // has parent b, and b uses c and a, the result is a, b, c. A name that the plan lacks makes at()
  // throw.
  for (size_t i = 0; i < shipped.size(); ++i) {
    const PlannedBundle& bundle = plan.bundles.at(shipped[i]);
    const auto ship = [&](const std::string& name) {
      if (!name.empty() && std::ranges::count(shipped, name) == 0) shipped.push_back(name);
    };
    ship(bundle.parent);
    std::ranges::for_each(bundle.uses, ship);
  }
  return shipped;
}

void AddBundles(Output& output, const Plan& plan, const Options& options) {
  const std::string root = fmt::format("AssetBundle/{}/{}/", options.platform, options.version);
  const std::vector<std::string> shipped = ShippedBundles(plan);
  auto bundles = plan.bundles;
  // Adds an empty bundle only where the plan has none, in a copy, as the plan is const.
  for (const char* name : kBundlesOfEveryGame) bundles.try_emplace(name);

  Json places = Json::array(), states = Json::array();
  for (const auto& [name, bundle] : bundles) {
    const std::string file = name + std::string(kBundleExtension);
    // This bundle goes only into the built-in tree and stays out of the index. It falls back on
    // the start-up bundles instead of a parent.
    if (name == kBuiltInBundle) {
      output.builtIn[file] = BundleBytes(plan, name, plan.startUpBundles);
      continue;
    }
    if (name == kServedFiles) continue;
    const std::string bytes = BundleBytes(plan, name, {bundle.parent});
    // A shipped bundle lands in both trees: plain here, scrambled in the distribution.
    if (std::ranges::count(shipped, name) > 0) output.builtIn[file] = bytes;
    const std::string& served = output.distribution[root + file] = Scramble(bytes, options.bundleKey);
    places.push_back(
        {{"name", name}, {"parent", bundle.parent}, {"priority", 0}, {"dependAssets", bundle.uses}});
    // Version, checksum and size describe the scrambled bytes, those that a client downloads.
    states.push_back(BuildState(name, served));
  }

  const Json settings{
      {"bundleSuffix", kBundleExtension.substr(1)}, {"downloadThreadsCount", 4}, {"downloadRetryTime", 2}};
  output.distribution[root + "BM.data"] = BundleWriter()
                                              .AddText("BundleData", places.dump())
                                              .AddText("BuildStates", states.dump())
                                              .AddText("BMConfiger", settings.dump())
                                              .Finish();
}

// Writes the low 32 bits, lowest byte first: 258 becomes the bytes 2, 1, 0, 0.
void AppendNumber(std::string& out, size_t number) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(number >> shift);
}

// A count; then id, start, size, path length and path for each script; then the scripts.
std::string ScriptPack(const Plan& plan, uint8_t key) {
  constexpr std::string_view kFolder = "Lua/";
  constexpr size_t kNumber = 4, kNumbersPerEntry = 4;
  // Starts are counted from the beginning of the pack, so the table's length must be known before
  // the first entry is written. A single script "a.lua" takes 4 for the count, 16 for its numbers
  // and 9 for "Lua/a.lua", so its data starts at 29.
  size_t start = kNumber;
  for (const auto& [path, source] : plan.scripts)
    start += kNumbersPerEntry * kNumber + kFolder.size() + path.size();

  std::string table, data;
  AppendNumber(table, plan.scripts.size());
  for (size_t id = 0; const auto& [path, source] : plan.scripts) {
    // data.size() is read before this script is appended, which makes it the script's own offset.
    // The size is the plain source's, so the table relies on Scramble keeping the length.
    for (const size_t number : {id++, start + data.size(), source.size(), kFolder.size() + path.size()}) {
      AppendNumber(table, number);
    }
    table.append(kFolder).append(path);
    data += Scramble(source, key);
  }
  return table + data;
}

void AddScripts(Tree& files, const Plan& plan, const Options& options, const Signer& signer) {
  // The signature covers the bytes as stored, which for the pack means the scrambled scripts.
  const auto addSigned = [&](const std::string& path, const std::string& bytes) {
    files[path] = bytes;
    files[path + ".sig"] = signer.Sign(bytes);
  };
  const std::string pack = ScriptPack(plan, options.luaKey);
  addSigned("LuaScripts/Lua.upk", pack);

  // No line feed at the end: the client would look for a script without a name.
  std::string& list = files["LuaScripts/LuaVersion.ver"] = Digest({pack});
  // The digest is the first line; each script follows by file name alone, so "games/a.lua" is
  // listed as "a.lua".
  for (const auto& [path, source] : plan.scripts) list += "\n" + fs::path(path).filename().string();

  if (options.updateScript.empty()) return;
  for (const char* system : {"Android", "iOS", "Windows"}) {
    addSigned(fmt::format("LuaUpdateCode/{}/luaUpdateCode.txt", system), Slurp(options.updateScript));
  }
}

}  // namespace

Output Assemble(const Plan& plan, const Options& options, const Signer& signer) {
  Output output;
  output.distribution["version.ver"] = Json{{"versionNumber", options.version}}.dump();
  output.distribution["AssetBundle/Ping/Ping.txt"] = "ok";
  for (const PlannedAsset& asset : plan.assets) {
    if (asset.bundle == kServedFiles) output.distribution[asset.entry.name] = asset.bytes;
  }
  AddBundles(output, plan, options);
  AddScripts(output.distribution, plan, options, signer);
  // Must carry the same keys as were used above, and the public half of the signer's key.
  output.settings = Json{{"appVersion", options.version},
                         {"scriptPublicKey", signer.publicKey()},
                         {"luaKey", options.luaKey},
                         {"bundleKey", options.bundleKey}}
                        .dump(2);
  return output;
}

}  // namespace hall::pack
