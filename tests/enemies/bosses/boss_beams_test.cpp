// The bosses' beams leave from the emitter the rig draws and reach a player anywhere in the
// range where the boss stands to fight: the energy beams of Voltspine and Thunderplate, and the
// eyes of Voltspine and Magmahulk.

#include <gtest/gtest.h>

#include <string>

#include "boss_fixture.h"
#include "engine/drawing/skeleton_animation.h"
#include "weapons/boss_ray_attacks.h"

namespace {

using boss_test::BossTest;

constexpr int kBossDamage = 200;
// Where a boss at full health stops to fight: it ends its approach between 8 and 14 units from the
// player's tank; a damaged one keeps further off. An eye sees as far as the first of those.
constexpr float kDistances[] = {8.0f, 11.0f, 14.0f, 17.0f};
constexpr float kEyeDistances[] = {8.0f, 11.0f, 14.0f};

struct Beam {
  const char* boss;
  const char* slot;  // the rig's point the beam leaves from
};

template <class Attack>
void Fire(BossBase& boss, Attack& attack) {
  attack.OnShoot(boss.damage, boss.speedBullet, false, boss.layerTarget);
}

// Each boss alone with its beam, the player standing still at each distance: the beam leaves from
// the rig's point and burns the player.
TEST_F(BossTest, EveryBossBeamLeavesItsEmitterAndReachesAPlayerInRange) {
  const Beam beams[] = {{"Units/Bosses/Boss_16", "attack_2"}, {"Units/Bosses/Boss_21", "attack_2"}};
  for (const Beam& beam : beams) {
    for (float distance : kDistances) {
      SCOPED_TRACE(std::string(beam.boss) + " at " + std::to_string(distance));
      PlayerController* target = Player(0.0f);
      BossBase* boss = Spawn(beam.boss, distance, 50000, kBossDamage);
      ASSERT_NE(boss, nullptr);
      boss->skillCf.clear();
      KamehaAttack* energy = boss->Obj().GetComponentInChildren<KamehaAttack>();
      ASSERT_NE(energy, nullptr);
      Run(0.1f);
      const auto emitter = boss->skeletonAnimation->WorldPoint(beam.slot, beam.slot);
      ASSERT_TRUE(emitter.has_value());
      EXPECT_NEAR(energy->RootLaser->Position().x, emitter->position.x, 0.05f);
      EXPECT_NEAR(energy->RootLaser->Position().y, emitter->position.y, 0.05f);
      Fire(*boss, *energy);
      Run(energy->firstDelay + energy->laserDuration + 0.2f);
      EXPECT_LT(target->currentHealth, target->maxHealth);
      scene.Destroy(boss->ObjPtr());
      scene.Destroy(target->ObjPtr());
      scene.Tick();
    }
  }
}

// The eye sweeps its cone over the ground ahead, finds the player, locks on and burns it.
TEST_F(BossTest, EveryBossEyeFindsAndBurnsAPlayerInRange) {
  const Beam eyes[] = {{"Units/Bosses/Boss_16", "attack_1"}, {"Units/Bosses/Boss_20", "attack_3"}};
  for (const Beam& eye : eyes) {
    for (float distance : kEyeDistances) {
      SCOPED_TRACE(std::string(eye.boss) + " at " + std::to_string(distance));
      PlayerController* target = Player(0.0f);
      BossBase* boss = Spawn(eye.boss, distance, 50000, kBossDamage);
      ASSERT_NE(boss, nullptr);
      boss->skillCf.clear();
      LaserAttack* laser = boss->Obj().GetComponentInChildren<LaserAttack>();
      ASSERT_NE(laser, nullptr);
      Run(0.1f);
      const auto emitter = boss->skeletonAnimation->WorldPoint(eye.slot, eye.slot);
      ASSERT_TRUE(emitter.has_value());
      EXPECT_NEAR(laser->Eye->Position().x, emitter->position.x, 0.05f);
      EXPECT_NEAR(laser->Eye->Position().y, emitter->position.y, 0.05f);
      Fire(*boss, *laser);
      // The start glow, the sweep, the turn and the narrowing come before the beam.
      Run(laser->shootDelay + laser->laserDelay + 2.0f + laser->laserDuration);
      EXPECT_LT(target->currentHealth, target->maxHealth);
      scene.Destroy(boss->ObjPtr());
      scene.Destroy(target->ObjPtr());
      scene.Tick();
    }
  }
}

}  // namespace
