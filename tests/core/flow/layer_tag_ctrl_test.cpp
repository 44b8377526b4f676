/*
 * Checks the battle's layer names and which pairs of layers collide. The names are plain strings
 * that NameToLayer turns into layer indexes at run time, so a wrong name would change who hits
 * whom without a build error. SetUpCollisions writes the rules into one scene's physics world, and
 * they are read back by the same names.
 */
#include "core/flow/layer_tag_ctrl.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"

namespace {

using layertag::LayerTagCtrl;

TEST(LayerTagCtrl, EveryNameIsALayerAndTheAlliesBulletsShareTheWheels) {
  for (const std::string* name :
       {&LayerTagCtrl::L_BOOSTER, &LayerTagCtrl::L_Player, &LayerTagCtrl::L_Enemy, &LayerTagCtrl::L_Bullet_Allies,
        &LayerTagCtrl::L_Bullet_Enemy, &LayerTagCtrl::L_Wheel_Player, &LayerTagCtrl::L_Wheel_Enemy,
        &LayerTagCtrl::L_CounterSink_Allies, &LayerTagCtrl::L_CounterSink_Enemy, &LayerTagCtrl::L_Ignore,
        &LayerTagCtrl::L_UI, &LayerTagCtrl::BOOSTER_SHIELD, &LayerTagCtrl::L_Ground}) {
    // Layer 0 fails here just as a negative index does, so each name needs an entry of its own
    // above 0.
    EXPECT_GT(LayerTagCtrl::NameToLayer(*name), 0) << *name;
  }
  // Physics cannot tell the allies' bullets from their wheels, so changing a rule for one changes
  // it for the other.
  EXPECT_EQ(LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Bullet_Allies),
            LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Wheel_Player));
  // The constant and its text differ, so a lookup by text has to use "Explode".
  EXPECT_EQ(LayerTagCtrl::L_Ignore, "Explode");
  // A mask has one bit per layer: layers 3 and 8, for example, would give 8 + 256 = 264.
  EXPECT_EQ(LayerTagCtrl::Mask({"Ground", "Player"}).bits,
            (1u << LayerTagCtrl::NameToLayer("Ground")) | (1u << LayerTagCtrl::NameToLayer("Player")));

  engine::Scene scene;
  engine::Object* wreck = scene.CreateObject("Wreck");
  wreck->SetLayer(LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Ignore));
  EXPECT_TRUE(LayerTagCtrl::IsLayer(*wreck, "Explode"));
  EXPECT_FALSE(LayerTagCtrl::IsLayer(*wreck, "Enemy"));
}

TEST(LayerTagCtrl, TheBattleMatrixKeepsSidesAndShotsApart) {
  engine::Scene scene;
  auto& world = scene.System<engine::PhysicsWorld>();
  LayerTagCtrl::SetUpCollisions(world);
  auto collide = [&](const std::string& a, const std::string& b) {
    return world.GetLayerCollision(LayerTagCtrl::NameToLayer(a), LayerTagCtrl::NameToLayer(b));
  };
  struct Case {
    const char* a;
    const char* b;
    bool collide;
  };
  for (const Case& c : {
           Case{"Ground", "Player", true},
           Case{"Ground", "AlliesWheel", true},
           Case{"Ground", "Enemy", true},
           Case{"Ground", "EnemiesWheel", true},
           Case{"Ground", "EnemiesProjectile", true},
           Case{"Ground", "Explode", true},
           Case{"Ground", "Booster", true},
           Case{"Player", "Enemy", true},
           Case{"AlliesWheel", "Enemy", true},    // the player's shots hit enemies
           Case{"AlliesWheel", "Player", false},  // and pass the player's own tank
           Case{"EnemiesProjectile", "Player", true},
           Case{"EnemiesProjectile", "Enemy", false},
           Case{"EnemiesProjectile", "Shield", true},
           Case{"Shield", "Enemy", false},
           Case{"Explode", "Player", false},  // wrecks no longer touch the living
           Case{"Explode", "Enemy", false},
           Case{"Booster", "Player", true},
           Case{"Booster", "Enemy", false},
           Case{"UI", "Ground", false},
       }) {
    // Each pair is asked in both orders, since a rule stored one way only would make the hit
    // depend on which collider comes first.
    EXPECT_EQ(collide(c.a, c.b), c.collide) << c.a << " / " << c.b;
    EXPECT_EQ(collide(c.b, c.a), c.collide) << c.b << " / " << c.a;
  }
}

}  // namespace
