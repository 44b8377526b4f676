// The driver answers every command with one line of JSON and fails loudly.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/tables/game_tables.h"
#include "drive/driver.h"
#include "engine/platform/input.h"
#include "engine/storage/prefs.h"
#include "test_assets.h"

namespace {

// Gives a path that does not exist yet: leftovers under it are removed, and nothing is created.
// The process id keeps test programs that run side by side apart, but two calls with one name in
// the same process share the path.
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

/// Runs the script; answers the run's exit code and its answers, one a line.
std::pair<int, std::vector<drive::Json>> RunScript(drive::Driver& driver, const std::string& text) {
  std::istringstream script(text);
  std::ostringstream out;
  const int code = driver.Run(script, out);
  std::istringstream lines(out.str());
  std::vector<drive::Json> answers;
  // Each line has to parse as JSON by itself, so stray output from the driver makes this throw and
  // fails the test.
  for (std::string line; std::getline(lines, line);) answers.push_back(drive::Json::parse(line));
  return {code, answers};
}

TEST(Driver, AnswersEachCommandAndFailsOnUnknownOnes) {
  auto driver = StartDriver();
  // Six lines give four answers, because the comment and the blank line are skipped without one.
  // The answers are therefore numbered by command: 0 is the good wait, 1 is fly, and 2 and 3 are
  // the two bad waits.
  const auto [code, answers] = RunScript(*driver, "# a comment\n\nwait 0.5\nfly away\nwait -1\nwait soon\n");
  EXPECT_EQ(code, 1);
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_TRUE(answers[0]["ok"].get<bool>());
  EXPECT_NEAR(answers[0]["time"].get<double>(), 0.5, 1e-6);
  EXPECT_EQ(answers[1]["error"], "unknown command \"fly\"");
  EXPECT_FALSE(answers[2]["ok"].get<bool>());
  EXPECT_EQ(answers[3]["error"], "seconds must be a number, not \"soon\"");
}

// Bad input costs an error answer and the run goes on: bytes that are not UTF-8 in a command or in a
// stored text read back, a wait too long to count in ticks (it used to answer at once), and a count out of range.
TEST(Driver, BadInputIsAnErrorAnswerAndTheRunGoesOn) {
  auto driver = StartDriver();
  // Written straight to the settings, since a set command with these bytes is refused, as the
  // second command below shows. In UTF-8 the byte c3 must be followed by a continuation byte, here
  // it meets a space, and ff is valid nowhere.
  engine::Prefs().SetString("label", "caf\xc3 \xff");
  const auto [code, answers] = RunScript(*driver,
                                         "wait \xff\n"
                                         "set plain-text label \"caf\xc3\"\n"
                                         "wait 1e308\n"
                                         "until MAIN 1e308\n"
                                         "get plain-text label\n"
                                         "ad network slow 1e300\n"
                                         "wait 0.5\n");
  EXPECT_EQ(code, 1);
  ASSERT_EQ(answers.size(), 7u);
  EXPECT_EQ(answers[0]["error"], "the command is not UTF-8 text");
  EXPECT_EQ(answers[1]["error"], "the command is not UTF-8 text");
  EXPECT_FALSE(answers[2]["ok"].get<bool>());
  EXPECT_FALSE(answers[3]["ok"].get<bool>());
  // Just the closing wait of 0.5 may move the clock. The two waits of 1e308 must be refused before
  // they run a tick, and the tolerance leaves room for a few ticks of rounding.
  EXPECT_NEAR(driver->GetScene().GetTime().unscaledTime, 0.5, 0.05) << "a refused wait ran ticks";
  const std::string shown = answers[4]["value"].get<std::string>();
  EXPECT_TRUE(shown.starts_with("caf") && shown.find("\xef\xbf\xbd") != std::string::npos)
      << "bad bytes are shown as U+FFFD: " << shown;
  EXPECT_EQ(answers[5]["error"], "frames must be a whole number from 0 to 1000000");
  EXPECT_TRUE(answers[6]["ok"].get<bool>());
}

// A unit sunk far under the terrain still has the terrain's height under it in the state.
TEST(Driver, TheGroundUnderAUnitIsFoundAtAnyDepth) {
  drive::DriverOptions options;
  options.assetRoots = test_assets::GameRoots();
  std::string error;
  auto driver = drive::Driver::Start(options, error);
  ASSERT_TRUE(driver) << error;
  ASSERT_TRUE(driver->Execute("home")->at("ok").get<bool>());
  ASSERT_TRUE(driver->Execute("battle adventure 2")->at("ok").get<bool>());
  for (const float depth : {-5.0f, -80.0f, -5000.0f}) {
    SCOPED_TRACE(depth);
    ASSERT_TRUE(driver->Execute(fmt::format("spawn Units/Enemies/Enemy_S1 10 {}", depth))->at("ok").get<bool>());
    const drive::Json state = *driver->Execute("state");
    // The unit just spawned is expected at the end of the list. The template check below stops the
    // test if another unit stands there, since its height would prove nothing about this depth.
    const drive::Json& unit = state["units"].back();
    ASSERT_EQ(unit["template"], "Enemy_S1");
    ASSERT_TRUE(unit["ground"].is_number()) << unit.dump();
    EXPECT_GT(unit["ground"].get<double>(), unit["y"].get<double>() + 1.5);
  }
}

// The wall clock keeps to 1970 to the end of 9999: the ends of 64 bits would overflow the calendar.
TEST(Driver, TheClockOptionKeepsToTheCalendarsRange) {
  const auto exitCode = [](const char* clock) {
    // The shell reports the status of the last program in a pipeline, which is the driver and not
    // echo. The equals sign keeps a negative value attached to its option.
    const std::string command = fmt::format("echo 'wait 1' | {} --clock={} > /dev/null 2>&1", TREADLINE_DRIVE, clock);
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  // The clock counts milliseconds since 1970, so this is the last one of 9999 in UTC and 0 is the
  // first of the range. Both ends are accepted, and the two 64-bit extremes below must end in a
  // nonzero exit code.
  EXPECT_EQ(exitCode("253402300799999"), 0);
  EXPECT_EQ(exitCode("0"), 0);
  EXPECT_NE(exitCode("9223372036854775807"), 0);
  EXPECT_NE(exitCode("-9223372036854775808"), 0);
}

TEST(Driver, WhatOneRunSavesTheNextRunReads) {
  const auto folder = TempFolder("saves");
  {
    auto driver = StartDriver(folder);
    EXPECT_TRUE(driver->Execute("set plain-int coins 250")->at("ok").get<bool>());
    EXPECT_TRUE(driver->Execute("set plain-text name \"Captain Rook\"")->at("ok").get<bool>());
    // The ticks run here let the new settings be saved. The end of the block then destroys this
    // driver, so that the second one opens the folder alone and has to read the values from disk.
    driver->Execute("wait 0.1");
  }
  auto driver = StartDriver(folder);
  EXPECT_EQ(driver->Execute("get plain-int coins")->at("value"), 250);
  EXPECT_EQ(driver->Execute("get plain-text name")->at("value"), "Captain Rook");
  EXPECT_FALSE(driver->Execute("get int")->at("ok").get<bool>());
  // The driver goes first, so that it no longer uses the folder when the folder is deleted.
  driver.reset();
  std::filesystem::remove_all(folder);
}

TEST(Driver, SpawnPlacesATemplateAndStateCountsIt) {
  auto driver = StartDriver();
  const auto before = driver->Execute("state")->at("objects").get<int>();
  auto spawned = driver->Execute("spawn Drive/Pair 4 2");
  ASSERT_TRUE(spawned->at("ok").get<bool>()) << spawned->dump();
  // Placing the template once adds three objects to the count. Its Right part sits one unit to the
  // right of the spawn point, so a spawn at x 4 puts it at 5.
  EXPECT_EQ(driver->Execute("state")->at("objects").get<int>(), before + 3);
  engine::Object* pair = driver->GetScene().FindObject("Pair");
  ASSERT_TRUE(pair);
  EXPECT_FLOAT_EQ(pair->Find("Right")->Position().x, 5.0f);
  EXPECT_FALSE(driver->Execute("spawn Drive/Nothing 0 0")->at("ok").get<bool>());
}

TEST(Driver, KeysReachTheGameOnTheNextTick) {
  auto driver = StartDriver();
  driver->Execute("key down Space");
  // A key command takes effect in a later tick, so the test has to wait. At 60 ticks a second one
  // tick lasts about 0.017 seconds, and 0.02 covers it.
  driver->Execute("wait 0.02");
  EXPECT_TRUE(engine::Input().KeyHeld("Space"));
  driver->Execute("key up Space");
  driver->Execute("wait 0.02");
  EXPECT_FALSE(engine::Input().KeyHeld("Space"));
}

TEST(Driver, ShotWritesAPicture) {
  auto driver = StartDriver();
  // The suffix makes this a file beside the path that TempFolder clears, not inside it, so the
  // test has to remove the picture itself.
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
  // A key that was never set answers null and not 0, so a script can tell it from a stored zero.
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
  // The comparison is exact on purpose: a full second of waiting while suspended must not add even
  // one tick to the game time.
  EXPECT_EQ(driver->GetScene().GetTime().time, before);
  EXPECT_FLOAT_EQ(driver->GetScene().GetTime().timeScale, 1.0f);
  driver->Session().SetSuspended(false);
  driver->Execute("wait 0.5");
  // Measured from the time before the suspension, so the suspended second must not be made up
  // after the session resumes.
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
  // The expected count comes from the file itself, so adding a tank needs no change here. A
  // missing playerTank key counts as zero rows, and the check that follows catches that before two
  // empty tables could agree.
  const size_t rows = nlohmann::json::parse(table)["playerTank"].size();
  EXPECT_GT(rows, 0u);
  EXPECT_EQ(data::tables::GameTables::Get().tanks.playerTank.size(), rows);
}

}  // namespace
