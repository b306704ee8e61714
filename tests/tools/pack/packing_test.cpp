/*
 * Packs small content folders and checks the result, partly by loading it through the engine and
 * partly byte by byte. Each test writes its sources into a `Workbench`; most then call Use() and
 * read assets back, while those about incremental work call Pack() repeatedly and compare whole
 * output folders. The expected bytes spell out the table and archive formats, so a change of
 * format shows up here. Two tests share `kBitOfEverything`, whose entries depend on one another
 * across folders.
 */
#include <gmock/gmock.h>

#include "engine/animation/clip.h"
#include "engine/audio/sound.h"
#include "engine/platform/signature.h"
#include "engine/render/mesh.h"
#include "engine/scene/templates.h"
#include "engine/widgets/button.h"
#include "tests/support/bytes.h"
#include "workbench.h"

namespace hall::pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Doubled braces are fmt's escape for single ones: Swatch("chip", "red") gives picture('chip', {
// size = 4, svg.rect { fill = 'red' } }). The line break at the end lets several be joined into
// one file.
std::string Swatch(const std::string& name, const std::string& colour) {
  return fmt::format("picture('{}', {{ size = 4, svg.rect {{ fill = '{}' }} }})\n", name, colour);
}

// The colour at the centre, well away from softened edges. A region of 30 by 15 is sampled at (15,
// 7).
Color32 Middle(const Picture& picture) {
  return picture.ToImage().At(picture.region.width / 2, picture.region.height / 2);
}

// The game's template needs 'chip' and its scene needs 'card', while the lobby's page needs 'chip'
// alone. A bundle line applies to the pictures after it, which is how the two end up in different
// bundles. The white noise is there for the reproducibility test, where even random sound must
// come out the same twice.
const Files kBitOfEverything{
    {"game/bundle.lua", "return { 'gameres', parent = 'familyres' }"},
    {"game/templates/Table.lua",
     "return node { Sprite { picture = 'chip' }, node { Sprite { picture = 'noto:fox' } } }"},
    {"game/scenes/Game_Table.lua", "return node { node { Sprite { picture = 'card' } } }"},
    {"shared/pictures/all.lua", "bundle 'chipsres'" + Swatch("chip", "red") + "bundle 'cardsres'" +
                                    Swatch("card", "blue") + "publish('headImg/a.png', 'chip')"},
    {"lobby/templates/Page.lua", "return node { Sprite { picture = 'chip' } }"},
    {"shared/sounds/all.lua", "sound('hiss', { 'synth 0.1 whitenoise' })"},
    {"shared/scripts/Global/AppConfig.lua", "a=1"},
};

TEST(Packing, ATemplateComesOutWired) {
  const Workbench bench({
      {"shop/templates/Card.lua",
       "return node { node { name = 'Face' }, script = 'Shop', fields = { target = 'Face' } }"},
      {"shop/templates/Shop.lua", R"(
        local mark = node { name = "Mark", active = false, at = {1, 2}, rotation = 90, scale = {2, 3} }
        return node { script = "Shop", fields = { target = mark, item = prototype "Card" },
          node { name = "Icon", bind = { "icon", "seats[1].head" }, Sprite { size = 40, enabled = false } },
          nil, false, mark,
          each(2, function(i) return node { name = "Slot" .. i, bind = "slots[]", tap = { "OnBuy", i }, Button {} } end),
          include("Card", { name = "Mine", bind = "slots[3]", node { name = "Extra", bind = "item" } }),
        })"},
  });
  bench.Use();
  Object& root = Instantiate("Prefab/UI/Shop");
  const Shop& shop = root.Get<Shop>();

  EXPECT_EQ(root.name(), "Shop");
  EXPECT_EQ(shop.icon->size(), Vec2(40));
  EXPECT_FALSE(shop.icon->enabled());
  ASSERT_EQ(shop.seats.size(), 2u);
  // Binding to seats[1] makes the list two long, and one node may fill several fields at once.
  EXPECT_EQ(shop.seats[1].head.get(), shop.icon.get());
  // `mark` is named in the fields before it is placed among the children; both mean the same node.
  // The nil and false beside it are skipped.
  EXPECT_EQ(shop.target.get(), root.Find("Mark"));
  EXPECT_EQ(shop.target->localPosition(), Vec3(1, 2, 0));
  EXPECT_EQ(shop.target->localScale(), Vec3(2, 3, 1));
  EXPECT_EQ(shop.item->name(), "Card");

  // The two nodes from each() append themselves as slots 0 and 1, and the included card asks for
  // slot 3. That leaves slot 2 as an empty gap in a list of four.
  ASSERT_EQ(shop.slots.size(), 4u);
  EXPECT_FALSE(shop.slots[2]);
  // Lua counts from 1, so the button in slot 1 was made with i = 2, and that is the argument OnBuy
  // receives.
  shop.slots[1]->Get<Button>().onClick.Emit();
  EXPECT_THAT(shop.bought, ElementsAre(2));
  // An included template keeps its own wiring: the card's target is the Face inside it. A node
  // added at the include binds to the card's script as well, not to the outer Shop, whose item is
  // the prototype.
  EXPECT_EQ(shop.slots[3]->Get<Shop>().target.get(), root.Find("Mine/Face"));
  EXPECT_EQ(shop.slots[3]->Get<Shop>().item.get(), root.Find("Mine/Extra"));
}

