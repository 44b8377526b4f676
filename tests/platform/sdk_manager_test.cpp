#include "platform/sdk_manager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/lang/mutil_language.h"
#include "data/store/player_prefs_base.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "engine/text/text_key.h"
#include "engine/ui/canvas.h"
#include "host/desktop_device.h"
#include "kept_settings.h"
#include "online/log_event_api.h"
#include "platform/adjust_helper.h"
#include "platform/device_service.h"
#include "test_assets.h"

namespace {

class SDKManagerTest : public ::testing::Test {
 protected:
  KeptSettings settings;  // a launch finds what the last one left, as on disk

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
  // The same day again is no new day, and a second root in the same scene takes itself away.
  engine::Ref<SDKManager> second(scene.CreateObject("Again")->AddComponent<SDKManager>());
  scene.Tick();
  EXPECT_FALSE(second) << "a second root stays";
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

TEST_F(SDKManagerTest, TheLoginLineComesFirstAndTheRemindersAreHandedOverOncePerTableVersion) {
  engine::Assets::SetRoots(test_assets::GameRoots());
  MutilLanguage::Reset();
  MutilLanguage::Instance()->initRes();
  host::DesktopDevice device;
  platform::DeviceService::Install(&device);
  std::vector<std::string> lines;
  LogEventApi::onLine.Connect(nullptr, [&](const std::string& line) { lines.push_back(line); });
  auto run = [](engine::Scene& scene, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) scene.Tick();
  };
  {
    engine::Scene scene;
    Launch(scene);
    run(scene, 1.9f);
    EXPECT_TRUE(lines.empty());
    run(scene, 0.3f);
    EXPECT_EQ(lines.size(), 1u);  // the session's login line, a little after 2 s
    run(scene, 7.5f);
    EXPECT_EQ(device.Notifications(), "");  // the reminders wait 10 s
    run(scene, 0.5f);
  }
  const auto reminders = nlohmann::json::parse(device.Notifications(), nullptr, false);
  ASSERT_TRUE(reminders.is_array() && !reminders.empty()) << device.Notifications();
  for (const auto& reminder : reminders) {
    // Handed over in the player's words, never as text keys.
    EXPECT_FALSE(reminder.value("titleNoti", "").starts_with("notify_")) << reminder.dump();
    EXPECT_TRUE(reminder.contains("hour") && reminder.contains("repeat")) << reminder.dump();
  }
  EXPECT_GE(engine::Prefs().GetInt("mem_ver_data_noti", 0), 1);

  // The same table at the next launch is not handed over again.
  host::DesktopDevice later;
  platform::DeviceService::Install(&later);
  {
    engine::Scene scene;
    Launch(scene);
    run(scene, 10.5f);
  }
  EXPECT_EQ(later.Notifications(), "");
  LogEventApi::onLine.Clear();
  platform::DeviceService::Install(nullptr);
  MutilLanguage::Reset();
  engine::Assets::SetRoots({});
}

TEST_F(SDKManagerTest, TheWaitOverlayCountsDownOnlyWhenAnAdOpens) {
  engine::Assets::SetRoots(test_assets::GameRoots());
  engine::Texts::SetLookup(&MutilLanguage::TextOfKey);
  MutilLanguage::Reset();
  MutilLanguage::Instance()->initRes();
  engine::Scene scene;
  scene.MakeCurrent();
  scene.CreateObject("Canvas")->AddComponent<engine::Canvas>();
  SDKManager* root = Launch(scene);
  auto ticks = [&](int frames) {
    for (int i = 0; i < frames; ++i) scene.Tick();
  };
  ticks(4 * 60);  // past the splash, whose end puts away any overlay with its start-up ad attempt
  root->showWait4ShowFull();
  ASSERT_TRUE(root->WaitShowing());
  EXPECT_TRUE(root->PopupShowFirstAds->Children()[1]->ActiveInHierarchy());  // "an ad is opening"
  ticks(SDKManager::kWaitShowFullFrames - 1);
  EXPECT_TRUE(root->WaitShowing());
  ticks(1);
  EXPECT_FALSE(root->WaitShowing());

  // Closed early, it does not hide again later over a plain overlay shown since.
  root->showWait4ShowFull();
  ticks(10);
  root->closeWaitShowFull();
  EXPECT_FALSE(root->WaitShowing());
  root->showWaitCommon();
  EXPECT_FALSE(root->PopupShowFirstAds->Children()[1]->ActiveInHierarchy());
  ticks(SDKManager::kWaitShowFullFrames);
  root->closeWaitShowFull();
  scene.SetApplicationPaused(true);
  EXPECT_TRUE(root->WaitShowing());  // only its caller hides a plain overlay
  MutilLanguage::Reset();
  engine::Texts::SetLookup({});
  engine::Assets::SetRoots({});
}

}  // namespace
