/*
 * Checks how a proxy turns game packets into facade notifications. Deliver hands a packet straight
 * to the game message registry, with no socket involved; the proxy's handler then either sends a
 * notification, which the mediator "ear" records in heard_, or reports a refusal code, which lands
 * in shown_. Deliver empties heard_ on each call, while shown_ collects codes for the whole test.
 */
#include "net/net_proxy.h"

#include <gmock/gmock.h>

#include "core/base/app_facade.h"
#include "engine/base/type.h"
#include "net/msg_registry.h"
#include "net/register.h"
#include "protocol/games/blackjack.pb.h"
#include "protocol/games/fishing.pb.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr MsgID kPush{1}, kReply{2}, kFire{3};
// Named arrays, because a string literal cannot be a template argument and the handlers below take
// the notification name as one.
constexpr char kPushed[] = "PUSHED", kAnswered[] = "ANSWERED", kFired[] = "FIRED";

class RelayProxy : public NetProxy {
 public:
  RelayProxy() : NetProxy("Relay") {}

  void OnRegister() override {
    using Self = RelayProxy;
    Handle(game(), kPush, &Self::Relay<pb::BlackJackStartChipsRes, kPushed>);
    Handle(game(), kReply, &Self::Checked<pb::Black_JoinRoomRes, kAnswered>);
    // This reply keeps its result code in ret, so the getter is passed as a third argument; the
    // Checked above does without one.
    Handle(game(), kFire,
           &Self::Checked<pb::CatchFish_PlayerFireRes, kFired, &pb::CatchFish_PlayerFireRes::ret>);
  }
};

class NetProxyTest : public testing::Test, public Tracked {
 protected:
  // The default initialisers of core_ and game_ run before this body, so the game connection
  // manager exists by the time the proxy registers its handlers.
  NetProxyTest() {
    RegisterNet(The<Types>());
    NetProxy::SetRefusalShown([this](int code) { shown_.push_back(code); });
    Mediator& ear = facade().RegisterMediator<Mediator>("ear");
    for (const char* name : {kPushed, kAnswered, kFired}) {
      ear.Listen(name, *this, [this, name](const Value& body) {
        // Counts a notification only when its body is a message, so one sent with an empty body
        // would fail the test.
        if (body.AsMessage()) heard_.push_back(name);
      });
    }
    facade().RegisterProxy<RelayProxy>();
  }

  std::vector<std::string> Deliver(MsgID id, MessagePtr message) {
    AGameNetMsgManager::Instance().DispatchMsgHandler({.Cmd = id, .Msg = std::move(message)});
    return std::exchange(heard_, {});
  }
  // The caller names Message and set is deduced; set works on the concrete class before the
  // pointer loses that type.
  template <class Message>
  static MessagePtr With(auto set) {
    auto message = std::make_shared<Message>();
    set(*message);
    return message;
  }

  Object& core_ = Object::Create("CoreManager");
  ConnectionManager& game_ = core_.AddComponent<GameConnectionManager>();
  std::vector<std::string> heard_;
  std::vector<int> shown_;
};

TEST_F(NetProxyTest, APushTravelsAsItComesAndAMissingOneDoesNot) {
  EXPECT_THAT(Deliver(kPush, std::make_shared<pb::BlackJackStartChipsRes>()), ElementsAre(kPushed));
  EXPECT_THAT(Deliver(kPush, nullptr), IsEmpty());
  EXPECT_THAT(shown_, IsEmpty());
}

TEST_F(NetProxyTest, ACheckedReplyTravelsOnSuccessAndARefusalIsShownInstead) {
  const auto answer = [](int code) {
    return With<pb::Black_JoinRoomRes>([code](auto& reply) { reply.set_iresultid(code); });
  };
  EXPECT_THAT(Deliver(kReply, answer(kResultSuccess)), ElementsAre(kAnswered));
  EXPECT_THAT(Deliver(kReply, answer(20031)), IsEmpty());
  EXPECT_THAT(Deliver(kReply, nullptr), IsEmpty());
  // Of the three deliveries only the refusal shows a code: success goes to the listener, and a
  // missing message is dropped without a word.
  EXPECT_THAT(shown_, ElementsAre(20031));
}

TEST_F(NetProxyTest, AReplyMayNameItsOwnResultField) {
  const auto fire = [](int code) {
    return With<pb::CatchFish_PlayerFireRes>([code](auto& reply) { reply.set_ret(code); });
  };
  EXPECT_THAT(Deliver(kFire, fire(kResultSuccess)), ElementsAre(kFired));
  EXPECT_THAT(Deliver(kFire, fire(7)), IsEmpty());
  // 7 comes out of ret, which shows that the getter given at registration is the one consulted.
  EXPECT_THAT(shown_, ElementsAre(7));
}

}  // namespace
}  // namespace hall
