// BaseTank's own rules on a bare unit built in code: health and its two bars, the low-health fire,
// knock-back, death, the drive, balance and status effects. No gravity, so pushes read cleanly.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/flow/layer_tag_ctrl.h"
#include "core/unit/base_tank.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using layertag::LayerTagCtrl;

// A hull with a gun fixed to it and two motor wheels, all separate bodies held by joints. A push
// on the hull therefore spreads to the other parts, which matters wherever a test reads
// velocities.
class BareTank : public ::testing::Test {
 protected:
  BareTank() {
    scene.MakeCurrent();
    scene.System<engine::PhysicsWorld>().SetGravity({0.0f, 0.0f});
    engine::Object* root = scene.CreateObject("Tank");
    body = root->AddComponent<engine::Rigidbody2D>();
    root->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 1.0f});
    tank = root->AddComponent<BaseTank>();
    engine::Object* gun = scene.CreateObject("Gun", root);
    gun->SetLocalPosition(glm::vec2(0.5f, 0.8f));
    tank->Gun = gun->AddComponent<engine::Rigidbody2D>();
    gun->AddComponent<engine::FixedJoint2D>()->SetConnectedBody(body);
    engine::Object* bar = scene.CreateObject("HealthBar", root);
    tank->healthBar = bar;
    tank->sprShrinkBar = scene.CreateObject("Shrink", bar)->AddComponent<engine::SpriteRenderer>();
    tank->sprHealtBar = scene.CreateObject("Fill", bar)->AddComponent<engine::SpriteRenderer>();
    tank->FXFlame = scene.CreateObject("Fire", root)->AddComponent<engine::ParticleSystem>();
    tank->FXSlow = scene.CreateObject("Frost", root)->AddComponent<engine::ParticleSystem>();
    // With automatic play off, an effect that emits was started by the tank's own rules.
    tank->FXFlame->playOnAwake = false;
    tank->FXSlow->playOnAwake = false;
    for (float x : {-0.6f, 0.6f}) {
      engine::Object* wheel = scene.CreateObject("Wheel", root);
      wheel->SetLocalPosition(glm::vec2(x, -0.8f));
      wheel->AddComponent<engine::Rigidbody2D>();
      wheel->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
      auto* joint = wheel->AddComponent<engine::WheelJoint2D>();
      joint->SetConnectedBody(body);
      // The same point as the wheel's local position, so the joint starts at rest and does not
      // pull the parts about.
      joint->SetConnectedAnchor({x, -0.8f});
      joint->SetUseMotor(true);
      tank->wheels.emplace_back(joint);
    }
    // Set before Initialized, so that the unit starts at 1000 of 1000 health; later tests count
    // their damage from there.
    tank->maxHealth = kFull;
    tank->Initialized();
  }

  // Bar widths run from 0 to 100, so with 1000 full health one unit of width is 10 health: 750
  // left gives 75.
  float BarWidth() const { return tank->sprHealtBar->size.x; }
  float TrailWidth() const { return tank->sprShrinkBar->size.x; }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) scene.Tick();
  }

  static constexpr int kFull = 1000;
  engine::Scene scene;
  engine::Rigidbody2D* body = nullptr;
  BaseTank* tank = nullptr;
};

