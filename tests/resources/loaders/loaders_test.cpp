/*
 * Covers the ways to get at resources: at once from mounted bundles, over time from web addresses
 * or own files, and by requests answered through callbacks, with the cleanup registry at the end.
 * The Loaders fixture mounts small bundles built in memory, and its callbacks append what they
 * receive to one list, heard, so a test can compare answers and their order together. Loads that
 * take time need frames, so a test calls Settle() or steps the World before it looks there.
 */
#include <gtest/gtest.h>

#include "../bundle_site.h"
#include "core/base/global_variable.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/render/picture.h"
#include "engine/scene/scenes.h"
#include "resources/cleanup_manager.h"
#include "resources/loaders/asyn_load_manager.h"
#include "resources/loaders/k_resource_manager.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/register.h"
#include "resources/tables/resource_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "tests/support/faults.h"

namespace hall {
namespace {

// Pictures are told apart by width: 1 and 2 come from bundle "one", 3 from "initialres", 4 from
// the data folder and 5 from the site.
std::string Png(int width) { return Image(width, 1).EncodePng(); }
// The name inside becomes the name of the loaded object. It differs from the asset's key where a
// test must see which bundle answered.
std::string Template(const std::string& name) { return R"({"name":")" + name + R"("})"; }

struct Loaders : testing::Test {
  Loaders() {
    RegisterEngine();
    RegisterResources();
    Mount(kBuiltInBundle, BundleWriter()
                              .Add({AssetKind::Template, "q"}, Template("built-in q"))
                              .Add({AssetKind::Template, "Next"}, Template("Next"))
                              .AddText("lanPackage/10/10_lang", "built-in"));
    Mount("initialres", BundleWriter().Add({AssetKind::Picture, "c"}, Png(3)));
    Mount("lanPackage", BundleWriter().AddText("10_lang", "downloaded").AddText("empty", ""));
    Mount("one", BundleWriter()
                     .Add({AssetKind::Template, "Fish"}, Template("fish of one"))
                     .Add({AssetKind::Picture, "Fish"}, Png(1))
                     .Add({AssetKind::Picture, "blank/Fish"}, Png(2)));
    Mount("two", BundleWriter().Add({AssetKind::Template, "Fish"}, Template("fish of two")));
  }

  static void Mount(std::string_view name, const BundleWriter& writer) {
    The<Assets>().Mount(name, Bundle::FromBytes(writer.Finish()));
  }

  // A null object is written down as "nothing", which tells a callback that reported a miss from
  // one that never ran.
  auto Hear() {
    return [this](Object* loaded) { heard.push_back(loaded ? loaded->name() : "nothing"); };
  }
  DownCompleteDelegate HearText() {
    // Text and parameter are joined, so that two requests for one address can be told apart, as
    // "1" and "1 joined".
    return {owner,
            [this](const LoadReturn& result) { heard.push_back(result.text + result.param.AsText()); }};
  }
  ErrorDelegate HearError() {
    return {owner, [this](const std::string& error) { heard.push_back(error); }};
  }

