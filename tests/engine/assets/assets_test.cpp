/*
 * Checks how assets are packed, found, replaced and let go. BundleWriter makes the bytes of a
 * bundle, Bundle opens them from memory, a file or a stream, and Assets looks through its bundles
 * for addresses of the form "bundle:path". Errors come out in two ways: a Bundle throws
 * BundleError, while Assets reports a fault and returns null, which the tests read through
 * CaughtFaults.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/assets/bundle_writer.h"
#include "engine/base/files.h"
#include "engine/render/image.h"
#include "engine/render/picture.h"
#include "tests/support/faults.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Each text holds its own path.
BundleWriter Texts(std::initializer_list<std::pair<std::string, std::string>> foldersAndNames) {
  // The content therefore tells which entry answered an address, which the name alone would not
  // when two folders hold the same one.
  BundleWriter writer;
  for (const auto& [folder, name] : foldersAndNames)
    writer.Add({AssetKind::Text, name, folder}, folder + "/" + name);
  return writer;
}

std::shared_ptr<Bundle> Opened(const BundleWriter& writer) { return Bundle::FromBytes(writer.Finish()); }

// A miss becomes "none", so hits and misses can stand in one table of cases.
std::string TextAt(Assets& assets, std::string_view address) {
  const auto text = assets.Find<std::string>(address);
  return text ? *text : "none";
}

TEST(Bundle, AnswersToThePathThatAgreesBest) {
  Assets assets;
  assets.Mount("Cards", Opened(Texts({{"kit", "POKER1"},
                                      {"kit", "nonumber/POKER1"},
                                      {"wallet", "bg"},
                                      {"social", "bg"},
                                      {"kit", "chip_0.5"}})));
  // Case, the kind and number of slashes, a trailing dot and a file extension make no difference.
  // Folders that the bundle lacks are allowed, and the entry whose folders agree best wins:
  // "nonumber" picks the deeper POKER1. The name itself must be whole, so "chip_0" does not find
  // "chip_0.5", nor "POKER" "POKER1".
  const std::pair<const char*, const char*> cases[] = {
      {"cards:POKER1", "kit/POKER1"},
      {"CARDS:image/papercard/poker1.PNG", "kit/POKER1"},
      {"cards:image\\papercard\\nonumber//POKER1.", "kit/nonumber/POKER1"},
      {"cards:lobby/social/bg", "social/bg"},
      {"cards:chip_0.5", "kit/chip_0.5"},
      {"cards:chip_0", "none"},
      {"cards:POKER", "none"},
      {"cards:", "none"},
      {"other:POKER1", "none"},
      {"POKER1", "none"},
  };
  for (const auto& [address, found] : cases) EXPECT_EQ(TextAt(assets, address), found) << address;
  EXPECT_EQ(assets.KindOf("cards:POKER1"), AssetKind::Text);
  // The entry exists but is a text, so a request for a picture finds nothing.
  EXPECT_FALSE(assets.Find<Picture>("cards:POKER1"));

  CaughtFaults faults;
  // With no folder given both entries agree equally well, and the fault names the two.
  TextAt(assets, "cards:bg");
  EXPECT_THAT(faults.lines, ElementsAre(HasSubstr("could be wallet/bg or social/bg")));
}

TEST(Bundle, OpensFromAFileOrAStream) {
  // One text is long and one empty, and the empty one must come back as an empty string, not as a
  // miss.
  const std::string bytes =
      BundleWriter().AddText("long", std::string(200'000, 'x')).AddText("empty", "").Finish();
  const TemporaryFolder folder;
  ReplaceFile(folder.path() / "a", bytes);
  std::istringstream stream(bytes);
  for (const auto& bundle : {Bundle::FromFile(folder.path() / "a"), Bundle::FromStream(stream)}) {
    EXPECT_EQ(bundle->Find<std::string>("long")->size(), 200'000u);
    EXPECT_EQ(*bundle->Find<std::string>("empty"), "");
  }
  EXPECT_THROW(Bundle::FromFile(folder.path() / "missing"), BundleError);
}

// Once its pixels have gone to the renderer, a picture of a file keeps no copy of its bytes: it reads them
// again, from the file itself after its bundle has closed, and never decodes bytes that have changed.
TEST(Bundle, APictureOfAFileReadsItsBytesAgainRatherThanKeepingThem) {
  const TemporaryFolder folder;
  const auto file = folder.path() / "pictures";
  // A different side gives different bytes as well as a different colour; it must be at least 2,
  // since the pixel at (1, 1) is read.
  const auto write = [&](Color32 colour, int side) {
    ReplaceFile(
        file,
        BundleWriter().Add({AssetKind::Picture, "face"}, Image(side, side, colour).EncodePng()).Finish());
  };
  write({255, 0, 0}, 4);
  auto bundle = Bundle::FromFile(file);
  const std::shared_ptr<const Texture> texture = bundle->Find<Picture>("face")->texture;
  const auto colour = [&] {
    const Color32 seen = texture->Pixels().At(1, 1);
    // Drops the decoded pixels, so that the next call has to fetch the bytes again.
    texture->ForgetPixels();
    return seen;
  };
  EXPECT_EQ(colour(), (Color32{255, 0, 0}));
  // Equal picture bytes share one texture, even under another name and from another bundle.
  EXPECT_EQ(
      Bundle::FromBytes(
          BundleWriter().Add({AssetKind::Picture, "same"}, Image(4, 4, {255, 0, 0}).EncodePng()).Finish())
          ->Find<Picture>("same")
          ->texture,
      texture);
  // The texture outlives its bundle and from here on has to open the file itself.
  bundle.reset();
  EXPECT_EQ(colour(), (Color32{255, 0, 0}));
  write({0, 0, 255}, 5);
  // The file now holds another picture, so the answer is an empty colour: neither the old red nor
  // the new blue.
  EXPECT_EQ(colour(), (Color32{0, 0, 0, 0}));
}

TEST(Bundle, DamageIsAnErrorAndNeverWrongBytes) {
  const std::string stored = "the bytes of a sound";
  const std::string whole = BundleWriter().Add({AssetKind::Sound, "a"}, stored).Finish();
  // Stops one byte short of the whole: a bundle cut at any length must be refused on opening.
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_THROW(Bundle::FromBytes(whole.substr(0, length)), BundleError) << length;
  }
  for (size_t at = 0; at < whole.size(); ++at) {
    std::string damaged = whole;
    // XOR with a value other than zero always changes the byte. Opening or reading may then fail,
    // but if both succeed the stored bytes must be exact.
    damaged[at] ^= 0x55;
    try {
      const auto bundle = Bundle::FromBytes(damaged);
      EXPECT_EQ(bundle->Read(bundle->entries().at(0)), stored) << at;
    } catch (const BundleError&) {
    }
  }
  // Here the bundle is whole and opens; its content is no picture, which shows when it is decoded,
  // and the error names the entry.
  const auto noPicture = Opened(BundleWriter().Add({AssetKind::Picture, "face"}, "no picture"));
  EXPECT_THAT([&] { noPicture->Find<Picture>("face"); },
              ThrowsMessage<BundleError>(HasSubstr("\"face\" is damaged")));
}

TEST(Assets, ADownloadedBundleReplacesTheShippedOne) {
  const TemporaryFolder folder;
  ReplaceFile(folder.path() / "builtin.assetBundle",
              Texts({{"own", "a"}}).AddFallback("lanPackage").Finish());
  ReplaceFile(folder.path() / "lanPackage.assetBundle", Texts({{"shipped", "a"}, {"shipped", "b"}}).Finish());
  Assets assets;
  EXPECT_EQ(TextAt(assets, "a"), "none");
  assets.AddFolder(folder.path());
  std::shared_ptr<Bundle> downloaded;
  // The opener is asked by bundle name, and null leaves the bundle to the folder. It captures
  // downloaded by reference, so setting that variable later is enough to change the answer.
  assets.SetOpener([&](const std::string& name) { return name == "lanPackage" ? downloaded : nullptr; });
  // An address without a bundle name starts at "builtin" and goes on to its fallback, so the
  // bundle's own "a" hides the shipped one.
  EXPECT_EQ(TextAt(assets, "a"), "own/a");
  EXPECT_EQ(TextAt(assets, "b"), "shipped/b");

  // This bundle names "builtin" as its fallback while "builtin" names "lanPackage", which makes a
  // ring. A search for something in neither must still come to an end.
  downloaded = Opened(Texts({{"new", "b"}}).AddFallback("builtin"));
  EXPECT_EQ(TextAt(assets, "b"), "new/b");
  EXPECT_EQ(TextAt(assets, "lanPackage:c"), "none") << "a ring of fallbacks ends";
}

TEST(Assets, OnlyLoadingWhatIsMissingIsAFault) {
  Assets assets;
  assets.Mount("x", Opened(BundleWriter().Add({AssetKind::Picture, "broken"}, "no picture")));
  CaughtFaults faults;
  // Find may be used to probe and stays silent on a miss; Load reports one. Damaged bytes are a
  // fault here, not an exception as with Bundle itself.
  EXPECT_FALSE(assets.Find<Picture>("x:probed"));
  EXPECT_FALSE(assets.Load<Picture>("x:needed"));
  EXPECT_FALSE(assets.Load<Picture>("x:broken"));
  EXPECT_THAT(faults.lines, ElementsAre(HasSubstr("no picture \"x:needed\""), HasSubstr("is damaged")));
}

TEST(Assets, UnloadsOnlyWhatNobodyHolds) {
  Assets assets;
  assets.Mount("x", Opened(Texts({{"", "held"}, {"", "dropped"}})));
  const auto held = assets.Load<std::string>("x:held");
  // A weak pointer keeps nothing alive, so after this line Assets alone holds the text.
  const std::weak_ptr dropped = assets.Load<std::string>("x:dropped");
  EXPECT_FALSE(dropped.expired());
  assets.UnloadUnused();
  EXPECT_TRUE(dropped.expired());
  // The held text is still the same object, and another spelling of its address leads to it.
  EXPECT_EQ(assets.Load<std::string>("x:HELD.txt"), held);
}

TEST(Assets, TheChosenFormStandsInForTheAssetNamed) {
  const std::string png = Image(2, 2).EncodePng();
  // "title" has both forms, "plain" just the ordinary one and "sign" just the form 40, which
  // covers a choice, a fallback and a miss.
  BundleWriter writer =
      Texts({{"kit", "title"}, {"kit", "title~40"}, {"kit", "plain"}, {"kit", "deep/sign~40"}});
  writer.Add({AssetKind::Picture, "badge", "kit"}, png).Add({AssetKind::Picture, "badge~40", "kit"}, png);
  writer.Add({AssetKind::Picture, "bare", "kit"}, png);
  // In a name with an extension the form stands before it: "tag~40.png".
  writer.Add({AssetKind::Picture, "image/tag.png", "kit"}, png)
      .Add({AssetKind::Picture, "image/tag~40.png", "kit"}, png);
  Assets assets;
  assets.Mount("x", Opened(writer));
  // With no form chosen, a form is found by its full name alone, so "sign" is a miss.
  const std::pair<const char*, const char*> english[] = {{"x:title", "kit/title"},
                                                         {"x:kit/TITLE.txt", "kit/title"},
                                                         {"x:title~40", "kit/title~40"},
                                                         {"x:plain", "kit/plain"},
                                                         {"x:sign", "none"}};
  for (const auto& [address, found] : english) EXPECT_EQ(TextAt(assets, address), found) << address;
  // Kept until the end, to be compared with what is found after the form changes.
  const auto englishBadge = assets.Find<Picture>("x:badge");

  // From here "title" leads to "title~40", "plain" falls back to the ordinary entry, and an
  // address that names its form still means that form.
  assets.ChooseForm("40");
  const std::pair<const char*, const char*> chinese[] = {{"x:title", "kit/title~40"},
                                                         {"x:image/Title.png", "kit/title~40"},
                                                         {"x:plain", "kit/plain"},
                                                         {"x:sign", "kit/deep/sign~40"},
                                                         {"x:title~40", "kit/title~40"}};
  for (const auto& [address, found] : chinese) EXPECT_EQ(TextAt(assets, address), found) << address;

  // Both forms of a picture answer to its own name, and say where the form now chosen is found.
  const auto chineseBadge = assets.Find<Picture>("x:badge");
  ASSERT_TRUE(englishBadge && chineseBadge);
  EXPECT_NE(englishBadge, chineseBadge);
  EXPECT_EQ(englishBadge->name, "badge");
  EXPECT_EQ(chineseBadge->name, "badge");
  EXPECT_EQ(englishBadge->forms, "x:kit/badge");
  // forms is an address that can be looked up again, and the answer follows the form chosen at
  // that time.
  EXPECT_EQ(assets.Find<Picture>(chineseBadge->forms), chineseBadge);
  // A picture with a single form has nothing to switch to, so its address is empty.
  EXPECT_EQ(assets.Find<Picture>("x:bare")->forms, "");
  const auto chineseTag = assets.Find<Picture>("x:image/tag.png");
  ASSERT_TRUE(chineseTag);
  EXPECT_EQ(chineseTag->name, "tag.png");
  EXPECT_EQ(assets.Find<Picture>(chineseTag->forms), chineseTag);
  assets.ChooseForm("");
  // The address kept by the picture of form 40 now leads back to the ordinary one, the same object
  // as before.
  EXPECT_EQ(assets.Find<Picture>(chineseBadge->forms), englishBadge);
  EXPECT_NE(assets.Find<Picture>("x:tag"), chineseTag);
}

}  // namespace
}  // namespace hall