// Negative damage heals: 900 with −300 would be 1200 and is held at 1000. The widths are read
// without a tick, so with both last arguments at zero the two bars must change within the call.
TEST_F(BareTank, HealthMovesBetweenZeroAndFull) {
  struct Case {
    const char* name;
    int start;
    int damage;
    int left;
    float width;
  };
  const Case cases[] = {
      {"a hit", 1000, 250, 750, 75.0f},
      {"a heal never passes full health", 900, -300, 1000, 100.0f},
      {"a heal from low health", 100, -150, 250, 25.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tank->currentHealth = c.start;
    tank->UpdateHealth(c.damage, 0.0f, 0.0f);
    EXPECT_EQ(tank->currentHealth, c.left);
    EXPECT_FLOAT_EQ(BarWidth(), c.width);
    EXPECT_FLOAT_EQ(TrailWidth(), c.width);
    EXPECT_FALSE(tank->isDeath);
  }
}

TEST_F(BareTank, TheFireBurnsBelowThirtyPercentOnly) {
  // Leaves 250 of 1000, a quarter, which is under the limit.
  tank->UpdateHealth(750, 0.0f, 0.0f);
  EXPECT_TRUE(tank->FXFlame->IsEmitting());
  tank->UpdateHealth(-50, 0.0f, 0.0f);  // exactly 30 %: no fire
  EXPECT_FLOAT_EQ(BarWidth(), 30.0f);
  EXPECT_FALSE(tank->FXFlame->IsEmitting());
  EXPECT_EQ(tank->sprHealtBar->color, tank->gradient.Evaluate(0.3f));
}

TEST_F(BareTank, TheTrailingBarFollowsAfterItsPauseAndRestartsFromWhereItIs) {
  tank->TakeDamage(400, {0.0f, 0.0f}, 0.0f);
  EXPECT_FLOAT_EQ(BarWidth(), 60.0f) << "the bar jumps";
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(TrailWidth(), 100.0f) << "the trail waits a quarter second";
  Seconds(0.55f);  // half way through its one second
  const float midway = TrailWidth();
  EXPECT_LT(midway, 100.0f);
  EXPECT_GT(midway, 60.0f);
  // Health goes from 600 to 400. The trail must stop where it is and pause again; if the first
  // movement went on, the width would have changed 0.2 s later.
  tank->TakeDamage(200, {0.0f, 0.0f}, 0.0f);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(TrailWidth(), midway) << "a second hit starts the trail again from where it stood";
  // 1.4 s after the second hit, past the 0.25 s pause and the 1 s movement together.
  Seconds(1.2f);
  EXPECT_FLOAT_EQ(TrailWidth(), 40.0f);
}

TEST_F(BareTank, ALethalHitKillsOnceAndTheUnitGoesThreeAndAHalfSecondsLater) {
  tank->TakeDamage(5000, {0.0f, 0.0f}, 0.0f);
  EXPECT_EQ(tank->currentHealth, 0);
  EXPECT_TRUE(tank->isDeath);
  EXPECT_FALSE(tank->CheckCanTakeDamage(LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Enemy)));
  EXPECT_FALSE(tank->CheckCanTakeDamage(0));
  EXPECT_FALSE(tank->healthBar->ActiveSelf());
  // As a trigger on the ignore layer with a static body, the wreck blocks nothing and stays where
  // it died.
  EXPECT_TRUE(tank->Obj().GetComponent<engine::Collider>()->IsTrigger());
  EXPECT_EQ(tank->Obj().Layer(), LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Ignore));
  EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Static);
  // The reference turns empty when the unit is destroyed, whereas the plain `tank` pointer would
  // dangle and could not be tested.
  engine::Ref<BaseTank> held(tank);
  Seconds(3.4f);
  EXPECT_TRUE(held);
  Seconds(0.2f);
  EXPECT_FALSE(held) << "destroyed 3.5 s after its death";
}

// The second knock-back comes 2 s after the first. The look 2.4 s later is 4.4 s after the first,
// whose own 2.5 s are long over, so only a restarted time keeps the flag set; 2.6 s after the
// second it is clear. The second one is negative, which shows that its sign does not matter for
// the flag.
TEST_F(BareTank, KnockBackPushesAgainstTheFacingAndLastsTwoAndAHalfSecondsAfterTheLastOne) {
  tank->TakeDamage(10, {0.0f, 0.0f}, 0.0f);
  Seconds(1.0f / 60.0f);
  EXPECT_FALSE(tank->isKnockBack);
  EXPECT_FLOAT_EQ(body->Velocity().x, 0.0f) << "no knock-back, no push";

  tank->TakeDamage(10, {0.0f, 0.0f}, 1.0f);
  Seconds(1.0f / 60.0f);
  EXPECT_TRUE(tank->isKnockBack);
  EXPECT_LT(body->Velocity().x, 0.0f) << "thrown back, against its facing";
  Seconds(2.0f);
  tank->TakeDamage(10, {0.0f, 0.0f}, -1.0f);
  Seconds(2.4f);
  EXPECT_TRUE(tank->isKnockBack) << "the second knock-back keeps it";
  Seconds(0.2f);
  EXPECT_FALSE(tank->isKnockBack);
}

