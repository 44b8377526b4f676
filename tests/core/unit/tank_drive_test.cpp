// The player's first tank on the hilly ground: it drives both ways in both facings without tipping
// over, its belt keeps wrapping the wheels, the belt texture runs with the distance, and the aim
// point stops at its limits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/unit/track_main.h"
#include "engine/drawing/line_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "tank_fixture.h"
#include "weapons/projectile.h"

namespace {

using tank_test::TankScene;

class TankDrive : public TankScene {
 protected:
  /// Drives for the given seconds, checking each tick that the hull is upright and near the ground.
  void Drive(PlayerController* tank, float command, float seconds) {
    tank->horizontalMove = command;
    const int ticks = static_cast<int>(seconds * 60.0f);
    for (int i = 0; i < ticks; ++i) {
      scene.Tick();
      const glm::vec2 at(tank->Obj().Position());
      ASSERT_GT(tank->Obj().Up().y, 0.5f) << "tipped over at tick " << i << ", x = " << at.x;
      ASSERT_LT(std::abs(at.y - GroundHeight(at.x)), 1.5f) << "left the ground at tick " << i;
    }
  }

  /// Every belt point lies close outside its wheel, wherever the suspension has put the wheel.
  void ExpectBeltOnWheels(PlayerController* tank) {
    const auto* line = tank->lr.Get();
    ASSERT_TRUE(line);
    const std::vector<glm::vec2> path = line->WorldPath();
    ASSERT_GE(path.size(), 20u);
    for (const auto& joint : tank->wheels) {
      const auto* circle = joint->Obj().GetComponent<engine::CircleCollider2D>();
      const glm::vec2 centre(joint->Obj().Position());
      float nearest = 1e9f;
      for (const glm::vec2& p : path) nearest = std::min(nearest, glm::length(p - centre));
      EXPECT_LT(nearest, circle->Radius() + 0.05f) << joint->Obj().Name();
      EXPECT_GT(nearest, circle->Radius() * 0.6f) << joint->Obj().Name();
    }
  }
};

TEST_F(TankDrive, DrivesOverTheHillsBothWaysInBothFacings) {
  struct Case {
    const char* name;
    bool mirrored;
    float startX;
    float forward;  // the drive command that moves it the way it faces
  };
  const Case cases[] = {{"facing right", false, -34.0f, 1.0f}, {"facing left", true, 34.0f, -1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerController* tank = SpawnTank(c.startX, c.mirrored);
    ASSERT_TRUE(tank);
    Run(1.0f);  // settle onto the suspension
    ExpectBeltOnWheels(tank);

    const float start = tank->Obj().Position().x;
    Drive(tank, c.forward, 10.0f);
    const float ahead = (tank->Obj().Position().x - start) * c.forward;
    EXPECT_GT(ahead, 25.0f) << "a chunky tank still covers ground";
    ExpectBeltOnWheels(tank);

    const float turned = tank->Obj().Position().x;
    Drive(tank, -c.forward, 4.0f);
    EXPECT_GT((turned - tank->Obj().Position().x) * c.forward, 6.0f) << "it reverses too";

    Drive(tank, 0.0f, 2.0f);
    const float parked = tank->Obj().Position().x;
    Drive(tank, 0.0f, 2.0f);
    EXPECT_NEAR(tank->Obj().Position().x, parked, 0.3f) << "standing, the braked wheels hold it";
    scene.DestroyImmediate(&tank->Obj());
  }
}

/// One drive over the hills, with a stop, a turn of the aim and a hit on the way.
uint64_t DriveAndHash() {
  struct Drive : TankScene {
    void TestBody() override {}
    using TankScene::Run;
    using TankScene::SpawnTank;
    using TankScene::world;
  } drive;
  PlayerController* tank = drive.SpawnTank(-33.0f);
  drive.Run(0.5f);
  tank->MoveRight();
  tank->BarrelUp();
  drive.Run(3.0f);
  tank->TakeDamage(200, {0.0f, 0.0f}, 2.0f);
  drive.Run(1.0f);
  tank->StopMove();
  drive.Run(1.0f);
  return drive.world->Hash();
}

TEST(TankReplay, TheSameDriveEndsTheSame) { EXPECT_EQ(DriveAndHash(), DriveAndHash()); }

TEST_F(TankDrive, TheBeltTextureRunsWithTheDistanceDriven) {
  PlayerController* tank = SpawnTank(-29.0f);
  Run(0.5f);
  Drive(tank, 1.0f, 2.0f);
  const float x = tank->Obj().Position().x;
  EXPECT_FLOAT_EQ(tank->mat->textureOffset, x * tank->speedTrack);
}

TEST_F(TankDrive, BeltPointsComeFromTheWheelsInTrackOrder) {
  PlayerController* tank = SpawnTank(-29.0f);
  Run(0.1f);
  // Two end wheels with arcs of ten and four bottom wheels with one point each.
  EXPECT_EQ(tank->lr->positions.size(), 24u);
  auto* track = tank->lr->Obj().GetComponent<Track>();
  ASSERT_TRUE(track);
  ASSERT_EQ(track->Positions.size(), 24u);
  // Clockwise seen from the front side: down the front arc, back along the bottom, up the back arc.
  const glm::vec2 first(track->Positions.front()->Position());
  const glm::vec2 last(track->Positions.back()->Position());
  EXPECT_GT(first.x, tank->Obj().Position().x + 1.0f);
  EXPECT_LT(last.x, tank->Obj().Position().x - 1.0f);
  EXPECT_GT(first.y, track->Positions[9]->Position().y) << "the front arc runs downwards";
  EXPECT_LT(track->Positions[14]->Position().y, last.y) << "the back arc runs upwards";
}

TEST_F(TankDrive, AimPointMovesBetweenItsLimits) {
  PlayerController* tank = SpawnTank(-29.0f);
  const float gunY = tank->GunPoint->LocalPosition().y;
  tank->BarrelUp();
  Run(4.0f);
  EXPECT_NEAR(tank->RootBarrel->LocalPosition().y, gunY + tank->maxAngle, 0.1f);
  EXPECT_NEAR(tank->RootBarrel->LocalPosition().x, tank->GunPoint->LocalPosition().x, 0.05f);
  tank->barrelDown = true;  // both held: up wins
  Run(0.5f);
  EXPECT_NEAR(tank->RootBarrel->LocalPosition().y, gunY + tank->maxAngle, 0.1f);
  tank->BarrelDown();
  Run(4.0f);
  EXPECT_NEAR(tank->RootBarrel->LocalPosition().y, gunY + tank->minAngle, 0.1f);
  tank->BarrelStop();
  const float held = tank->RootBarrel->LocalPosition().y;
  Run(0.5f);
  EXPECT_NEAR(tank->RootBarrel->LocalPosition().y, held, 1e-3f) << "released, the aim point stays";
}

TEST_F(TankDrive, TheCannonFiresAShellFromTheMuzzleOnTheShootClipsEvent) {
  PlayerController* tank = SpawnTank(-29.0f);
  Run(0.5f);
  EXPECT_TRUE(scene.FindComponents<Projectile>().empty());
  tank->NewAttack(0);
  Run(0.05f);
  const std::vector<Projectile*> shells = scene.FindComponents<Projectile>();
  ASSERT_EQ(shells.size(), 1u);
  const glm::vec2 muzzle(tank->FirePoint->Position());
  EXPECT_LT(glm::length(glm::vec2(shells.front()->Obj().Position()) - muzzle), 1.0f) << "it leaves the muzzle";
  EXPECT_GT(shells.front()->Obj().Position().x, tank->Obj().Position().x + 1.0f) << "ahead of the tank";
  Run(0.3f);
  tank->NewAttack(0);
  Run(0.05f);
  EXPECT_EQ(scene.FindComponents<Projectile>().size(), 1u) << "not before the cool-down is over";
}

}  // namespace