TEST(Packing, ANameMeansTheFeaturesOwnThenItsFamilysThenTheKits) {
  const Workbench bench({
      {"kit/pictures/all.lua", Swatch("a", "#00f") + Swatch("b", "#00f") + Swatch("c", "#00f")},
      {"games/common/pictures/all.lua", Swatch("a", "#0f0") + Swatch("b", "#0f0")},
      {"games/mine/pictures/all.lua", Swatch("a", "#f00")},
      {"games/other/pictures/all.lua", Swatch("b", "#fff") + Swatch("c", "#fff")},
      {"games/mine/templates/T.lua", R"(return node { Sprite { atlas = "." }, each({ "a", "b", "c", "kit/a" },
         function(name) return node { Sprite { picture = name } } end) })"},
  });
  bench.Use();
  Object& root = Instantiate("T");
  std::vector<Color32> shown;
  for (const auto& child : root.children()) shown.push_back(Middle(*child->Get<Sprite>().picture()));
  const Color32 red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
  // 'a' is found in the feature itself, 'b' in games/common and 'c' in the kit. The white swatches
  // in games/other must not be picked, since a sibling feature is not searched. The path "kit/a"
  // goes past the nearer two.
  EXPECT_THAT(shown, ElementsAre(red, green, blue, blue));
  // The atlas "." lets a name set at run time find the feature's own picture too.
  root.Get<Sprite>().SetSpriteName("a");
  EXPECT_EQ(Middle(*root.Get<Sprite>().picture()), red);
}

TEST(Packing, DrawsPictures) {
  const Workbench bench({
      {"a/pictures/glass.svg",
       "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 10' data-slice='1 2 3 4'>"
       "<rect width='20' height='10' fill='#ff000080'/></svg>"},
      {"a/pictures/set.lua", R"(
        picture("ground", { size = {1334, 750}, svg.rect { fill = svg.linear { "#000", "#fff" } } })
        picture("lit", { size = 40, scale = 1, svg.rect { size = 10, fill = "#fff", shadow = { "#00f", blur = 1, y = 12 } } })
        picture("apple", "noto:red-apple@20"))"},
  });
  Assets& assets = bench.Use();

  const auto glass = assets.Load<Picture>("glass");
  EXPECT_EQ(glass->size, Vec2(20, 10));
  // The region is in pixels and the size in units: 20 by 10 units at 1.5 pixels each give 30 by
  // 15.
  EXPECT_EQ(glass->region, (PixelRect{0, 0, 30, 15}));
  EXPECT_EQ(glass->border, (Border{1, 2, 3, 4}));
  EXPECT_EQ(Middle(*glass), (Color32{255, 0, 0, 128}));

  const auto ground = assets.Load<Picture>("initialres:ground");
  EXPECT_EQ(ground->region.width, 1334);
  // Halfway from black to white is about 128; the tolerance allows for rounding and lossy
  // compression.
  EXPECT_NEAR(Middle(*ground).g, 128, 3);
  const auto bundle = assets.BundleNamed("initialres");
  // Reads the stored bytes, because a decoded picture no longer tells its file format.
  EXPECT_TRUE(bundle->Read(*bundle->Search("ground").entry).starts_with(Bytes("FF D8"))) << "JPEG";

  const Image lit = assets.Load<Picture>("lit")->ToImage();
  // At scale 1 a unit is a pixel, so the square covers about 15 to 25 in both directions. Its
  // shadow, moved by 12, is centred on row 32. Row 8 lies equally far on the other side and must
  // be empty, which settles the direction of y.
  EXPECT_EQ(lit.At(20, 20), (Color32{255, 255, 255}));
  EXPECT_EQ(lit.At(20, 32), (Color32{0, 0, 255}));
  EXPECT_EQ(lit.At(20, 8).a, 0);

  const Color32 apple = Middle(*assets.Load<Picture>("apple"));
  // The artwork comes from an emoji set, so the check asks only for a mostly red, opaque pixel.
  EXPECT_TRUE(apple.r > 200 && apple.g < 120 && apple.a == 255);
}

