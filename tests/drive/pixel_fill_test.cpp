// How many times a picture fills each pixel of the screen, for the screens a player sees most. A
// software rasteriser (a phone's, or a laptop without a graphics card) pays for every pixel it
// fills, so the figure is a frame's cost on weak hardware.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "run_command.h"
#include "test_assets.h"

namespace {

// The figures are about 5.1 at home and 3.9 in battle at 1280x720 (the battle's sky hides the
// clear), held here with a little room so that they do not grow; the aim for weak hardware is 3 in
// battle.
constexpr double kMostFillAtHome = 5.5;
constexpr double kMostFillInBattle = 4.2;

double FillOfAShot(drive::Driver& driver) {
  const auto file = std::filesystem::temp_directory_path() / "treadline-pixel-fill.png";
  const drive::Json answer = drive_test::Run(driver, "shot " + file.string());
  std::filesystem::remove(file);
  EXPECT_EQ(drive_test::Run(driver, "state").value("pixelFill", 0.0), answer.value("pixelFill", -1.0));
  return answer.value("pixelFill", 0.0);
}

TEST(PixelFill, TheHomeScreenAndABattleFillEachPixelOnlyAFewTimes) {
  drive::DriverOptions options;
  options.assetRoots = test_assets::GameRoots();
  options.seed = 5;
  options.width = 1280;
  options.height = 720;
  std::string error;
  auto driver = drive::Driver::Start(options, error);
  ASSERT_TRUE(driver) << error;
  drive_test::Run(*driver, "home");
  const double home = FillOfAShot(*driver);
  EXPECT_GE(home, 1.0) << "the clear alone fills the screen once";
  EXPECT_LE(home, kMostFillAtHome);
  drive_test::Run(*driver, "set int tutorial_control 1");
  drive_test::Run(*driver, "battle adventure 2");
  drive_test::Run(*driver, "autoplay on");
  drive_test::Run(*driver, "wait 4");
  EXPECT_LE(FillOfAShot(*driver), kMostFillInBattle);
}

}  // namespace
