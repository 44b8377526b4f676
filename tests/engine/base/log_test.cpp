#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace {

std::vector<std::string> LinesOf(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find(' ', 11) + 1));
  return lines;
}

TEST(Log, ALineThatRepeatsIsWrittenOnceWithItsCount) {
  const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "repeats.log";
  std::filesystem::remove(path);
  engine::Log::SetFile(path.string());
  engine::Log::ResetCounts();
  engine::Log::ExpectErrors(true);
  for (int i = 0; i < 5; ++i) engine::Log::Debug("anim clear {}", 1);
  engine::Log::Debug("anim clear {}", 2);
  for (int i = 0; i < 3; ++i) engine::Log::Error("bad frame");
  engine::Log::Info("anim clear 2");  // the same words at another level are another line
  engine::Log::Debug("once");
  engine::Log::SetFile("");
  engine::Log::ExpectErrors(false);

  // Repeats still count as errors, so that the driver fails on each.
  EXPECT_EQ(engine::Log::ErrorCount(), 3);
  engine::Log::ResetCounts();
  const std::vector<std::string> expected = {
      "debug anim clear 1", "debug (the line above came 4 more times)", "debug anim clear 2",
      "error bad frame",    "error (the line above came 2 more times)", "info anim clear 2",
      "debug once",
  };
  EXPECT_EQ(LinesOf(path), expected);
}

}  // namespace