TEST(Packing, APictureWithWordsIsDrawnInEachLanguage) {
  const Workbench bench({
      {"a/pictures/set.lua", R"(
        picture("sign", { size = { 60, 20 }, svg.text { text("Go on", "走") } })
        picture("plain", { size = 20, svg.text { "x2" } })
        picture("same", "sign")
        picture("image/tip.png", { size = { 60, 20 }, svg.text { text("Go on", "走") } }))"},
      {"a/templates/Board.lua",
       R"(return node { Sprite { picture = picture { size = 20, svg.text { text("Go on", "走") } } } })"},
  });
  Assets& assets = bench.Use();
  // Copies the pixels out, since the image they belong to ends with the call.
  const auto pixels = [](const PicturePtr& picture) {
    const Image image = picture->ToImage();
    return std::vector<Color32>(image.pixels().begin(), image.pixels().end());
  };
  const auto english = assets.Load<Picture>("sign"), plain = assets.Load<Picture>("plain");
  const auto englishTip = assets.Load<Picture>("image/tip.png");
  // The first forms must be loaded before ChooseForm(), as they are what the Chinese ones are
  // compared with.
  const PicturePtr englishBoard = Instantiate("Prefab/UI/Board").Get<Sprite>().picture();
  // "x2" holds no words to translate, so the picture has no other forms, and after the switch the
  // very same object is returned.
  EXPECT_EQ(plain->forms, "");

  assets.ChooseForm("40");
  const auto chinese = assets.Load<Picture>("sign");
  EXPECT_EQ(chinese->name, "sign");
  EXPECT_NE(pixels(chinese), pixels(english));
  EXPECT_EQ(assets.Load<Picture>("same")->ToImage().pixels().size(), chinese->ToImage().pixels().size());
  EXPECT_NE(pixels(assets.Load<Picture>("same")), pixels(english)) << "another name for it follows too";
  EXPECT_EQ(assets.Load<Picture>("plain"), plain);
  EXPECT_NE(pixels(assets.Load<Picture>("image/tip.png")), pixels(englishTip)) << "a name with its extension";
  // A picture drawn inside a template has no name of its own in the content; `forms` holds the
  // name under which its variants are found.
  EXPECT_NE(pixels(assets.Load<Picture>(englishBoard->forms)), pixels(englishBoard)) << "one drawn in place";
}

