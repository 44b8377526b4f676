// A foe from its shipped template against a stand-in of the player's tank on flat ground: it drives
// in, holds at its reach and shoots, and its shots take the player's health down.

#include <gtest/gtest.h>

#include <string>

#include "../data/tables/game_data_fixture.h"
#include "../framework/save/temp_data_folder.h"
#include "core/audio/audio_manager.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "enemies/single_enemy.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "test_assets.h"
#include "weapons/projectile.h"

namespace {

constexpr float kPlayerHalfLength = 1.3f;

struct WithDataFolder {
  TempDataFolder folder;
};

class EnemyCombatTest : private WithDataFolder, public GameDataTest {
 protected:
  EnemyCombatTest() {
    engine::Assets::SetRoots(test_assets::GameRoots());
    scene.CreateObject("GameplayCtrl")->AddComponent<GameplayCtrl>();
    scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
    scene.CreateObject("AudioManager")->AddComponent<AudioManager>();
    engine::Object* ground = scene.CreateObject("Ground");
    ground->SetLayer(engine::Layers::NameToLayer("Ground"));
    ground->SetPosition(glm::vec2(0.0f, -0.5f));
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({80.0f, 1.0f});
    game->gameState = GameState::PLAYING;
  }

  /// A box of the player tank's size on the player's layer at x, with a full health of 1000.
  PlayerController* Player(float x) {
    engine::Object* tank = scene.CreateObject("Player");
    tank->SetLayer(engine::Layers::NameToLayer("Player"));
    tank->SetPosition(glm::vec2(x, 1.0f));
    tank->AddComponent<engine::Rigidbody2D>();
    tank->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f * kPlayerHalfLength, 2.0f});
    auto* player = tank->AddComponent<PlayerController>();
    player->maxHealth = 1000;
    player->currentHealth = 1000;
    player->spawnCD = 0.0f;  // no spawn protection
    game->Player.Reset(player);
    return player;
  }

  SingleEnemy* Foe(const std::string& path, float x) {
    engine::Object* made = engine::Instantiate(*engine::Assets::Load<engine::Template>(path));
    made->SetPosition(glm::vec2(x, 0.3f));
    auto* enemy = made->GetComponent<SingleEnemy>();
    enemy->InitializedStarts(200, 40);
    return enemy;
  }
};

TEST_F(EnemyCombatTest, AFoeDrivesInHoldsAtItsReachAndHitsThePlayer) {
  for (const char* name : {"S1", "S2", "S3", "S4", "S5", "M1", "M2", "M3", "M4", "B1", "B2", "B3", "B4"}) {
    const std::string path = std::string("Units/Enemies/Enemy_") + name;
    PlayerController* player = Player(-6.0f);
    SingleEnemy* foe = Foe(path, 12.0f);
    const float start = foe->Obj().Position().x;
    Run(12.0f);
    // Reach runs from the muzzle to the near side of the player's hull.
    const float gap = foe->FirePoint->Position().x - (player->Obj().Position().x + kPlayerHalfLength);
    EXPECT_LT(foe->Obj().Position().x, start - 1.0f) << path << ": it should have driven in";
    EXPECT_LE(gap, foe->detectRadius) << path;
    // It backs off inside 6, so it rocks about that distance but never rams the player.
    EXPECT_GE(foe->Obj().Position().x - player->Obj().Position().x, 4.5f) << path << ": it should hold off";
    EXPECT_LT(player->currentHealth, 1000) << path << ": its shots should land";
    EXPECT_FALSE(foe->isDeath) << path;
    scene.DestroyImmediate(&foe->Obj());
    scene.DestroyImmediate(&player->Obj());
    game->Player.Reset();
    Run(0.1f);
  }
}

}  // namespace
