#include "engine/base/registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace hall {
namespace {

struct Counter {
  int value = 0;
};

// Each step asks for the instance as thousands of components a frame do, and must get the one that the plain
// search over the current registry would give.
TEST(RegistryTest, GivesTheCurrentInstanceThroughEveryChange) {
  Registry outer;
  Counter& first = The<Counter>();
  EXPECT_EQ(&The<Counter>(), &first);

  auto provided = std::make_unique<Counter>();
  Counter* const replacement = provided.get();
  Provide(std::move(provided));
  EXPECT_EQ(&The<Counter>(), replacement);
  {
    Registry inner;
    EXPECT_EQ(Existing<Counter>(), nullptr);
    Counter& own = The<Counter>();
    EXPECT_NE(&own, replacement);
    EXPECT_EQ(&The<Counter>(), &own);
  }
  EXPECT_EQ(&The<Counter>(), replacement);

  // Another thread keeps what it found apart, and sees the same instance.
  Counter* seen = nullptr;
  std::thread([&] { seen = Existing<Counter>(); }).join();
  EXPECT_EQ(seen, replacement);
}

TEST(RegistryTest, AnInstanceEndedWithItsRegistryIsNotGivenAgain) {
  Counter* ended = nullptr;
  {
    Registry first;
    ended = &The<Counter>();
    ended->value = 7;
  }
  Registry second;
  EXPECT_EQ(Existing<Counter>(), nullptr);
  EXPECT_EQ(The<Counter>().value, 0);
}

}  // namespace
}  // namespace hall
