#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/scene.h"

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

// The game never runs outside a scene, and what game code keeps (settings, cached values, listeners)
// goes with the scene it ran in. A test that makes no scene of its own runs in a blank one that ends
// with it, so that it leaves nothing for the next test, in whatever order they run.
class SceneOfItsOwn : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { scene = std::make_unique<engine::Scene>(); }
  void OnTestEnd(const ::testing::TestInfo&) override { scene.reset(); }
  std::unique_ptr<engine::Scene> scene;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new NoErrorLogged);
  ::testing::UnitTest::GetInstance()->listeners().Append(new SceneOfItsOwn);
  int result = RUN_ALL_TESTS();
  for (const std::string& line : testsThatLogged) std::fprintf(stderr, "error logged in %s\n", line.c_str());
  return testsThatLogged.empty() ? result : 1;
}
