#include "enemies/bosses/boss_base.h"

#include <gtest/gtest.h>

#include "../core/framework/save/temp_data_folder.h"
#include "../data/tables/game_data_fixture.h"
#include "core/audio/audio_manager.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/level/level_manager.h"
#include "data/store/player_prefs_base.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "test_assets.h"

namespace {

struct WithDataFolder {
  TempDataFolder folder;
};

class BossBaseTest : private WithDataFolder, public GameDataTest {
 protected:
  BossBaseTest() {
    engine::Assets::SetRoots(test_assets::GameRoots());
    battle = scene.CreateObject("GameplayCtrl")->AddComponent<GameplayCtrl>();
    levels = scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
    scene.CreateObject("AudioManager")->AddComponent<AudioManager>();
    game->gameState = GameState::PLAYING;
  }

  BossBase* Boss() {
    engine::Object* made = engine::Instantiate(*engine::Assets::Load<engine::Template>("Units/Bosses/Boss_1"));
    auto* boss = made->GetComponent<BossBase>();
    boss->InitializedStarts(500, 50);
    return boss;
  }

  GameplayCtrl* battle = nullptr;
  LevelManager* levels = nullptr;
};

// In a boss fight the boss never dies: each "kill" wins a chest and brings it back with the next
// turn's numbers. Only the health it had counts as damage dealt.
TEST_F(BossBaseTest, InABossFightAKillWinsAChestAndTheBossComesBackStronger) {
  game->gameMode = GameMode::BOSSFIGHT;
  BossBase* boss = Boss();
  boss->TakeDamage(800, {0.0f, 0.0f}, 0.0f);
  EXPECT_FALSE(boss->isDeath);
  EXPECT_EQ(levels->chestAmount, 1);
  EXPECT_EQ(levels->damageBossMode, 500);
  EXPECT_EQ(boss->turn, 1);
  EXPECT_EQ(boss->maxHealth, 1400);
  EXPECT_EQ(boss->currentHealth, 1400);
  EXPECT_EQ(boss->damage, 90);
  EXPECT_EQ(battle->enemyKill, 0);
}

TEST_F(BossBaseTest, InAdventureTheBossDiesOnceAndFeedsTheBossQuests) {
  BossBase* boss = Boss();
  boss->TakeDamage(800, {0.0f, 0.0f}, 0.0f);
  boss->Death(true);
  EXPECT_TRUE(boss->isDeath);
  EXPECT_EQ(battle->enemyKill, 1);
  EXPECT_EQ(mygame::sdk::PlayerPrefsBase::Instance().getInt("weekly_quest_KILLBOSS", 0), 1);
  EXPECT_EQ(mygame::sdk::PlayerPrefsBase::Instance().getInt("daily_quest_KILLBOSS", 0), 1);
}

}  // namespace
