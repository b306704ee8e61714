/*
 * Checks how the deployment settings are parsed and that the digests draw on them. Parsing has two
 * ways to object: it throws when the text is no JSON object or names an unknown setting, but notes
 * a bad value in `malformed` and reads on. The last test pins the seeded generator and uses no
 * settings.
 */
#include "core/base/deployment.h"

#include <gtest/gtest.h>

#include "core/base/digests.h"
#include "core/base/fl_random.h"

namespace hall {
namespace {

// Returns the message, so that a test can compare the whole text. Only a `std::runtime_error`
// counts as a refusal; an exception of another kind escapes and fails the test.
std::string Refusal(std::string_view json) {
  try {
    Deployment::Parse(json);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "accepted";
}

// The text holds a comment, which the parser must skip, and leaves out `avatarFolder`, whose
// default must survive.
TEST(Deployment, ReadsEachKindAndKeepsDefaults) {
  const auto settings = Deployment::Parse(R"({"isLan": true, "luaKey": 90, // a comment
                                              "FormalDress": ["http://a/"], "appKey": "k"})");
  EXPECT_TRUE(settings.isLan);
  EXPECT_EQ(settings.luaKey, 90);
  EXPECT_EQ(settings.FormalDress, std::vector<std::string>{"http://a/"});
  EXPECT_EQ(settings.appKey, "k");
  EXPECT_EQ(settings.avatarFolder, "vostrima");
}

TEST(Deployment, RefusalsNameTheSettingButNeverItsValue) {
  EXPECT_EQ(Refusal("[]"), "the settings are not a JSON object");
  // Names are matched by case: `luaKey` is known, "luakey" is not. Comparing the full message also
  // shows that the value isn't in it.
  EXPECT_EQ(Refusal(R"({"luakey": 1})"), R"(unknown setting "luakey")");
}

// A value of the wrong kind is told at start, as a text of the wrong form is, and leaves the default.
TEST(Deployment, NotesValuesOfTheWrongKindByName) {
  // 256 is one above the range and the address lacks its final slash. `appKey` is right and must
  // still be read after the others fail.
  const auto bad = Deployment::Parse(R"({"luaKey": 256, "guestTokenSalt": 123456, "isLan": "yes",
                                         "TestDress": ["http://no-slash"], "appKey": "k"})");
  std::vector<std::string> names;
  for (const auto& [setting, expected] : bad.malformed) names.push_back(setting + ": " + expected);
  // The notes come sorted by name, capitals before small letters, and not in the order of the
  // text.
  EXPECT_EQ(names, (std::vector<std::string>{"TestDress: a list of addresses that end with \"/\"",
                                             "guestTokenSalt: a text", "isLan: true or false",
                                             "luaKey: a number from 0 to 255"}));
  EXPECT_EQ(bad.luaKey, 0);
  EXPECT_EQ(bad.guestTokenSalt, "");
  EXPECT_TRUE(bad.TestDress.empty());
  EXPECT_EQ(bad.appKey, "k");
}

TEST(Deployment, NotesTextsOfTheWrongFormByName) {
  // The last letter of `xorHexKey` takes two bytes in UTF-8, so the text has nine characters but
  // ten bytes: the rule counts characters.
  const auto good = Deployment::Parse(
      R"({"scriptPublicKey": "a346dc207aed688c6afbd76fb1f7bf605403a01fce99354fca312ffd71d2d6cc",
          "guestTokenSalt": "sample", "xorHexKey": "abcdefghé", "appKey": ""})");
  EXPECT_TRUE(good.malformed.empty());
  EXPECT_TRUE(Deployment::Parse(R"({"scriptPublicKey": "", "guestTokenSalt": ""})").malformed.empty());

  const auto bad =
      Deployment::Parse(R"({"scriptPublicKey": "junk", "guestTokenSalt": "Sample", "xorHexKey": "abc"})");
  std::vector<std::string> names;
  for (const auto& [setting, expected] : bad.malformed) names.push_back(setting + ": " + expected);
  EXPECT_EQ(names, (std::vector<std::string>{"guestTokenSalt: six lower-case letters",
                                             "scriptPublicKey: 64 hexadecimal digits",
                                             "xorHexKey: nine characters"}));
  // A text of the wrong form is noted but kept, whereas a value of the wrong kind gives way to the
  // default.
  EXPECT_EQ(bad.scriptPublicKey, "junk");
}

TEST(Digests, UseTheDeploymentsSaltAndKey) {
  deployment().guestTokenSalt = "c";
  // This is the well-known MD5 of "abc": the input is put in lower case and the salt "c" added at
  // its end.
  EXPECT_EQ(SecretMD5::GetMD5_32("Ab"), "90DAD17FCFF9DC007EECF3757E79146E");
  deployment().xorHexKey = "ab";
  // The key repeats over the UTF-8 bytes: 61 61 c3 a9 against 61 62 61 62 gives 00 03 a2 cb.
  EXPECT_EQ(XorHex::Encrypt("aaé"), "0003a2cb");
}

TEST(SeededRandom, DrawsAKnownSequence) {
  // The draws share one state, so adding or moving one changes the numbers after it. A negative
  // limit gives 0. The last line takes a new generator and thus starts from the seed again.
  FLRandom random(1);
  for (const int expected : {41, 172, 600}) EXPECT_EQ(random.GetRndInt(), expected);
  EXPECT_EQ(random.GetRndInt(-5), 0);
  EXPECT_EQ(random.GetRndInt100(), 59);
  EXPECT_EQ(FLRandom::Randomize(12345), 7584);
  EXPECT_DOUBLE_EQ(FLRandom(1).GetRndDouble(4), 0.25);
}

}  // namespace
}  // namespace hall
