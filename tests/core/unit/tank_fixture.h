#pragma once
// A battle-like scene for the tank tests: the hilly test ground on the battle scene, and the
// player's first tank made from its template. The tank's own controller drives it, as in a battle;
// the tests only set the drive and aim commands.

#include <gtest/gtest.h>

#include "core/battle_scene_fixture.h"
#include "core/player/player_controller.h"
#include "engine/core/template.h"

namespace tank_test {

using layertag::LayerTagCtrl;

class TankScene : public battle_test::BattleScene {
 protected:
  TankScene() {
    auto ground = engine::Assets::Load<engine::Template>("Test/HillyTerrain");
    EXPECT_TRUE(ground);
    if (ground) {
      terrain = engine::Instantiate(*ground);
      terrain->SetLayerRecursively(LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Ground));
    }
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

  static constexpr float kDropHeight = 0.3f;
  static constexpr int kMaxHealth = 1000;

  engine::Object* terrain = nullptr;
};

}  // namespace tank_test
