/*
 * Builds a projectile pool by hand and takes a projectile from it by name, in the order the pool
 * needs: Init() makes the holder, ResetPool() fills it, and GetPoolObject() hands out a copy.
 */
#include "weapons/pool_mg.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/scene.h"

namespace {

// The projectile pools as a scene would hold them: one template under the name "Shell".
TEST(PoolMGTest, InitMakesTheHolderAndNamedProjectilesComeFromIt) {
  engine::Scene scene;
  scene.MakeCurrent();
  engine::Object* shellObject = scene.CreateObject("Shell");
  Projectile* shell = shellObject->AddComponent<Projectile>();
  // The template is inactive, while the projectile handed out below is active and a different
  // object.
  shellObject->SetActive(false);

  engine::Object* managers = scene.CreateObject("PoolMG");
  auto* manager = managers->AddComponent<pool::PoolMG>();
  auto* projectiles = managers->AddComponent<pool::PoolProjectile>();
  Master::PoolUtils::T_PoolHelper<Projectile, std::string> entry;
  entry.prefab.Reset(shell);
  entry.namePrefabs = "Shell";
  // The stock made by ResetPool(), checked below as two entries.
  entry.initValue = 2;
  projectiles->prefabs.push_back(entry);
  manager->poolProjectile.Reset(projectiles);

  manager->Init();
  engine::Object* holder = projectiles->PoolHold();
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->Name(), "List_PoolOn_Projectile");
  EXPECT_EQ(holder->Parent(), managers);

  projectiles->ResetPool(false);
  ASSERT_EQ(projectiles->dictionaryPool.at("Shell")->ListPool().size(), 2u);
  Projectile* fired = projectiles->GetPoolObject("Shell", nullptr);
  ASSERT_TRUE(fired);
  EXPECT_NE(fired, shell);
  EXPECT_TRUE(fired->Obj().ActiveSelf());
  // An unknown name throws; callers cannot count on a null answer.
  EXPECT_THROW(projectiles->GetPoolObject("Rocket", nullptr), std::out_of_range);
  EXPECT_EQ(pool::PoolMG::GetPathResource(fired), "");
  EXPECT_EQ(pool::PoolMG::GetNameProjectile(fired), "");
}

}  // namespace