  using Texts = std::vector<std::string>;
  Tracked owner;
  Texts heard;
  SyncLoadManager& sync = SyncLoadManager::Ins();
  AsynLoadManager& asyn = AsynLoadManager::Ins();
  KResourceManager& requests = KResourceManager::Instanse();
};

TEST_F(Loaders, PicturesAndTemplatesComeFromTheirBundleOrItsStandIn) {
  // Neither "loginres" nor "gamelobbyres" is mounted. The picture is found in "initialres" and the
  // template in the built-in bundle, by the last part of the path without its extension.
  EXPECT_EQ(sync.LoadImage("loginres", "a/b/c.png")->size.x, 3);
  EXPECT_EQ(sync.LoadPrefab("gamelobbyres", "p/q")->name(), "built-in q");

  const PicturePtr first = sync.LoadSprite("loginres", "c.png"),
                   second = sync.LoadSprite("loginres", "c.png");
  // Each call makes a sprite of its own over one shared texture.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->texture, second->texture);

  // Three assets share the name Fish. The kind asked for separates the template from the pictures,
  // and the folder in the path separates the two pictures.
  EXPECT_EQ(sync.LoadImage("one", "Fish.png")->size.x, 1);
  EXPECT_EQ(sync.LoadImage("one", "blank/Fish.png")->size.x, 2);
  EXPECT_EQ(sync.LoadPrefab("one", "Fish")->name(), "fish of one");
}

TEST_F(Loaders, OnlyANameThatALoadedBundleLacksIsAFault) {
  EXPECT_FALSE(sync.LoadImage("one", ""));
  EXPECT_FALSE(sync.LoadImage("unloaded", "Fish.png"));
  EXPECT_FALSE(sync.FindImage("one", "Bird.png"));
  // Starts to collect just before the one call that should report, so the single line must come
  // from it.
  const CaughtFaults faults;
  EXPECT_FALSE(sync.LoadImage("one", "Bird.png"));
  EXPECT_EQ(faults.lines.size(), 1u);
}

TEST_F(Loaders, AnEarlyCallStartsTheBundlesLoadAndALaterOneSucceeds) {
  BundleSite site;
  site.Publish({{.name = "game", .bytes = BundleWriter().Add({AssetKind::Picture, "bg"}, Png(5)).Finish()}});
  site.Connect().StartDownload(1, {"game"});
  Settle(2);
  // The bundle is downloaded but not yet loaded: this call returns null and sets off the load that
  // the next one relies on.
  EXPECT_FALSE(sync.LoadImage("game", "bg"));
  Settle();
  // Held weakly, so that the test does not keep the picture alive itself. It survives
  // UnloadUnused() because the manager holds it, until removeResource() lets go.
  const std::weak_ptr picture = sync.LoadImage("game", "bg");
  The<Assets>().UnloadUnused();
  EXPECT_FALSE(picture.expired());
  sync.removeResource();
  EXPECT_TRUE(picture.expired());
}

TEST_F(Loaders, TextsAreBuiltInOnlyInDebugModeOrWhenAskedSo) {
  const std::string path = "lanPackage/10/10_lang.txt";
  // The downloaded bundle knows the text by its last part, "10_lang", and the built-in one by the
  // whole path without extension. The flag picks between them unless debugMode is set.
  EXPECT_EQ(sync.LoadStringFile(path, true), "downloaded");
  EXPECT_EQ(sync.LoadStringFile(path, false), "built-in");
  // A text that is present but empty gives the same answer as an absent one.
  EXPECT_FALSE(sync.LoadStringFile("empty.txt", true));
  EXPECT_FALSE(sync.LoadStringFile("absent.txt", true));
  globals().debugMode = true;
  EXPECT_EQ(sync.LoadStringFile(path, true), "built-in");
}

TEST_F(Loaders, TheFirstMappingRowOfANameWins) {
  RowList list;
  // Both rows carry the name "spark". The second must not replace the first, or the template Next
  // would be loaded instead of q.
  for (const char* path : {"Fx/q", "Fx/Next"}) {
    const auto row = std::make_shared<rows::GameObjectMapping>();
    row->set_szgameobjectname("spark");
    row->set_szpcpath(path);
    list.push_back(row);
  }
  tables().a_GOMappingTable.LoadBin(WriteTableFile(*FindTable("GameObjectMapping"), list));
  sync.InitGoName2PathMapping(tables().a_GOMappingTable);
  EXPECT_EQ(sync.LoadPrefab("spark")->name(), "built-in q");
  EXPECT_EQ(sync.LoadPrefab("unmapped"), nullptr);
}

TEST_F(Loaders, CachedImagesStayInsideTheDataFolder) {
  ReplaceFile(globals().PersistentDataPath + "/heads/1.png", Png(4));
  ReplaceFile(globals().PersistentDataPath + "/heads/2.png", "damaged");
  EXPECT_EQ(sync.getImageInCache("/heads/1.png")->size.x, 4);
  // A file that exists but does not decode gives null, not an exception.
  EXPECT_FALSE(sync.getImageInCache("/heads/2.png"));
  // This path leads back to the good picture, yet it is refused for its "..".
  EXPECT_FALSE(sync.getImageInCache("/heads/../heads/1.png"));
}

TEST_F(Loaders, ABuiltInMissIsKeptUntilDisposed) {
  ResourcesLoadManager& builtIn = ResourcesLoadManager::Ins();
  // The miss itself is remembered, so mounting the text afterwards changes nothing until
  // Dispose(). The name with spaces around it meets the same remembered miss.
  EXPECT_TRUE(builtIn.Load("late", true).IsNil());
  Mount(kBuiltInBundle, BundleWriter().AddText("late", "here"));
  EXPECT_TRUE(builtIn.Load(" late ", AssetKind::Text, true).IsNil());
  builtIn.Dispose();
  EXPECT_EQ(builtIn.Load("late", false).AsText(), "here");
}

TEST_F(Loaders, DownloadsAreJoinedAndAtMostFiveRunAtOnce) {
  TestSite site;
  for (const std::string name : {"1", "2", "3", "4", "5", "6"}) {
    site.Serve("/" + name, {name});
    asyn.LoadText(site.Url("/" + name), HearText());
  }
  // The newline is trimmed, so this joins the download of "/1" already under way, and seven
  // requests cause six downloads. The blank address below calls neither of its delegates. Five run
  // at once, which leaves "6" for the second Settle().
  asyn.LoadImage(site.Url("/1\n"), HearText(), {}, " joined");
  asyn.LoadText(" \n", HearText(), HearError());
  Settle();
  EXPECT_EQ(heard, (Texts{"1", "1 joined", "2", "3", "4", "5"}));
  Settle();
  EXPECT_EQ(heard.back(), "6");
  EXPECT_EQ(site.Requests().size(), 6u);
}

TEST_F(Loaders, ASlowDownloadRunsOverTime) {
  TestSite site;
  site.Serve("/slow", {.body = "0123", .manner = TestSite::Manner::Stalled});
  asyn.LoadText(site.Url("/slow"), HearText(), HearError());
  // Fifteen steps of 0.25 make 3.75, still within the limit; the sixteenth reaches 4 and ends the
  // download. Quarters are exact in binary, so no rounding shifts the moment.
  for (int quarter = 0; quarter < 15; ++quarter) The<World>().Step(0.25f);
  EXPECT_TRUE(heard.empty());
  The<World>().Step(0.25f);
  Settle();
  EXPECT_EQ(heard, Texts{"overtime"});
}

TEST_F(Loaders, OnlyOwnFilesAndSoundContentAreDelivered) {
  const TemporaryFolder elsewhere;
  const std::string own = The<Device>().DataFolder() / "own.txt";
  ReplaceFile(own, "own");
  ReplaceFile(elsewhere.path() / "other.txt", "other");
  // The first file lies in the data folder. The second exists too but lies outside, so it is
  // refused by its place, and the third, an own file named without a scheme, by its content.
  asyn.LoadText("file://" + own, HearText(), HearError());
  asyn.LoadText("file://" + (elsewhere.path() / "other.txt").string(), HearText(), HearError());
  asyn.LoadImage(own, HearText(), HearError());
  Settle();
  EXPECT_EQ(heard, (Texts{"own", "Not a web address", "Not a PNG or JPEG picture"}));
}

TEST_F(Loaders, RequestsAreJoinedAndCachedForEachBundle) {
  // The same path in two bundles means two loads, and "two/x" counts as bundle "two". The first
  // and third request share a load, so their answers come together. The request after Settle() is
  // answered from the cache without another frame.
  requests.LoadFromBundle(owner, "FishRes/Prefab/Fish", "one", Hear());
  requests.LoadFromBundle(owner, "FishRes/Prefab/Fish", "two/x", Hear());
  requests.LoadFromBundle(owner, "FishRes/Prefab/Fish", "one", Hear());
  EXPECT_TRUE(heard.empty());
  Settle();
  requests.LoadFromBundle(owner, "FishRes/Prefab/Fish", "two", Hear());
  EXPECT_EQ(heard, (Texts{"fish of one", "fish of one", "fish of two", "fish of two"}));
}

TEST_F(Loaders, EachWayOfMissingHasItsAnswer) {
  // A bundle that lacks the asset answers with a null object, a request with an error delegate
  // gets its own url back, and a cancelled load stays silent.
  requests.LoadFromBundle(owner, "Bird", "one", Hear());
  requests.LoadResource({"Prefab/Bird", "", {{.callLoadError = HearError()}}});
  requests.LoadLocal(owner, "q", Hear());
  requests.CancelLoadingAsset("q");
  Settle(2);
  EXPECT_EQ(heard, (Texts{"nothing", "Prefab/Bird"}));
}

TEST_F(Loaders, ACallbackMayJoinOrCancelItsOwnLoad) {
  // The first callback asks again for the very object being delivered and must get it within the
  // same Settle(). The second cancels its load during delivery, so the callback waiting behind it
  // is not called.
  requests.LoadLocal(owner, "q", [&](Object*) { requests.LoadLocal(owner, "q", Hear()); });
  requests.LoadLocal(owner, "Next", [&](Object*) { requests.CancelLoadingAsset("Next"); });
  requests.LoadLocal(owner, "Next", Hear());
  Settle();
  EXPECT_EQ(heard, Texts{"built-in q"});
}

TEST_F(Loaders, ARequestCanLoadAScene) {
  // Records the current scene from within the callback, which shows that the change is complete
  // when the callback runs.
  const ResLoadCallback call{{owner, [&] { heard.push_back(The<Scenes>().current()); }}};
  requests.LoadResource({.url = "Scenes/Next.scene", .listCallLoad = {call}, .isLevel = true});
  Settle(5);
  EXPECT_EQ(heard, Texts{"Next"});
}

TEST_F(Loaders, AGroupIsReleasedFromTwentyFiveEntries) {
  // References to the same name count separately. The unload in each of the first 24 rounds leaves
  // the group alone, and the one after the 25th addition releases it.
  for (int added = 1; added <= 25; ++added) {
    requests.AddAssetRef("same", "object", EUI);
    requests.UnloadAllResources();
    EXPECT_EQ(requests.IsContainAssetRef("same"), added < 25);
  }
}

TEST(CleanupManager, CallsEachLivingParticipantOnce) {
  struct Participant : ICleanup {
    void LogoutCleanup() override { ++logouts; }
    // Leaves the registry while the registry is calling its participants, so that loop has to bear
    // a removal.
    void SwitchCleanup() override { CleanupManager::Instance().Remove(*this); }
    int logouts = 0;
  } participant;
  CleanupManager& registry = CleanupManager::Instance();
  // This participant is destroyed at the end of the statement. The registry must forget it by
  // then, or the calls below would reach a dead object.
  registry.Add(*std::make_unique<Participant>());
  registry.Add(participant);
  registry.Add(participant);
  // Added twice, the participant is still called once here. SwitchCleanup() then removes it, so
  // the second LogoutCleanup() passes it by and the count stays at 1.
  registry.LogoutCleanup();
  registry.SwitchCleanup();
  registry.LogoutCleanup();
  EXPECT_EQ(participant.logouts, 1);
}

}  // namespace
}  // namespace hall
