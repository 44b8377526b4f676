// One seed and one script give one hash: in the same process twice, in a new process, and with
// or without pictures taken along the way.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/driver.h"
#include "engine/storage/temp_folder.h"
#include "test_assets.h"

namespace {

// SHOT is a placeholder that WithShots swaps out before the script runs. The state command stays
// last because LastHash takes the hash from the final answer.
const char* kScript =
    "spawn Test/HillyTerrain 0 0\n"
    "spawn Test/FiveWheeler -6 3\n"
    "wait 1.5\n"
    "SHOT\n"
    "spawn Test/FiveWheeler 4 4\n"
    "wait 1.5\n"
    "state\n";

std::string WithShots(bool shots, const std::string& file) {
  std::string script = kScript;
  // The 4 is the length of SHOT. Without a picture the line becomes a comment, which runs nothing,
  // so both scripts spawn and wait alike and differ only in the shot.
  script.replace(script.find("SHOT"), 4, shots ? "shot " + file : "# no picture");
  return script;
}

std::string LastHash(const std::string& answers) {
  std::istringstream lines(answers);
  std::string last;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) last = line;
  }
  // Parsing throws when there was no answer at all, while an answer without a hash gives an empty
  // string. The test rejects an empty first hash, since two missing ones would compare equal.
  auto state = drive::Json::parse(last);
  return state.value("hash", "");
}

std::string RunInProcess(const std::string& script) {
  drive::DriverOptions options;
  options.assetRoots = test_assets::GameRoots();
  options.seed = 7;
  options.width = 320;
  options.height = 180;
  std::string error;
  auto driver = drive::Driver::Start(options, error);
  EXPECT_TRUE(driver) << error;
  std::istringstream in(script);
  std::ostringstream out;
  EXPECT_EQ(driver->Run(in, out), 0) << out.str();
  return LastHash(out.str());
}

TEST(Determinism, SameSeedAndScriptGiveTheSameHashEverywhere) {
  const engine::testing::TempFolder folder;
  const auto picture = folder / "determinism.png";
  const std::string first = RunInProcess(WithShots(false, ""));
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(RunInProcess(WithShots(false, "")), first);
  EXPECT_EQ(RunInProcess(WithShots(true, picture.string())), first);

  const auto scriptFile = folder / "determinism.drive";
  std::ofstream(scriptFile) << WithShots(true, picture.string());
  // The seed matches the one in RunInProcess, and stderr is dropped so that the pipe carries just
  // the answers LastHash parses.
  const std::string command = std::string(TREADLINE_DRIVE) + " --seed 7 " + scriptFile.string() + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string answers;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) answers.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0) << answers;
  EXPECT_EQ(LastHash(answers), first);
}

}  // namespace
