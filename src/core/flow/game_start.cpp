/*
 * Carries start-up from the first scene to the loaded tables and scripts as a chain of routines.
 * Begin locates the player and fetches the version file, CheckUpdate on the same object takes
 * over, and GetIPOver resumes with the download line, the scripts and the bundles, up to
 * LoadAllConfigs. The steps pass their results on through globals(): region, entrance index, main
 * version and line counter. OnCreate has to copy the build flags before OnStart creates the
 * CoreManager. A failure in the scripts, bundles or tables goes to OfferToRepeat, which restarts
 * from a chosen step.
 */
#include "core/flow/game_start.h"

#include <algorithm>
#include <filesystem>

#include <fmt/ranges.h>

#include "core/base/app_facade.h"
#include "core/base/custom_config.h"
#include "core/base/deployment.h"
#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/string_util.h"
#include "core/base/time_util.h"
#include "core/flow/check_update.h"
#include "core/flow/core_manager.h"
#include "core/flow/entrance.h"
#include "core/flow/start_up_notices.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/platform/download_cache.h"
#include "engine/platform/host.h"
#include "engine/platform/location.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "resources/bundles/download_manager.h"
#include "resources/tables/table_manager.h"
#include "ui/language/language_setting.h"

namespace hall {
namespace {

constexpr int kLocationWaits = 3;
// These two corners span a box in degrees whose edges count as inside: longitude 100 with latitude
// 30 lies in it, longitude 100 with latitude 60 does not.
constexpr GeoPosition kChinaSouthWest{.longitude = 73.33f, .latitude = 3.51f};
constexpr GeoPosition kChinaNorthEast{.longitude = 135.05f, .latitude = 53.33f};

constexpr int kRequestsPerEntrance = 6;
constexpr float kRetrySeconds = 1;

// StartDownload and IsTaskFailed have to use the same number, since it is how the failure check
// finds the task.
constexpr int kStartUpTask = 1;
constexpr const char* kStartUpBundles[] = {"configs", "lanPackage", "configimgres", "initialres", "sounds"};

void CopyBuildFlags() {
  const Deployment& settings = deployment();
  GlobalVariable& state = globals();
  state.isUseIp = settings.isUseIp;
  state.debugMode = settings.debugMode;
  state.isLan = settings.isLan;
  state.lanIP = settings.lanIP;
  state.iOpenDebugTxt = settings.iOpenDebugTxt;
}

std::optional<std::vector<std::string>> ReadEntranceList(const std::string& name) {
  return LuaMgr::Global().Get(name).Or<std::optional<std::vector<std::string>>>(std::nullopt);
}

void AdoptPosition(GeoPosition position) {
  globals().longitude = position.longitude;
  globals().latitude = position.latitude;
  Log::Info("获取到的经度:{}     纬度:{}", position.longitude, position.latitude);
  // This runs only when a position was obtained; otherwise the flag keeps the value it had, and
  // DownloadLines orders the lines by that.
  globals().iChinesePlayer =
      position.longitude >= kChinaSouthWest.longitude && position.longitude <= kChinaNorthEast.longitude &&
      position.latitude >= kChinaSouthWest.latitude && position.latitude <= kChinaNorthEast.latitude;
}

// The player's own region comes first.
std::vector<std::string> DownloadLines() {
  const GlobalVariable& state = globals();
  // The first list is a copy, so the insertion below leaves the global list as it was. The region
  // changes only the order: both lists end up in the result.
  auto lines = state.iChinesePlayer ? state.ASSETBUNDLE_ROOT_URL : state.ASSETBUNDLE_ROOT_GLOBAL_URL;
  const auto& others = state.iChinesePlayer ? state.ASSETBUNDLE_ROOT_GLOBAL_URL : state.ASSETBUNDLE_ROOT_URL;
  lines.insert(lines.end(), others.begin(), others.end());
  return lines;
}

void UseDownloadLine(const std::string& line) {
  // The two $(...) markers are passed on as they stand; nothing is filled in here.
  const std::string root = line + "/AssetBundle/$(Platform)/$(Version)/";
  // A step that is repeated on the same line finds its root already set and leaves it alone.
  if (root != DownloadManager::GetManualUrl()) DownloadManager::SetManualUrl(root);
}

}  // namespace

void GameStart::OnCreate() {
  The<Ref<GameStart>>() = this;
  Log::Info("{}", globals().PersistentDataPath);
  std::filesystem::create_directories(globals().LuaRoot);
  CopyBuildFlags();
  // The reader installed below looks up Lua globals, so the Lua state is started first.
  SetEnabled(LuaMgr::InitStart());  // Without the configuration script there is no entrance to ask.
  globals().readEntranceList = ReadEntranceList;
}

void GameStart::OnStart() {
  if (deployment().clearCache) ClearCache();
  // The manager outlasts the scene. When this scene is loaded again, the call returns the existing
  // one and its connections stay.
  CoreManager::Instance();
  facade().startUp();
  SetBackGround();
  // The check stands before the first request, so faulty settings cause no network traffic from
  // this chain.
  if (TellMalformedSettings()) return;
  StartRoutine(Begin());
}

// A text setting of the wrong form is the operator's fault, and would show later as something else (a
// download that seems damaged, sign-ins that are refused): start-up says so and goes no further.
bool GameStart::TellMalformedSettings() {
  const std::vector<Deployment::Malformed>& malformed = deployment().malformed;
  if (malformed.empty()) return false;
  std::vector<std::string> names;
  // The log gets the expected form of each setting, while the dialog lists just the names, joined
  // as in "a, b".
  for (const auto& [setting, expected] : malformed) {
    Log::Error("the settings are faulty: \"{}\" must be {}", setting, expected);
    names.push_back(setting);
  }
  ShowStartUpNotice(TextOf(StartUpText::Title),
                    StringUtil::StringFormat(TextOf(StartUpText::FaultySettings),
                                             fmt::format("{}", fmt::join(names, ", "))),
                    EnterGameEmergencyType::Default, TextOf(StartUpText::Sure));
  return true;
}

Routine GameStart::Begin() {
  // The position comes first because it decides the order of the download lines later. Locate also
  // returns normally on a refusal, timeout or failure, so the version file is requested in any
  // case.
  co_await Locate();
  co_await UpdateVersionFile();
}

Routine GameStart::Locate() {
  LocationService& location = The<LocationService>();
  if (!location.IsEnabledByUser()) co_return Log::Info("未开启服务...");

  location.Start();
  int waits = 0;
  // The status is polled once a second for at most three seconds. A service that is ready at the
  // first look costs no wait.
  for (; waits < kLocationWaits && location.Status() == LocationStatus::Initializing; ++waits)
    co_await Seconds(1);
  if (waits == kLocationWaits) {
    Log::Info("开启服务超时 Timed out");
  } else if (location.Status() == LocationStatus::Failed) {
    Log::Info("Unable to determine device location");
  } else {
    AdoptPosition(location.LastPosition());
  }
  // All outcomes after Start meet here, so the service does not keep running once the position has
  // been read or given up.
  location.Stop();
}

Routine GameStart::UpdateVersionFile() {
  GlobalVariable& state = globals();
  // An empty root means that there is no entrance, and the loop is skipped. Otherwise each
  // entrance gets six requests before the index moves on: two entrances that both fail, starting
  // at index 0, make 12 requests. The index is global and stays at the entrance that answered.
  for (bool left = !state.GameSiteURLRoot().empty(); left;
       left = ++state.addressIndex < std::ssize(*state.EntranceAddress)) {
    for (int request = 0; request < kRequestsPerEntrance; ++request) {
      if (request > 0) Log::Info("overcofigTime");
      Log::Info("尝试使用第{}个域名", state.addressIndex);
      const std::string url = state.GameSiteURLRoot() + "version.ver";
      const HttpReply reply = co_await FetchSmallFile(url);
      // An empty string stands for both a failed request and a body without a version number, so
      // both are retried alike.
      const std::string version = reply.Ok() ? AnalysisCustomConfig::getVersionByStr(reply.body) : "";
      if (!version.empty()) {
        // CheckUpdate compares the server's version with this value, so it is stored before
        // StartUpdate is called.
        state.mainVersion = version;
        Log::Info("服务器版本号：{}", version);
        state.VersionId = "1003";
        // CheckUpdate has to sit on this same object, because it finds its way back by looking for
        // GameStart there. An existing component is used again.
        co_return object().GetOrAddComponent<CheckUpdate>().StartUpdate();
      }
      Log::Error("{}   :{}", reply.Ok() ? "no version number" : reply.error, url);
      co_await Seconds(kRetrySeconds);
    }
  }
  Log::Error("所有配置均已失效！！");
}

void GameStart::GetIPOver() {
  if (!globals().isLan) {
    StartRoutine(PingToServerUrl());
    return;
  }
  // On a local network no line is probed. An empty address leaves the download root as it is, and
  // the scripts step follows either way.
  if (!deployment().lanURL.empty()) UseDownloadLine(deployment().lanURL);
  StartRoutine(StartDownloadLuaScripts());
}

Routine GameStart::PingToServerUrl() {
  // The list is kept in the routine itself, so the reference to the current line stays valid while
  // a request is awaited.
  const std::vector<std::string> lines = DownloadLines();
  // The loop variable is a reference to the global counter, so progress outlasts this routine:
  // with three lines and a counter of 1, the second and third are tried, and the first tip says
  // "Connecting:2...". A success leaves the counter at the line that answered, and a negative
  // counter skips the loop.
  for (int& tried = globals().curChangeLineCount; tried >= 0 && tried < std::ssize(lines); ++tried) {
    const std::string& line = lines[static_cast<size_t>(tried)];
    Log::Info("PingUrl:{}", line);
    SetTipContent(fmt::format("Connecting:{}...", tried + 1));
    const HttpReply reply = co_await FetchSmallFile(line + "/AssetBundle/Ping/Ping.txt");
    if (reply.Ok()) {
      SetTipContent(fmt::format("Connecting:{}Success!!!", tried + 1));
      UseDownloadLine(line);
      co_return co_await StartDownloadLuaScripts();
    }
    SetTipContent(StringUtil::StringFormat(TextOf(StartUpText::LineFailed), tried + 1));
  }
  Log::Error("警告！所有线路均失效！");
}

Routine GameStart::StartDownloadLuaScripts() {
  // Without encrypted scripts there is no script update to run, and the loading below follows at
  // once.
  if (globals().LuaIsEncry()) {
    co_await scripts_.Run();
    if (!scripts_.succeeded())
      co_return OfferToRepeat(&GameStart::StartDownloadLuaScripts, scripts_.refusedPack());
  }
  ScriptUpdate::LoadLuaScriptsText();
  // Debug mode goes past the bundles. LoadAllConfigs relies on this when it picks the step to
  // repeat.
  if (globals().debugMode) co_return LoadAllConfigs();
  co_await DownloadConfigBundle();
}

Routine GameStart::DownloadConfigBundle() {
  const DownloadManager::Names bundles(std::begin(kStartUpBundles), std::end(kStartUpBundles));
  DownloadManager::Names files = bundles;
  // The names with the extension serve the progress query alone; the other calls take the bare
  // names.
  for (std::string& file : files) file += ".assetBundle";

  Log::Info("下载大厅必要资源...");
  DownloadManager& downloads = DownloadManager::Instance();
  downloads.StartDownload(kStartUpTask, bundles);
  // After a failure the task may stand as it was, with a bundle dropped or refused.
  downloads.Refetch(bundles);
  Log::Info("StartTime:{}", DateTimeHelper::NewTime());

  // Every bundle is asked for in every frame, because asking is what starts its load.
  const auto isLoaded = [&](const std::string& bundle) {
    // Null means that the bundle is not loaded yet. The loop below counts with count_if, which
    // visits all five, whereas all_of would stop at the first missing one and leave the rest
    // unasked.
    return downloads.GetAssetBundle(bundle) != nullptr;
  };
  do {
    co_await EndOfFrame();
    // Failure is checked before progress in each frame, since a failed task would otherwise keep
    // the loop waiting for bundles that do not come.
    if (DownloadManager::IsInitFailed() || downloads.IsTaskFailed(kStartUpTask)) {
      // An unusable index or a single damaged bundle is enough for the dialog to speak of damage;
      // otherwise it speaks of the connection.
      const auto isDamaged = [&](const std::string& bundle) { return downloads.IsBundleDamaged(bundle); };
      co_return OfferToRepeat(&GameStart::DownloadConfigBundle,
                              downloads.IsIndexUnusable() || std::ranges::any_of(bundles, isDamaged));
    }
    ShowShare(downloads.ProgressOfBundles(files));
  } while (std::ranges::count_if(bundles, isLoaded) < std::ssize(bundles));

  Log::Info("配置表下载完成。。{}", DateTimeHelper::NewTime());
  LoadAllConfigs();
}

void GameStart::LoadAllConfigs() {
  LanguageVer::InitLanguage();
  try {
    tables().Init();
  } catch (const TableError& error) {
    // A whole bundle may still hold a damaged table: dropped, it is fetched anew at the retry.
    Log::Error("The tables cannot be loaded. {}", error.what());
    // The name is empty when the error points to no particular bundle, and then there is nothing
    // to drop.
    if (!error.bundle.empty()) DownloadManager::Instance().Discard(error.bundle);
    // The retry has to start at a step that leads back here. In debug mode the bundle step was
    // never run, so the scripts step is repeated instead.
    return OfferToRepeat(
        globals().debugMode ? &GameStart::StartDownloadLuaScripts : &GameStart::DownloadConfigBundle, true);
  }
  if (!LuaMgr::StartUp()) return;
  // Not a routine of this component: signing in may leave the scene before the script has arrived.
  The<Routines>().Start(CoreManager::Instance(), ScriptUpdate::LuaUpdateCode());
  OnAllConfigsLoaded();
}

void GameStart::OnAllConfigsLoaded() {
  // The versions are compared as text, so "1.2" and "1.2.0" count as different. A local network
  // skips the comparison.
  if (globals().isLan || globals().mainVersion == deployment().appVersion) {
    if (downloadCfgTips_) downloadCfgTips_->Destroy();
    return Log::Info("start-up is complete; opening the first window");
  }
  ClearCache();
  ShowStartUpNotice(TextOf(StartUpText::Title), TextOf(StartUpText::WrongVersion),
                    EnterGameEmergencyType::HaveNewVersion, TextOf(StartUpText::TapToUpdate));
}

void GameStart::OfferToRepeat(Routine (GameStart::*step)(), bool damaged) {
  // The step is started as a new routine, because the one that offered the retry has already
  // ended.
  OfferRetry({*this, [this, step] { StartRoutine((this->*step)()); }}, damaged);
}

void GameStart::ShowShare(float share) {
  if (progressFore_) progressFore_->SetValue(share);
  // The fraction is cut off, not rounded: 0.999 shows 99%, so 100% does not appear before the
  // share is full. Both widgets are optional.
  if (progressLabel_) progressLabel_->SetText(fmt::format("{}%", static_cast<int>(share * 100)));
}

void GameStart::SetTipContent(const std::string& value) {
  Log::Info("{}", value);
  if (loadTipArr_.empty() || !loadTipArr_.front()) return;
  // With three labels, tips one to three fill them from the first to the last. The fourth raises
  // the count above three, so the texts move up by one label, the oldest is lost, and min(4, 3) -
  // 1 = 2 puts the new text in the last label.
  if (++tipsShown_ > loadTipArr_.size()) {
    for (size_t i = 1; i < loadTipArr_.size(); ++i) loadTipArr_[i - 1]->SetText(loadTipArr_[i]->text());
  }
  loadTipArr_[std::min(tipsShown_, loadTipArr_.size()) - 1]->SetText(value);
}

void GameStart::ClearCache() {
  Log::Info("{}", DownloadCache::Clear() ? "Successfully cleaned the cache." : "Cache is being used.");
}

bool GameStart::IsIpv6IPAddress() {
  const auto addresses = ResolveHost(deployment().ipv6ProbeHost);
  // An empty answer from the resolver gives false, and the test also keeps front() from being
  // called on an empty list.
  return !addresses.empty() && addresses.front().isIpv6;
}

// The quoted names are what scripts call and may differ from the C++ ones: "setNoticeData" leads
// to the free function ShowStartUpNotice.
void GameStart::Describe(Type<GameStart>& type) {
  type.Field("loadTipArr", &GameStart::loadTipArr_).Field("downloadCfgTips", &GameStart::downloadCfgTips_);
  type.Field("progressLabel", &GameStart::progressLabel_).Field("progressFore", &GameStart::progressFore_);
  type.Static("ins", &GameStart::ins).Static("setNoticeData", &ShowStartUpNotice);
  type.Method("GetIPOver", &GameStart::GetIPOver).Method("SetTipContent", &GameStart::SetTipContent);
  type.Method("SetBackGround", &GameStart::SetBackGround).Static("ClearCache", &GameStart::ClearCache);
  type.Static("IsIpv6IPAddress", &GameStart::IsIpv6IPAddress);
  type.Method("delayDo",
              [](GameStart& self, float time, Action func) { Tween::After(self, time, std::move(func)); });
  // Older scripts call these two, which have nothing to do.
  type.Static("Decrypt", [](std::string txt) { return txt; }).Static("ShowProgress", [] {});
}

}  // namespace hall
