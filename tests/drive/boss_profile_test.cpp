// Boss mode and the profile as a player taps them, on the game's own content: a player at level 8
// fights the bosses of the day until the day's fights are spent, each fight counted against the
// boss that was fought; another changes the avatar and finds it again after a restart.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ad_player.h"
#include "drive/driver.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

class BossProfileTest : public ::testing::Test {
 protected:
  BossProfileTest() {
    folder = std::filesystem::temp_directory_path() /
             fmt::format("treadline-bossprofile-{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                         getpid());
    std::filesystem::remove_all(folder);
    Restart();
  }
  ~BossProfileTest() override {
    driver.reset();
    std::filesystem::remove_all(folder);
  }

  /// A new start of the game on the same data folder.
  void Restart() {
    driver.reset();
    drive::DriverOptions options;
    options.dataDir = folder;
    options.assetRoots = test_assets::GameRoots();
    options.seed = 5;
    std::string error;
    driver = drive::Driver::Start(options, error);
    ASSERT_TRUE(driver) << error;
  }

  drive::Json Do(const std::string& line) { return drive_test::Run(*driver, line); }
  bool Shows(const char* screen) { return drive_test::Shows(*driver, screen); }
  int Setting(const std::string& kind, const std::string& key) { return drive_test::Setting(*driver, kind, key); }
  /// The shown text whose path ends with `path`, or "<none>".
  std::string TextAt(const std::string& path) {
    const drive::Json texts = Do("state")["texts"];
    for (auto at = texts.begin(); at != texts.end(); ++at)
      if (at.key().ends_with("/" + path)) return at.value().get<std::string>();
    return "<none>";
  }

  /// Attacks the boss of the chosen slot and lets the bot fight until the end screen.
  void FightTheChosenBoss() {
    Do("tap attackBtn");
    ad_player::CloseAnAd(*driver);
    ASSERT_TRUE(Shows("GAMEPLAY"));
    EXPECT_EQ(Do("state")["gameState"]["mode"], "BOSSFIGHT");
    Do("autoplay on");
    drive::Json end = Do("until BOSSMODE,AD 300");
    while (end["screen"] == "AD") {
      ad_player::CloseAnAd(*driver);
      end = Do("until BOSSMODE,AD 30");
    }
    ASSERT_EQ(end["screen"], "BOSSMODE");
    Do("autoplay off");
    Do("wait 1");  // the end screen's buttons wait 0.75 s
    ad_player::CloseAnAd(*driver);
  }

  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;
};

TEST_F(BossProfileTest, ABossOfTheDayIsFoughtWithinTheDailyLimitAndEachFightCountsForItsSlot) {
  ASSERT_TRUE(driver);
  Do("set int tutorial_control 1");
  Do("set int game_res_lv_normal 8");
  Do("tank 1 40 1");
  Do("home");
  Do("ad network fail");
  // Today's bosses, after the day's roll-over at the home screen's start.
  Do("set plain-text boss_active 3,5");

  Do("tap modeBtn");
  Do("tap ButtonBossFight");
  EXPECT_EQ(TextAt("Stage/Ribbon/bossName"), "Grindmaw");
  EXPECT_EQ(TextAt("attackBtn/count"), "2/2");
  Do("tap rightBtn");
  EXPECT_EQ(TextAt("Stage/Ribbon/bossName"), "Stingtail");
  EXPECT_EQ(TextAt("attackBtn/count"), "2/2");

  FightTheChosenBoss();
  EXPECT_EQ(Do("state")["gameState"]["level"], 5);  // the boss fight's level is the boss's id
  EXPECT_EQ(Setting("int", "boss_2_kill_in_day"), 1);
  EXPECT_EQ(Setting("int", "boss_1_kill_in_day"), 0);
  EXPECT_EQ(Setting("int", "exp_boss_mode"), 5000);

  // Next comes back to the same boss, one fight fewer.
  Do("tap next");
  ASSERT_TRUE(Shows("MODE_SLT"));
  EXPECT_EQ(TextAt("Stage/Ribbon/bossName"), "Stingtail");
  EXPECT_EQ(TextAt("attackBtn/count"), "1/2");
  FightTheChosenBoss();
  EXPECT_EQ(Setting("int", "boss_2_kill_in_day"), 2);

  Do("tap next");
  EXPECT_EQ(TextAt("attackBtn/count"), "0/2");
  Do("tap attackBtn");
  Do("wait 0.5");
  EXPECT_FALSE(Shows("GAMEPLAY"));
  EXPECT_EQ(Setting("int", "boss_2_kill_in_day"), 2);
  // The other boss of the day still has its own two fights.
  Do("tap leftBtn");
  EXPECT_EQ(TextAt("attackBtn/count"), "2/2");
}

TEST_F(BossProfileTest, AChangedAvatarAndFrameAreThereAfterARestart) {
  ASSERT_TRUE(driver);
  Do("set int tutorial_control 1");
  Do("home");
  Do("tap Profile/Avatar");
  ASSERT_TRUE(Shows("PROFILE"));
  Do("tap avatarButton");
  Do("tap Cell4");
  Do("tap frameButton");
  Do("tap Cell2");
  Do("tap closeButton");
  EXPECT_EQ(Setting("int", "avatar_id"), 3);
  EXPECT_EQ(Setting("int", "frame_id"), 1);

  Restart();
  Do("home");
  EXPECT_EQ(Setting("int", "avatar_id"), 3);
  EXPECT_EQ(Setting("int", "frame_id"), 1);
  Do("tap Profile/Avatar");
  EXPECT_TRUE(Shows("PROFILE"));
}

}  // namespace
