#include "enemies/plane_bomber.h"

#include <gtest/gtest.h>

#include "../weapons/weapon_test_support.h"
#include "engine/core/object.h"
#include "weapons/projectile.h"

namespace {

using PlaneBomberTest = weapon_test::Battlefield;

// The air strike's run: the bomber crosses from its start point, drops its row of bombs at even
// steps, and the bombs fall on what lies below.
TEST_F(PlaneBomberTest, TheBomberDropsItsRowAndGoes) {
  auto bomb = Make(R"({ "Rigidbody2D": { "gravityScale": 1 },
                        "Projectile": { "rbBullet": "@", "sizeDetect": [0.4, 0.4, 0], "isShaking": false } })");
  weapon_test::Target* below = AddTarget({20.0f, -6.0f}, {60.0f, 1.0f});
  engine::Object* plane = scene.CreateObject("Bomber");
  auto* bomber = plane->AddComponent<PlaneBomber>();
  bomber->bomb.Reset(bomb->Root());
  bomber->layerTarget = TargetMask();
  bomber->bombCount = 4;
  bomber->bombDamage = 120;
  engine::Ref<engine::Object> alive(plane);
  bomber->Initialized({-5.0f, 0.0f, 0.0f}, true);
  Run(3.0f);
  EXPECT_GT(plane->Position().x, 30.0f);
  EXPECT_EQ(below->taken, (std::vector<int>{120, 120, 120, 120}));
  Run(1.5f);
  EXPECT_FALSE(alive.Get());
}

}  // namespace
