#include "core/flow/script_update.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/base/deployment.h"
#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/scramble.h"
#include "core/flow/entrance.h"
#include "engine/base/files.h"
#include "engine/base/registry.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/platform/signature.h"
#include "resources/pack/upk_folder.h"

namespace hall {
namespace {

namespace fs = std::filesystem;

constexpr char kVersionList[] = "LuaScripts/LuaVersion.ver";
constexpr char kPack[] = "LuaScripts/Lua.upk";
constexpr float kPackSeconds = 300;

fs::path Local(std::string_view name) { return fs::path(globals().LuaRoot) / name; }
fs::path ScriptsFolder() { return Local("Lua"); }
fs::path StagingFolder() { return Local("unpacking"); }
fs::path VersionFile() { return Local("LuaVersion.ver"); }
fs::path PackFile() { return Local("Lua.upk"); }

}  // namespace

// Asked before start-up has set the folders: the scripts' root is "Lua" below the data folder.
bool ScriptUpdate::IsOwnFile(const fs::path& relative) {
  return relative == fs::path("Lua") / "Lua.upk" || relative == fs::path("Lua") / "LuaVersion.ver";
}

namespace {

std::vector<fs::path> ScriptsUnder(const fs::path& folder) {
  std::vector<fs::path> scripts;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().extension() == ".lua") scripts.push_back(entry->path());
  }
  std::ranges::sort(scripts);
  return scripts;
}

// `lines` are the version, then the names of the scripts.
bool AreScriptsCurrent(const std::vector<std::string>& lines) {
  std::set<std::string> present;
  for (const fs::path& script : ScriptsUnder(ScriptsFolder())) present.insert(script.filename().string());
  const auto missing = std::find_if(lines.begin() + 1, lines.end(),
                                    [&](const std::string& name) { return !present.contains(name); });
  if (missing != lines.end()) Log::Info("该文件不存在：{}", *missing);
  return missing == lines.end() && !present.empty() && ReadFile(VersionFile()) == lines.front();
}

bool Arrived(const HttpReply& reply, std::string_view name) {
  if (!reply.Ok()) Log::Error("cannot fetch {}: {}", name, reply.error);
  return reply.Ok();
}

bool IsSigned(const HttpReply& file, const HttpReply& signature, std::string_view name) {
  if (signature.Ok() && VerifySignature(file.body, signature.body, deployment().scriptPublicKey)) return true;
  Log::Error("{} does not bear the operator's signature", name);
  return false;
}

// Throws std::filesystem::filesystem_error, with the old scripts back in place.
void SwapInStagedScripts() {
  const fs::path retired = StagingFolder() / "retired";
  fs::create_directories(ScriptsFolder());
  fs::rename(ScriptsFolder(), retired);
  try {
    fs::rename(StagingFolder() / "Lua", ScriptsFolder());
  } catch (const fs::filesystem_error&) {
    fs::rename(retired, ScriptsFolder());
    throw;
  }
}

std::string UpdateScriptPath() {
  const PlatformKind platform = The<Device>().facts.platform;
  const char* folder = platform == PlatformKind::Android ? "Android"
                       : platform == PlatformKind::Ios   ? "iOS"
                                                         : "Windows";
  return fmt::format("/LuaUpdateCode/{}/luaUpdateCode.txt", folder);
}

}  // namespace

Routine ScriptUpdate::Run() {
  succeeded_ = refusedPack_ = false;
  const HttpReply list = co_await FetchFromEntrance(kVersionList);
  if (!Arrived(list, kVersionList)) co_return;

  globals().LuaOnLineVer = SplitText(list.body, '\n');
  Log::Info("Lua版本文件：{}", globals().LuaOnLineVer.front());
  if (AreScriptsCurrent(globals().LuaOnLineVer)) {
    Log::Info("条件符合，可以使用本地代码");
    succeeded_ = true;
    co_return;
  }
  Log::Info("网上下载代码:{}{}", globals().GameSiteURLRoot(), kVersionList);
  co_await DownloadPack();
}

Routine ScriptUpdate::DownloadPack() {
  HttpTransfer signature = FetchFromEntrance(kPack + std::string(kSignatureSuffix));
  const HttpReply pack =
      co_await Fetch(HttpRequest::Get(globals().GameSiteURLRoot() + kPack).WithTimeout(kPackSeconds));
  if (!Arrived(pack, kPack)) co_return;
  const HttpReply proof = co_await signature;
  if (!IsSigned(pack, proof, kPack)) {
    // A signature that did not come is a failed connection, not a damaged pack.
    refusedPack_ = proof.Ok();
    co_return;
  }
  if (ReplaceFile(PackFile(), pack.body)) co_await Unpack();
}

Routine ScriptUpdate::Unpack() {
  Log::Info("下载完毕，进行解包:{}", PackFile().string());
  std::error_code ignored;
  fs::remove_all(StagingFolder(), ignored);

  const auto outcome = std::make_shared<std::optional<std::string>>();
  UPKFolder::UnPackFolderAsync(PackFile(), StagingFolder(), {}, *this,
                               [outcome](const std::string& error) { *outcome = error; });
  co_await Until([outcome] { return outcome->has_value(); });

  try {
    if (!(*outcome)->empty()) throw std::runtime_error(**outcome);
    SwapInStagedScripts();
    Log::Info("解包完毕！ ");
    succeeded_ = ReplaceFile(VersionFile(), globals().LuaOnLineVer.front());
  } catch (const std::runtime_error& error) {
    Log::Error("cannot unpack the scripts: {}", error.what());
  }
  fs::remove_all(StagingFolder(), ignored);
}

void ScriptUpdate::LoadLuaScriptsText() {
  GlobalVariable& state = globals();
  const bool scrambled = state.LuaIsEncry();
  for (const fs::path& script :
       ScriptsUnder(scrambled ? ScriptsFolder() : fs::path(state.AppDataPath) / "Lua")) {
    const std::string key = SplitText(script.filename().string(), '.').front();
    if (state.LuaScriptsDic.contains(key)) continue;
    if (auto bytes = ReadFile(script)) {
      state.LuaScriptsDic[key] = scrambled ? Scramble(std::move(*bytes), state.luaKey) : std::move(*bytes);
    } else {
      Log::Error("cannot read {}", script.string());
    }
  }
}

Routine ScriptUpdate::LuaUpdateCode() {
  const std::string path = UpdateScriptPath();
  const HttpReply script = co_await FetchFromEntrance(path);
  if (!script.Ok() || script.body.empty()) co_return;
  const HttpReply signature = co_await FetchFromEntrance(path + std::string(kSignatureSuffix));
  if (IsSigned(script, signature, path)) LuaMgr::DoString(script.body, "chunk");
}

}  // namespace hall
