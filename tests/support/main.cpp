// Runs the tests of one source file, or all of them when none is named.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/faults.h"

namespace {

// Builds a GoogleTest filter such as "Suite.First:Suite.Second:". The file is compared by its
// ending, so a path relative to the source tree is enough.
std::string FilterFor(std::string_view file) {
  std::string filter;
  const auto& all = *testing::UnitTest::GetInstance();
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const auto& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const auto& test = *suite.GetTestInfo(t);
      if (std::string_view(test.file()).ends_with(file)) {
        filter += std::string(suite.name()) + "." + test.name() + ":";
      }
    }
  }
  return filter;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  hall::IsolateTests();
  // GoogleTest has already taken its own flags out of `argv`, which leaves the file name first.
  if (argc > 1) GTEST_FLAG_SET(filter, FilterFor(argv[1]));
  const int result = RUN_ALL_TESTS();
  // A name that matches no test fails the run.
  return testing::UnitTest::GetInstance()->test_to_run_count() > 0 ? result : 1;
}
