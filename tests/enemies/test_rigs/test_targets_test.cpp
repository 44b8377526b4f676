/*
 * Puts two targets into a bare scene and checks that one accepts a hit from each sampled layer and
 * turns it into motion, while the other refuses them all.
 */
#include "enemies/test_rigs/test_targets.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody2d.h"

namespace {

TEST(TestTargets, TheDummyTakesEveryHitAsAPushAndTheStandInTakesNone) {
  engine::Scene scene;
  scene.MakeCurrent();
  engine::Object* crate = scene.CreateObject("Dummy");
  auto* body = crate->AddComponent<engine::Rigidbody2D>();
  // Without gravity the hits alone can move the body, so its vertical speed must stay exactly 0.
  body->SetGravityScale(0.0f);
  auto* dummy = crate->AddComponent<Test_Dummy>();
  auto* standIn = scene.CreateObject("StandIn")->AddComponent<Test_Player>();
  for (int layer : {0, 8, 31}) {
    EXPECT_TRUE(dummy->CheckCanTakeDamage(layer));
    EXPECT_FALSE(standIn->CheckCanTakeDamage(layer));
  }
  scene.Tick();
  dummy->TakeDamage(500, {1.0f, 0.0f}, 30.0f);
  dummy->TakeDamgeFlame(500);
  scene.Tick();
  EXPECT_GT(body->Velocity().x, 0.0f);
  EXPECT_EQ(body->Velocity().y, 0.0f);
}

}  // namespace
