#include "platform/sdk_manager.h"

#include <gtest/gtest.h>

#include "data/store/player_prefs_base.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "platform/adjust_helper.h"

namespace {

class SDKManagerTest : public ::testing::Test {
 protected:
  SDKManagerTest() {
    engine::Prefs().DeleteAll();
    SDKManager::listMoreGame.clear();
    SDKManager::isLogRetenrion = false;
  }
  ~SDKManagerTest() override {
    SDKManager::listMoreGame.clear();
    engine::Prefs().DeleteAll();
  }

  /// One launch: the root is created and started in a scene of its own.
  SDKManager* Launch(engine::Scene& scene) {
    scene.MakeCurrent();
    auto* root = scene.CreateObject("SDKManager")->AddComponent<SDKManager>();
    scene.Tick();
    return root;
  }
};

TEST_F(SDKManagerTest, LaunchesAreCountedAndTheFirstRecordsTheInstalledVersion) {
  engine::Prefs().SetInt("mem_ver_app_ins", 0);
  {
    engine::Scene scene;
    Launch(scene);
  }
  EXPECT_EQ(engine::Prefs().GetInt("mem_gl_count_play", 0), 1);
  EXPECT_EQ(engine::Prefs().GetInt("mem_ver_app_ins", 0), SDKManager::kVersion);
  engine::Prefs().SetInt("mem_ver_app_ins", 30);  // installed by an older build
  {
    engine::Scene scene;
    Launch(scene);
  }
  EXPECT_EQ(engine::Prefs().GetInt("mem_gl_count_play", 0), 2);
  EXPECT_EQ(engine::Prefs().GetInt("mem_ver_app_ins", 0), 30);
}

TEST_F(SDKManagerTest, OnlyALaterDateIsANewDay) {
  struct Case {
    int year, month, day;
    bool newDay;
  };
  const Case cases[] = {
      {2026, 3, 10, true},   // nothing stored yet
      {2026, 3, 10, false},  // the same day again
      {2026, 3, 9, false},   // the clock set back a day
      {2026, 3, 11, true},   // the next real day
      {2026, 2, 28, false},  // an earlier month, though a later day of the month
      {2027, 1, 1, true},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(testing::Message() << item.year << "-" << item.month << "-" << item.day);
    EXPECT_EQ(SDKManager::IsNewDay(item.year, item.month, item.day), item.newDay);
  }
  EXPECT_EQ(engine::Prefs().GetInt("mem_month_4new", 0), 1);
}

TEST_F(SDKManagerTest, ANewDayLogsRetentionOncePerProcess) {
  int retention = 0;
  engine::Scene scene;
  scene.MakeCurrent();
  auto* root = scene.CreateObject("SDKManager")->AddComponent<SDKManager>();
  AdjustHelper::onEvent.Connect(root, [&](AdjustEventName name, const std::map<std::string, std::string>&) {
    if (name == AdjustEventName::Retention) ++retention;
  });
  scene.Tick();
  EXPECT_TRUE(root->flagNewDay);
  EXPECT_EQ(retention, 1);
  EXPECT_EQ(root->mediaType, SDKManager::kUnknownMedia);
  // The same day again is no new day, and a second root in the same scene does nothing.
  auto* second = scene.CreateObject("Again")->AddComponent<SDKManager>();
  scene.Tick();
  EXPECT_FALSE(second->flagNewDay);
  EXPECT_EQ(SDKManager::Instance(), root);
  EXPECT_EQ(retention, 1);
}

TEST_F(SDKManagerTest, TheOtherGamesListSurvivesARestartAndSkipsBadEntries) {
  MoreGameOb game;
  game.gameName = "Rover";
  game.icon = "https://example.org/i.png";
  game.gameId = "org.example.rover";
  game.isStatic = 1;
  game.playAbleAds = "p";
  SDKManager::listMoreGame = {game};
  SDKManager::saveMoreGame();
  engine::Prefs().SetString("my_more_game_data_mem",
                            engine::Prefs().GetString("my_more_game_data_mem", "") + ";short;a,b,c,d,e,f,g,h");
  SDKManager::listMoreGame.clear();
  SDKManager::loadMoreGame();
  ASSERT_EQ(SDKManager::listMoreGame.size(), 2u);
  EXPECT_EQ(SDKManager::listMoreGame[0].gameName, "Rover");
  EXPECT_EQ(SDKManager::listMoreGame[0].gameId, "org.example.rover");
  EXPECT_EQ(SDKManager::listMoreGame[0].isStatic, 1);
  EXPECT_EQ(SDKManager::listMoreGame[0].linkStore, "");
  EXPECT_EQ(SDKManager::listMoreGame[1].gameName, "");  // enough parts, none of them known
}

}  // namespace
