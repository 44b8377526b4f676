// The suicide tank and the summoned unit: what their deaths count, how they grow, and the summoned
// unit's life time and contact blast.

#include <gtest/gtest.h>

#include "../aircraft/aircraft_fixture.h"
#include "data/store/player_prefs_base.h"
#include "enemies/minions/base_summoner_unit.h"
#include "enemies/minions/tank_suicide.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/physics_types.h"
#include "weapons/self_destruct_attacks.h"

namespace {

using MinionTest = AircraftTest;

// Shot down or blown up, a suicide tank frees its place in the boss's list and leaves a drop, but
// counts no kill and no quest.
TEST_F(MinionTest, ASuicideTankFreesItsPlaceAndCountsNoKill) {
  QueueDrops(2);
  auto* skill = scene.CreateObject("Skill")->AddComponent<SuicideTankAttack>();
  TankSuicide* shot = Shipped<TankSuicide>("Units/Minions/TankSuicide", {0.0f, 0.0f});
  TankSuicide* blown = Shipped<TankSuicide>("Units/Minions/TankSuicide", {5.0f, 0.0f});
  ASSERT_TRUE(shot && blown);
  Run(0.1f);  // the skill starts with an empty list
  for (TankSuicide* mini : {shot, blown}) {
    mini->InitSuicide(skill, 50, 10);
    skill->AddToList(mini);
  }
  shot->TakeDamage(80, {0, 0}, 0.0f);
  EXPECT_TRUE(shot->isDeath);
  EXPECT_EQ(skill->LiveCount(), 1);
  blown->Death(true);  // what its self-destruct ends with
  blown->Death(true);
  EXPECT_EQ(skill->LiveCount(), 0);
  EXPECT_EQ(battle->enemyKill, 0);
  EXPECT_EQ(mygame::sdk::PlayerPrefsBase::Instance().getInt("daily_quest_KILLENEMY", 0), 0);
  EXPECT_EQ(drops->listDropItem.size(), 0u);
}

// From half size it grows to full size in its spawn second, keeping the way it faces.
TEST_F(MinionTest, ASuicideTankGrowsToFullSizeInItsFirstSecond) {
  for (float facing : {1.0f, -1.0f}) {
    TankSuicide* mini = Shipped<TankSuicide>("Units/Minions/TankSuicide", {0.0f, 0.0f});
    ASSERT_TRUE(mini);
    mini->Obj().SetLocalScale({0.5f * facing, 0.5f, 1.0f});
    mini->spawnCD = 1.0f;
    Run(0.3f);
    EXPECT_GT(std::fabs(mini->Obj().LocalScale().x), 0.55f);
    EXPECT_LT(std::fabs(mini->Obj().LocalScale().x), 0.7f);
    Run(0.8f);
    EXPECT_FLOAT_EQ(mini->Obj().LocalScale().x, facing);
    EXPECT_FLOAT_EQ(mini->Obj().LocalScale().y, 1.0f);
    scene.DestroyImmediate(&mini->Obj());
  }
}

class SummonedUnitTest : public AircraftTest {
 protected:
  BaseSummonerUnit* Unit() {
    BaseSummonerUnit* unit = Shipped<BaseSummonerUnit>("Units/Minions/SummonedUnit", {0.0f, 0.0f});
    if (unit) unit->Initialized();
    return unit;
  }

  /// A touch from an object on a layer.
  engine::Collision Touch(const char* layer) {
    engine::Object* other = scene.CreateObject("Other");
    other->SetLayer(engine::Layers::NameToLayer(layer));
    engine::Collision touch;
    touch.collider = other->AddComponent<engine::BoxCollider2D>();
    return touch;
  }
};

// The bar runs from 100 down; the unit dies in the frame its three seconds are used up, unless the
// clock was stopped (for a jump), which holds the bar where it is.
TEST_F(SummonedUnitTest, TheLifeTimeRunsOutUnlessItIsStopped) {
  BaseSummonerUnit* unit = Unit();
  ASSERT_TRUE(unit);
  engine::SpriteRenderer* bar = unit->sprLifeTime.Get();
  ASSERT_TRUE(bar);
  Run(1.5f);
  EXPECT_NEAR(bar->size.x, 50.0f, 1.0f);
  Run(1.45f);
  EXPECT_FALSE(unit->isDeath);
  Run(0.1f);
  EXPECT_TRUE(unit->isDeath);
  EXPECT_EQ(battle->enemyKill, 0);

  BaseSummonerUnit* waiting = Unit();
  Run(1.0f);
  waiting->stopCD = true;
  const float held = waiting->sprLifeTime->size.x;
  Run(3.0f);
  EXPECT_FALSE(waiting->isDeath);
  EXPECT_FLOAT_EQ(waiting->sprLifeTime->size.x, held);
}

// Touching the player's tank blows the unit up only while its jump has armed the contact, and
// only once.
TEST_F(SummonedUnitTest, TouchingThePlayersTankBlowsItUpOnceWhenArmed) {
  BaseSummonerUnit* unit = Unit();
  ASSERT_TRUE(unit);
  const engine::Collision tank = Touch("Player");
  const engine::Collision wheel = Touch("AlliesWheel");
  unit->OnCollisionEnter(tank);
  EXPECT_FALSE(unit->isDeath);
  unit->activeCollision = true;
  unit->OnCollisionEnter(Touch("Ground"));
  EXPECT_FALSE(unit->isDeath);
  unit->OnCollisionEnter(wheel);
  EXPECT_TRUE(unit->isDeath);
  EXPECT_FALSE(unit->activeCollision);
}

// A unit that cannot drive stands fixed once grown, and its life still runs out.
TEST_F(SummonedUnitTest, AUnitWithoutSpeedStandsFixedOnceGrownAndStillExpires) {
  BaseSummonerUnit* unit = Unit();
  ASSERT_TRUE(unit);
  unit->moveSpeed = 0.0f;
  unit->lifeTime = 3.0f;
  Run(1.0f);
  EXPECT_NE(unit->rb->BodyType(), engine::RigidbodyType2D::Static);
  Run(1.5f);
  EXPECT_EQ(unit->rb->BodyType(), engine::RigidbodyType2D::Static);
  Run(0.6f);
  EXPECT_TRUE(unit->isDeath);
}

}  // namespace

// In reach, the unit crouches (its clock stops), leaps onto the tank and blows up there, before its
// life time is over; a rig without jump clips leaps in its present pose.
TEST_F(SummonedUnitTest, InReachItLeapsOntoTheTankAndBlowsUp) {
  engine::Object* ground = scene.CreateObject("Ground");
  ground->SetLayer(engine::Layers::NameToLayer("Ground"));
  ground->SetPosition(glm::vec2(0.0f, -0.5f));
  ground->AddComponent<engine::BoxCollider2D>()->SetSize({100.0f, 1.0f});
  PlayerAt({0.0f, 0.5f});
  BaseSummonerUnit* unit = Unit();
  ASSERT_TRUE(unit);
  unit->Obj().SetPosition(glm::vec2(5.0f, 0.5f));
  bool crouched = false;
  for (int i = 0; i < 240 && !unit->isDeath; ++i) {
    scene.Tick();
    crouched = crouched || unit->stopCD;
  }
  EXPECT_TRUE(crouched);
  EXPECT_TRUE(unit->isDeath);
  EXPECT_GT(unit->currentLifeTime, 0.0f);
  EXPECT_NEAR(unit->Obj().Position().x, 0.0f, 1.0f);
}
