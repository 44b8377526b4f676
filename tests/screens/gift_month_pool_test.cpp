/*
 * Parses a day-cell pool from inline JSON, instantiates and fills it, then takes one cell out and
 * switches it between claimable and done, checking the idle count before and after.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "screens/gifts/gift_month_component.h"

namespace {

// A pool of day cells as a layout writes it: the cell template inside, three copies kept ready.
constexpr std::string_view kPoolTemplate = R"({
  "PoolGiftMonth": { "prefab": "@Cell", "initPrefab": 3 },
  "children": {
    "Cell": {
      "GiftMonthComponent": { "doneGift": "@Cell/Done", "canClaimGift": "@Cell/Claimable" },
      "children": { "Done": {}, "Claimable": {} }
    }
  }
})";

TEST(GiftMonthPoolTest, APoolFromDataKeepsItsCellsReadyAndCellsShowTheirState) {
  engine::Scene scene;
  scene.MakeCurrent();
  std::vector<std::string> errors;
  auto pooled = engine::Template::Parse(kPoolTemplate, "GiftMonthPool", errors);
  ASSERT_TRUE(pooled) << (errors.empty() ? "" : errors.front());
  engine::Object* root = engine::Instantiate(*pooled);
  auto* pool = root->GetComponent<PoolGiftMonth>();
  ASSERT_TRUE(pool && pool->prefab.Get());
  // The prefab is the Cell child of the instantiated layout itself, so it is hidden here as a
  // pattern.
  pool->prefab->Obj().SetActive(false);
  pool->Init(root);
  pool->ResetPool(false);
  ASSERT_EQ(pool->listPool.size(), 3u);

  GiftMonthComponent* cell = pool->GetPoolObject(nullptr);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->Obj().ActiveSelf());
  EXPECT_EQ(cell->Obj().Parent(), pool->PoolOn());
  cell->SetStateGift(true, false);
  EXPECT_TRUE(cell->canClaimGift->ActiveSelf());
  EXPECT_FALSE(cell->doneGift->ActiveSelf());
  // Both flags change in one call, so the claimable mark from the call before must go out as the
  // done mark lights.
  cell->SetStateGift(false, true);
  EXPECT_FALSE(cell->canClaimGift->ActiveSelf());
  EXPECT_TRUE(cell->doneGift->ActiveSelf());
  // listPool counts idle cells only: 3 ready, 1 handed out, 2 left.
  EXPECT_EQ(pool->listPool.size(), 2u);
}

}  // namespace
