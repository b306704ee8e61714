/*
 * Exercises the core helpers, many of them through shared state such as the globals, the wall
 * clock, the hooks and the record files. Tests that go by field names register the types first,
 * and those that wait for other threads or a page call `Settle` before they look at the result.
 */
#include <gtest/gtest.h>

#include <latch>

#include "core/base/custom_config.h"
#include "core/base/files_util.h"
#include "core/base/global_variable.h"
#include "core/base/hook.h"
#include "core/base/loom.h"
#include "core/base/register.h"
#include "core/base/scene_object_util.h"
#include "core/base/time_util.h"
#include "core/base/util.h"
#include "engine/base/type.h"
#include "engine/base/wall_clock.h"
#include "tests/support/settle.h"
#include "tests/support/test_site.h"

namespace hall {
namespace {

TEST(GlobalState, ReadsTheEntranceListOnceAndRunsOut) {
  // The list has one entry, made from the name asked for, so the results show which list was read.
  globals().readEntranceList = [](const std::string& name) { return std::vector{name + "/"}; };
  EXPECT_EQ(globals().ipUrlNormal(), "FormalDress/ip.txt");
  globals().isUseIp = true;
  EXPECT_EQ(globals().GameSiteURLRoot(), "FormalDress/");
  // Index 1 lies past the only entry; the answer is then blank and not an error.
  globals().addressIndex = 1;
  EXPECT_EQ(globals().GameSiteURLRoot(), "");
}

TEST(GlobalState, ScriptsSeeEachGameServerUnderItsOwnNames) {
  RegisterCoreBase(The<Types>());
  // The port set under the script's name must show in the address for that mode, while the other
  // server keeps its own port.
  SetField(&globals(), "game_seaking_Two_port", 7);
  EXPECT_EQ(globals().GameAddress(*GameServerOfMode("SeaKing_2")).port, 7);
  EXPECT_EQ(GetField(&globals(), "game_seaking_port").AsInt(), 8989);
}

TEST(Configuration, VersionsAndAddresses) {
  // The text starts with a UTF-8 byte order mark, which must not spoil the parsing.
  EXPECT_EQ(AnalysisCustomConfig::getVersionByStr("\xEF\xBB\xBF{\"versionNumber\": \"1.2.3\"}"), "1.2.3");
  for (const char* text : {"", "[1]", "{}", "{\"versionNumber\": {}}"}) {
    EXPECT_EQ(AnalysisCustomConfig::getVersionByStr(text), "") << text;
  }
  // The last case is one above 65535, the highest port there is.
  for (const char* text : {"", "host", "host:", ":1", "host:x", "host:65536"}) {
    EXPECT_FALSE(AnalysisCustomConfig::ParseAddress(text)) << text;
  }
}

TEST(RecordFiles, KeepAmountsExactAndStayInTheirFolder) {
  RegisterCoreBase(The<Types>());
  // The amount is 2^53 + 1, the first whole number that a double can't hold; a detour through one
  // would give back ...992.
  const SCRecordData records{{{.time = "今天", .tarId = 2, .num = 9'007'199'254'740'993}}};
  ASSERT_TRUE(FilesUtil::SaveJsonString(records, "SendChipRecord1.json"));
  const auto read = FilesUtil::StringToObj<SCRecordData>(FilesUtil::GetJsonString("SendChipRecord1.json"));
  ASSERT_EQ(read.dataList.size(), 1u);
  EXPECT_EQ(read.dataList[0].num, records.dataList[0].num);
  EXPECT_EQ(read.dataList[0].time, "今天");

  // A name that climbs out of the folder is refused for writing, and an absolute path reads as
  // blank.
  EXPECT_FALSE(FilesUtil::SaveJsonString(records, "SendChipRecord/../../escaped.json"));
  EXPECT_EQ(FilesUtil::GetJsonString("/etc/passwd"), "");
  for (const char* text : {"", "{\"dataList\": [", "{\"dataList\": 3}"}) {
    EXPECT_TRUE(FilesUtil::StringToObj<SCRecordData>(text).dataList.empty()) << text;
  }
}

TEST(TimeTexts, StampsAndDurations) {
  const int64_t moment = DateTimeHelper::DateTimeToLong({2024, 3, 5, 21, 7});
  // `StampToDate` takes seconds but `DateTimeFormat` milliseconds, hence the division for the
  // first only.
  EXPECT_EQ(TimeUtil::StampToDate(std::to_string(moment / 1000)), "2024/3/5  21:7");
  EXPECT_EQ(DateTimeHelper::DateTimeFormat(std::to_string(moment), "yy-MM-dd hh:mm tt"), "24-03-05 09:07 PM");
  EXPECT_EQ(TimeUtil::StampToDate2("99999999999999999"), "");
  EXPECT_EQ(TimeUtil::GetTimesBySecond(30), "12831");
  // Whole days are dropped: a day and 3661 seconds shows as one hour, one minute and one second.
  EXPECT_EQ(DateTimeHelper::SecondToHMS(86400 + 3661), "01:01:01");

  The<WallClock>().Set(WallClock::TimePoint(std::chrono::milliseconds(moment + 500)));
  EXPECT_EQ(TimeUtil::GetTimeStampLong(), moment / 1000) << "a half goes to the even second";
  // Five days before 5 March 2024 is 29 February, because that is a leap year.
  EXPECT_EQ(DateTimeHelper::OtherDays(-5), "2024-02-29");
  // 86700 seconds are one day and five minutes. Once the clock has moved on by just that much, the
  // text is blank.
  TimeUtil::initRecommendTimestamp(86400 + 300);
  EXPECT_EQ(TimeUtil::getRecommendLeftTime(), "1.00:05:00");
  The<WallClock>().Advance(86400 + 300);
  EXPECT_EQ(TimeUtil::getRecommendLeftTime(), "");
}

TEST(OutsideAddress, IsAskedOnceWhateverTheAnswer) {
  TestSite site;
  const std::pair<TestSite::Page, const char*> cases[] = {
      {{"ip = \"1.2.3.4\";"}, "1.2.3.4"}, {{"5.6.7.8"}, "5.6.7.8"}, {{"\"busy\"", 503}, "127.0.0.1"}};
  for (const auto& [page, expected] : cases) {
    // Each case gets its own registry, so that an address remembered from the case before can't
    // answer for it.
    const Registry client;
    const int before = site.CountOf("/ip");
    site.Serve("/ip", page);
    globals().GetIpByUrl = site.Url("/ip");
    int done = 0;
    for (int i = 0; i < 2; ++i) {
      Util::LookUpIp({globals(), [&] { ++done; }});
      Settle();
    }
    // Both calls must report back, yet only one request may reach the site. That holds for the 503
    // page too: the loopback address is remembered like a real answer.
    EXPECT_EQ(std::tuple(Util::GetIp(), done, site.CountOf("/ip") - before), std::tuple(expected, 2, 1));
  }
}

TEST(Hooks, GiveTheLastHandlersAnswer) {
  const Value yes = Value::Function([](Value::Arguments) { return true; });
  const Value echo = Value::Function([](Value::Arguments given) { return given[0][0]; });
  for (const Value& handler : {yes, echo, yes}) Hook::AddHook("h", handler);
  Hook::RemoveHook("h", yes);
  // `yes` was added again after `echo`, so a false answer shows that its removal left `echo` to
  // speak last.
  EXPECT_FALSE(Hook::DoHook("h", {false}));
  EXPECT_TRUE(Hook::DoHook("h", {true}));
  Hook::RemoveHook("h");
  // With no handler left the answer is false, whatever the argument.
  EXPECT_FALSE(Hook::DoHook("h", {true}));
}

TEST(Loom, RunsEightJobsAtATimeAndHandsTheirWorkBack) {
  Loom& loom = Loom::Current();
  std::latch go(1);
  int handed = 0;
  for (int i = 0; i < 9; ++i) {
    // The ninth call must return although eight jobs hold all the places, because the latch opens
    // only after the loop.
    loom.RunAsync([&] {
      go.wait();
      loom.QueueOnMainThread([&] { ++handed; }, 0.5f);
      // The throw comes after the work is queued: that work must still run, and the job must still
      // give up its place.
      throw std::runtime_error("swallowed");
    });
  }
  EXPECT_EQ(loom.numThreads(), 8);
  go.count_down();
  // Four steps of 0.1 seconds stay short of the delay of 0.5, so the jobs are over but nothing has
  // been handed back; the next four steps go past it.
  Settle(4, 0.1f);
  EXPECT_EQ(std::pair(handed, loom.numThreads()), std::pair(0, 0));
  Settle(4, 0.1f);
  EXPECT_EQ(handed, 9);
}

// The "Image" below A and B lies deeper than the one below C but wins by its earlier branch. A
// direct child beats both, even when added last.
TEST(SceneObjects, ADirectChildWinsThenTheEarlierBranch) {
  Object& root = Object::Create("Root");
  Object& deep = Object::Create("Image", &Object::Create("B", &Object::Create("A", &root)));
  Object::Create("Image", &Object::Create("C", &root));
  EXPECT_EQ(SceneObjectUtil::FindTheChildNode(root, "Image"), &deep);
  Object& direct = Object::Create("Image", &root);
  EXPECT_EQ(SceneObjectUtil::FindTheChildNode(root, "Image"), &direct);
}

}  // namespace
}  // namespace hall
