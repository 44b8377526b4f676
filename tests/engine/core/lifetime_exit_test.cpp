#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"

namespace {

// Run alone by the next test: the template cache, a static made before the first lifetime,
// holds the template's objects until the process ends.
TEST(LifetimeAtExit, CachedTemplateLoadedFirst) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("lifetime_exit_" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "templates");
  std::string children;
  for (int i = 0; i < 400; ++i) children += (i ? ", \"C" : "\"C") + std::to_string(i) + "\": {}";
  std::ofstream(root / "templates" / "Held.json") << "{ \"children\": { " + children + " } }";
  engine::Assets::SetRoots({root});
  auto held = engine::Assets::Load<engine::Template>("Held");
  std::filesystem::remove_all(root);
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->Root()->IsAlive());
  {
    engine::Scene scene;  // leaves free slots behind in the lifetime table
    for (int i = 0; i < 200; ++i) scene.CreateObject("Short-lived");
  }
}

TEST(LifetimeAtExit, ProcessEndsCleanlyWithLifetimesInStatics) {
  std::array<char, 4096> self{};
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
  ASSERT_GT(length, 0);
  const std::string command =
      "'" + std::string(self.data()) + "' --gtest_filter=LifetimeAtExit.CachedTemplateLoadedFirst >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << "the process died at exit";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
