// A game session leaves nothing behind in its process: a second one, on a folder of its own, starts
// exactly as the first did, however far the first went.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/game_manager.h"
#include "data/player/game_res.h"
#include "drive/driver.h"
#include "test_assets.h"

namespace {

constexpr int64_t kClockUtcMs = 1'767'225'600'000;  // a fixed day, so both sessions see the same one

std::unique_ptr<drive::Driver> StartSession() {
  drive::DriverOptions options;
  options.assetRoots = test_assets::GameRoots();
  options.seed = 11;
  options.clockUtcMs = kClockUtcMs;
  options.width = 640;
  options.height = 360;
  std::string error;
  auto driver = drive::Driver::Start(options, error);
  EXPECT_TRUE(driver) << error;
  return driver;
}

drive::Json Do(drive::Driver& driver, const std::string& line) {
  auto answer = driver.Execute(line);
  EXPECT_TRUE(answer && answer->value("ok", false)) << line << ": " << (answer ? answer->dump() : "none");
  return answer ? *answer : drive::Json{};
}

/// What a player sees on the home screen and what the game keeps of the run so far.
drive::Json HomeState(drive::Driver& driver) {
  Do(driver, "home");
  drive::Json state = Do(driver, "state");
  drive::Json seen;
  for (const char* field : {"screens", "controls", "texts", "gameState", "events", "objects"})
    seen[field] = state[field];
  seen["level"] = mygame::sdk::GameRes::LevelCommon();
  seen["onlineTime"] = static_cast<int64_t>(GameManager::loginServerTime);
  return seen;
}

TEST(Session, ASecondSessionInTheSameProcessStartsAsTheFirstDid) {
  drive::Json first;
  {
    auto driver = StartSession();
    ASSERT_TRUE(driver);
    first = HomeState(*driver);
    // The first goes on: it wins a battle, and takes a level from a restored profile.
    Do(*driver, "battle adventure 1");
    Do(*driver, "autoplay on");
    ASSERT_EQ(Do(*driver, "until WIN,LOSE 600")["screen"], "WIN");
    Do(*driver, "wait 2");
    mygame::sdk::GameRes::SetLevel(mygame::sdk::Level_type::Common, first["level"].get<int>() + 3);
  }
  auto driver = StartSession();
  ASSERT_TRUE(driver);
  const drive::Json second = HomeState(*driver);
  for (const auto& [field, value] : first.items()) EXPECT_EQ(second[field], value) << field;
}

}  // namespace
