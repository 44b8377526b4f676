#include "enemies/aircraft/plane_healer.h"

#include <gtest/gtest.h>

#include "aircraft_fixture.h"
#include "core/level/level_data.h"
#include "engine/anim/animation_state.h"
#include "engine/drawing/skeleton_animation.h"
#include "weapons/repair_kit.h"

namespace {

// The map sends one supply plane at a time from 30 right of the camera, 5 to 8 above it. Within
// 10 to 15.5 of the camera, over the ground, it drops one crate; past the view's left edge it is
// switched off. While it flies, or while its crate waits, no other is sent.
class PlaneHealerTest : public AircraftTest {
 protected:
  PlaneHealerTest() {
    engine::Object* ground = scene.CreateObject("Ground");
    ground->SetLayer(engine::Layers::NameToLayer("Ground"));
    ground->SetPosition(glm::vec2(0.0f, -1.0f));
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({200.0f, 1.0f});

    // A plane flying left at 12 a second that carries the shipped crate.
    std::vector<std::string> errors;
    healerTemplate = engine::Template::Parse(R"({
      "Rigidbody2D": { "bodyType": "Kinematic", "gravityScale": 0 },
      "PlaneHealer": { "rbPlane": "@", "layerTarget": ["Ground"], "speed": 12, "startPoint": "@Start",
                       "endPoint": "@End", "KitDropPos": "@Drop", "repairKit": "Weapons/RepairKit" },
      "children": { "Start": {}, "End": { "position": [-1, 0] }, "Drop": { "position": [0, -1] } } })",
                                             "Healer", errors);
    EXPECT_TRUE(healerTemplate) << (errors.empty() ? "" : errors.front());
    auto* healer = healerTemplate->Root()->GetComponent<PlaneHealer>();
    engine::Object* root = scene.CreateObject("Map");
    map = root->AddComponent<LevelData>();
    map->planeHealer.Reset(healer);
    LevelManager::Instance()->currentMap.Reset(map);
  }

  int Crates() const { return static_cast<int>(map->Obj().GetComponentsInChildren<RepairKit>().size()); }

  std::shared_ptr<engine::Template> healerTemplate;
  LevelData* map = nullptr;
};

TEST_F(PlaneHealerTest, OneSupplyPlaneDropsOneCrateNearTheCameraAndGoes) {
  map->SpawnBoostItem();
  engine::Object* sent = map->lastBoostItem.Get();
  ASSERT_TRUE(sent);
  auto* healer = sent->GetComponent<PlaneHealer>();
  EXPECT_FLOAT_EQ(sent->Position().x, 30.0f);
  EXPECT_GE(sent->Position().y, 5.0f);
  EXPECT_LE(sent->Position().y, 8.0f);
  EXPECT_GE(healer->xSpawn, 10.0f);
  EXPECT_LE(healer->xSpawn, 15.5f);

  map->SpawnBoostItem();  // the first is still out
  EXPECT_EQ(map->lastBoostItem.Get(), sent);
  Run(2.5f);  // 30 units at 12 a second: past the drop line
  EXPECT_TRUE(healer->drop);
  EXPECT_EQ(Crates(), 1);
  EXPECT_LE(sent->Position().x, healer->xSpawn + 1.0f);
  Run(2.0f);  // past the left edge
  EXPECT_FALSE(sent->ActiveSelf());
  EXPECT_EQ(Crates(), 1);
  map->SpawnBoostItem();  // the crate still waits
  EXPECT_EQ(map->lastBoostItem.Get(), sent);
}

// The shipped plane opens its ramp for the drop: the crate leaves at the clip's event, once the
// ramp is down, and the plane flies on at its idle.
TEST_F(PlaneHealerTest, TheShippedPlaneLetsItsCrateGoOnceTheRampIsDown) {
  auto shipped = engine::Assets::Load<engine::Template>("Units/Planes/PlaneHealer");
  ASSERT_TRUE(shipped && shipped->Root());
  map->planeHealer.Reset(shipped->Root()->GetComponent<PlaneHealer>());
  map->SpawnBoostItem();
  auto* healer = map->lastBoostItem->GetComponent<PlaneHealer>();
  ASSERT_TRUE(healer->skeletonAnimation);
  for (int tick = 0; tick < 360 && !healer->drop; ++tick) scene.Tick();
  ASSERT_TRUE(healer->drop);
  const engine::TrackEntry* clip = healer->skeletonAnimation->State()->GetCurrent(0);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->AnimationName(), "Drop");
  EXPECT_EQ(Crates(), 0) << "the ramp is still opening";
  Run(0.35f);
  EXPECT_EQ(Crates(), 1);
  Run(1.0f);
  EXPECT_EQ(healer->skeletonAnimation->State()->GetCurrent(0)->AnimationName(), "Idle");
  EXPECT_EQ(Crates(), 1);
}

}  // namespace
