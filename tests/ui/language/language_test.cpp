/*
 * Checks the texts of the game from the raw table to the labels on the screen. The fixture mounts
 * a small language package with English under 10 and Chinese under 40, and a built-in bundle with
 * the list of languages. InitLanguage loads the stored choice, SetLanguageSelect changes it, and
 * RefreshLanguage then rewrites the labels and pictures under a root.
 */
#include "core/base/language.h"
#include "core/base/illegal_words.h"
#include "core/services/chip_format.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundle_writer.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "tests/support/faults.h"
#include "tests/support/ui_stage.h"
#include "ui/language/lan_util.h"
#include "ui/language/language_files.h"
#include "ui/language/language_setting.h"
#include "ui/language/localised.h"

namespace hall {
namespace {

using Texts = std::vector<std::string>;

// The first text of a number wins, as 1 shows. One further equals sign belongs to the text, but
// 6=a=b=c is dropped, which leaves room for 6=x. Spaces go from the number and stay in the text.
// Lines without a number, without an equals sign or with a number too large are skipped. The byte
// order mark is a literal of its own because a hex escape would otherwise swallow the digit 1
// after it.
TEST(LanguageFiles, TheTextTable) {
  const std::unordered_map<int, std::string> wanted{{1, "Hint"}, {5, "a=b"},   {6, "x"},    {7, "two\nlines"},
                                                    {8, ""},     {9, " pad "}, {-3, "last"}};
  EXPECT_EQ(
      ParseTextTable("\xEF\xBB\xBF"
                     "1=Hint\r\n1=Other\n\n5=a=b\n6=a=b=c\n6=x\n7=two\\nlines\n8=\n 9 = pad \nten=10\n11\n"
                     "99999999999=big\n-3=last \n"),
      wanted);
}

struct Languages : UiStage {
  Languages() {
    BundleWriter files;
    // Text 2 is empty on purpose, and text 4 has its two places in the opposite order in Chinese,
    // so filling them by position of appearance would show.
    files.AddText("10_lang", "1=Hello {0}, {1}\n2=\n3=Yes\n4=Won {0} in {1} spins")
        .AddText("40_lang", "3=是\n4={1}次共赢{0}");
    files.AddText("10_MinGanCi", "bad|worse")
        .AddText("10_LoadingTips", "1001001=one=cut\n1002001=x\n1001002=two");
    files.AddText("chat", "a=Hi\nnothing\nb=Bye");
    // The two title pictures differ in width, 10 and 40, which tells the tests whose is shown.
    files.Add({AssetKind::Picture, "title_10"}, Image(10, 1).EncodePng());
    files.Add({AssetKind::Picture, "title_40"}, Image(40, 1).EncodePng());
    The<Assets>().Mount("lanPackage", Bundle::FromBytes(files.Finish()));
    BundleWriter builtIn;
    // The list is uneven: one entry is a bare number, one has no flag, and none has the number 10,
    // yet English must still answer with its flag.
    builtIn.AddText("Lang/language", R"({"a": {"id": 40, "langflag": "zh_cn"}, "b": 3, "m": {"id": 100}})");
    for (const char* font : {"Font/方正宋黑简体", "Font/Zawgyi-One"}) builtIn.AddText(font, "");
    The<Assets>().Mount(kBuiltInBundle, Bundle::FromBytes(builtIn.Finish()));
  }
};

TEST_F(Languages, LookUps) {
  LanguageVer::InitLanguage();
  EXPECT_EQ(LanUtil::getValue(1, "Ann", 7), "Hello Ann, 7");
  EXPECT_EQ(LanUtil::getValue(2), "");
  // An empty text can't take arguments, so the number itself is returned; without arguments it
  // stays empty.
  EXPECT_EQ(LanUtil::getValue(2, "Ann"), "2");
  EXPECT_EQ(LanUtil::getValue("absent"), "absent");
  // The tips of 1001 are the numbers 1001001 and 1001002, in that order, each cut at its first
  // equals sign; 1002001 belongs to another group.
  EXPECT_EQ(LanUtil::GetLoadingTips(1001), (Texts{"one", "two"}));
  EXPECT_EQ(LanUtil::GetLoadingTips(1003), Texts{});
  EXPECT_EQ(LanUtil::GetChatData("lanPackage/10/chat.txt"), (Texts{"Hi", "Bye"}));
  EXPECT_EQ(LanUtil::GetLangFlag(), "en_us");
  EXPECT_EQ(IllegalWordDetection::Filter("so bad"), "so ***");

  // Set up only now, so that the count covers the one missing number and none of the lookups
  // above.
  const CaughtFaults faults;
  EXPECT_EQ(LanUtil::getValue(404), "404");
  EXPECT_EQ(faults.lines.size(), 1u);
}

TEST_F(Languages, AChoiceLastsButTheFontWaitsForTheNextStart) {
  LanguageVer::InitLanguage();
  LanguageSetting::Ins().SetLanguageSelect(GameLanguage::Myanmar);
  EXPECT_EQ(LanUtil::GameFont(), "Font/方正宋黑简体");
  // Puts the running language back by hand, so that Myanmar can only come from the stored choice
  // when InitLanguage runs again, as at the next start.
  language().number = GameLanguage::English;
  LanguageVer::InitLanguage();
  EXPECT_EQ(LanUtil::GameFont(), "Font/Zawgyi-One");
}

// A stored number that names no language of the list is read as English, at start-up and when chosen.
TEST_F(Languages, ANumberWithoutTextsReadsAsEnglish) {
  Preferences& preferences = The<Preferences>();
  for (const int number : {999, 42, 3, -1}) {
    preferences.SetInt("UserSelectLanguage", number);
    LanguageVer::InitLanguage();
    EXPECT_EQ(LanUtil::CurrentLanguage(), GameLanguage::English) << number;
    EXPECT_EQ(LanUtil::getValue(3), "Yes") << number;
    EXPECT_EQ(LanUtil::GameFont(), "Font/方正宋黑简体") << number;
  }
  // Goes to Chinese first; otherwise "Yes" would also be the answer if the unknown number had
  // simply been ignored. The stored number must become English too, not 999.
  LanguageSetting::Ins().SetLanguageSelect(GameLanguage::ChineseSimplified);
  LanguageSetting::Ins().SetLanguageSelect(999);
  EXPECT_EQ(LanUtil::getValue(3), "Yes");
  EXPECT_EQ(preferences.GetInt("UserSelectLanguage", 0), GameLanguage::English);
}

TEST_F(Languages, LabelsWaitForTheTextsAndFollowAChange) {
  Object& sign = Node(root, "Sign");
  auto& label = sign.AddComponent<Label>();
  auto& localised = sign.AddComponent<CLabel>();
  localised.mType = CLabel::LabelType::Normal;
  localised.msgId = 3;
  auto& sprite = Node(sign, "Title").AddComponent<Sprite>();
  auto& picture = sprite.object().AddComponent<CTexture>();
  picture.assetBundleName = "lanPackage";
  picture.IconTitleTrim = "title_";
  // The components live for half a second before there are any texts, and must fill themselves in
  // soon after loading, without being told.
  RunFor(0.5f);
  LanguageVer::InitLanguage();
  RunFor(0.25f);
  EXPECT_EQ(label.text(), "Yes");

  // An inactive branch must be refreshed as well, or a closed window would open in the old
  // language.
  sign.SetActive(false);
  LanguageSetting::Ins().SetLanguageSelect(GameLanguage::ChineseSimplified);
  RefreshLanguage(root);
  EXPECT_EQ(label.text(), "是");
  EXPECT_EQ(sprite.picture()->size.x, 40);
  EXPECT_EQ(LanUtil::GetLangFlag(), "zh_cn");

  const CaughtFaults faults;
  localised.msgId = 404;
  localised.SetText();
  // A label with a missing text is left empty, where getValue would return the number.
  EXPECT_EQ(label.text(), "");
}

// A text that code filled with an amount is written again whole, words and figure, unless code wrote over it.
TEST_F(Languages, ComposedTextsFollowAChange) {
  LanguageVer::InitLanguage();
  Object& tip = Node(root, "Tip");
  auto& label = tip.AddComponent<Label>();
  constexpr int64_t kAmount = 640'000'000;
  ChipFigure::ShowText(&label, 4, {ChipFigure::Part::Compact(kAmount), 10});
  // Compact writes in the language of the moment, so the English figure has to be taken before the
  // switch.
  const std::string english = ChipFormat::Compact(kAmount);
  EXPECT_EQ(label.text(), "Won " + english + " in 10 spins");

  LanguageSetting::Ins().SetLanguageSelect(GameLanguage::ChineseSimplified);
  RefreshLanguage(root);
  const std::string chinese = ChipFormat::Compact(kAmount);
  // If both languages wrote the amount alike, the next check couldn't tell whether the figure was
  // rewritten along with the words.
  EXPECT_NE(chinese, english);
  EXPECT_EQ(label.text(), "10次共赢" + chinese);

  // A plain figure set afterwards replaces the composed text for good.
  ChipFigure::ShowGrouped(&label, 5'000);
  // Written straight to the label, past ChipFigure, so the refresh must recognise foreign text and
  // leave it alone.
  label.SetText("mine");
  LanguageSetting::Ins().SetLanguageSelect(GameLanguage::English);
  RefreshLanguage(root);
  EXPECT_EQ(label.text(), "mine");
}

}  // namespace
}  // namespace hall
