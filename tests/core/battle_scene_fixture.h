#pragma once
// A battle-like scene for the tests of units and weapons: the game's assets, the battle's layers and
// collision matrix, the managers that units and weapons talk to (registered, not started: no
// start-up, no level, no sound) and the battle state set to playing. The settings are wiped before
// and after, so no test sees another's.

#include <gtest/gtest.h>

#include "core/audio/audio_manager.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/flow/layer_tag_ctrl.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/storage/prefs.h"
#include "test_assets.h"

namespace battle_test {

class BattleScene : public ::testing::Test {
 protected:
  BattleScene() {
    engine::Prefs().DeleteAll();
    engine::Assets::SetRoots(test_assets::GameRoots());
    scene.MakeCurrent();
    game = Manager<GameManager>("GameManager");
    Manager<GameplayCtrl>("GameplayCtrl");
    Manager<LevelManager>("LevelManager");
    Manager<AudioManager>("AudioManager");
    world = &scene.System<engine::PhysicsWorld>();
    layertag::LayerTagCtrl::SetUpCollisions(*world);
    game->gameState = GameState::PLAYING;
  }
  ~BattleScene() override {
    engine::Assets::SetRoots({});
    engine::Assets::ClearCache();
    engine::Prefs().DeleteAll();
  }

  template <class T>
  T* Manager(const char* name) {
    T* manager = scene.CreateObject(name)->AddComponent<T>();
    manager->SetEnabled(false);
    return manager;
  }

  /// Runs game time forward in ticks of 1/60 s.
  void Run(float seconds) {
    const int ticks = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < ticks; ++i) scene.Tick();
  }

  engine::Scene scene;
  GameManager* game = nullptr;
  engine::PhysicsWorld* world = nullptr;
};

}  // namespace battle_test
