#include "enemies/aircraft/base_plane.h"

#include <gtest/gtest.h>

#include "aircraft_fixture.h"
#include "enemies/aircraft/mid_air_enemy.h"
#include "enemies/aircraft/plane_bomber.h"
#include "enemies/aircraft/plane_enemy.h"
#include "enemies/aircraft/plane_gun_fire.h"
#include "engine/drawing/sprite_renderer.h"

namespace {

using BasePlaneTest = AircraftTest;

TEST_F(BasePlaneTest, EachKindTakesItsShareOfTheWavesHealth) {
  struct Case {
    int hp;
    int bomber, gunship, hovering, airStrike;
  };
  for (const Case& c : {Case{100, 25, 50, 100, 25}, Case{99, 24, 49, 99, 24}}) {
    BasePlane* kinds[] = {Plane<PlaneEnemy>({0, 0}), Plane<PlaneGunFire>({0, 0}), Plane<MidAirEnemy>({0, 0}),
                          Plane<PlaneBomber>({0, 0})};
    const int expected[] = {c.bomber, c.gunship, c.hovering, c.airStrike};
    for (int i = 0; i < 4; ++i) {
      kinds[i]->InitializedStarts(c.hp, 7);
      EXPECT_EQ(kinds[i]->maxHealth, expected[i]) << c.hp << " kind " << i;
      EXPECT_EQ(kinds[i]->currentHealth, expected[i]);
      EXPECT_EQ(kinds[i]->damage, 7);
      EXPECT_TRUE(kinds[i]->active);
    }
  }
}

// In turn over A, B, C; a slot with a requirement fires nothing and holds no cooldown back, so the
// one after it fires at the next try.
TEST_F(BasePlaneTest, TheSlotsFireInTurnAndASequencedSlotIsPassedOver) {
  BasePlane* plane = Plane<PlaneGunFire>({0, 0});
  PlaneShotCounter* a = Slot(plane, 0.5f);
  PlaneShotCounter* b = Slot(plane, 0.5f, RequireAttack::SEQUEN);
  PlaneShotCounter* c = Slot(plane, 0.5f);
  plane->NewAttack();  // A
  plane->NewAttack();  // cooling down: nothing
  Run(0.55f);
  plane->NewAttack();  // B: nothing, no cooldown
  plane->NewAttack();  // C
  Run(0.55f);
  plane->NewAttack();  // A
  EXPECT_EQ(a->shots, 2);
  EXPECT_EQ(b->shots, 0);
  EXPECT_EQ(c->shots, 1);
  EXPECT_EQ(plane->indexAttack, 1);
}

TEST_F(BasePlaneTest, ARandomOrderOfOneSlotFiresItEveryTimeWithoutCountingRepeats) {
  BasePlane* plane = Plane<PlaneGunFire>({0, 0});
  plane->isRandom = true;
  PlaneShotCounter* only = Slot(plane, 0.0f);
  for (int i = 0; i < 5; ++i) plane->NewAttack();
  EXPECT_EQ(only->shots, 5);
  EXPECT_EQ(plane->countRandomDuplicate, 0);
}

// A hit jumps the health bar; the trailing bar waits a quarter second and follows over a second.
// A heal never passes the maximum.
TEST_F(BasePlaneTest, TheHealthBarJumpsAndTheTrailingBarFollows) {
  BasePlane* plane = Plane<PlaneGunFire>({0, 0});
  auto* fill = scene.CreateObject("Fill", &plane->Obj())->AddComponent<engine::SpriteRenderer>();
  auto* shrink = scene.CreateObject("Shrink", &plane->Obj())->AddComponent<engine::SpriteRenderer>();
  plane->sprHealtBar.Reset(fill);
  plane->sprShrinkBar.Reset(shrink);
  plane->InitializedStarts(200, 1);  // the gunship keeps 100
  plane->TakeDamage(30, {0, 0}, 5.0f);
  EXPECT_FLOAT_EQ(fill->size.x, 70.0f);
  Run(0.2f);
  EXPECT_FLOAT_EQ(shrink->size.x, 100.0f);
  Run(1.1f);
  EXPECT_NEAR(shrink->size.x, 70.0f, 0.01f);
  plane->TakeDamgeFlame(-50);
  EXPECT_EQ(plane->currentHealth, 100);
  EXPECT_FLOAT_EQ(fill->size.x, 100.0f);
  EXPECT_FLOAT_EQ(shrink->size.x, 100.0f);
}

// However often it is brought down (a last hit, then its timer), an enemy aircraft counts one
// kill and releases one drop, leaves the map's list, refuses hits, and is gone 3.5 s later.
TEST_F(BasePlaneTest, AnAircraftDiesOnceWithOneKillAndOneDrop) {
  QueueDrops(3);
  for (BasePlane* plane :
       {static_cast<BasePlane*>(Plane<PlaneEnemy>({0, 0})), static_cast<BasePlane*>(Plane<PlaneGunFire>({0, 0})),
        static_cast<BasePlane*>(Plane<MidAirEnemy>({0, 0}))}) {
    const int kills = battle->enemyKill;
    const size_t queued = drops->listDropItem.size();
    plane->InitializedStarts(8, 1);
    plane->TakeDamage(1000, {0, 0}, 0.0f);
    plane->Death(true);
    plane->TakeDamage(1000, {0, 0}, 0.0f);
    Run(0.1f);
    EXPECT_EQ(battle->enemyKill, kills + 1);
    EXPECT_EQ(drops->listDropItem.size(), queued - 1);
    EXPECT_FALSE(plane->CheckCanTakeDamage(0));
    EXPECT_EQ(plane->Obj().Layer(), engine::Layers::NameToLayer("Explode"));
    EXPECT_FALSE(plane->ColBody->Enabled());
    engine::Ref<engine::Object> wreck(&plane->Obj());
    Run(3.5f);
    EXPECT_FALSE(wreck.Get());
  }
}

}  // namespace
