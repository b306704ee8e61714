/*
 * Runs the download manager against a served index and small bundles, and checks what is fetched,
 * in which order, what stays in the cache folder and what loads in the end. A test publishes
 * bundles, lets Download() connect, start task 1 and run some frames, then reads progress or
 * awaits a bundle. Restart() replaces the registry but not the data folder, so the next run meets
 * the files of the last one. The site also lives on, and its list of requests with it: what
 * Fetched() returns after a restart includes the earlier fetches.
 */
#include <gtest/gtest.h>

#include <thread>

#include "../bundle_site.h"
#include "core/base/app_facade.h"
#include "core/base/deployment.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/scramble.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/platform/device.h"
#include "resources/bundles/ab_download_manager.h"

namespace hall {
namespace {

namespace fs = std::filesystem;

constexpr int kAmpleFrames = 20;

struct Downloads : testing::Test {
  Downloads() { Restart(); }

  // A new process over the same data folder.
  void Restart() {
    process.reset();
    process.emplace();
    The<Device>().SetDataFolder(data.path());
  }

  // Failed downloads are not reported here; the caller asks IsTaskFailed(1) once the frames have
  // run.
  DownloadManager& Download(const DownloadManager::Names& names) {
    DownloadManager& manager = site.Connect();
    manager.StartDownload(1, names);
    Settle(kAmpleFrames);
    return manager;
  }

  // The default label holds name and version, as in "b v0", so it tells a fresh copy from a stale
  // one.
  static std::string LabelOf(const std::string& name) {
    const auto bundle = AwaitBundle(name);
    return bundle ? *bundle->Find<std::string>("label") : "not loaded";
  }

  fs::path Cached(const std::string& file) const { return data.path() / "resources" / file; }

