#include "weapons/projectile.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/physics/rigidbody2d.h"
#include "weapon_test_support.h"

namespace {

using weapon_test::Battlefield;
using weapon_test::kBulletLayer;
using weapon_test::Target;

class ProjectileTest : public Battlefield {
 protected:
  /// A bullet at `from`, started with the full form towards +x at 10 units a second.
  Projectile* Fire(glm::vec2 from, const std::string& extra = "", glm::vec3 direction = {1.0f, 0.0f, 0.0f}) {
    auto bullet = PlainBullet(extra);
    engine::Object* made = engine::Instantiate(*bullet);
    made->SetPosition(from);
    made->SetLayer(kBulletLayer);
    Projectile* projectile = made->GetComponent<Projectile>();
    projectile->Init(direction, 100, 10.0f, TargetMask(), kBulletLayer, Recorder());
    return projectile;
  }
};

TEST_F(ProjectileTest, AHitDealsDirectDamageOnceAndEveryBulletEndsWithOneMiss) {
  Target* target = AddTarget({3.0f, 0.0f});
  Projectile* bullet = Fire({0.0f, 0.0f});
  engine::Ref<engine::Object> object(&bullet->Obj());

  Run(1.0f);
  ASSERT_EQ(target->taken, std::vector<int>{100});
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].hit);
  // The nearest point of the struck box, at z 0.
  EXPECT_NEAR(reports[0].point.x, 2.5f, 0.05f);
  EXPECT_FALSE(bullet->active);
  EXPECT_TRUE(object.Get());

  // Removed LifeTime (4 s) after the impact, with the final miss report at its own position.
  Run(4.0f);
  EXPECT_FALSE(object.Get());
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_FALSE(reports[1].hit);
  EXPECT_EQ(target->taken.size(), 1u);
}

TEST_F(ProjectileTest, ATargetThatRefusesGetsNoReportAndTheBulletGoesAtItsOwnLifeTime) {
  Target* target = AddTarget({1.0f, 0.0f});
  target->accepts = false;
  Projectile* bullet = Fire({0.0f, 0.0f});
  engine::Ref<engine::Object> object(&bullet->Obj());

  Run(0.5f);
  EXPECT_FALSE(bullet->active);
  EXPECT_TRUE(target->taken.empty());
  EXPECT_TRUE(reports.empty());
  // Four seconds after Init, not after the impact.
  Run(3.45f);
  EXPECT_TRUE(object.Get());
  Run(0.2f);
  EXPECT_FALSE(object.Get());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FALSE(reports[0].hit);
}

TEST_F(ProjectileTest, ScenerySaysMissAtTheStruckPoint) {
  engine::Object* rock = scene.CreateObject("Rock");
  rock->SetPosition(glm::vec2(2.0f, 0.0f));
  rock->SetLayer(weapon_test::kTargetLayer);
  rock->AddComponent<engine::BoxCollider2D>();
  Fire({0.0f, 0.0f});
  Run(1.0f);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FALSE(reports[0].hit);
  EXPECT_NEAR(reports[0].point.x, 1.5f, 0.05f);
}

TEST_F(ProjectileTest, AShieldSwallowsTheBulletAndIsUnharmed) {
  auto shieldTemplate = Make(R"({ "layer": 10, "BoxCollider2D": { "size": [1, 3] },
                                  "Projectile": { "isShield": true, "canDestroysByOther": true } })");
  engine::Object* shield = engine::Instantiate(*shieldTemplate);
  shield->SetPosition(glm::vec2(2.0f, 0.0f));
  Projectile* bullet = Fire({0.0f, 0.0f});
  Run(0.5f);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].hit);
  EXPECT_FALSE(bullet->active);
  EXPECT_TRUE(shield->IsAlive());
}

// A bullet that strikes a projectile which lets itself be hit explodes: every other damageable
// collider in the radius takes damage / distance (halves to even), the struck one takes nothing,
// and one at the very centre takes the plain damage.
TEST_F(ProjectileTest, StrikingAProjectileExplodesWithDamageFallingOffWithDistance) {
  auto mineTemplate = Make(R"({ "layer": 10, "BoxCollider2D": { "size": [0.2, 0.2] },
                                "Projectile": { "canDestroysByOther": true } })");
  engine::Object* mine = engine::Instantiate(*mineTemplate);
  mine->SetPosition(glm::vec2(0.15f, 0.0f));
  // The bullet starts inside the mine's box, so it strikes at once where it stands (x 0).
  Target* atCentre = AddTarget({0.0f, 0.0f}, {0.1f, 0.1f}, "Centre");
  Target* near = AddTarget({0.0f, 0.5f}, {0.1f, 0.1f}, "Near");
  Target* far = AddTarget({0.0f, -2.0f}, {0.1f, 0.1f}, "Far");
  Target* outside = AddTarget({0.0f, -5.0f}, {0.1f, 0.1f}, "Outside");
  Projectile* bullet = Fire({0.0f, 0.0f}, R"(, "explosionRadius": 3)", {0.0f, 0.0f, 0.0f});
  // Centre and the mine overlap the hit box; the mine is created first, so the box test finds it.
  Run(0.05f);
  EXPECT_FALSE(bullet->active);
  EXPECT_EQ(atCentre->taken, std::vector<int>{100});
  EXPECT_EQ(near->taken, std::vector<int>{200});
  EXPECT_EQ(far->taken, std::vector<int>{50});
  EXPECT_TRUE(outside->taken.empty());
  EXPECT_EQ(bullet->Obj().Layer(), engine::Layers::NameToLayer("Explode"));
}

TEST_F(ProjectileTest, TheShortStartReportsToNobodyOutsideCommanderBattles) {
  Target* target = AddTarget({1.0f, 0.0f});
  auto bullet = PlainBullet();
  engine::Object* made = engine::Instantiate(*bullet);
  Projectile* projectile = made->GetComponent<Projectile>();
  projectile->Init(70, TargetMask(), kBulletLayer, Recorder());
  projectile->rbBullet->SetVelocity({10.0f, 0.0f});
  Run(5.0f);
  EXPECT_EQ(target->taken, std::vector<int>{70});
  EXPECT_TRUE(reports.empty());
}

TEST_F(ProjectileTest, AProjectileShotDownStopsAndIsGoneAtItsLifeTime) {
  Projectile* bullet = Fire({0.0f, 0.0f});
  engine::Ref<engine::Object> object(&bullet->Obj());
  EXPECT_FALSE(bullet->CheckCanTakeDamage(0));
  bullet->TakeDamage(1, {0.0f, 0.0f}, 0.0f);
  EXPECT_FALSE(bullet->active);
  EXPECT_EQ(bullet->rbBullet->BodyType(), engine::RigidbodyType2D::Static);
  Run(4.1f);
  EXPECT_FALSE(object.Get());
}

}  // namespace
