/*
 * Checks that a component pool hands out copies of a prefab, takes them back and resizes its
 * stock. The fixture wires one T_Pool to an inactive prefab. Copies then go out through
 * GetPoolObject, come back through Remove and wait in listPool, which ResetPool fits to
 * initPrefab.
 */
#include "framework/pool/pool.h"

#include <gtest/gtest.h>

namespace {

using Master::PoolUtils::T_Pool;
using Master::PoolUtils::T_PoolList;

class Shell : public engine::Component {};

class PoolTest : public ::testing::Test {
 protected:
  PoolTest() {
    scene.MakeCurrent();
    engine::Object* prefabObject = scene.CreateObject("shell");
    prefab = prefabObject->AddComponent<Shell>();
    prefabObject->SetActive(false);
    owner = scene.CreateObject("pools");
    pool = owner->AddComponent<T_Pool<Shell>>();
    pool->prefab.Reset(prefab);
    pool->Init(owner);
  }
  engine::Scene scene;
  Shell* prefab = nullptr;
  engine::Object* owner = nullptr;
  T_Pool<Shell>* pool = nullptr;
};

TEST_F(PoolTest, EmptyPoolMakesACopyUnderTheHolder) {
  ASSERT_EQ(pool->PoolOn()->Name(), "PoolOn_Shell");
  Shell* copy = pool->GetPoolObject(nullptr);
  EXPECT_NE(copy, prefab);
  EXPECT_EQ(copy->Obj().Parent(), pool->PoolOn());
  EXPECT_TRUE(copy->Obj().ActiveInHierarchy());
}

TEST_F(PoolTest, CopiesAreReusedFirstInFirstOutWhereTheyLie) {
  engine::Object* elsewhere = scene.CreateObject("elsewhere");
  Shell* a = pool->GetPoolObject(nullptr);
  Shell* b = pool->GetPoolObject(nullptr);
  // Returned first, so taken first on the next request, even though it lies under another parent
  // than b.
  pool->Remove(a, elsewhere);
  pool->Remove(b);
  EXPECT_FALSE(a->Obj().ActiveSelf());
  Shell* again = pool->GetPoolObject(nullptr);
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->Obj().Parent(), elsewhere);  // a null parent leaves it where it was
  EXPECT_TRUE(again->Obj().ActiveSelf());
}

TEST_F(PoolTest, ShrinkingResetDestroysTheOldest) {
  std::vector<Shell*> copies;
  for (int i = 0; i < 5; ++i) copies.push_back(pool->GetPoolObject(nullptr));
  for (Shell* s : copies) pool->Remove(s);
  pool->initPrefab = 2;
  // With false the five idle copies stay although the target is 2; with true the three oldest go,
  // which leaves copies[3] and copies[4].
  pool->ResetPool(false);
  EXPECT_EQ(pool->listPool.size(), 5u);
  pool->ResetPool(true);
  scene.Tick();
  ASSERT_EQ(pool->listPool.size(), 2u);
  EXPECT_EQ(pool->listPool[0].Get(), copies[3]);
  EXPECT_EQ(pool->listPool[1].Get(), copies[4]);

  scene.Destroy(&copies[4]->Obj());  // destroyed elsewhere: dropped at the next reset
  scene.Tick();
  pool->initPrefab = 1;
  pool->ResetPool(false);
  EXPECT_EQ(pool->listPool.size(), 1u);
  // Growing needs no flag: one live copy is left, so false still adds two to reach 3.
  pool->initPrefab = 3;
  pool->ResetPool(false);
  EXPECT_EQ(pool->listPool.size(), 3u);
}

// The second entry shares the key but has no prefab, so taking it instead would break the pool.
// The dictionary points into the prefabs vector, so resizing that vector after Init would leave
// dangling pointers.
TEST_F(PoolTest, ListWithARepeatedKeyKeepsTheFirstEntry) {
  auto* list = owner->AddComponent<T_PoolList<Shell, std::string>>();
  list->prefabs.resize(2);
  list->prefabs[0].namePrefabs = list->prefabs[1].namePrefabs = "shell";
  list->prefabs[0].prefab.Reset(prefab);
  list->prefabs[0].initValue = 2;
  list->Init(owner);
  ASSERT_EQ(list->dictionaryPool.size(), 1u);
  EXPECT_EQ(list->dictionaryPool.at("shell"), &list->prefabs[0]);
  list->ResetPool("shell", true);
  EXPECT_EQ(list->prefabs[0].ListPool().size(), 2u);
  Shell* copy = list->GetPoolObject("shell", nullptr);
  EXPECT_EQ(copy->Obj().Parent(), list->PoolHold());
  EXPECT_THROW(list->GetPoolObject("other", nullptr), std::out_of_range);
  list->ResetPool("other", true);  // an unknown key ends the reset quietly
}

}  // namespace
