/*
 * Checks that protobuf's own log output goes to the program's log listeners instead of stderr,
 * with its level kept except for complaints about text that is not UTF-8, which drop to Info.
 */
#include "net/net_log.h"

#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "protocol/codec.h"
#include "protocol/lobby/agent.pb.h"

namespace hall {
namespace {

TEST(LibraryRemarks, TextThatIsNotUtf8IsTrafficWhileOtherRemarksKeepTheirLevel) {
  LogLibraryRemarks();
  std::vector<std::pair<LogLevel, std::string>> heard;
  const LogListener listener([&](LogLevel level, std::string_view line) { heard.emplace_back(level, line); });
  testing::internal::CaptureStderr();

  pb::UnlimitePlayerData player;
  // The text field holds the two bytes FF FE, which cannot occur in UTF-8, so protobuf remarks on
  // it while decoding.
  DecodeIntoEmpty(std::string("\x1a\x02\xff\xfe", 4), player);
  GOOGLE_LOG(ERROR) << "a remark of another kind";
  GOOGLE_LOG(WARNING) << "a warning";

  // Protobuf's default output starts with this prefix; finding none shows that nothing is printed
  // a second time.
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("[libprotobuf"), std::string::npos);
  EXPECT_EQ(player.nickname(), "\xff\xfe");  // the text still arrives, as it came
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].first, LogLevel::Info);
  EXPECT_NE(heard[0].second.find("UnlimitePlayerData.nickname"), std::string::npos) << heard[0].second;
  EXPECT_EQ(heard[1].first, LogLevel::Error);
  EXPECT_NE(heard[1].second.find("a remark of another kind"), std::string::npos);
  EXPECT_EQ(heard[2].first, LogLevel::Warn);
}

}  // namespace
}  // namespace hall