TEST(Packing, MakesSoundsClipsAndMeshes) {
  const Workbench bench({
      {"a/sounds/all.lua",
       R"(music("tune", { notes { "C4+E4:2 - G4", step = 0.1, times = 2 }, "synth 0.1 sine 90" })
                              sound("other", { like = "tune", volume = 0.5 }))"},
      {"a/clips/all.lua",
       R"(clip("blink", { loop = true, tracks = { { pictures = { picture { size = 3 } } } } })
                             mesh("sheet", { shape = "Grid", size = {4, 2}, columns = 2 }))"},
  });
  Assets& assets = bench.Use();
  // The chord lasts two steps, the rest one and G4 one: four steps of 0.1 s, played twice, make
  // 0.8 s. The sine of 0.1 s sounds along with them; played after them it would give 0.9 s.
  EXPECT_NEAR(assets.Load<Sound>("Sound/tune")->Length(), 0.8, 0.01);
  const std::string rows = *assets.Load<std::string>("configs:AllSound");
  // Two rows, as a little-endian 16-bit count. In the last row, 2D 00 00 00 3F is the float 0.5.
  // 'other' gives only its volume and takes the rest from 'tune', including the file, so no second
  // recording is needed.
  EXPECT_TRUE(rows.starts_with(Bytes("02 00")));
  // Music's group, the name, the volume, looping, the file.
  EXPECT_TRUE(
      rows.ends_with(Bytes("18 01 22 05") + "other" + Bytes("2D 00 00 00 3F 30 01 3A 06") + "a/tune"));
  EXPECT_EQ(assets.Load<Clip>("blink")->tracks.at(0).pictures.at(0)->size, Vec2(3));
  // Two columns in a single row have 3 by 2 corners.
  EXPECT_EQ(assets.Load<Mesh>("sheet")->positions.size(), 6u);
}

TEST(Packing, GathersRowsAndTextsFromAllFolders) {
  const Workbench bench({
      {"a/rows/ChipsInfo.txtpb", "row { keyId: 7 szIcon: \"}\" }"},
      {"b/rows/more.lua", "row('ChipsInfo', { keyId = 2, iPrice = 1e3 })"},
      {"a/texts/a.txt", "20 = a=b\\nc | \" 甲 \"\r\n"},
      {"b/texts/b.txt", "3 = Three | 三"},
      {"b/texts/tips.txt", "1001 = x | 子\n1001 = y | 丑"},
      {"b/texts/words.txt", "bad\nworse\n"},
      {"b/templates/T.lua", "return node { Shop { title = text('Buy', '买') } }"},
  });
  Assets& assets = bench.Use();
  // After the count, each row is preceded by its length, here 5 both times. 7D is the quoted
  // brace, which must not end the row early, and E8 07 is the varint for 1000, written as 1e3 in
  // the source. Rows stay in the order of their folders, so key 7 comes before key 2.
  EXPECT_EQ(*assets.Load<std::string>("ABin/ChipsInfo"),
            Bytes("02 00 05 00 08 07 22 01 7D 05 00 08 02 30 E8 07"));
  // A table without rows is still written, with a count of zero.
  EXPECT_EQ(*assets.Load<std::string>("configs:BncfFishTable"), Bytes("00 00"));

  // text() with words instead of a number is given an id by the packer, so the test reads it from
  // the finished component.
  const int id = Instantiate("T").Get<Shop>().title;
  // Only the first equals sign separates id from text. The backslash and n stay two characters,
  // the carriage return is dropped, and quotes keep the blanks around the Chinese word.
  EXPECT_EQ(*assets.Load<std::string>("lanPackage:10_lang"),
            fmt::format("3=Three\n20=a=b\\nc\n{}=Buy\n", id));
  EXPECT_EQ(*assets.Load<std::string>("lanPackage/40/40_lang.txt"),
            fmt::format("3=三\n20= 甲 \n{}=买\n", id));
  // Tips may repeat a key; each gets a running number of three digits after it, so 1001 yields
  // 1001001 and 1001002.
  EXPECT_EQ(*assets.Load<std::string>("lanPackage:40_LoadingTips"), "1001001=子\n1001002=丑\n");
  EXPECT_EQ(*assets.Load<std::string>("lanPackage:10_MinGanCi"), "bad|worse");
}

