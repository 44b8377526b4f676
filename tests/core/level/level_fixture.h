#pragma once
// A battle scene without a battle: the game manager, the battle session and the level manager on a
// fresh store, the game's own assets, and probe enemies that record what the spawner hands them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../framework/save/temp_data_folder.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/game_manager.h"
#include "core/level/base_enemy.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/level/spawn_enemy_ctl.h"
#include "core/unit/base_tank.h"
#include "data/hub/data_manager.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/storage/prefs.h"
#include "screens/bare_screens.h"
#include "test_assets.h"

/// A ground enemy that only remembers the numbers it was started with.
class ProbeTank : public BaseTank, public BaseEnemy {
 public:
  void InitializedStarts(int32_t hp, int32_t dmg) override {
    startHp = hp;
    startDmg = dmg;
  }
  int32_t startHp = -1;
  int32_t startDmg = -1;
};

class LevelTest : public ::testing::Test {
 protected:
  LevelTest() {
    engine::Prefs().DeleteAll();
    engine::Assets::SetRoots(test_assets::FixtureRoots());
    scene.MakeCurrent();
    scene.CreateObject("DataManager")->AddComponent<DataManager>();
    manager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    gameplay = scene.CreateObject("GameplayCtrl")->AddComponent<GameplayCtrl>();
    levels = scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
    // The end of a battle reaches for the screens.
    bare_screens::Add(scene);
    scene.Tick();
  }
  ~LevelTest() override {
    engine::Prefs().DeleteAll();
    engine::Assets::SetRoots({});
  }

  /// A probe template; its prototype lives as long as the test.
  ProbeTank* Probe(const std::string& name) {
    std::vector<std::string> errors;
    auto made = engine::Template::Parse(R"({ "ProbeTank": {} })", name, errors);
    EXPECT_TRUE(errors.empty());
    templates.push_back(made);
    return made ? made->Root()->GetComponent<ProbeTank>() : nullptr;
  }

  /// The mode's empty map, made current, as the level manager would make it.
  LevelData* EmptyMap(GameMode mode) {
    manager->gameMode = mode;
    const std::string path = levels->m_dicPathGameModeDf[mode];
    auto map = engine::Assets::Load<engine::Template>(path);
    engine::Object* made = map ? engine::Instantiate(*map) : nullptr;
    LevelData* data = made ? made->GetComponent<LevelData>() : nullptr;
    levels->currentMap.Reset(data);
    return data;
  }

  void RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) scene.Tick();
  }

  TempDataFolder folder;
  engine::Scene scene;
  GameManager* manager = nullptr;
  GameplayCtrl* gameplay = nullptr;
  LevelManager* levels = nullptr;
  std::vector<std::shared_ptr<engine::Template>> templates;
};
