#pragma once
// A battle-like scene for the tank tests: the hilly test ground with the battle's layers and
// collision matrix, the managers a player's tank talks to (registered, not started), the battle
// state set to playing, and the player's first tank made from its template. The tank's own
// controller drives it, as in a battle; the tests only set the drive and aim commands.

#include <gtest/gtest.h>

#include "core/audio/audio_manager.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/flow/layer_tag_ctrl.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/physics/physics_world.h"
#include "engine/storage/prefs.h"
#include "test_assets.h"

namespace tank_test {

using layertag::LayerTagCtrl;

class TankScene : public ::testing::Test {
 protected:
  TankScene() {
    engine::Prefs().DeleteAll();
    engine::Assets::SetRoots(test_assets::GameRoots());
    scene.MakeCurrent();
    game = Manager<GameManager>("GameManager");
    Manager<GameplayCtrl>("GameplayCtrl");
    Manager<LevelManager>("LevelManager");
    Manager<AudioManager>("AudioManager");
    world = &scene.System<engine::PhysicsWorld>();
    LayerTagCtrl::SetUpCollisions(*world);
    auto ground = engine::Assets::Load<engine::Template>("Test/HillyTerrain");
    EXPECT_TRUE(ground);
    if (ground) {
      terrain = engine::Instantiate(*ground);
      terrain->SetLayerRecursively(LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Ground));
    }
    game->gameState = GameState::PLAYING;
  }
  ~TankScene() override {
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

  float GroundHeight(float x) {
    const engine::RaycastHit2D hit =
        world->Raycast({x, 50.0f}, {0.0f, -1.0f}, 100.0f, LayerTagCtrl::Mask({LayerTagCtrl::L_Ground}));
    EXPECT_TRUE(hit) << "no ground at x = " << x;
    return hit ? hit.point.y : 0.0f;
  }

  /// The player's first tank standing on the ground at x, set up as the level map does for the
  /// parts the tank owns (mirrored to face left when asked).
  PlayerController* SpawnTank(float x, bool mirrored = false) {
    auto prototype = engine::Assets::Load<engine::Template>("Units/Tanks/Tank_1");
    EXPECT_TRUE(prototype);
    if (!prototype) return nullptr;
    engine::Object* root = engine::Instantiate(*prototype);
    root->SetPosition(glm::vec2(x, GroundHeight(x) + kDropHeight));
    auto* tank = root->GetComponent<PlayerController>();
    if (mirrored) {
      root->SetLocalScale({-1.0f, 1.0f, 1.0f});
      tank->m_dicMove = -1;
    }
    tank->maxHealth = kMaxHealth;
    tank->BaseTank::Initialized();
    game->Player = tank;
    return tank;
  }

  void Seconds(float seconds) {
    const int ticks = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < ticks; ++i) scene.Tick();
  }

  static constexpr float kDropHeight = 0.3f;
  static constexpr int kMaxHealth = 1000;

  engine::Scene scene;
  GameManager* game = nullptr;
  engine::PhysicsWorld* world = nullptr;
  engine::Object* terrain = nullptr;
};

}  // namespace tank_test