TEST(Packing, TheIndexSaysWhatEachBundleNeeds) {
  const Workbench bench(kBitOfEverything);
  Assets& assets = bench.Use();
  const auto index = Bundle::FromFile(bench.Path(Workbench::kBundles) / "BM.data");
  // The names come sorted: 'chip' is needed by the template and 'card' by the scene.
  EXPECT_THAT(*index->Find<std::string>("BundleData"),
              HasSubstr(R"({"dependAssets":["cardsres","chipsres"],"name":"gameres","parent":"familyres")"));
  const Value states = *ParseJson(*index->Find<std::string>("BuildStates"));
  for (const Value& state : states.AsList()) {
    const std::string file = Workbench::kBundles + state["bundleName"].AsText() + ".assetBundle";
    EXPECT_EQ(state["size"].As<size_t>(), bench.Read(file).size()) << file;
  }
  // Read() answers "missing" for a file that is not there. The lobby's page takes chipsres into
  // the built-in set, whereas cardsres serves only the game.
  EXPECT_NE(bench.Read("out/builtin/chipsres.assetBundle"), "missing") << "a built-in template needs it";
  EXPECT_EQ(bench.Read("out/builtin/cardsres.assetBundle"), "missing");
  EXPECT_TRUE(assets.Has("Game_Table", AssetKind::Template));
  // A scene is found by its bare name, but a template in the game's bundle needs the bundle in
  // front.
  EXPECT_FALSE(assets.Has("Table", AssetKind::Template));
  EXPECT_TRUE(assets.Has("gameres:Table", AssetKind::Template));
  EXPECT_EQ(Middle(*Picture::Decode(bench.Read("out/distribution/headImg/a.png"))), (Color32{255, 0, 0}));
  EXPECT_EQ(*assets.Load<std::string>("Lang/AppConfig"), "a=1");
}

TEST(Packing, ScriptsAreScrambledAndSignedWithTheOperatorsKey) {
  const Workbench bench({{"a/scripts/M/a.lua", "--"}, {"b/scripts/b.lua", ";"}});
  ReplaceFile(bench.Path("mine.secret"), std::string(64, '0') + "\n");
  ReplaceFile(bench.Path("update.lua"), "x = 1");
  ASSERT_TRUE(bench.Pack("--key mine.secret --lua-key 1 --version 2.0.1 --update-script update.lua"))
      << bench.Said();

  const std::string pack = bench.Read("out/distribution/LuaScripts/Lua.upk");
  // The header holds the file count, then for each file its index, offset, size, name length and
  // name. It takes 4 + (16 + 11) + (16 + 9) = 56 bytes, hex 38, where the first script starts; the
  // second follows two bytes later at 3A. With the key 1, "--" is stored as ",," and ";" as ":".
  EXPECT_EQ(pack, Bytes("02 0 0 0  0 0 0 0  38 0 0 0  02 0 0 0  0B 0 0 0") + "Lua/M/a.lua" +
                      Bytes("01 0 0 0  3A 0 0 0  01 0 0 0  09 0 0 0") + "Lua/b.lua" + ",,:");
  const std::string key = "3b6a27bcceb6a42d62a3a8d02a6f0d73653215771de243a63ac048a18b59da29";
  EXPECT_EQ(bench.Read("mine.public"), key);
  for (const std::string file : {"LuaScripts/Lua.upk", "LuaUpdateCode/iOS/luaUpdateCode.txt"}) {
    const std::string path = "out/distribution/" + file;
    EXPECT_TRUE(VerifySignature(bench.Read(path), bench.Read(path + ".sig"), key)) << file;
  }
  EXPECT_THAT(bench.Read("out/distribution/LuaScripts/LuaVersion.ver"), testing::EndsWith("\na.lua\nb.lua"));
  EXPECT_EQ(bench.Read("out/distribution/version.ver"), R"({"versionNumber":"2.0.1"})");
}

// Maps relative paths to contents, so comparing two results finds missing and extra files as well
// as changed bytes.
Files FilesIn(const std::filesystem::path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = *ReadFile(entry.path());
  }
  return files;
}

