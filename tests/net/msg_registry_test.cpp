/*
 * Checks which handlers a packet reaches when handlers are added, removed, expire or throw, and
 * when packets arrive during a dispatch. Packets wait in the dispatcher's queue until Dispatcher
 * passes them to the handlers the registry holds for their id. Each Listener appends its letter to
 * one shared string and then runs an optional hook, through which a test changes the registry or
 * the queue in mid-call. Dispatch takes and empties that string, so its result holds only the
 * calls since the last take.
 */
#include "net/msg_registry.h"

#include <gmock/gmock.h>

#include "net/packet_dispatcher.h"
#include "protocol/lobby/heartbeat.pb.h"
#include "protocol/lobby/signin.pb.h"
#include "tests/support/faults.h"

namespace hall {
namespace {

constexpr MsgID kId{1214};
constexpr MsgID kOtherId{16};

struct Listener : Tracked {
  Listener(char name, std::string& calls) : name(name), calls(calls) {}

  void Hear() {
    calls += name;
    if (then) then();
  }
  void OnPresent(const pb::FLCSPing& ping) { calls += std::to_string(ping.dwpingcount()); }
  // The result is false, since the string has just grown; it is there so that a handler returning
  // a value gets registered too.
  bool OnMaybe(const pb::FLCSPing* ping, MsgID id) {
    return (calls += ping && id == kId ? "+" : "-").empty();
  }
  void OnShared(std::shared_ptr<const pb::FLCSPing> ping) { calls += ping ? "S" : "s"; }
  MsgInvokeHandler handler() { return {this, &Listener::Hear}; }

  char name;
  std::string& calls;
  std::function<void()> then;
};

class MsgRegistryTest : public testing::Test {
 protected:
  std::string Dispatch(MsgID id = kId, MessagePtr message = nullptr) {
    dispatcher_.Add({.Cmd = id, .Msg = std::move(message)});
    dispatcher_.Dispatcher(0);
    return std::exchange(calls_, {});
  }
  void Register(std::initializer_list<Listener*> listeners, MsgID id = kId) {
    for (Listener* listener : listeners) registry_.RegisterMsgHandler(id, listener->handler());
  }

  std::string calls_;
  Listener a_{'a', calls_}, b_{'b', calls_}, c_{'c', calls_}, d_{'d', calls_};
  ANetMsgManager registry_;
  PacketDispatcher dispatcher_{registry_};
};

TEST_F(MsgRegistryTest, EachRemovalTakesOneRegistration) {
  Register({&a_, &b_, &a_});
  Register({&a_, &b_}, kOtherId);
  // Id 0 takes no handler, so the count below stays at 3 + 2 = 5.
  Register({&a_}, MsgID{0});
  EXPECT_EQ(Dispatch() + Dispatch(MsgID{0}), "aba");
  EXPECT_THAT(registry_.HandledIds(), testing::ElementsAre(kId, kOtherId));
  EXPECT_EQ(registry_.HandlerCount(), 5u);
  // OnPresent was not registered, so this removes nothing; the next call takes the first a and
  // turns aba into ba.
  registry_.UnregisterMsgHandler(kId, {&a_, &Listener::OnPresent});
  registry_.UnregisterMsgHandler(kId, a_.handler());
  EXPECT_EQ(Dispatch(), "ba");
  // Without an id, still one registration goes and not one per id: b leaves kId but stays under
  // kOtherId.
  registry_.UnregisterMsgHandler(b_.handler());
  EXPECT_EQ(Dispatch() + Dispatch(kOtherId), "aab");
  registry_.UnregisterAll(a_);
  EXPECT_THAT(registry_.HandledIds(), testing::ElementsAre(kOtherId));
  // An expired owner is not called, and its registrations are gone after the dispatch.
  b_.Expire();
  EXPECT_EQ(Dispatch() + Dispatch(kOtherId), "");
  EXPECT_THAT(registry_.HandledIds(), testing::IsEmpty());
  EXPECT_EQ(registry_.HandlerCount(), 0u);
}

TEST_F(MsgRegistryTest, CallsThoseThatWereThereAtTheStartAndStillAre) {
  Register({&a_, &b_, &c_});
  a_.then = [&] {
    registry_.UnregisterMsgHandler(a_.handler());
    registry_.UnregisterMsgHandler(c_.handler());
    Register({&d_});
  };
  // c is removed before its turn and stays silent; d, added during the call, waits for the next
  // packet.
  EXPECT_EQ(Dispatch(), "ab");
  EXPECT_EQ(Dispatch(), "bd");
}

TEST_F(MsgRegistryTest, AFailingHandlerCostsOnlyItsOwnPacket) {
  const CaughtFaults faults;
  Register({&a_, &b_});
  Register({&c_}, kOtherId);
  a_.then = [] { throw std::runtime_error("boom"); };
  dispatcher_.Add({.Cmd = kId});
  // b shares the failed packet and is skipped, while the next packet still reaches c.
  EXPECT_EQ(Dispatch(kOtherId), "ac");
  EXPECT_THAT(faults.lines, testing::ElementsAre("PacketDispatcher1214: boom"));
}

TEST_F(MsgRegistryTest, APacketAddedMeanwhileWaitsForTheNextFrame) {
  Register({&a_});
  Register({&b_}, kOtherId);
  a_.then = [&] { dispatcher_.Add({.Cmd = kOtherId}); };
  EXPECT_EQ(Dispatch(), "a");
  // Id 5 has no handler; its packet only brings on another frame, in which the waiting one reaches
  // b.
  EXPECT_EQ(Dispatch(MsgID{5}), "b");
}

TEST_F(MsgRegistryTest, AHandlerMayDispatchWhatArrivedMeanwhile) {
  Register({&a_});
  Register({&b_}, kOtherId);
  a_.then = [&] {
    a_.then = nullptr;
    dispatcher_.Add({.Cmd = kOtherId});
    dispatcher_.Add({.Cmd = kId});
    dispatcher_.Dispatcher(0);
  };
  dispatcher_.Add({.Cmd = kOtherId});
  // The outer pass gives ba and the inner one ba again for the two new packets, so none is left
  // over for the next line.
  EXPECT_EQ(Dispatch(), "baba");
  EXPECT_EQ(Dispatch(kOtherId) + Dispatch(), "ba");
}

TEST_F(MsgRegistryTest, ATypedHandlerSeesOnlyItsOwnClass) {
  registry_.RegisterMsgHandler(kId, {&a_, &Listener::OnPresent});
  registry_.RegisterMsgHandler(kId, {&a_, &Listener::OnMaybe});
  registry_.RegisterMsgHandler(kId, {&a_, &Listener::OnShared});
  const auto ping = std::make_shared<pb::FLCSPing>();
  ping->set_dwpingcount(7);
  EXPECT_EQ(Dispatch(kId, ping), "7+S");
  // OnPresent takes a reference and is passed over when there is no ping; the other two are called
  // with null.
  EXPECT_EQ(Dispatch(kId, nullptr), "-s");
  EXPECT_EQ(Dispatch(kId, std::make_shared<pb::SABind>()), "-s");
}

}  // namespace
}  // namespace hall
