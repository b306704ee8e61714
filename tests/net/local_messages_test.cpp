/*
 * Checks when a message bus calls its listeners, and what happens to the queue when one of them
 * registers, posts, clears or throws. Listeners append their name and the message's first argument
 * to one shared string, so a single comparison shows who heard what and in which order.
 * SendAsynMessage queues until Update drains, while SendSyncMessage is heard at once.
 */
#include "net/local_messages.h"

#include <gtest/gtest.h>

#include "engine/base/type.h"

namespace hall {
namespace {

class LocalMessagesTest : public testing::Test {
 protected:
  Value Listener(std::string name, std::function<void()> then = [] {}) {
    return Value::Function([this, name, then](Value::Arguments arguments) {
      heard_ += name + arguments[1][0].Or<std::string>("") + " ";
      then();
      return Value();
    });
  }

  AMessageManager bus_;
  std::string heard_;
};

TEST_F(LocalMessagesTest, WhatListenersAddOrPostIsDeliveredInTheSameDrain) {
  const Value late = Listener("late");
  const Value first = Listener("first", [&] { bus_.RegisterMessageListener(late, 1); });
  bus_.RegisterMessageListener(first, 1);
  // A repeated registration adds nothing: first is heard once for y, not twice.
  bus_.RegisterMessageListener(first, 1);
  bus_.RegisterMessageListener(Listener("relay", [&] { bus_.SendAsynMessage(1, "z", {}); }), 2);
  bus_.SendAsynMessage(2, "x", {});
  bus_.SendAsynMessage(1, "y", {});
  bus_.Update();
  // late joins while y is being delivered and still hears it; relay's z goes behind y in the
  // queue.
  EXPECT_EQ(std::exchange(heard_, {}), "relayx firsty latey firstz latez ");

  bus_.UnRegisterMessageListener(first, 1);
  bus_.SendSyncMessage(1, {});
  EXPECT_EQ(heard_, "late ");
}

TEST_F(LocalMessagesTest, AFailureLeavesTheRestQueuedAndClearingInsideADeliveryIsSafe) {
  bus_.RegisterMessageListener(Listener("bad", [] { throw std::runtime_error("boom"); }), 1);
  bus_.RegisterMessageListener(Listener("clear", [&] { bus_.Clear(); }), 2);
  bus_.RegisterMessageListener(Listener("never"), 2);
  for (const uint32_t id : {1, 2, 1}) bus_.SendAsynMessage(id, {}, {});
  // The first 1 throws and leaves 2 and 1 queued. In the next Update, clear drops both the
  // listener behind it and the last 1.
  EXPECT_THROW(bus_.Update(), std::runtime_error);
  bus_.Update();
  EXPECT_EQ(heard_, "bad clear ");
}

TEST_F(LocalMessagesTest, ScriptsReadTheIds) {
  RegisterLocalMessages(The<Types>());
  EXPECT_EQ(GetField(The<Types>().Find("NetEventDefs")->single(), "Message_TimeOut").AsInt(), 50005);
  EXPECT_EQ(GetField(The<Types>().Find("FightingMsgDefs")->single(), "TEAM_FIGHTING_END_EVENT").AsInt(),
            60011);
}

}  // namespace
}  // namespace hall
