#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace {

std::vector<std::string> testsThatLogged;

// Any error logged during a test fails the run: the game must never log one in normal play.
// A test that provokes an error on purpose says so with engine::Log::ExpectErrors(true).
class NoErrorLogged : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    engine::Log::ResetCounts();
    engine::Log::ExpectErrors(false);
  }
  void OnTestEnd(const ::testing::TestInfo& info) override {
    if (engine::Log::ErrorCount() > 0 && !engine::Log::ErrorsExpected()) {
      testsThatLogged.push_back(std::string(info.test_suite_name()) + "." + info.name() + ": " +
                                engine::Log::FirstError());
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new NoErrorLogged);
  int result = RUN_ALL_TESTS();
  for (const std::string& line : testsThatLogged) std::fprintf(stderr, "error logged in %s\n", line.c_str());
  return testsThatLogged.empty() ? result : 1;
}
