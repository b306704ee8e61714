/*
 * Routes faults from the log to the running test: into the live `CaughtFaults` if there is one,
 * otherwise into a test failure. A GoogleTest listener gives each test a fresh registry and drops
 * it afterwards.
 */
#include "tests/support/faults.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"

namespace hall {
namespace {

CaughtFaults* catcher = nullptr;

void OnLine(LogLevel level, std::string_view line) {
  if (level != LogLevel::Fault) return;
  if (catcher) {
    catcher->lines.emplace_back(line);
  } else {
    ADD_FAILURE() << "fault: " << line;
  }
}

class Isolation : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    registry_.emplace();
    // Seeding follows the new registry, so that it reaches the generator this test will use.
    The<Random>().Seed(1);
  }
  void OnTestEnd(const testing::TestInfo&) override { registry_.reset(); }

  LogListener listener_{OnLine};
  std::optional<Registry> registry_;
};

}  // namespace

// Two of these must not overlap, because they share one pointer.
CaughtFaults::CaughtFaults() { catcher = this; }
CaughtFaults::~CaughtFaults() { catcher = nullptr; }

void IsolateTests() { testing::UnitTest::GetInstance()->listeners().Append(new Isolation); }

}  // namespace hall