TEST(Packing, IsReproducibleAndRedoesOnlyWhatChanged) {
  const Workbench bench(kBitOfEverything);
  ASSERT_TRUE(bench.Pack()) << bench.Said();
  // A separate cache makes this run do all the work again. It borrows the key that the first run
  // left in its output, because signatures made with another key would differ.
  ASSERT_TRUE(bench.Pack("--out again --cache other --key out/keys/scripts.secret")) << bench.Said();
  EXPECT_TRUE(FilesIn(bench.Path("out/distribution")) == FilesIn(bench.Path("again/distribution")));
  EXPECT_TRUE(FilesIn(bench.Path("out/builtin")) == FilesIn(bench.Path("again/builtin")));

  ASSERT_TRUE(bench.Pack());
  // With nothing changed the packer has nothing to report.
  EXPECT_EQ(bench.Said(), "");

  bench.Write("game/pictures/new.lua", Swatch("new", "green"));
  ASSERT_TRUE(bench.Pack());
  EXPECT_THAT(bench.Said(), HasSubstr("1 made, 2 files changed")) << "its bundle and the index";

  std::filesystem::remove_all(bench.Path("content/game"));
  ASSERT_TRUE(bench.Pack());
  // Output whose source is gone has to go too.
  EXPECT_EQ(bench.Read(Workbench::kBundles + std::string("gameres.assetBundle")), "missing");
}

TEST(Packing, WhatIsRememberedNeverOutlivesWhatItCameFrom) {
  const Workbench bench({
      {"kit/init.lua", "return { width = require('kit.sizes') }"},
      {"kit/sizes.lua", "return 10 + math.random(9)"},
      {"kit/pictures/all.lua", Swatch("coin", "red") + Swatch("big/coin", "red")},
      {"a/texts/all.txt", "1 = One | 一"},
      {"a/sounds/all.lua", "sound('ding', { 'synth 0.01 sine 440' })"},
      {"a/templates/Part.lua", "return node { Sprite { size = kit.width + math.random(99) } }"},
      {"b/templates/Whole.lua", R"(window("Whole", node { name = text(1).english, include "Part",
         Shop { jingle = "ding", title = text("Own", "自") }, Sprite { picture = "kit/coin", size = kit.width },
         node { Sprite { picture = picture { size = 2 + math.random(9) } } }, node { Sprite { picture = "coin" } } }))"},
  });
  ASSERT_TRUE(bench.Pack()) << bench.Said();
  // Changes pile up from round to round. Among them, a new 'coin' in b takes precedence over the
  // kit's for a template that is itself untouched, and kit/sizes.lua is reached only through
  // another script's require(). The random numbers must also agree between an incremental run and
  // a fresh one.
  const Files changes{
      {"a/templates/Part.lua", "return node { Sprite { size = math.random(99) } }"},
      {"a/texts/all.txt", "1 = Uno | 一"},
      {"b/bundle.lua", "return 'bres'"},
      {"b/pictures/own.lua", Swatch("coin", "blue")},
      {"kit/sizes.lua", "return 77"},
      {"z/files/Unrelated.txt", ""},
  };
  for (const auto& [path, text] : changes) {
    bench.Write(path, text);
    std::filesystem::remove_all(bench.Path("fresh"));
    // The fresh output is the yardstick: whatever the packer reused must equal what it makes from
    // the same sources in an emptied folder.
    ASSERT_TRUE(bench.Pack() && bench.Pack("--out fresh --key out/keys/scripts.secret")) << bench.Said();
    for (const std::string folder : {"/distribution", "/builtin"}) {
      EXPECT_TRUE(FilesIn(bench.Path("out" + folder)) == FilesIn(bench.Path("fresh" + folder))) << path;
    }
  }

  const std::string schema = bench.Read("schema.json");
  // Turns the field "jingle" into "tingle". The content stays as it is, so the refusal shows that
  // a template is checked again when the schema changes.
  ReplaceFile(bench.Path("schema.json"), std::string(schema).replace(schema.find("jingle"), 1, "t"));
  EXPECT_FALSE(bench.Pack());
  EXPECT_THAT(bench.Said(), HasSubstr("unknown field Shop.jingle"));
  // Restored first, so that the next refusal can only come from the missing sound.
  ReplaceFile(bench.Path("schema.json"), schema);
  bench.Write("a/sounds/all.lua", "");
  EXPECT_FALSE(bench.Pack());
  EXPECT_THAT(bench.Said(), HasSubstr("unknown sound \"ding\""));
}

}  // namespace
}  // namespace hall::pack
