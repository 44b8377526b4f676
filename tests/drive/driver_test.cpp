// The driver answers every command with one line of JSON and fails loudly.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/tables/game_tables.h"
#include "drive/driver.h"
#include "engine/platform/input.h"
#include "test_assets.h"

namespace {

std::filesystem::path TempFolder(const char* name) {
  auto path = std::filesystem::temp_directory_path() / fmt::format("treadline-driver-test-{}-{}", name, getpid());
  std::filesystem::remove_all(path);
  return path;
}

std::unique_ptr<drive::Driver> StartDriver(std::optional<std::filesystem::path> dataDir = std::nullopt) {
  drive::DriverOptions options;
  options.dataDir = std::move(dataDir);
  options.assetRoots = test_assets::FixtureRoots();
  options.width = 320;
  options.height = 180;
  std::string error;
  auto driver = drive::Driver::Start(options, error);
  EXPECT_TRUE(driver) << error;
  return driver;
}

TEST(Driver, AnswersEachCommandAndFailsOnUnknownOnes) {
  auto driver = StartDriver();
  std::istringstream script("# a comment\n\nwait 0.5\nfly away\nwait -1\nwait soon\n");
  std::ostringstream out;
  EXPECT_EQ(driver->Run(script, out), 1);
  std::istringstream lines(out.str());
  std::vector<drive::Json> answers;
  for (std::string line; std::getline(lines, line);) answers.push_back(drive::Json::parse(line));
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_TRUE(answers[0]["ok"].get<bool>());
  EXPECT_NEAR(answers[0]["time"].get<double>(), 0.5, 1e-6);
  EXPECT_EQ(answers[1]["error"], "unknown command \"fly\"");
  EXPECT_FALSE(answers[2]["ok"].get<bool>());
  EXPECT_EQ(answers[3]["error"], "seconds must be a number, not \"soon\"");
}

TEST(Driver, WhatOneRunSavesTheNextRunReads) {
  const auto folder = TempFolder("saves");
  {
    auto driver = StartDriver(folder);
    EXPECT_TRUE(driver->Execute("set plain-int coins 250")->at("ok").get<bool>());
    EXPECT_TRUE(driver->Execute("set plain-text name \"Captain Rook\"")->at("ok").get<bool>());
    driver->Execute("wait 0.1");
  }
  auto driver = StartDriver(folder);
  EXPECT_EQ(driver->Execute("get plain-int coins")->at("value"), 250);
  EXPECT_EQ(driver->Execute("get plain-text name")->at("value"), "Captain Rook");
  EXPECT_FALSE(driver->Execute("get int")->at("ok").get<bool>());
  driver.reset();
  std::filesystem::remove_all(folder);
}

TEST(Driver, SpawnPlacesATemplateAndStateCountsIt) {
  auto driver = StartDriver();
  const auto before = driver->Execute("state")->at("objects").get<int>();
  auto spawned = driver->Execute("spawn Drive/Pair 4 2");
  ASSERT_TRUE(spawned->at("ok").get<bool>()) << spawned->dump();
  EXPECT_EQ(driver->Execute("state")->at("objects").get<int>(), before + 3);
  engine::Object* pair = driver->GetScene().FindObject("Pair");
  ASSERT_TRUE(pair);
  EXPECT_FLOAT_EQ(pair->Find("Right")->Position().x, 5.0f);
  EXPECT_FALSE(driver->Execute("spawn Drive/Nothing 0 0")->at("ok").get<bool>());
}

TEST(Driver, KeysReachTheGameOnTheNextTick) {
  auto driver = StartDriver();
  driver->Execute("key down Space");
  driver->Execute("wait 0.02");
  EXPECT_TRUE(engine::Input().KeyHeld("Space"));
  driver->Execute("key up Space");
  driver->Execute("wait 0.02");
  EXPECT_FALSE(engine::Input().KeyHeld("Space"));
}

TEST(Driver, ShotWritesAPicture) {
  auto driver = StartDriver();
  const auto file = TempFolder("shot").string() + ".png";
  auto answer = driver->Execute("shot " + file);
  ASSERT_TRUE(answer->at("ok").get<bool>()) << answer->dump();
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  std::filesystem::remove(file);
}

}  // namespace

namespace {

TEST(Driver, ScrambledSettingsReadBackAndAreNotStoredInTheClear) {
  auto driver = StartDriver();
  ASSERT_TRUE(driver->Execute("set int gold 1500")->at("ok").get<bool>());
  ASSERT_TRUE(driver->Execute("set float ratio 0.25")->at("ok").get<bool>());
  EXPECT_EQ(driver->Execute("get int gold")->at("value"), 1500);
  EXPECT_DOUBLE_EQ(driver->Execute("get float ratio")->at("value").get<double>(), 0.25);
  EXPECT_EQ(driver->Execute("get plain-int gold")->at("value"), nullptr);  // only its scrambled form exists
  EXPECT_EQ(driver->Execute("get int never_set")->at("value"), nullptr);
  EXPECT_FALSE(driver->Execute("set int gold lots")->at("ok").get<bool>());
}

}  // namespace

namespace {

TEST(Driver, ASuspendedSessionStandsStillWithoutTouchingTheTimeScale) {
  auto driver = StartDriver();
  driver->Execute("wait 0.5");
  const double before = driver->GetScene().GetTime().time;
  driver->Session().SetSuspended(true);
  driver->Execute("wait 1");
  EXPECT_EQ(driver->GetScene().GetTime().time, before);
  EXPECT_FLOAT_EQ(driver->GetScene().GetTime().timeScale, 1.0f);
  driver->Session().SetSuspended(false);
  driver->Execute("wait 0.5");
  EXPECT_NEAR(driver->GetScene().GetTime().time, before + 0.5, 1e-6);
}

}  // namespace

namespace {

TEST(Driver, TheContentTablesAreReadAtStart) {
  drive::DriverOptions options;
  options.assetRoots = test_assets::GameRoots();
  std::string error;
  auto driver = drive::Driver::Start(options, error);
  ASSERT_TRUE(driver) << error;
  std::ifstream table(std::string(TREADLINE_ASSETS) + "/tables/tanks.json");
  const size_t rows = nlohmann::json::parse(table)["playerTank"].size();
  EXPECT_GT(rows, 0u);
  EXPECT_EQ(data::tables::GameTables::Get().tanks.playerTank.size(), rows);
}

}  // namespace
