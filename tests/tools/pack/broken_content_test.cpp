/*
 * Packs content with one mistake at a time and checks that the packer refuses it, naming the file
 * and line at fault. A small set of good content is packed first, and each `Breakage` then adds
 * one bad file to it, which is removed again before the next. Many mistakes only count as such
 * because of that good content, for instance a name it has already taken. At the end the index
 * from the good run must still be there unchanged.
 */
#include <gmock/gmock.h>

#include "workbench.h"

namespace hall::pack {
namespace {

struct Breakage {
  std::string file;
  std::string text;
  int line;
  std::string complaint;
};

// The breakages lean on these entries. 'bg' stands in two folders, so from a third it is
// ambiguous; 'coin', 'click', text 1, chip row 1, the window 'Shop' and the script Main are there
// to be given twice. Changing an entry or its line can break complaints that quote it, such as
// "first at content/a/pictures/art.lua:1".
const Files kSoundContent{
    {"kit/init.lua", "return { Icon = function(name)\n return node { Sprite { picture = name } } end }"},
    {"a/pictures/art.lua", "picture('coin', { size = 8 })\npicture('bg', { size = 8 })"},
    {"b/pictures/art.lua", "picture('bg', { size = 8 })"},
    {"a/sounds/all.lua", "sound('click', { 'synth 0.01 sine 440' })"},
    {"a/texts/all.txt", "1 = One | 一"},
    {"a/rows/ChipsInfo.txtpb", "row { keyId: 1 }"},
    {"a/templates/Shop.lua", "window('Shop', node {})"},
    {"a/scripts/Mgr/Main.lua", "return 1"},
};

// Has to be defined above `kBreakages`, whose initializers read it through InShop().
const std::string kTemplate = "x/templates/T.lua";

// The mistake stands on the second line of a template whose root has the Shop script.
Breakage InShop(const std::string& mistake, const std::string& complaint) {
  return {kTemplate, "return node { script = 'Shop',\n" + mistake + "\n}", 2, complaint};
}

const Breakage kBreakages[] = {
    InShop("Spirte {}", "unknown component Spirte"),
    InShop("node { script = 'Seat' }", "unknown component Seat"),
    InShop("Sprite { colour = '#fff' }", "unknown field Sprite.colour"),
    InShop("Sprite { size = 'big' }", "Sprite.size: expected {x, y}"),
    InShop("Sprite { mode = 'Slice' }", "expected one of Simple|Sliced"),
    InShop("node { position = {1, 2} }", "a node does not take 'position'"),
    InShop("Sprite { picture = 'coins' }", "unknown picture \"coins\""),
    InShop("kit.Icon 'coins'", "unknown picture \"coins\""),
    InShop("Sprite { picture = 'noto:foxx' }", "unknown picture \"noto:foxx\""),
    InShop("Sprite { picture = 'bg' }", "could be \"initialres:a/bg\" or \"initialres:b/bg\""),
    InShop("Sprite { atlas = 'nores:' }", "unknown bundle \"nores\""),
    InShop("Shop { jingle = 'clack' }", "unknown sound \"clack\""),
    InShop("Shop { title = 2 }", "unknown text id 2"),
    InShop("Shop { title = text(3) }", "unknown text id 3"),
    InShop("Shop { title = text('Buy') }", "the text is missing in Chinese"),
    InShop("Shop { target = 'Nobody' }", "\"Nobody\" is not in this template"),
    InShop("Shop { target = 'A' }, node { name = 'A' }, node { name = 'A' }", "any of several nodes"),
    InShop("Shop { item = prototype 'Nothing' }", "unknown template \"Nothing\""),
    InShop("node { bind = 'icons' }", "unknown field icons"),
    InShop("node { name = 'Bare', bind = 'icon' }", "the node \"Bare\" has no Sprite"),
    InShop("node { bind = 'target' }, node { bind = 'target' }", "Shop.target: it is given twice"),
    InShop("node { tap = 'OnSell', Button {} }", "no component here or above offers OnSell"),
    InShop("node { tap = 'OnBuy' }", "nothing that can be tapped"),
    InShop("include 'T'", "includes itself"),
    InShop("nod {}", "unknown name 'nod'"),
    InShop("node { name = = }", "unexpected symbol"),
    {kTemplate, "\nreturn kit.Icon 'coins'", 2, "unknown picture"},
    {kTemplate, "\nwindow('Shop', node {})", 2, "szmoduleKey \"Shop\" of OpenModule is given twice"},
    {"x/clips/c.lua", "\nclip('c', { tracks = { { feild = 'alpha' } } })", 2,
     "unknown field ClipTrack.feild"},
    {"a/pictures/more.lua", "\npicture('Coin', { size = 8 })", 2,
     "given twice; first at content/a/pictures/art.lua:1"},
    {"x/pictures/p.lua", "\npicture('p', { size = 8, slice = 5 })", 2, "larger than the picture"},
    {"x/pictures/p.lua", "\npicture('p', 'p')", 2, "leads back to itself"},
    {"x/pictures/p.lua", "\npicture('p', { size = 8, svg.text { 'OPEN' } })", 2,
     "the words \"OPEN\" would show"},
    {"x/pictures/p.lua", "\npicture('p', { size = 8, svg.text { '不要' } })", 2,
     "would show in every language"},
    {"x/pictures/p.lua", "\npicture('p_10', { size = 8, language = 10, svg.text { 'OPEN' } })", 2,
     "the picture \"p_10\" has none in Chinese: \"p_40\""},
    {"x/pictures/p.lua", "\npicture('p', { size = 8, language = 10 })", 2, "a name that does not end in 10"},
    {"x/pictures/p.svg", "<svg width='8' height='8'><g></svg>", 1, "XML"},
    {"x/pictures/p.png", "", 1, "has no place here"},
    {"x/sounds/s.lua", "\nsound('click', 'click')", 2,
     "\"click\" is given twice; first at content/a/sounds/all.lua:1"},
    {"x/sounds/s.lua", "\nsound('tap', 'clack')", 2, "unknown sound \"clack\""},
    {"x/sounds/s.lua", "\nsound('tap', { 'synth 0.1 sine 440 fad 0' })", 2, "sox"},
    {"x/texts/t.txt", "# Comment\n\n1 = Uno | 壹", 3,
     "the text id 1 is given twice; first at content/a/texts/all.txt:1"},
    {"x/texts/t.txt", "2 = Two", 1, "the text is missing in Chinese"},
    {"x/texts/t.txt", "2 = | 二", 1, "the text is missing in English"},
    {"x/texts/t.txt", "2 = a=b=c | 二", 1, "too many equals signs"},
    {"x/rows/ChipsInfo.txtpb", "row { keyId: 2 }\nrow { keyId: 1 }", 2,
     "keyId 1 of ChipsInfo is given twice"},
    {"x/rows/ChipsInfo.txtpb", "# Chips\nrow { keyId: 2\n\n iPrize: 1 }", 4, "no field named \"iPrize\""},
    {"x/rows/ChipsInfo.txtpb", "\nrow { keyId: 2", 2, "the row does not end"},
    {"x/rows/Chips.txtpb", "", 1, "unknown table Chips"},
    {"x/rows/r.lua", "\nrow('ChipsInfo', { iPrice = 'dear' })", 2, "Expected integer"},
    {"x/scripts/Main.lua", "", 1, "the script Main is given twice"},
    {"x/scripts/Bad.lua", "\nlocal = 1", 2, "<name> expected"},
};

TEST(BrokenContent, IsRefusedWithFileAndLine) {
  const Workbench bench(kSoundContent);
  // Without this, a fault in the good content would make every refusal below meaningless.
  ASSERT_TRUE(bench.Pack()) << bench.Said();
  const std::string index = bench.Read(Workbench::kBundles + std::string("BM.data"));

  for (const Breakage& breakage : kBreakages) {
    SCOPED_TRACE(breakage.text);
    bench.Write(breakage.file, breakage.text);
    EXPECT_FALSE(bench.Pack());
    // For a mistake made by InShop() this is "content/x/templates/T.lua:2: ".
    EXPECT_THAT(bench.Said(),
                testing::StartsWith(fmt::format("content/{}:{}: ", breakage.file, breakage.line)));
    EXPECT_THAT(bench.Said(), testing::HasSubstr(breakage.complaint));
    // One mistake gives one line of output, with no further complaints that merely follow from it.
    EXPECT_EQ(std::ranges::count(bench.Said(), '\n'), 1) << bench.Said();
    // Leaves the good content as it was for the next breakage. A breakage must therefore use a
    // path that `kSoundContent` does not have, or this would delete a good file.
    std::filesystem::remove(bench.Path("content/" + breakage.file));
  }
  EXPECT_EQ(bench.Read(Workbench::kBundles + std::string("BM.data")), index) << "the last good output stays";
}

}  // namespace
}  // namespace hall::pack
