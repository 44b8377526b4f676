/*
 * Fires the attacks on a small battlefield and checks the damage, speed, timing and sound flag of
 * their bullets, and whom those bullets report to. Gun() builds an attack with its muzzle, aim
 * point, bullet and report callback, OnShoot() starts a burst, and the frames run afterwards let
 * the delayed shots appear. Bullets() then finds the projectiles in the scene, while the
 * callback's calls gather in reports. Bullets outlive their gun, so a test that fires repeatedly
 * has to remove them or allow for them. Disabling a gun uses up its callback, and InitCB() has to
 * arm it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/aircraft/plane_gun_fire.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody2d.h"
#include "weapon_test_support.h"
#include "weapons/base_attack.h"
#include "weapons/projectile.h"
#include "weapons/straight_fire_attacks.h"

namespace {

using weapon_test::Battlefield;

class AttackTest : public Battlefield {
 protected:
  /// A gun object with its two points: bullets appear at the origin and the aim point lies
  /// `aim` away from it.
  template <class Attack>
  Attack* Gun(glm::vec2 aim = {1.0f, 0.0f}, engine::Object* parent = nullptr) {
    engine::Object* gun = scene.CreateObject("Gun", parent);
    engine::Object* origin = scene.CreateObject("Origin", gun);
    engine::Object* point = scene.CreateObject("Aim", gun);
    // The origin stays at the gun's own position, so `aim` is also the fire vector. Its length
    // counts: {2, 0} doubles the speed of a rifle's bullet.
    point->SetLocalPosition(aim);
    Attack* attack = gun->AddComponent<Attack>();
    attack->shootOrigin.Reset(origin);
    attack->gunPoint.Reset(point);
    attack->bullet.Reset(bulletTemplate->Root());
    attack->bulletLayer = weapon_test::kBulletLayer;
    attack->InitCB(Recorder());
    return attack;
  }

  // Searches the scene anew on each call and returns a separate vector, which stays valid to walk
  // while bullets are destroyed. The tests rely on the projectiles coming in the order they were
  // fired.
  std::vector<Projectile*> Bullets() { return scene.FindComponents<Projectile>(); }

  // A gun's bullet refers to the root object of this template, so the template is held for the
  // whole test.
  std::shared_ptr<engine::Template> bulletTemplate = PlainBullet();
};

TEST_F(AttackTest, ChangeLvBulletPicksTheTemplateOfAnEvolutionLevel) {
  auto a = PlainBullet();
  auto b = PlainBullet();
  auto c = PlainBullet();
  struct Case {
    int templates;
    int level;
    int evLevel;
    engine::Object* bullet;
  };
  // With a list, evLevel becomes level - 1: level 2 gives 1 and picks b. Level 9 gives 8, which is
  // kept as it is although only the index into the list is limited to the last entry.
  const Case cases[] = {
      {0, 2, 0, bulletTemplate->Root()},   // no list: nothing changes
      {3, 0, -1, bulletTemplate->Root()},  // level 0: the index goes negative, the bullet stays
      {3, 2, 1, b->Root()},
      {3, 9, 8, c->Root()},  // beyond the list: the last template
  };
  for (const Case& k : cases) {
    // A new gun for each case, so that no level or bullet carries over from the one before.
    auto* attack = Gun<BaseAttack>();
    if (k.templates == 3) attack->PrebBulletEvol = {a->Root(), b->Root(), c->Root()};
    attack->ChangeLvBullet(k.level);
    EXPECT_EQ(attack->evLevel, k.evLevel) << k.level;
    EXPECT_EQ(attack->bullet.Get(), k.bullet) << k.level;
  }
}

TEST_F(AttackTest, TheBaseFiresNothingAndAnEmptyMixWeighsItsOwnShare) {
  auto* base = Gun<BaseAttack>();
  base->OnShoot(10, 5.0f, false, TargetMask());
  auto* mix = Gun<MixAttack>();
  mix->dameRate = 1.5f;
  mix->bullTotal = 2;
  mix->OnShoot(10, 5.0f, false, TargetMask());
  Run(0.5f);
  EXPECT_TRUE(Bullets().empty());
  // Without parts only the mix's own share counts: 1.5 × 2 = 3.
  EXPECT_FLOAT_EQ(mix->TotalRateDame(), 3.0f);
}

TEST_F(AttackTest, AMixFiresItsPartsAtTheirOwnSpeedsAndAddsTheirWeights) {
  auto* slow = Gun<RocketAttack>();
  slow->speed = 2.0f;
  auto* fast = Gun<RocketAttack>();
  fast->speed = 8.0f;
  fast->dameRate = 2.0f;
  auto* mix = Gun<MixAttack>();
  mix->baseAttacks = {slow, fast};
  // The speed of 99 reaches neither bullet, as each rocket fires at its own. The damage does reach
  // them: 10 at the fast rocket's rate of 2 gives 20.
  mix->OnShoot(10, 99.0f, true, TargetMask());
  const std::vector<Projectile*> fired = Bullets();
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_FLOAT_EQ(fired[0]->speed, 2.0f);
  EXPECT_FLOAT_EQ(fired[1]->speed, 8.0f);
  EXPECT_EQ(fired[1]->damage, 20);
  // The mix's own share of 1 comes first, then the slow rocket's 1 and the fast rocket's 2.
  EXPECT_FLOAT_EQ(mix->TotalRateDame(), 1.0f + 1.0f + 2.0f);
}

TEST_F(AttackTest, ARifleBurstFiresEveryShootDelayWithTruncatedDamage) {
  auto* rifle = Gun<RifleAttack>({2.0f, 0.0f});
  rifle->bullTotal = 3;
  rifle->shootDelay = 0.2f;
  rifle->dameRate = 1.5f;
  rifle->OnShoot(3, 4.0f, false, TargetMask());
  // Notes each tick in which the number of bullets grows. The gaps are compared and not the ticks
  // themselves, so the length of the start wait does not matter.
  std::vector<int> firedAtTick;
  for (int tick = 1; tick <= 60; ++tick) {
    const size_t before = Bullets().size();
    scene.Tick();
    if (Bullets().size() > before) firedAtTick.push_back(tick);
  }
  // The first shot comes at the end of the start wait (one frame for a first delay of 0), then
  // one every 12 ticks.
  ASSERT_EQ(firedAtTick.size(), 3u);
  // 0.2 s at 60 ticks a second.
  EXPECT_EQ(firedAtTick[1] - firedAtTick[0], 12);
  EXPECT_EQ(firedAtTick[2] - firedAtTick[1], 12);
  for (Projectile* p : Bullets()) {
    EXPECT_EQ(p->damage, 4);  // 1.5 × 3 = 4.5, truncated
    // The fire vector is not normalised: its length scales the speed.
    EXPECT_FLOAT_EQ(p->rbBullet->Velocity().x, 8.0f);
  }
  rifle->dameRate = 0.3f;
  // 0.3 × 3 = 0.9 is cut down to 0, so a low rate can leave a shot without damage.
  EXPECT_EQ(rifle->ShotDamage(3), 0);
}

TEST_F(AttackTest, ADisabledAttackReportsOnceAndFiresToNobodyUntilArmedAgain) {
  auto* rocket = Gun<RocketAttack>();
  rocket->Obj().SetActive(false);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FALSE(reports[0].hit);
  rocket->Obj().SetActive(true);
  rocket->OnShoot(10, 1.0f, false, TargetMask());
  ASSERT_EQ(Bullets().size(), 1u);
  // The report made on disabling used up the callback, and switching the gun on again does not
  // bring it back. The gun still fires, but its bullet carries no callback.
  EXPECT_FALSE(Bullets()[0]->GetCbResult1());
  rocket->InitCB(Recorder());
  rocket->OnShoot(10, 1.0f, false, TargetMask());
  EXPECT_TRUE(Bullets()[1]->GetCbResult1());
}

TEST_F(AttackTest, BulletsStillFlyingWhenTheirGunIsGoneReportToNobody) {
  auto* rocket = Gun<RocketAttack>();
  rocket->OnShoot(10, 1.0f, false, TargetMask());
  ASSERT_EQ(Bullets().size(), 1u);
  scene.Destroy(&rocket->Obj());
  // A few frames for the destruction to take effect, far fewer than the bullet needs to reach its
  // lifetime.
  Run(0.1f);
  ASSERT_EQ(reports.size(), 1u);  // the gun's own farewell
  // Long enough for the bullet to end. It would normally report a miss then, but the count stays
  // at the gun's single report.
  Run(5.0f);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(AttackTest, BulletsLiveAtTheRootWithoutALevelMap) {
  auto* rocket = Gun<RocketAttack>();
  rocket->Obj().SetPosition(glm::vec2(5.0f, 2.0f));
  engine::Object* made = rocket->SpawnBullet();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Parent(), nullptr);
  EXPECT_FLOAT_EQ(made->Position().x, 5.0f);
  EXPECT_FLOAT_EQ(made->Position().y, 2.0f);
}

TEST_F(AttackTest, RapidFireLetsOnlySomeBulletsSoundTheirImpact) {
  struct Case {
    int bullTotal;
    std::vector<bool> sounding;
  };
  // Up to five bullets every second one sounds, here indexes 0, 2 and 4. With six it is every
  // third, indexes 0 and 3, so the longer burst makes fewer sounds.
  const Case cases[] = {
      {1, {true}},
      {5, {true, false, true, false, true}},
      {6, {true, false, false, true, false, false}},
  };
  for (const Case& k : cases) {
    auto* gun = Gun<RapirFireAttack>();
    gun->setSFX = true;
    gun->bullTotal = k.bullTotal;
    gun->OnShoot(10, 1.0f, false, TargetMask());
    Run(0.5f);
    std::vector<bool> sounding;
    for (Projectile* p : Bullets()) sounding.push_back(p->isPlaySFX);
    EXPECT_EQ(sounding, k.sounding) << k.bullTotal;
    // Removed at once, so that the next case finds only its own bullets.
    for (Projectile* p : Bullets()) scene.DestroyImmediate(&p->Obj());
  }
}

TEST_F(AttackTest, RapidFireAimHelpLeansTheShotBack) {
  auto* gun = Gun<RapirFireAttack>({1.0f, 0.5f});
  // No scatter, so the direction can be compared exactly.
  gun->RandomPos = 0.0f;
  gun->OnShoot(10, 1.0f, true, TargetMask());
  Run(0.05f);
  ASSERT_EQ(Bullets().size(), 1u);
  // The aim point gives the vector (1, 0.5). The aim help moves x to -4 and leaves y alone, and a
  // speed of 1 keeps both figures readable.
  EXPECT_FLOAT_EQ(Bullets()[0]->vel.x, -4.0f);
  EXPECT_FLOAT_EQ(Bullets()[0]->vel.y, 0.5f);
}

TEST_F(AttackTest, RapidFireStopsWhenItsOwnerDies) {
  engine::Object* plane = scene.CreateObject("Plane");
  BasePlane* owner = plane->AddComponent<PlaneGunFire>();
  owner->InitializedStarts(100, 1);
  // The gun hangs under the plane, which is how it comes to have an owner whose death can stop it.
  auto* gun = Gun<RapirFireAttack>({1.0f, 0.0f}, plane);
  gun->bullTotal = 5;
  gun->shootDelay = 0.2f;
  gun->OnShoot(10, 1.0f, false, TargetMask());
  Run(0.3f);
  const size_t before = Bullets().size();
  // With a delay of 0.2 s, the first two of the five shots fall within 0.3 s.
  EXPECT_EQ(before, 2u);
  owner->isDeath = true;
  // The other three shots would all be due within this second.
  Run(1.0f);
  EXPECT_EQ(Bullets().size(), before);
}

TEST_F(AttackTest, AutoAttackFiresAtMostOncePerCooldownWhileATargetStaysNear) {
  AddTarget({1.0f, 0.0f});
  auto* gun = Gun<AutoAttackOnRange>();
  // Nothing calls OnShoot() in this test: the gun looks for targets on these layers and fires by
  // itself.
  gun->layerDetect = TargetMask();
  gun->timeCD = 1.5f;
  Run(4.0f);
  // At 0, then 1.5 s and a frame later, then again: three bursts in four seconds.
  const std::vector<Projectile*> fired = Bullets();
  ASSERT_EQ(fired.size(), 3u);
  // No unit above it: damage 0 at no target layers.
  EXPECT_EQ(fired[0]->damage, 0);
  EXPECT_EQ(fired[0]->layerTarget.bits, 0u);
}

TEST_F(AttackTest, TargetAttackFiresWithoutAMarkerTemplate) {
  auto* gun = Gun<TargetAttack>({2.0f, 0.0f});
  // The 99 plays no part in the result: the bullet flies at 2, the length of the fire vector, and
  // not at 198.
  gun->OnShoot(10, 99.0f, false, TargetMask());
  Run(0.05f);
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_FALSE(gun->_warning.Get());
  // Without an aimer the direction is the fire vector and the speed factor 1.
  EXPECT_FLOAT_EQ(Bullets()[0]->rbBullet->Velocity().x, 2.0f);
}

}  // namespace
