// The bosses' beams leave from the emitter the rig draws and reach a player anywhere in the
// range where the boss stands to fight: the energy beams of Twinhead, Voltspine, Thunderplate and
// Warlord Torvek, and the eyes of Stingtail (on its legs), Voltspine, Magmahulk and Doomdrill.

#include <gtest/gtest.h>

#include <string>

#include "boss_fixture.h"
#include "enemies/bosses/boss_scorpion.h"
#include "engine/drawing/skeleton_animation.h"
#include "weapons/boss_ray_attacks.h"

namespace {

constexpr int kBossDamage = 200;
// The first tank's hull: it stands half a unit above the ground on its wheels, and reaches 2 up.
constexpr float kHullLength = 2.6f;
constexpr float kHullHeight = 1.5f;
constexpr float kWheelHeight = 0.5f;
// Where a boss stops to fight: at full health it ends its approach between 8 and 14 units from the
// player's tank; a damaged one (the two-headed boss from the start) keeps 12 to 20 units off. An eye
// sees as far as the nearer of those.
constexpr float kDistances[] = {8.0f, 11.0f, 14.0f, 17.0f};
constexpr float kFarDistances[] = {12.0f, 16.0f, 20.0f};
constexpr float kEyeDistances[] = {8.0f, 11.0f, 14.0f};
// The scorpion on its legs, at half health, backs off under 9 units and closes in from 15.
constexpr float kScorpionEyeDistances[] = {9.0f, 12.0f, 14.5f};

struct Emitter {
  const char* boss;
  const char* slot;     // the rig's point the beam leaves from
  bool onLegs = false;  // the scorpion fires it only once it has changed form
};

class BeamTest : public boss_test::BossTest {
 protected:
  /// The boss alone with its beam (or eye) of kind Attack, `distance` ahead of a player who stands
  /// still: whether the beam left from the rig's point and burnt the player.
  template <class Attack>
  void ExpectBurns(const Emitter& emitter, float distance, float seconds) {
    SCOPED_TRACE(std::string(emitter.boss) + " at " + std::to_string(distance));
    PlayerController* target = TankOnWheels();
    BossBase* boss = Spawn(emitter.boss, distance, 50000, kBossDamage);
    ASSERT_NE(boss, nullptr);
    boss->skillCf.clear();
    if (emitter.onLegs) {
      RiseOntoLegs(*boss);
      if (HasFatalFailure()) return;
      // The player stands `distance` off again, and the approach the scorpion sets off on after
      // the change ends there: it stands to fight.
      target->Obj().SetPosition(glm::vec2(boss->Obj().Position().x - distance, 0.0f));
      boss->lenLeft2Stop = distance + 1.0f;
    }
    Attack* attack = boss->Obj().GetComponentInChildren<Attack>();
    ASSERT_NE(attack, nullptr);
    Run(0.1f);
    const auto point = boss->skeletonAnimation->WorldPoint(emitter.slot, emitter.slot);
    ASSERT_TRUE(point.has_value());
    const glm::vec3 origin = Origin(*attack);
    EXPECT_NEAR(origin.x, point->position.x, 0.05f);
    EXPECT_NEAR(origin.y, point->position.y, 0.05f);
    attack->OnShoot(boss->damage, boss->speedBullet, false, boss->layerTarget);
    Run(seconds);
    EXPECT_LT(target->currentHealth, target->maxHealth);
    scene.Destroy(boss->ObjPtr());
    scene.Destroy(target->ObjPtr());
    scene.Tick();
  }

  /// The player's tank as a beam meets it: a hull that rides on its wheels above the ground, with
  /// its origin below it on the ground. No beam stops on the wheels, so a ray aimed low at the
  /// origin from afar passes under the hull.
  PlayerController* TankOnWheels() {
    PlayerController* tank = Player(0.0f);
    auto* hull = tank->Obj().GetComponent<engine::BoxCollider2D>();
    hull->SetSize({kHullLength, kHullHeight});
    hull->SetOffset({0.0f, kWheelHeight + 0.5f * kHullHeight});
    tank->Obj().GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    return tank;
  }

  /// Down to half health and one hit more: the scorpion changes form and stands on its legs.
  void RiseOntoLegs(BossBase& boss) {
    Run(3.0f);  // past its entrance, when it first sets its health and starts to fight
    boss.TakeDamage(boss.currentHealth / 2, {0.0f, 0.0f}, 0.0f);
    boss.TakeDamage(1, {0.0f, 0.0f}, 0.0f);
    ASSERT_EQ(dynamic_cast<BossScorpion&>(boss).stateBoss, BossScorpion::StateBoss::Changing);
    Run(BossScorpion::kTransformSeconds + 0.2f);
    ASSERT_EQ(dynamic_cast<BossScorpion&>(boss).stateBoss, BossScorpion::StateBoss::Scorpion);
  }

  static glm::vec3 Origin(const KamehaAttack& beam) { return beam.RootLaser->Position(); }
  static glm::vec3 Origin(const LaserAttack& eye) { return eye.Eye->Position(); }
};

// The wind-up and the live time of the energy beam.
constexpr float kBeamSeconds = 0.8f + 1.6f + 0.2f;
// The start glow, the sweep, the turn, the narrowing and the beam of the eye.
constexpr float kEyeSeconds = 0.2f + 3.0f + 2.0f + 3.0f;

TEST_F(BeamTest, EveryEnergyBeamLeavesItsEmitterAndReachesAPlayerInRange) {
  for (const Emitter& beam : {Emitter{"Units/Bosses/Boss_16", "attack_2"}, Emitter{"Units/Bosses/Boss_21", "attack_2"},
                              Emitter{"Units/Bosses/Boss_25", "attack_1"}}) {
    for (float distance : kDistances) ExpectBurns<KamehaAttack>(beam, distance, kBeamSeconds);
  }
  for (float distance : kFarDistances) {
    ExpectBurns<KamehaAttack>({"Units/Bosses/Boss_6", "attack_1"}, distance, kBeamSeconds);
  }
}

// The eye sweeps its cone over the ground ahead, finds the player, locks on and burns it.
TEST_F(BeamTest, EveryBossEyeFindsAndBurnsAPlayerInRange) {
  for (const Emitter& eye : {Emitter{"Units/Bosses/Boss_16", "attack_1"}, Emitter{"Units/Bosses/Boss_20", "attack_3"},
                             Emitter{"Units/Bosses/Boss_24", "attack_3"}}) {
    for (float distance : kEyeDistances) ExpectBurns<LaserAttack>(eye, distance, kEyeSeconds);
  }
  for (float distance : kScorpionEyeDistances) {
    ExpectBurns<LaserAttack>({"Units/Bosses/Boss_5", "attack_3", true}, distance, kEyeSeconds);
  }
}

}  // namespace