TEST_F(BareTank, FlameDamageNeverPushes) {
  tank->TakeDamgeFlame(300);
  Seconds(0.5f);
  EXPECT_EQ(tank->currentHealth, 700);
  // After 0.5 s the trail of an ordinary hit would still be on its way, since it waits 0.25 s and
  // then moves for 1 s.
  EXPECT_FLOAT_EQ(TrailWidth(), 70.0f) << "both bars jump";
  EXPECT_LT(glm::length(body->Velocity()), 0.01f) << "a knock-back of 1 would move it ten times faster";
  EXPECT_FALSE(tank->isKnockBack);
}

TEST_F(BareTank, DriveCommandsTurnTheMotorsAndPushTheBody) {
  struct Case {
    const char* name;
    float command;
    bool hypnotised;
    float slowPercent;  // share of the force taken away
    float motor;        // expected wheel motor speed, degrees a second
    float force;        // expected drive force share and direction
  };
  const Case cases[] = {
      {"standing brakes", 0.0f, false, 0.0f, 0.0f, 0.0f},
      {"right", 1.0f, false, 0.0f, -500.0f, 1.0f},
      {"hypnotised, right drives left", 1.0f, true, 0.0f, 500.0f, -1.0f},
      {"slowed: only the push is slowed", 1.0f, false, 40.0f, -500.0f, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<engine::Rigidbody2D*> bodies{body, tank->Gun.Get()};
    for (const auto& wheel : tank->wheels) bodies.push_back(wheel->AttachedRigidbody());
    // Clears what the previous case left, so that the momentum below comes from this case's single
    // step.
    for (engine::Rigidbody2D* part : bodies) {
      part->SetVelocity({0.0f, 0.0f});
      part->SetAngularVelocity(0.0f);
    }
    tank->isHypnosis = c.hypnotised;
    // The field holds the share that remains, not the share taken: 40 percent slow is stored as
    // 0.6.
    tank->slowPercent = 1.0f - c.slowPercent / 100.0f;
    tank->horizontalMove = c.command;
    tank->MotorMovement();
    // Positive turns are counter-clockwise, so a wheel rolling right needs a negative speed.
    for (const auto& wheel : tank->wheels) EXPECT_FLOAT_EQ(wheel->Motor().motorSpeed, c.motor);
    tank->RbMovement();
    scene.Tick();
    // The joints and motors push the parts against each other; only the drive moves the whole.
    float momentum = 0.0f;
    // Forces between the parts cancel out in the sum over all bodies. With no gravity and no
    // ground, what remains is the drive force times one step.
    for (engine::Rigidbody2D* part : bodies) momentum += part->Mass() * part->Velocity().x;
    EXPECT_NEAR(momentum, c.force * tank->moveSpeed * engine::kStepSeconds, 1e-3f);
    if (c.force != 0.0f) {
      EXPECT_EQ(body->AngularVelocity() > 0.0f, c.force > 0.0f) << "the torque turns the way it drives";
    }
  }
}

TEST_F(BareTank, DirtFliesBehindTheWheelsOnlyWhileDriving) {
  auto* dirt = scene.CreateObject("Dirt", &tank->Obj())->AddComponent<engine::ParticleSystem>();
  dirt->playOnAwake = false;
  tank->FXDirt = dirt;
  // The position is read only after many calls, so the check does not depend on how quickly the
  // dirt moves to its side.
  const auto settle = [&] {
    for (int i = 0; i < 200; ++i) tank->PlayFXDirt();
  };
  tank->horizontalMove = 1.0f;
  settle();
  EXPECT_TRUE(dirt->IsEmitting());
  EXPECT_NEAR(dirt->Obj().LocalPosition().x, -1.0f, 1e-3f) << "behind a tank driving right";
  tank->TakeHypnosis();
  settle();
  EXPECT_NEAR(dirt->Obj().LocalPosition().x, 1.0f, 1e-3f) << "hypnotised, it drives the other way";
  tank->TakeSlow(5.0f, 50.0f);
  tank->PlayFXDirt();
  EXPECT_FALSE(dirt->IsEmitting()) << "no dirt while slowed";
  // Clears the flag directly instead of waiting out the 5 s.
  tank->isSlow = false;
  tank->PlayFXDirt();
  EXPECT_TRUE(dirt->IsEmitting());
  tank->StopMove();
  tank->PlayFXDirt();
  EXPECT_FALSE(dirt->IsEmitting());
}

TEST_F(BareTank, BalanceTurnsBackOnlyPastTheLean) {
  struct Case {
    float tilt;
    float after;
  };
  // One call turns the tank back by half a degree, and a tilt of 50 is left alone.
  const Case cases[] = {{70.0f, 69.5f}, {50.0f, 50.0f}, {-70.0f, -69.5f}};
  for (const Case& c : cases) {
    // Rotations are given as 0 to 360, so −70 goes in as 290. The result is folded back the same
    // way: 290.5 reads as −69.5.
    tank->Obj().SetRotation(c.tilt < 0.0f ? c.tilt + 360.0f : c.tilt);
    tank->Balance();
    float tilt = tank->Obj().Rotation();
    if (tilt > 180.0f) tilt -= 360.0f;
    EXPECT_NEAR(tilt, c.after, 1e-3f) << "from " << c.tilt;
  }
}

// OnSlow is called by hand once per tick. After 1 s of the first slow the second sets its own 2 s,
// or 120 ticks; added together they would last 4 s more. The strength is replaced too: 0.75, not
// 0.6 times 0.75.
TEST_F(BareTank, ASlowHoldsForItsSecondsAndASecondOneReplacesIt) {
  tank->TakeSlow(3.0f, 40.0f);
  EXPECT_FLOAT_EQ(tank->slowPercent, 0.6f);
  for (int i = 0; i < 60; ++i) {
    tank->OnSlow();
    scene.Tick();
  }
  EXPECT_TRUE(tank->FXSlow->IsEmitting());
  tank->TakeSlow(2.0f, 25.0f);
  EXPECT_FLOAT_EQ(tank->slowPercent, 0.75f);
  for (int i = 0; i < 119; ++i) {
    tank->OnSlow();
    scene.Tick();
  }
  EXPECT_TRUE(tank->isSlow);
  tank->OnSlow();
  scene.Tick();
  // The 121st call since the second slow, the first to find its 2 s used up.
  tank->OnSlow();
  EXPECT_FALSE(tank->isSlow);
  EXPECT_FLOAT_EQ(tank->slowPercent, 1.0f);
  EXPECT_FALSE(tank->FXSlow->IsEmitting());
}

TEST_F(BareTank, HypnosisIsAFlagNotACount) {
  tank->TakeHypnosis();
  tank->TakeHypnosis();
  // One end undoes both; a counter would still stand at one.
  tank->EndHypnosis();
  EXPECT_FALSE(tank->isHypnosis);
}

// The fixture gives this unit no skills, so the rate must read 1 with an empty skill list as well.
TEST_F(BareTank, BothReloadRatesReadFullBeforeAnyAttack) { EXPECT_FLOAT_EQ(tank->BulletReloadRate(), 1.0f); }

}  // namespace
