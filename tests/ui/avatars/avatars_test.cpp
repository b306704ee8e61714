/*
 * Fetches players' pictures from a test site and checks when they are downloaded, kept, replaced
 * or refused. Each served picture has its own width, so the widths collected in `got` show which
 * one arrived, and the site's count shows whether it was downloaded again. Ask only starts a load,
 * while Fetch also lets it settle and takes the answers.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/global_variable.h"
#include "engine/base/files.h"
#include "engine/widgets/sprite.h"
#include "resources/tables/table_manager.h"
#include "tests/support/settle.h"
#include "tests/support/test_site.h"
#include "tests/support/text_format.h"
#include "ui/avatars/avatar_view.h"
#include "ui/avatars/save_image_to_local.h"

namespace hall {
namespace {

using Widths = std::vector<int>;

// Pictures are told apart by their width.
struct Avatars : testing::Test, Tracked {
  void Serve(const std::string& path, int width) { site.Serve(path, {.body = Image(width, 1).EncodePng()}); }
  void Ask(const std::string& userHead) {
    cache.LoadHeadImage(userHead,
                        {*this, [this](PicturePtr picture) { got.push_back(picture->region.width); }});
  }
  Widths Fetch(const std::string& userHead) {
    Ask(userHead);
    Settle(3);
    // Empties the list, so the next Fetch starts afresh; the result also holds the answers to any
    // Ask made since the last one. An empty list means that no picture was delivered.
    return std::exchange(got, {});
  }

  TestSite site;
  SaveImageToLocal& cache = SaveImageToLocal::Ins();
  Widths got;
};

TEST_F(Avatars, EachIsDownloadedOnceWhileItsFileLasts) {
  const TableInfo& table = *FindTable("PlayerHead");
  RowList rows;
  // Makes head number 7 stand for the icon 'fox', which is looked up under /headImg/ at the
  // entrance address.
  ParseText("keyId: 1 iID: 7 szIcon: 'fox'", *rows.emplace_back(NewRow(table)));
  tables().p_playerHeadInfo.LoadBin(WriteTableFile(table, rows));
  globals().EntranceAddress = {site.Url("/")};
  Serve("/headImg/fox.png", 3);

  Ask("7");
  // The number and the full address lead to the same picture, so two requests in flight share one
  // download and both get an answer.
  EXPECT_EQ(Fetch(site.Url("/headImg/fox.png")), (Widths{3, 3}));
  Ask("7");
  // No settling in between: a picture already held must be delivered before the call returns.
  EXPECT_EQ(std::exchange(got, {}), Widths{3});
  EXPECT_EQ(site.CountOf("/headImg/fox.png"), 1);

  cache.ClearOldVersion();
  EXPECT_EQ(Fetch("7"), Widths{3});
  EXPECT_EQ(site.CountOf("/headImg/fox.png"), 2);
}

TEST_F(Avatars, AnUploadReplacesTheOldPictureForGood) {
  const std::string address = site.Url("/me");
  Serve("/me", 3);
  Fetch(address);
  EXPECT_EQ(Fetch(address), Widths{3});
  Serve("/me", 4);
  cache.removeHeadimgKey(address);
  // This first answer after the removal isn't checked; the next one must be the new picture, so
  // the old one may not come back from the store.
  Fetch(address);
  EXPECT_EQ(Fetch(address), Widths{4});
}

TEST_F(Avatars, NamesAndAddressesStayAwayFromOtherFiles) {
  const PicturePtr picture = Picture::Of(Image(5, 1));
  ASSERT_TRUE(cache.SaveImage(picture, "own.png", "/Boards/"));
  const std::string file = globals().PersistentDataPath + "/Boards/own.png";
  ASSERT_TRUE(std::filesystem::exists(file));
  // A path to an existing file, the same as a file address, a missing page and mere white space:
  // none of them may deliver a picture.
  for (const std::string& address : {file, "file://" + file, site.Url("/absent"), std::string(" \n")}) {
    EXPECT_EQ(Fetch(address), Widths{}) << address;
  }
  for (const char* name : {"../own.png", "a/b", "..", ""})
    EXPECT_FALSE(cache.SaveImage(picture, name, "/Boards/"));
  EXPECT_FALSE(cache.SaveImage(picture, "own.png", "/../"));
  EXPECT_FALSE(cache.IsHeadImageExist("../Boards/own.png"));
}

TEST_F(Avatars, AReusedCellNeverGetsTheEarlierPlayersFace) {
  Serve("/slow", 3);
  Serve("/known", 4);
  // Fetched beforehand, so that it can be shown while /slow is still on its way.
  Fetch(site.Url("/known"));
  auto& sprite = Object::Create("Head").AddComponent<Sprite>();
  sprite.SetPicture(Picture::Of(Image(9, 1)));

  AvatarView::Of(sprite).Show(site.Url("/slow"));
  AvatarView::Of(sprite).Show(1, site.Url("/known"));
  Settle(3);
  EXPECT_EQ(sprite.picture()->region.width, 4);
  AvatarView::Of(sprite).Show(site.Url("/absent"));
  Settle(3);
  // Width 9 is the picture the sprite had at the start; it comes back when the address yields
  // nothing.
  EXPECT_EQ(sprite.picture()->region.width, 9);
}

}  // namespace
}  // namespace hall
