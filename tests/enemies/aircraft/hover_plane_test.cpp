// The gunship's and the hovering aircraft's stays, points and aim.

#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "aircraft_fixture.h"
#include "core/unit/unit_attack.h"
#include "enemies/aircraft/mid_air_enemy.h"
#include "enemies/aircraft/plane_gun_fire.h"
#include "engine/core/scene.h"
#include "engine/drawing/skeleton_animation.h"

namespace {

class HoverPlaneTest : public AircraftTest {
 protected:
  template <class Kind>
  Kind* Hoverer(glm::vec2 at) {
    Kind* plane = Plane<Kind>(at);
    plane->BarrelRot.Reset(scene.CreateObject("BarrelRot", &plane->Obj()));
    engine::Object* point = scene.CreateObject("BarrelPoint", &plane->Obj());
    point->SetLocalPosition({-2.0f, 0.0f, 0.0f});
    plane->BarrelPoint.Reset(point);
    plane->multipleRandom = 0.0f;
    plane->rotateForce = 0.0f;
    return plane;
  }

  static float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }
};

// The hover box is the upper right quarter of the view, 2.5 inside: x 2.5 to 6.4, y 2.5. On
// screen the gunship stays 1.5 s at a point, attacking as its cooldown allows, then moves on.
TEST_F(HoverPlaneTest, TheGunshipStaysAtEachPointOnScreenAndAttacks) {
  PlayerAt({-4.0f, -3.0f});
  PlaneGunFire* gunship = Hoverer<PlaneGunFire>({4.0f, 2.5f});
  PlaneShotCounter* gun = Slot(gunship, 0.5f);
  gunship->moveSpeed = 50.0f;
  gunship->InitializedStarts(100, 5);
  EXPECT_FLOAT_EQ(gunship->minX, 2.5f);
  EXPECT_NEAR(gunship->maxX, 6.39f, 0.01f);
  EXPECT_FLOAT_EQ(gunship->minY, 2.5f);
  EXPECT_FLOAT_EQ(gunship->maxY, 2.5f);
  Run(0.3f);  // arrived
  const glm::vec3 point = gunship->currentTargetMove;
  EXPECT_EQ(glm::vec3(gunship->Obj().Position()), point);
  Run(1.2f);
  EXPECT_EQ(gunship->currentTargetMove, point);
  Run(0.3f);
  EXPECT_NE(gunship->currentTargetMove, point);
  EXPECT_GE(gun->shots, 3);
  // Turned toward the tank below left: the clamped 20 degrees, a tenth of the way each frame.
  EXPECT_GT(Signed(gunship->Obj().Rotation()), 10.0f);
}

// Left behind the 40 % line by the view, the gunship takes a point of the new view at once.
TEST_F(HoverPlaneTest, AGunshipLeftBehindTakesAPointOfTheNewViewAtOnce) {
  PlayerAt({0.0f, -3.0f});
  PlaneGunFire* gunship = Hoverer<PlaneGunFire>({4.0f, 2.5f});
  PlaneShotCounter* gun = Slot(gunship, 0.0f);
  gunship->InitializedStarts(100, 5);
  gunship->currentTargetMove = gunship->Obj().Position();
  scene.FindComponent<engine::Camera>()->Obj().SetPosition(glm::vec2(20.0f, 0.0f));
  Run(1.0f / 60.0f);
  EXPECT_GE(gunship->currentTargetMove.x, 22.5f);
  EXPECT_EQ(gun->shots, 0);
}

// Without a rig the hovering aircraft turns its aim a tenth of the way to the clamped angle each
// frame, once for every plain slot; the angle is never below 0 (straight down gives 20).
TEST_F(HoverPlaneTest, TheHoveringAircraftTurnsItsAimOncePerPlainSlot) {
  for (int slots : {1, 2}) {
    PlayerAt({4.0f, -6.0f});  // straight below
    MidAirEnemy* plane = Hoverer<MidAirEnemy>({4.0f, 2.5f});
    for (int i = 0; i < slots; ++i) Slot(plane, 100.0f);
    plane->InitializedStarts(100, 5);
    plane->currentTargetMove = glm::vec3(6.0f, 2.5f, 0.0f);  // on its way: no stay, no look
    plane->moveSpeed = 0.0f;
    Run(1.0f / 60.0f);
    const float expected = slots == 1 ? 1.99f : 3.79f;
    EXPECT_NEAR(Signed(plane->BarrelPoint->Rotation()), expected, 0.05f) << slots;
    scene.DestroyImmediate(&plane->Obj());
  }
}

