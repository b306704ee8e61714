// The formats around the bundles: the index, the manifest, placeholders and the scrambled file.
#include <gtest/gtest.h>

#include "core/base/deployment.h"
#include "engine/base/files.h"
#include "resources/bundles/asset_bundle_stream.h"
#include "resources/bundles/bundle_index.h"
#include "resources/bundles/bundle_urls.h"
#include "resources/bundles/local_manifest.h"

namespace hall {
namespace {

TEST(BundleIndex, AbsentMembersKeepTheirDefaults) {
  // No bundle is called "lost". Such a parent is passed over rather than refused, which leaves "a"
  // without ancestors.
  const BundleIndex index(R"([{"name":"a","parent":"lost","includs":["x"]}])", R"([{"bundleName":"a"}])",
                          "{}");
  EXPECT_EQ(index.FindState("a")->version, -1);
  EXPECT_EQ(index.configer().downloadThreadsCount, 1);
  EXPECT_EQ(index.configer().downloadRetryTime, 2);
  EXPECT_TRUE(index.Ancestors("a").empty());
}

TEST(BundleIndex, RefusesWhatCannotBeUsed) {
  // In order: a name used twice, two bundles that are each other's parent, a name that climbs out
  // of its folder, an absolute path, a number as name, an entry without a name, an entry that is
  // no object, a document that is no list, and broken JSON.
  for (const char* bundles :
       {R"([{"name":"a"},{"name":"a"}])", R"([{"name":"a","parent":"b"},{"name":"b","parent":"a"}])",
        R"([{"name":"../a"}])", R"([{"name":"/etc/a"}])", R"([{"name":7}])", "[{}]", "[1]", "{}", "["}) {
    EXPECT_THROW(BundleIndex(bundles, "[]", "{}"), std::runtime_error) << bundles;
  }
}

TEST(LocalManifest, IsReadByPosition) {
  // The first member is the name and the second the version, whatever their keys; a version may be
  // text. The first refused text has sensible keys in the wrong order, the second repeats a name.
  EXPECT_EQ(LocalManifest::Parse(R"([{"z":"a","y":"12"}])")->VersionOf("a"), 12);
  for (const char* text :
       {R"([{"version":1,"bundleName":"a"}])", R"([{"n":"a","v":1},{"n":"a","v":2}])", "[{}]", "{}", ""}) {
    EXPECT_FALSE(LocalManifest::Parse(text)) << text;
  }
}

TEST(BMUtility, ExpandsPlaceholders) {
  deployment().appVersion = "2.0";
  // An unknown name, here one in the wrong case, expands to nothing, while malformed placeholders
  // stay as they are.
  const std::pair<const char*, const char*> cases[] = {
      {"/$(Platform)/$(Version)/$(Platform)", "/Android/2.0/Android"},
      {"/$(platform)/", "//"},
      {"$() $(a b) $(Version", "$() $(a b) $(Version"}};
  for (const auto& [path, expanded] : cases)
    EXPECT_EQ(BMUtility::InterpretPath(path, BuildPlatform::Android), expanded);
}

TEST(AssetBundleStream, ScramblesEachByteAlone) {
  const TemporaryFolder folder;
  // The key ' ' is 0x20, the bit in which upper and lower case differ: 'p' is 0x70 and becomes
  // 0x50, 'P'.
  AssetBundleStream(folder.path() / "f", ' ', std::ios::out).Write(std::string_view("plain"));
  EXPECT_EQ(ReadFile(folder.path() / "f"), "PLAIN");

  AssetBundleStream stream(folder.path() / "f", ' ');
  stream.Seek(2);
  EXPECT_EQ(stream.Length(), 5);
  // The span has room for five bytes but three are left after offset 2. The remaining dots show
  // that nothing else is written.
  std::string buffer = "......";
  EXPECT_EQ(stream.Read(std::span(buffer).subspan(1)), 3u);
  EXPECT_EQ(buffer, ".ain..");
}

}  // namespace
}  // namespace hall
