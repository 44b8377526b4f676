#include "enemies/single_enemy.h"

#include <gtest/gtest.h>

#include "../data/tables/game_data_fixture.h"
#include "../framework/save/temp_data_folder.h"
#include "core/audio/audio_manager.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "data/store/player_prefs_base.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "test_assets.h"

namespace {

// The data folder comes first: the managers read their caches from it as they start.
struct WithDataFolder {
  TempDataFolder folder;
};

class SingleEnemyTest : private WithDataFolder, public GameDataTest {
 protected:
  SingleEnemyTest() {
    engine::Assets::SetRoots(test_assets::GameRoots());
    battle = scene.CreateObject("GameplayCtrl")->AddComponent<GameplayCtrl>();
    scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
    scene.CreateObject("AudioManager")->AddComponent<AudioManager>();
    game->gameState = GameState::PLAYING;
  }

  SingleEnemy* Enemy(float x) {
    engine::Object* tank = scene.CreateObject("Enemy");
    tank->SetPosition(glm::vec2(x, 0.0f));
    tank->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    tank->AddComponent<engine::BoxCollider2D>();
    auto* enemy = tank->AddComponent<SingleEnemy>();
    enemy->InitializedStarts(100, 10);
    return enemy;
  }

  /// The player's tank as the enemy sees it: a body on the player's layer at x 0.
  PlayerController* Player() {
    engine::Object* tank = scene.CreateObject("Player");
    tank->SetLayer(engine::Layers::NameToLayer("Player"));
    tank->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    auto* player = tank->AddComponent<PlayerController>();
    game->Player.Reset(player);
    return player;
  }

  /// An enemy that fights at a reach of 10 and stops at that distance.
  SingleEnemy* Fighter(float x) {
    SingleEnemy* enemy = Enemy(x);
    enemy->detectRadius = 10.0f;
    enemy->moveRadius = 10.0f;
    enemy->layerPlayer = engine::LayerMask::Of({"Player"});
    enemy->layerEnemy = engine::LayerMask::Of({"Enemy"});
    enemy->rayLen = 10.0f;
    enemy->rayLen2 = 1.5f;
    return enemy;
  }

