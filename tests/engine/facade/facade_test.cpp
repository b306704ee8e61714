/*
 * Tests that notifications stay orderly while their listeners change the facade, and that a name
 * given to a new proxy is out of the old one's reach.
 */
#include "engine/facade/facade.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"

namespace hall {
namespace {

TEST(Facade, IsSafeAgainstRemovalAndRegistrationDuringANotification) {
  struct Greet : Command {
    void Execute(const Notification& note) override { note.body.Get<std::string>()->append("command "); }
  };
  Facade& facade = The<Facade>();
  const auto listen = [&](const std::string& name, Action also) {
    facade.RegisterMediator<Mediator>(name).Listen("hello", [name, also](const Value& body) {
      if (also) also();
      body.Get<std::string>()->append(name + " ");
    });
  };
  facade.RegisterCommand<Greet>("hello");
  // First round: the command, "first", then "third", since "second" is removed before its turn and
  // "late" arrives too late. The second round has the command, "third" and "late".
  listen("first", [&] {
    facade.RemoveMediator("first");
    facade.RemoveMediator("second");
    listen("late", nullptr);
  });
  listen("second", nullptr);
  listen("third", nullptr);

  std::string heard;
  // The empty shared_ptr makes the box point at the string without owning it, so the string must
  // outlive the body.
  const Value body = Value::OfBox({std::shared_ptr<void>(), &heard}, typeid(std::string));
  facade.SendNotification("hello", body);
  The<World>().Step(0);
  facade.SendNotification("hello", body);
  EXPECT_EQ(heard, "command first third command third late ");
}

TEST(Facade, AReplacedProxyEndsAtOnceAndItsOwnerCannotRemoveTheSuccessor) {
  Facade& facade = The<Facade>();
  const Ref<Proxy> old = facade.RegisterProxy<Proxy>("Rank");
  Proxy& fresh = facade.RegisterProxy<Proxy>("Rank");
  EXPECT_FALSE(old);
  // The reference is already empty here, and removing it must not fall back on the shared name.
  facade.Remove(old);
  EXPECT_EQ(facade.RetrieveProxy("Rank"), &fresh);
}

}  // namespace
}  // namespace hall
