// The player's tank: healing and the heal lock, what stops damage, death, the drive step and the
// special skill's shot.

#include <gtest/gtest.h>

#include "core/player/flame_gun_attack.h"
#include "core/player/thunder_attack.h"
#include "engine/anim/animation_state.h"
#include "engine/drawing/skeleton_animation.h"
#include "player_fixture.h"

namespace {

using PlayerControllerTest = PlayerTankTest;

TEST_F(PlayerControllerTest, HealAddsTruncatedShareAndLocksHealthForAWhile) {
  player->currentHealth = 100;
  player->OnHealing(50);
  EXPECT_EQ(player->currentHealth, 100 + 499);  // 50 % of 999, truncated
  EXPECT_TRUE(player->isLockHealthBar);
  player->UpdateHealth(200, 0.0f, 0.0f);
  EXPECT_EQ(player->currentHealth, 599);  // locked
  Run(0.8f);
  EXPECT_FALSE(player->isLockHealthBar);
  player->UpdateHealth(200, 0.0f, 0.0f);
  EXPECT_EQ(player->currentHealth, 399);

  // At full health a heal changes nothing but still locks.
  player->currentHealth = kMaxHealth;
  player->OnHealing(50);
  EXPECT_EQ(player->currentHealth, kMaxHealth);
  EXPECT_TRUE(player->isLockHealthBar);
}

TEST_F(PlayerControllerTest, DamageIsRefusedUnderShieldSpawnProtectionAndAfterTheEnd) {
  HelperSkills* helpers = AddHelperSkills();
  helpers->isShieldActive = true;
  player->TakeDamgeFlame(100);
  EXPECT_EQ(player->currentHealth, kMaxHealth);
  // A heal goes through the shield.
  player->currentHealth = 500;
  player->OnHealing(10);
  EXPECT_EQ(player->currentHealth, 599);
  helpers->isShieldActive = false;
  player->isLockHealthBar = false;

  player->spawnCD = 1.0f;
  EXPECT_FALSE(player->CheckCanTakeDamage(0));
  player->TakeDamage(100, {0.0f, 0.0f}, 0.0f);
  player->TakeDamgeFlame(100);
  EXPECT_EQ(player->currentHealth, 599);
  player->spawnCD = 0.0f;
  EXPECT_TRUE(player->CheckCanTakeDamage(0));

  game->gameState = GameState::GAMEOVER;
  player->TakeDamgeFlame(5000);
  EXPECT_EQ(player->currentHealth, 599);
  EXPECT_FALSE(player->isDeath);  // a won battle cannot be lost afterwards
}

TEST_F(PlayerControllerTest, AFatalHitLeavesTheWreckAndASecondChangesNothing) {
  player->Obj().SetPosition(glm::vec2(3.0f, 2.5f));
  player->TakeDamgeFlame(kMaxHealth);
  EXPECT_TRUE(player->isDeath);
  EXPECT_EQ(player->currentHealth, 0);
  EXPECT_FLOAT_EQ(player->deadHeight, 2.5f);
  EXPECT_FALSE(player->CheckCanTakeDamage(0));
  player->Obj().SetPosition(glm::vec2(3.0f, 1.0f));
  player->Death(false);
  EXPECT_FLOAT_EQ(player->deadHeight, 2.5f);
  game->gameState = GameState::GAMEOVER;  // the revive offer declined
  Run(4.0f);
  EXPECT_TRUE(player->IsAlive());  // outside commander mode the wreck stays
}

TEST_F(PlayerControllerTest, StepCountsSecondsOfDrivingRightOnly) {
  PlayerController::distanceMove = 0.0f;
  player->MoveLeft();
  Run(1.0f);
  EXPECT_FLOAT_EQ(PlayerController::distanceMove, 0.0f);
  player->MoveRight();
  Run(1.0f);
  EXPECT_NEAR(PlayerController::distanceMove, 1.0f, 0.02f);

  // After the end the tank keeps a forward command, and the counter keeps counting.
  player->StopMove();
  game->gameState = GameState::GAMEOVER;
  Run(0.5f);
  EXPECT_FLOAT_EQ(player->horizontalMove, 1.0f);
  EXPECT_NEAR(PlayerController::distanceMove, 1.5f, 0.03f);
}

TEST_F(PlayerControllerTest, BossIntroStopsTheTankWhateverTheInput) {
  player->MoveRight();
  player->BarrelUp();
  game->subState = SubState::INTROBOSS;
  scene.Tick();
  EXPECT_FLOAT_EQ(player->horizontalMove, 0.0f);
  EXPECT_FALSE(player->barrelUp);
}

TEST_F(PlayerControllerTest, FireButtonSchemeRechargesPowerOnlyWhileReleased) {
  engine::Object* bolt = scene.CreateObject("Thunder", &player->Obj());
  ThunderAttack* lightning = bolt->AddComponent<ThunderAttack>();
  lightning->power = 2.0f;
  lightning->SetPowerAttack(0.0f);
  player->thunder = lightning;
  // The default scheme fires by button: nothing fires by itself, and power comes back at 2.75 a second.
  Run(0.5f);
  EXPECT_NEAR(lightning->powerAttack(), 2.75f * 0.5f, 0.05f);
  player->isHoldShoot = true;
  const float held = lightning->powerAttack();
  Run(0.5f);
  EXPECT_FLOAT_EQ(lightning->powerAttack(), held);
}

TEST_F(PlayerControllerTest, ShootEventBeforeAnyOrdinaryAttackFiresTheSpecialSkill) {
  CountingAttack* special = AddAttack("Special");
  SkillConfig skill;
  skill.attackType = special;
  skill.animationName = "";  // fires at once
  skill.delay = 5.0f;
  player->specialSkillConfig = {skill};
  player->damage = 120;
  EXPECT_FLOAT_EQ(player->SpecialSKillReloadRate(), 1.0f);  // never used: ready, not 0 / 0
  player->SpecialSkill();
  ASSERT_EQ(special->shots.size(), 1u);
  EXPECT_EQ(special->shots[0], 120);
  // Within its cool-down it does nothing.
  player->SpecialSkill();
  EXPECT_EQ(special->shots.size(), 1u);
  EXPECT_LT(player->SpecialSKillReloadRate(), 0.1f);

  // The special skill's clip raising "Shoot" while no ordinary skill was ever chosen.
  ASSERT_FALSE(player->currentSkill.has_value());
  engine::AnimationEvent shoot;
  shoot.name = "Shoot";
  auto* skeleton = scene.CreateObject("Skeleton", &player->Obj())->AddComponent<engine::SkeletonAnimation>();
  skeleton->skeleton.path = "tanks/tank_1";
  skeleton->Initialize();
  engine::TrackEntry* clip = skeleton->SetAnimation(1, "Shoot", false);
  ASSERT_NE(clip, nullptr);
  player->OnEvent(*clip, shoot);
  EXPECT_EQ(special->shots.size(), 2u);
}

TEST_F(PlayerControllerTest, TheSpecialSkillsClipFiresTheSpecialSkillAfterOrdinaryAttacks) {
  auto* skeleton = scene.CreateObject("Skeleton", &player->Obj())->AddComponent<engine::SkeletonAnimation>();
  skeleton->skeleton.path = "tanks/tank_1";
  skeleton->Initialize();
  CountingAttack* gun = AddAttack("Gun");
  CountingAttack* special = AddAttack("Special");
  SkillConfig ordinary;
  ordinary.attackType = gun;
  ordinary.animationName = "Shoot";
  SkillConfig skill;
  skill.attackType = special;
  skill.animationName = "Emotion";
  player->currentSkill = ordinary;
  player->currentSpecialSkill = skill;
  engine::AnimationEvent shoot;
  shoot.name = "Shoot";

  engine::TrackEntry* specialClip = skeleton->SetAnimation(1, "Emotion", false);
  ASSERT_NE(specialClip, nullptr);
  player->OnEvent(*specialClip, shoot);
  EXPECT_EQ(special->shots.size(), 1u);
  EXPECT_TRUE(gun->shots.empty());

  engine::TrackEntry* gunClip = skeleton->SetAnimation(1, "Shoot", false);
  ASSERT_NE(gunClip, nullptr);
  player->OnEvent(*gunClip, shoot);
  EXPECT_EQ(gun->shots.size(), 1u);
  EXPECT_EQ(special->shots.size(), 1u);

  // A special skill that shares the ordinary attack's clip cannot be told apart: the attack fires.
  skill.animationName = "Shoot";
  player->currentSpecialSkill = skill;
  player->OnEvent(*gunClip, shoot);
  EXPECT_EQ(gun->shots.size(), 2u);
}

}  // namespace
