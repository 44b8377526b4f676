#pragma once
// The game's own tables on a fresh store, in a scene with the managers that the player data calls:
// the game manager, the save-data hub and the quest manager. Each test gets a new copy of the
// tables, so that what one test changes in memory (a remote tank table) stays with it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../framework/save/temp_data_folder.h"
#include "core/game_manager.h"
#include "data/hub/data_manager.h"
#include "data/lang/mutil_language.h"
#include "data/player/game_res.h"
#include "data/quests/quest_manager.h"
#include "data/tables/game_tables.h"
#include "engine/base/log.h"
#include "engine/core/assets.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"

class GameDataTest : public ::testing::Test {
 protected:
  GameDataTest() {
    engine::Prefs().DeleteAll();
    engine::Assets::SetRoots({TREADLINE_ASSETS});
    std::vector<std::string> errors;
    data::tables::GameTables::Use(data::tables::GameTables::Load(errors));
    for (const std::string& error : errors) ADD_FAILURE() << error;
    data::tables::GameTables::Get().SetupTables();
    scene.MakeCurrent();
    game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    hub = scene.CreateObject("DataManager")->AddComponent<DataManager>();
    quests = scene.CreateObject("QuestManager")->AddComponent<QuestManager>();
    scene.Tick();
  }
  ~GameDataTest() override {
    MutilLanguage::Reset();
    data::tables::GameTables::Use(nullptr);
    engine::Assets::SetRoots({});
    engine::Assets::ClearCache();
    engine::Prefs().DeleteAll();
  }

  data::tables::GameTables& Tables() { return data::tables::GameTables::Get(); }
  Tank& TankAt(size_t index) { return Tables().tanks.playerTank[index]; }
  /// Runs game time forward in ticks of 1/60 s.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) scene.Tick();
  }

  // The game manager's start-up writes its caches into the data folder.
  TempDataFolder dataFolder;
  engine::Scene scene;
  GameManager* game = nullptr;
  DataManager* hub = nullptr;
  QuestManager* quests = nullptr;
};