  GameplayCtrl* battle = nullptr;
};

// During the tutorial only its own enemy moves, and only at the approach step; it stops left of x 25
// and hands the tutorial on.
TEST_F(SingleEnemyTest, TheTutorialEnemyApproachesAndStopsLeftOfTwentyFive) {
  struct Case {
    float x;
    bool tutorialEnemy;
    int step;
    float drive;  // from +1 before the step
    int stepAfter;
  };
  const Case cases[] = {
      {30.0f, true, 4, -1.0f, 4}, {25.0f, true, 4, -1.0f, 4}, {24.9f, true, 4, 0.0f, 5},
      {30.0f, false, 4, 1.0f, 4}, {24.0f, false, 4, 1.0f, 4}, {30.0f, true, 2, 1.0f, 2},
  };
  for (const Case& c : cases) {
    SingleEnemy* enemy = Enemy(c.x);
    enemy->isTutorialEnemy = c.tutorialEnemy;
    enemy->horizontalMove = 1.0f;
    game->stepTutorial = c.step;
    enemy->AIBot();
    EXPECT_EQ(enemy->horizontalMove, c.drive) << c.x << " " << c.tutorialEnemy << " " << c.step;
    EXPECT_EQ(game->stepTutorial, c.stepAfter) << c.x;
  }
}

// On flat ground, with nothing in the way: advance until the stop circle holds the player, hold
// there, and back off once closer than 6.
TEST_F(SingleEnemyTest, ItHoldsAtItsReachAndBacksOffWhenTooClose) {
  Player();
  struct Case {
    float dx;
    float drive;
  };
  const Case cases[] = {{14.0f, -1.0f}, {8.0f, 0.0f}, {6.0f, 0.0f}, {5.9f, 1.0f}};
  for (const Case& c : cases) {
    SingleEnemy* enemy = Fighter(c.dx);
    enemy->horizontalMove = 0.5f;
    enemy->AIBot();
    EXPECT_EQ(enemy->horizontalMove, c.drive) << c.dx;
    scene.DestroyImmediate(&enemy->Obj());
  }
}

TEST_F(SingleEnemyTest, ItQueuesBehindAnotherEnemy) {
  Player();
  SingleEnemy* front = Fighter(14.0f);
  front->Obj().SetLayer(engine::Layers::NameToLayer("Enemy"));
  SingleEnemy* back = Fighter(15.0f);
  back->AIBot();
  EXPECT_EQ(back->horizontalMove, 0.0f);
  front->AIBot();
  EXPECT_EQ(front->horizontalMove, -1.0f);
}

TEST_F(SingleEnemyTest, ASuicideTankStopsForGoodOnceThePlayerIsInReach) {
  Player();
  SingleEnemy* enemy = Fighter(8.0f);
  enemy->isSuicide = true;
  enemy->horizontalMove = -1.0f;
  enemy->AIBot();
  EXPECT_TRUE(enemy->isStun);
  EXPECT_EQ(enemy->horizontalMove, 0.0f);
  enemy->AIBot();
  EXPECT_EQ(enemy->horizontalMove, 0.0f);
}

// Left more than 20 behind the player, or fallen through the ground, a tank starts over at the
// spawn point (the origin while no map is loaded).
TEST_F(SingleEnemyTest, ATankLeftBehindOrFallenThroughStartsOverAtTheSpawnPoint) {
  PlayerController* player = Player();
  player->Obj().SetPosition(glm::vec2(30.0f, 0.0f));
  SingleEnemy* behind = Fighter(8.9f);
  behind->AIBot();
  EXPECT_EQ(behind->Obj().Position().x, 0.0f);

  struct Case {
    float groundTop;  // under the player, the tank 60 below
    bool movedBack;
  };
  for (const Case& c : {Case{-50.0f, false}, Case{-44.0f, true}}) {
    engine::Object* ground = scene.CreateObject("Ground");
    ground->SetLayer(engine::Layers::NameToLayer("Ground"));
    ground->SetPosition(glm::vec2(40.0f, c.groundTop - 0.5f));
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({4.0f, 1.0f});
    SingleEnemy* fallen = Fighter(40.0f);
    fallen->Obj().SetPosition(glm::vec2(40.0f, -60.0f));
    fallen->Obj().SetRotation(30.0f);
    fallen->AIBot();
    EXPECT_EQ(fallen->Obj().Position().x == 0.0f, c.movedBack) << c.groundTop;
    EXPECT_EQ(fallen->rb->Constraints().freezePositionX, c.movedBack) << c.groundTop;
    if (c.movedBack) {
      EXPECT_EQ(fallen->Obj().Rotation(), 0.0f);
      Run(0.3f);  // "UnFreezeMove" frees it again
      EXPECT_FALSE(fallen->rb->Constraints().freezePositionX);
    }
    scene.DestroyImmediate(&fallen->Obj());
    scene.DestroyImmediate(ground);
  }
}

TEST_F(SingleEnemyTest, OutsideABattleTheTankStops) {
  SingleEnemy* enemy = Enemy(30.0f);
  enemy->horizontalMove = -1.0f;
  game->gameState = GameState::PAUSE;
  enemy->AIBot();
  EXPECT_EQ(enemy->horizontalMove, 0.0f);
}

TEST_F(SingleEnemyTest, ADeathIsCountedOnce) {
  SingleEnemy* enemy = Enemy(30.0f);
  enemy->Death(true);
  enemy->Death(true);
  EXPECT_TRUE(enemy->isDeath);
  EXPECT_EQ(battle->enemyKill, 1);
  EXPECT_EQ(mygame::sdk::PlayerPrefsBase::Instance().getInt("daily_quest_KILLENEMY", 0), 1);
  EXPECT_EQ(mygame::sdk::PlayerPrefsBase::Instance().getInt("weekly_quest_KILLENEMY", 0), 1);
  // The wreck is removed 3.5 s later.
  engine::Ref<engine::Object> wreck(&enemy->Obj());
  Run(3.6f);
  EXPECT_FALSE(wreck.Get());
}

}  // namespace
