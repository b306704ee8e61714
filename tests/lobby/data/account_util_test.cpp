/*
 * Checks the account defaults, what survives a rebuilt AccountUtil, and the level bar at and
 * beyond its bounds. The calls are static but work on the instance that Provide puts in place.
 */
#include "lobby/data/account_util.h"

#include <gtest/gtest.h>

#include "engine/base/registry.h"
#include "engine/platform/device.h"

namespace hall {
namespace {

TEST(AccountUtil, FreshInstall) {
  AccountUtil::InitAccount();
  EXPECT_EQ(AccountUtil::LoginType(), "");
  EXPECT_EQ(AccountUtil::PlayerChips(), 0);
  EXPECT_EQ(AccountUtil::UniqueIdentifier(), The<Device>().UniqueId());
  EXPECT_GE(AccountUtil::CacheUserId(), 100'000);
  EXPECT_LT(AccountUtil::CacheUserId(), 999'999);
}

TEST(AccountUtil, EachAccountKeepsItsOwnPasswordButTheSessionIsNotStored) {
  AccountUtil::SetLoginAccount("111");
  AccountUtil::SetLoginPassword("first1");
  AccountUtil::SetLoginAccount("222");
  // An account without a stored password reads as empty, not as the previous account's.
  EXPECT_EQ(AccountUtil::LoginPassword(), "");
  AccountUtil::SetLoginAccount("111");
  AccountUtil::SetServerToken("token");
  AccountUtil::SetDeviceToken("error");

  // A fresh instance plays the part of a restart: the last account, 111, and its password come
  // back, the tokens do not.
  Provide(std::make_unique<AccountUtil>());
  AccountUtil::InitAccount();
  EXPECT_EQ(AccountUtil::LoginPassword(), "first1");
  EXPECT_EQ(AccountUtil::ServerToken(), "");
  EXPECT_EQ(AccountUtil::DeviceToken(), "");
}

TEST(AccountUtil, LevelBarBeyondItsBounds) {
  EXPECT_EQ(AccountUtil::GetTotalExpByLevel(0), 0);
  EXPECT_EQ(AccountUtil::GetTotalExpByLevel(5000), 999'999'999);
  // Equal bounds would divide by zero.
  EXPECT_EQ(AccountUtil::GetSliderValue(5, 10, 10), 0);
  EXPECT_EQ(AccountUtil::GetSliderValue(15, 10, 30), 0.25f);
  // INT32_MIN - 10 does not fit in 32 bits; a wrapped difference would turn positive.
  EXPECT_LT(AccountUtil::GetSliderValue(INT32_MIN, 10, 30), 0);
}

}  // namespace
}  // namespace hall