  // Members are destroyed in reverse order, so the process ends while its folder and the site
  // still exist.
  BundleSite site;
  TemporaryFolder data;
  std::optional<Registry> process;
};

TEST_F(Downloads, HeldRequestsRunOnceTheIndexIsReadAndOnlyChangesAreFetchedAgain) {
  site.Publish({{"a"}, {"b"}, {"unasked"}});
  DownloadManager::SetManualUrl(site.Url("/$(Platform)/"));
  // No frame has run yet, so the index is unread and the progress is 0. The name "unknown" is not
  // in the index and does not keep the task from reaching 1.
  DownloadManager::Instance().StartDownload(1, {"a", "b", "unknown"});
  EXPECT_EQ(DownloadManager::Instance().ModelDownloadProgress(1), 0);
  EXPECT_EQ(LabelOf("a.assetBundle"), "a v1");
  EXPECT_EQ(DownloadManager::Instance().ModelDownloadProgress(1), 1);
  EXPECT_EQ(DownloadManager::Instance().ModelDownloadProgress(2), -1);
  EXPECT_EQ(DownloadManager::Instance().GetAssetBundle("unasked"), nullptr);
  // The priorities are equal, so b, named later, starts before a.
  EXPECT_EQ(site.Fetched(), "b a");

  // The version of b falls from 1 to 0. Any difference from the manifest calls for a new copy, not
  // just a higher number, while a is left alone.
  site.Publish({{"a"}, {.name = "b", .version = 0}});
  Restart();
  Download({"a", "b"});
  EXPECT_EQ(LabelOf("b"), "b v0");
  EXPECT_EQ(site.Fetched(), "b a b");
  // The saved manifest lists "unasked" as well, although that bundle was never fetched.
  EXPECT_EQ(
      ReadFile(Cached("BuildStates.Txt")),
      R"([{"bundleName":"a","version":1},{"bundleName":"b","version":0},{"bundleName":"unasked","version":1}])");
}

TEST_F(Downloads, LowPrioritiesAndLateArrivalsStartFirstButNeverBeforeTheirAncestors) {
  site.Publish({{"five", "", "", 5},
                {"early", "", "", 3},
                {"late", "", "", 3},
                {"one", "", "", 1},
                {"root", "", "", 9},
                {"middle", "root", "", 7},
                {"leaf", "middle", "", 0}});
  // The smallest number starts first: one with 1, then late and early with 3, the later arrival
  // ahead, then five. Although leaf has 0, it waits for root and middle, which nobody named and
  // which come with their own priorities 9 and 7.
  Download({"leaf", "five", "early", "late", "one"});
  EXPECT_EQ(site.Fetched(), "one late early five root middle leaf");
}

TEST_F(Downloads, ABundleBringsAlongWhatItRefersTo) {
  // The references form a ring: game has the parent family, family refers to chips, and chips
  // refers back to game. Following them must still end.
  site.Publish({{"game", "family"}, {"family", "", "chips"}, {"chips", "", "game"}, {"other"}});
  DownloadManager& manager = Download({"game"});
  EXPECT_TRUE(manager.IsUseLocalAssetBundle("chips"));
  EXPECT_EQ(manager.ModelLoadProgress({"game"}), 0);
  ASSERT_TRUE(AwaitBundle("game"));
  EXPECT_EQ(manager.ModelLoadProgress({"game"}), 1);
  EXPECT_EQ(*The<Assets>().Load<std::string>("chips:label"), "chips v1");
  EXPECT_EQ(site.CountOf(site.PathOf("other")), 0);

  // Even when it is current itself, so that nobody asks for a download.
  site.Publish({{"game", "", "chips"}, {.name = "chips", .version = 2}});
  Restart();
  site.Connect();
  ASSERT_TRUE(AwaitBundle("game"));
  EXPECT_EQ(*The<Assets>().Load<std::string>("chips:label"), "chips v2");
}

TEST_F(Downloads, ProgressIsWeightedBySize) {
  site.Publish({{.name = "parent", .size = 100}, {.name = "child", .parent = "parent", .size = 300}});
  site.Serve(site.PathOf("child"), {.body = "0123456789", .manner = TestSite::Manner::Stalled});
  DownloadManager& manager = Download({"parent"});
  manager.StartDownload(2, {"parent", "child"});
  // Waits for the first part of the child without letting game time pass. The loop also ends when
  // the background work does, so a download that fails cannot hang the test.
  do {
    std::this_thread::yield();
    The<World>().Step(0);
  } while (manager.ModelDownloadProgress(2) == 0 && The<Background>().Busy());

  // Half of the child has arrived. The task leaves out the parent, which was there before it
  // started, and so stands at 0.5. The next call counts the parent too: (100 + 300 / 2) / 400 =
  // 0.625. It ignores case, folder and "notes.txt", but a name without the extension counts for
  // nothing.
  EXPECT_EQ(manager.ModelDownloadProgress(2), 0.5f);
  EXPECT_EQ(manager.ProgressOfBundles({"dir/child.ASSETBUNDLE", "notes.txt"}), 0.625f);
  EXPECT_EQ(manager.ProgressOfBundles({"child"}), 0);
  EXPECT_EQ(manager.ModelLoadProgress({}), 0);
}

TEST_F(Downloads, ADownloadCutShortIsRetriedNeverKeptAndFailsItsDescendants) {
  site.Publish({{"parent"}, {"child", "parent"}});
  site.Serve(site.PathOf("parent"), {.body = "0123456789", .manner = TestSite::Manner::Cut});
  DownloadManager& manager = Download({"child"});
  // The settings are empty, so the default of two retries applies: three requests for the parent.
  // The child is never requested, yet its task fails.
  EXPECT_EQ(site.Fetched(), "parent parent parent");
  EXPECT_TRUE(manager.IsTaskFailed(1));
  EXPECT_TRUE(manager.GetError("parent.assetBundle"));
  EXPECT_FALSE(fs::exists(Cached("parent.assetBundle")));

  // Serves the whole parent again. Starting the task anew clears the failure at once, before a
  // frame has run.
  site.Publish({{"parent"}, {"child", "parent"}});
  manager.StartDownload(1, {"child"});
  EXPECT_FALSE(manager.IsTaskFailed(1));
  EXPECT_EQ(LabelOf("child"), "child v1");
}

TEST_F(Downloads, ADamagedCopyIsDroppedAndFetchedAgain) {
  SiteBundle bundle{"a"};
  site.Publish({bundle});
  Download({"a"});
  // The first member's content follows its 30-byte header and its name; the file still opens.
  std::string flipped = bundle.bytes;
  // The lengths at bytes 26 and 28 are read from one byte each, which holds while both are below
  // 256. The sum leads to the third byte of the content, where one bit changes and the file keeps
  // its size.
  flipped[30 + static_cast<uint8_t>(flipped[26]) + static_cast<uint8_t>(flipped[28]) + 2] ^= 0x10;
  for (const std::string& damaged : {bundle.bytes.substr(0, 20), flipped}) {
    ReplaceFile(Cached("a.assetBundle"), damaged);
    Restart();
    Download({"a"});
    EXPECT_EQ(LabelOf("a"), "a v1");
  }
  // One fetch for the first run and one for each damaged copy. The 20-byte copy is shorter than a
  // single header; the flipped one is found out by its content.
  EXPECT_EQ(site.Fetched(), "a a a");
}

TEST_F(Downloads, ACopyDamagedOnTheServerEndsAsAFailure) {
  site.Publish({{.name = "a", .bytes = "no bundle"}});
  DownloadManager& manager = Download({"a"});
  EXPECT_EQ(LabelOf("a"), "not loaded");
  EXPECT_TRUE(manager.IsTaskFailed(1));
  EXPECT_FALSE(manager.IsUseLocalAssetBundle("a"));
  // The body arrives complete but is no bundle, so the fault shows up when it is opened. The
  // fetches stop after four instead of going on with each poll of AwaitBundle().
  EXPECT_EQ(site.Fetched(), "a a a a");
}

TEST_F(Downloads, AMissingManifestTrustsTheFilesAndACorruptOneDoesNot) {
  site.Publish({{"a"}});
  // The file is put in place without a manifest beside it and is taken as current.
  ReplaceFile(Cached("a.assetBundle"), SiteBundle{"a"}.bytes);
  Download({"a"});
  EXPECT_EQ(site.Fetched(), "");

  // The text breaks off inside an entry. Its versions are unknown then, so the file on disk is
  // fetched again.
  ReplaceFile(Cached("BuildStates.Txt"), R"([{"bundleName":"a","vers)");
  Restart();
  Download({"a"});
  EXPECT_EQ(site.Fetched(), "a");
}

TEST_F(Downloads, ScrambledBundlesLoad) {
  globals().iEncryptionAB = true;
  // Must equal the key given to Scramble() below, or the loaded bytes would not form a bundle.
  deployment().bundleKey = 0xa5;
  site.Publish({{.name = "a", .bytes = Scramble(SiteBundle{"a"}.bytes, 0xa5)}});
  Download({"a"});
  EXPECT_EQ(LabelOf("a"), "a v1");
}

TEST_F(Downloads, ARedirectMovesTheRootButNeverToLocalFiles) {
  BundleSite mirror;
  mirror.Publish({{"mirrored"}});
  site.Publish({{"a"}});
  // The address has no slash at its end and is followed by a newline; both are accepted. Since
  // "mirrored" is listed on the mirror alone, its fetch shows that the index came from there too.
  site.Serve("/Standalones/BMRedirect.txt", {mirror.Url("/$(Platform)\n")});
  Download({"mirrored"});
  EXPECT_EQ(mirror.Fetched(), "mirrored");

  // A local root is passed over with or without a scheme, and "a", which the mirror lacks, still
  // loads.
  for (const char* local : {"file://$(PersistentDataPath)", "$(PersistentDataPath)"}) {
    site.Serve("/Standalones/BMRedirect.txt", {local});
    Restart();
    Download({"a"});
    EXPECT_EQ(LabelOf("a"), "a v1");
  }
}

TEST_F(Downloads, AnUnreachableIndexIsTriedAgainAtTheNextUse) {
  // Nothing is published yet, so the index cannot be had. Later the poll inside LabelOf() is the
  // use that asks for it again, without a restart.
  EXPECT_FALSE(Download({"a"}).ConfigLoaded());
  EXPECT_TRUE(DownloadManager::IsInitFailed());
  site.Publish({{"a"}});
  EXPECT_EQ(LabelOf("a"), "a v1");
}

TEST_F(Downloads, AnUnusableIndexFailsTheTaskUntilItIsAskedForAgain) {
  // This index arrives, but a name that leaves the cache folder makes it unusable as a whole. The
  // second StartDownload() has it read anew.
  site.Publish({{"../a"}});
  DownloadManager& manager = site.Connect();
  manager.StartDownload(1, {"a"});
  Settle(kAmpleFrames);
  EXPECT_TRUE(manager.IsTaskFailed(1));
  site.Publish({{"a"}});
  manager.StartDownload(1, {"a"});
  EXPECT_EQ(LabelOf("a"), "a v1");
}

TEST_F(Downloads, TheOfflineCacheStandsInForTheIndex) {
  site.Publish({{"a"}});
  // The first start reads the index from the site. From then on the site answers 500 for it, so
  // the second start depends on the copy kept by the first. The option is mounted in each round
  // because Restart() begins a new process.
  for (int start = 0; start < 2; ++start) {
    Restart();
    The<Assets>().Mount(
        kBuiltInBundle,
        Bundle::FromBytes(BundleWriter().AddText("Urls", R"({"offlineCache":true})").Finish()));
    Download({"a"});
    EXPECT_EQ(LabelOf("a"), "a v1");
    site.Serve("/Standalones/BM.data", {.status = 500});
  }
}

TEST_F(Downloads, OtherFilesStayInMemory) {
  site.Publish({{"a"}});
  site.Serve("/Standalones/news.txt", {"news"});
  DownloadManager& manager = site.Connect();
  // Nothing else asks for the file, so WaitDownload() has to start the download as well as wait
  // for it.
  const RoutineHandle wait = manager.StartRoutine(manager.WaitDownload("news.txt"));
  EXPECT_FALSE(wait.IsDone());
  Settle(3);
  EXPECT_TRUE(wait.IsDone());
  EXPECT_EQ(manager.GetWWW("news.txt"), "news");
  manager.DisposeWWW("news.txt");
  EXPECT_FALSE(manager.IsUrlRequested("news.txt"));
}

TEST_F(Downloads, AFailedGameHoldsNoOtherBackAndCanBePushedAgain) {
  site.Publish({{"good"}, {"bad"}});
  site.Serve(site.PathOf("bad"), {.status = 500});
  site.Connect();
  auto& games = Object::Create("Lobby").AddComponent<ABDownLoadManager>();
  std::vector<int> announced;
  facade().RegisterMediator<Mediator>("Cells").Listen(
      NotiConst::NoticeModeItemProgress, [&](const Value& id) { announced.push_back(id.As<int>()); });

  // The second push of 1001 adds no announcement. Both 1002 and 1003 need the bad bundle, and both
  // are announced although they fail. Once the bundle is repaired, pushing 1003 again announces it
  // a second time, hence 1001, 1002, 1003, 1003.
  games.PushDownLoad(1001, {"good"});
  games.PushDownLoad(1001, {"good"});
  games.PushDownLoad(1002, {"bad"});
  games.PushDownLoad(1003, {"bad"});
  EXPECT_FALSE(games.IsAllTaskFinish());
  Settle(kAmpleFrames);
  EXPECT_EQ(games.GetDownLoadProgress(1001), 1);
  EXPECT_EQ(games.GetDownLoadProgress(1002), -1);
  EXPECT_TRUE(games.IsAllTaskFinish());

  site.Publish({{"good"}, {"bad"}});
  games.PushDownLoad(1003, {"bad"});
  EXPECT_FALSE(games.IsAllTaskFinish());
  Settle(kAmpleFrames);
  EXPECT_TRUE(DownloadManager::Instance().IsUseLocalAssetBundle("bad"));
  EXPECT_EQ(announced, (std::vector{1001, 1002, 1003, 1003}));
}

}  // namespace
}  // namespace hall
