#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"

namespace engine {
namespace {

// Templates stay cached until the program ends, so their objects are destroyed among the statics at
// exit, in any order against the table of lives. The child process starts fresh, so the cache is
// made before the first life, as in the game.
TEST(LifetimeAtExit, TemplatesCachedUntilExitDoNotTouchAGoneTable) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "lifetime_exit_test";
  std::filesystem::create_directories(root / "templates");
  std::ofstream(root / "templates" / "Probe.json")
      << R"({ "children": { "A": {}, "B": { "children": { "C": {} } } } })";
  EXPECT_EXIT(
      {
        Assets::SetRoots({root});
        const bool loaded = Assets::Load<Template>("Probe") != nullptr;
        {
          // Lives that ended before exit leave free slots, whose list the exit must not use.
          Scene scene;
          for (int i = 0; i < 8; ++i) scene.CreateObject("Short");
        }
        std::exit(loaded ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
