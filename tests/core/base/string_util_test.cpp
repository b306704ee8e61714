/*
 * Checks the text helpers against small tables of input and expected output: number and name
 * checks, file suffixes, placeholders, number scanning, version codes, Chinese numerals and word
 * masking. The tests need no fixture. The word list is filled by two Init calls that add up, so
 * the masking cases rely on both.
 */
#include "core/base/string_util.h"

#include <gtest/gtest.h>

#include "core/base/illegal_words.h"
#include "core/base/util.h"
#include "core/base/version_code.h"

namespace hall {
namespace {

TEST(StringUtil, Checks) {
  for (const char* text : {"-12", "0"}) EXPECT_TRUE(StringUtil::isNumber(text)) << text;
  // A leading zero, a minus before zero and a trailing newline each disqualify a text, so a
  // pattern that lets a final newline pass would fail here.
  for (const char* text : {"012", "-0", "1.5", "", "12\n"}) EXPECT_FALSE(StringUtil::isNumber(text)) << text;
  EXPECT_TRUE(StringUtil::AllNumber(""));
  EXPECT_TRUE(StringUtil::IsAlphanumeric("abc123"));
  // Letters and digits must both occur and nothing else may. The default bounds accept 6
  // characters but refuse 5 and 11; the wider range passed below accepts the same 11.
  for (const char* text : {"abcdef", "123456", "abc12", "abcde123456", "密码abc123"}) {
    EXPECT_FALSE(StringUtil::IsAlphanumeric(text)) << text;
  }
  EXPECT_TRUE(StringUtil::IsAlphanumeric("abcde123456", 6, 12));
  EXPECT_TRUE(StringUtil::IsPhoneNumber("13800138000"));
  EXPECT_FALSE(StringUtil::IsPhoneNumber("1380013800"));
}

TEST(StringUtil, CleansAndNamesFiles) {
  EXPECT_EQ(StringUtil::getStringRejectSymbol(" a\tb c\r\n"), "ab c");
  EXPECT_TRUE(StringUtil::isNullOrEmpty(" \n\t"));
  // The first character after the last slash picks the suffix: an underscore gives .mp3, a tilde
  // gives .wav, and anything else, even an empty name, gives .ab.
  EXPECT_EQ(StringUtil::SetFileSuffixByPlatform("sounds/_bgm"), "sounds/_bgm.mp3");
  EXPECT_EQ(StringUtil::SetFileSuffixByPlatform("sounds/~hit"), "sounds/~hit.wav");
  EXPECT_EQ(StringUtil::SetFileSuffixByPlatform("ui/"), "ui/.ab");
  EXPECT_EQ(StringUtil::SetFileSuffixByPlatform("plain"), "plain.ab");
}

TEST(StringUtil, FillsOnlyThePlaceholdersThatHaveArguments) {
  EXPECT_EQ(StringUtil::StringFormat("{1}/{0}", 3, "five"), "five/3");
  EXPECT_EQ(StringUtil::StringFormat("{0}/{1}"), "{0}/{1}");
  // The format 00 pads 4 to 04 and doubled braces become single ones. A placeholder without an
  // argument and an unclosed brace stay as they are.
  EXPECT_EQ(StringUtil::StringFormat("{0:00} {{x}} {7} {", 4), "04 {x} {7} {");
  // Inserted text is not scanned again, so the {1} that comes from the first argument survives.
  EXPECT_EQ(StringUtil::StringFormat("{0}{1}", "{1}", "b"), "{1}b");
}

TEST(StringUtil, ScansNumbers) {
  int index = 0;
  // The index is passed by reference and ends up just past the digits: 860 fills positions 6 to 8,
  // which leaves 9. The next call goes on from there to the 2, and a third finds no digits and
  // gives 0.
  EXPECT_EQ(StringUtil::transferString2IntFrom("Mali-T860 MP2", index), 860);
  EXPECT_EQ(index, 9);
  EXPECT_EQ(StringUtil::transferString2IntFrom("Mali-T860 MP2", index), 2);
  EXPECT_EQ(StringUtil::transferString2IntFrom("Mali-T860 MP2", index), 0);
  EXPECT_DOUBLE_EQ(StringUtil::transferString2DoubleFrom("ver1.2.3", 0), 1.2);
  EXPECT_DOUBLE_EQ(StringUtil::transferString2DoubleFrom("a.b", 0), 0);
}

TEST(VersionCode, TakesExactlyThreeNumbers) {
  EXPECT_EQ(BVersionCode("10.20.30").Second(), 20);
  for (const char* text : {"1.2", "1.2.3.4", "v1.2.3", "1..3", "1.2.99999999999"}) {
    EXPECT_FALSE(BVersionCode(text).IsSucceed()) << text;
    // A failed parse leaves no partial result: "1.2.99999999999" has a valid first number, but its
    // third overflows and First still gives 0.
    EXPECT_EQ(BVersionCode(text).First(), 0) << text;
  }
}

TEST(ChineseNumerals, WriteAmounts) {
  // The one before 拾 is dropped at the start and after a zero (15, 1010) but kept after 佰 (110). A
  // run of zeros gives a single 零. Zero, a stray letter and 17 digits give an empty text.
  const std::pair<const char*, const char*> cases[] = {{"0", ""},
                                                       {"10", "拾"},
                                                       {"15", "拾伍"},
                                                       {"110", "壹佰壹拾"},
                                                       {"1001", "壹仟零壹"},
                                                       {"1010", "壹仟零拾"},
                                                       {"20005", "贰万零伍"},
                                                       {"100010", "拾万零拾"},
                                                       {"100000000", "壹亿"},
                                                       {"123456789", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖"},
                                                       {"12a", ""},
                                                       {"12345678901234567", ""}};
  for (const auto& [digits, numerals] : cases) EXPECT_EQ(Util::NumToChinese(digits), numerals) << digits;
}

TEST(IllegalWords, AreMaskedByCharacter) {
  IllegalWordDetection::Init(std::vector<std::string>{"ab", "abc", "", "坏", "坏蛋"});
  IllegalWordDetection::Init(std::vector<std::string>{"VeryLongBadWord"});
  // Each character, not each byte, becomes one mark: 坏。蛋坏 gives four, with the stop inside the
  // word counted. An asterisk between letters is skipped and masked too, while a dot breaks the
  // word. Case is ignored.
  const std::pair<const char*, const char*> cases[] = {{"abc", "##c"},
                                                       {"a*b", "###"},
                                                       {"a.b", "a.b"},
                                                       {"Grab AB", "Gr## ##"},
                                                       {"你坏。蛋坏了", "你####了"},
                                                       {"verylongbadword!", "###############!"},
                                                       {"", ""}};
  for (const auto& [text, masked] : cases) EXPECT_EQ(IllegalWordDetection::Filter(text, "#"), masked);
}

}  // namespace
}  // namespace hall
