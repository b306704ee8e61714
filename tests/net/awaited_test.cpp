#include "net/awaited.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

namespace hall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each request sent takes one answer; a copy beyond them, or one after a forget, finds none.
TEST(AwaitedTest, TakesOneAnswerForEachRequestSent) {
  Awaited<> bets;
  EXPECT_FALSE(bets.Answered()) << "an answer that nothing asked for";
  bets.Sent();
  bets.Sent();
  EXPECT_TRUE(bets.Waits());
  EXPECT_TRUE(bets.Answered());
  EXPECT_TRUE(bets.Answered());
  EXPECT_FALSE(bets.Answered()) << "a second copy of the last answer";
  EXPECT_FALSE(bets.Waits());

  bets.Sent();
  bets.Forget();
  EXPECT_FALSE(bets.Answered()) << "a late answer after a snapshot";
  bets.Sent();
  EXPECT_TRUE(bets.Answered()) << "a request after the forget waits afresh";
}

TEST(AwaitedTest, ARequestSentInsteadTakesOneAnswerForAllOfItsKind) {
  Awaited<> check;
  check.Sent();
  check.SentInstead();
  check.SentInstead();
  EXPECT_TRUE(check.Answered());
  EXPECT_FALSE(check.Answered());
}

// Keys wait apart: an answer of one key never takes another's, and a forget by key leaves the rest.
TEST(AwaitedTest, KeysWaitApart) {
  using Key = std::pair<int, int>;
  Awaited<Key> replies;
  replies.Sent({1, 0});
  replies.Sent({1, 7});
  replies.Sent({2, 0});
  EXPECT_FALSE(replies.Answered({1, 8}));
  EXPECT_FALSE(replies.Waits({3, 0}));
  EXPECT_TRUE(replies.Answered({1, 7}));
  EXPECT_FALSE(replies.Answered({1, 7}));

  replies.ForgetIf([](const Key& key) { return key.first == 1; });
  EXPECT_FALSE(replies.Waits({1, 0}));
  EXPECT_TRUE(replies.Waits({2, 0}));
  replies.Forget();
  EXPECT_FALSE(replies.Answered({2, 0}));
}

// What each request asked comes back with its answer, oldest first; of a key, only the latest 64 are kept.
TEST(AwaitedTest, AnAnswerGivesBackWhatItsRequestAsked) {
  Awaited<std::monostate, int64_t> locks;
  EXPECT_EQ(locks.Take(), std::nullopt);
  locks.Sent({}, 7);
  locks.Sent({}, -1);
  EXPECT_EQ(locks.Take(), 7);
  EXPECT_EQ(locks.Take(), -1);
  EXPECT_EQ(locks.Take(), std::nullopt) << "a second copy of the last answer";

  for (int64_t fish = 1; fish <= 70; ++fish) locks.Sent({}, fish);
  EXPECT_EQ(locks.Take(), 7) << "the oldest kept";
  locks.SentInstead({}, 99);
  EXPECT_EQ(locks.Take(), 99);
  EXPECT_FALSE(locks.Waits());
}

// A refusal is told once, for the request that it answers; a copy, or one unasked, is only logged.
TEST(AwaitedTest, ARefusalIsToldOnceForTheRequestItAnswers) {
  std::vector<int> shown;
  NetProxy::SetRefusalShown([&shown](int code) { shown.push_back(code); });
  Awaited<> takeBacks;
  EXPECT_FALSE(takeBacks.Refused(31, "a take-back"));
  EXPECT_THAT(shown, IsEmpty());

  takeBacks.Sent();
  EXPECT_TRUE(takeBacks.Refused(31, "a take-back"));
  EXPECT_FALSE(takeBacks.Refused(31, "a take-back"));
  EXPECT_THAT(shown, ElementsAre(31));
  NetProxy::SetRefusalShown(nullptr);
}

}  // namespace
}  // namespace hall