// A revive puts a new tank in the old one's place: the next frame the aim follows the new one.
TEST_F(HoverPlaneTest, AfterAReviveTheHoveringAircraftAimsAtTheNewTank) {
  PlayerController* first = PlayerAt({8.0f, 2.5f});
  MidAirEnemy* plane = Hoverer<MidAirEnemy>({4.0f, 2.5f});
  plane->InitializedStarts(100, 5);
  plane->hasAnim = true;  // the rigged aim: the aim point walks toward the tank
  plane->moveSpeed = 0.0f;
  plane->currentTargetMove = glm::vec3(6.0f, 2.5f, 0.0f);
  EXPECT_EQ(plane->playerController.Get(), first);
  scene.DestroyImmediate(&first->Obj());
  PlayerController* second = PlayerAt({-4.0f, 2.5f - 2.0f});  // aimed at 2 above it: level
  const float before = plane->BarrelPoint->Position().x;
  Run(1.0f / 60.0f);
  EXPECT_EQ(plane->playerController.Get(), second);
  EXPECT_NEAR(plane->BarrelPoint->Position().x, before, 0.001f);  // already 2 to the left: stays
  second->Obj().SetPosition(glm::vec2(4.0f, 8.0f - 2.0f));        // now straight above
  Run(1.0f / 60.0f);
  EXPECT_GT(plane->BarrelPoint->Position().y, 2.5f);
}

// The shipped rigs lay their barrel bones along the aim, from BarrelRot to BarrelPoint, and each
// gun fires along the barrel it rides on.
TEST_F(HoverPlaneTest, TheShippedRigsPointTheirBarrelsWhereTheShotsGo) {
  PlayerAt({-6.0f, -4.0f});  // below left
  const auto degrees = [](glm::vec2 v) { return glm::degrees(std::atan2(v.y, v.x)); };
  for (const char* path : {"Units/Planes/PlaneGunFire", "Units/Planes/MidAirEnemy"}) {
    SCOPED_TRACE(path);
    auto* plane = Shipped<HoverPlane>(path, {4.0f, 2.5f});
    ASSERT_TRUE(plane);
    plane->InitializedStarts(100, 5);
    plane->moveSpeed = 0.0f;
    plane->currentTargetMove = plane->Obj().Position();  // at its point: it looks and aims
    plane->multipleRandom = 0.0f;
    Run(1.0f);
    const glm::vec2 aim = glm::vec2(plane->BarrelPoint->Position() - plane->BarrelRot->Position());
    EXPECT_GT(degrees(aim), -160.0f) << "the aim has walked down from its rest, 15 below level, toward the tank";
    std::vector<std::pair<engine::BoneFollower*, BaseAttack*>> guns;
    for (BaseAttack* gun : plane->Obj().GetComponentsInChildren<BaseAttack>()) {
      if (auto* rides = gun->Obj().GetComponent<engine::BoneFollower>()) guns.emplace_back(rides, gun);
    }
    ASSERT_FALSE(guns.empty());
    for (const auto& [rides, gun] : guns) {
      const std::optional<glm::mat3> bone = plane->skeletonAnimation->BoneWorldMatrix(rides->bone);
      ASSERT_TRUE(bone) << rides->bone;
      const float barrel = degrees(glm::vec2((*bone)[0]));
      EXPECT_NEAR(Signed(barrel + 360.0f), Signed(degrees(aim) + 360.0f), 1.0f) << rides->bone;
      EXPECT_NEAR(Signed(degrees(glm::vec2(unit_attack::FireVector(gun))) + 360.0f), Signed(barrel + 360.0f), 1.0f)
          << rides->bone;
    }
    scene.DestroyImmediate(&plane->Obj());
  }
}

}  // namespace
