/*
 * Drives a drone that starts as a child of the player's tank through its setup, choice of target,
 * firing and removal. The fixture builds drone, gun and bolt by hand; a test adjusts the skills
 * first, calls Initialized, and runs 0.6 s, because the drone takes no part before half a second
 * is over. Foes are placed only after that, relative to where the drone then hovers. They are
 * colliders on the enemy layer whose units are switched off, so they neither move nor shoot back.
 * Shots are counted as the Projectile components in the scene.
 */
#include "enemies/drones/base_drone_new.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../../core/unit/tank_fixture.h"
#include "core/player/player_controller.h"
#include "enemies/single_enemy.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/projectile.h"
#include "weapons/straight_fire_attacks.h"

namespace {

class TankStandIn : public BaseTank {};  // neither a foe nor a boss: a suicide tank, say

// A drone beside the player's tank on the test ground, with one gun that fires at once.
class BaseDroneNewTest : public tank_test::TankScene {
 protected:
  BaseDroneNewTest() {
    std::vector<std::string> errors;
    // The body is kinematic, so gravity does not bend the flight and the velocity read later is
    // still the one the gun gave.
    bolt = engine::Template::Parse(R"({ "Rigidbody2D": { "bodyType": "Kinematic" },
        "Projectile": { "rbBullet": "@", "sizeDetect": [0.3, 0.3, 0], "isShaking": false } })",
                                   "Bolt", errors);
    tank = SpawnTank(0.0f);
    engine::Object* body = scene.CreateObject("Drone", &tank->Obj());
    drone = body->AddComponent<BaseDroneNew>();
    engine::Object* gunObject = scene.CreateObject("Gun", body);
    gun = gunObject->AddComponent<RifleAttack>();
    engine::Object* origin = scene.CreateObject("Origin", gunObject);
    engine::Object* aim = scene.CreateObject("Aim", gunObject);
    // The aim sits one unit ahead of the origin, which gives the gun a direction to fire in before
    // the drone has turned it.
    aim->SetLocalPosition(glm::vec2(1.0f, 0.0f));
    gun->shootOrigin.Reset(origin);
    gun->gunPoint.Reset(aim);
    gun->bullet.Reset(bolt->Root());
    SkillConfig skill;
    skill.attackType.Reset(gun);
    skill.delay = 1.0f;
    drone->skillCf = {skill};
    drone->speedBullet = 3.0f;
    drone->attackRange = 8.0f;
  }

  /// A foe's body at a world point, on the enemy layer, its unit switched off so that it stands.
  template <class Unit>
  Unit* Foe(glm::vec2 at, float spawnCD = 0.0f) {
    engine::Object* foe = scene.CreateObject("Foe");
    foe->SetLayer(engine::Layers::NameToLayer("Enemy"));
    foe->SetPosition(at);
    foe->AddComponent<engine::BoxCollider2D>();
    Unit* unit = foe->AddComponent<Unit>();
    unit->SetEnabled(false);
    // Above zero the foe counts as still spawning and the drone leaves it alone; the default of
    // zero makes it a target at once.
    unit->spawnCD = spawnCD;
    return unit;
  }

  std::vector<Projectile*> Bolts() { return scene.FindComponents<Projectile>(); }

  // Held by the fixture because gun->bullet points at this template's root, which has to outlive
  // every shot.
  std::shared_ptr<engine::Template> bolt;
  PlayerController* tank = nullptr;
  BaseDroneNew* drone = nullptr;
  RifleAttack* gun = nullptr;
};

TEST_F(BaseDroneNewTest, ItTakesItsSlotsBoxAndJoinsTheFightHalfASecondLater) {
  struct Case {
    int dronePos;
    // Pointers to members, so that one loop can name the box fields each slot should have copied.
    glm::vec3 BaseDroneNew::*size;
    glm::vec3 BaseDroneNew::*offset;
  };
  for (const Case& c : {Case{-1, &BaseDroneNew::moveArea, &BaseDroneNew::offsetArea},
                        Case{0, &BaseDroneNew::moveAreaLeft, &BaseDroneNew::offsetAreaLeft},
                        Case{1, &BaseDroneNew::moveAreaRight, &BaseDroneNew::offsetAreaRight}}) {
    // The same drone is set up three times; the last call wins, so the rest of the test runs with
    // the right-hand box.
    drone->Initialized(30, c.dronePos);
    EXPECT_EQ(drone->currentMoveArea, drone->*c.size) << c.dronePos;
    EXPECT_EQ(drone->currentOffsetArea, drone->*c.offset) << c.dronePos;
  }
  EXPECT_EQ(drone->player.Get(), tank);
  // 0.4 s and then 0.2 s more fall on either side of the half second after which the drone leaves
  // its parent and becomes active.
  Run(0.4f);
  EXPECT_FALSE(drone->activeDrone);
  EXPECT_EQ(drone->Obj().Parent(), &tank->Obj());
  Run(0.2f);
  ASSERT_TRUE(drone->activeDrone);
  EXPECT_EQ(drone->Obj().Parent(), nullptr);  // the map's, here the scene's
  EXPECT_EQ(drone->layerDetect, tank->LayerAttack());
  EXPECT_EQ(drone->damage, 30);
  // Its waypoints lie in the box above the tank's body.
  const glm::vec3 centre = tank->rb->Obj().Position() + drone->currentOffsetArea;
  for (const glm::vec3& waypoint : {drone->firstTargetMove, drone->secondTargetMove}) {
    // The box is centred on the offset point, so a waypoint may lie at most half its size away on
    // each axis.
    EXPECT_LE(std::abs(waypoint.x - centre.x), drone->currentMoveArea.x * 0.5f);
    EXPECT_LE(std::abs(waypoint.y - centre.y), drone->currentMoveArea.y * 0.5f);
  }
}

TEST_F(BaseDroneNewTest, ItShootsAFoeInReachAtTheSquareOfItsBulletSpeed) {
  drone->Initialized(30, -1);
  Run(0.6f);
  // About 5.4 units away (5 across, 2 down), well inside the attack range of 8.
  const glm::vec2 at = glm::vec2(drone->Obj().Position()) + glm::vec2(5.0f, -2.0f);
  Foe<SingleEnemy>(at);
  // Long enough for the drone to find the foe, far too short for the one-second cooldown, so
  // exactly one bolt is out.
  Run(0.05f);
  ASSERT_EQ(Bolts().size(), 1u);
  EXPECT_TRUE(drone->attack);
  const glm::vec2 velocity = Bolts().front()->rbBullet->Velocity();
  // speedBullet is 3, so 9 shows the square; a plain use of the value would give 3.
  EXPECT_NEAR(glm::length(velocity), 9.0f, 1e-3f);
  const glm::vec2 towards = glm::normalize(at - glm::vec2(gun->shootOrigin->Position()));
  // The direction is taken from the gun's origin, not the drone's centre. A dot product above 0.99
  // allows about 8 degrees of error.
  EXPECT_GT(glm::dot(glm::normalize(velocity), towards), 0.99f);
}

TEST_F(BaseDroneNewTest, ItLeavesAloneWhatItMayNotAttack) {
  drone->Initialized(30, -1);
  Run(0.6f);
  const glm::vec2 at = glm::vec2(drone->Obj().Position()) + glm::vec2(4.0f, 0.0f);
  struct Case {
    const char* what;
    std::function<void()> place;
    bool fired;
  };
  // The order matters: nothing is removed between cases, so a bolt from an early case would spoil
  // the later ones, and the ready foe comes last. It also shows that the drone finds it among
  // three colliders it must pass over.
  const Case cases[] = {
      {"a foe still in its spawn delay", [&] { Foe<SingleEnemy>(at, 0.5f); }, false},
      {"a tank that is neither a foe nor a boss", [&] { Foe<TankStandIn>(at); }, false},
      {"a dead foe", [&] { Foe<SingleEnemy>(at)->isDeath = true; }, false},
      {"a foe ready to fight", [&] { Foe<SingleEnemy>(at); }, true},
  };
  for (const Case& c : cases) {
    c.place();
    Run(0.05f);
    EXPECT_EQ(!Bolts().empty(), c.fired) << c.what;
    EXPECT_EQ(drone->attack, c.fired) << c.what;
  }
}

// A held target inside the box's band is kept while the colliders found ahead of it are
// attackable; an unattackable one found first drops it for the first attackable one.
TEST_F(BaseDroneNewTest, AnUnattackableColliderFoundFirstDropsTheHeldTarget) {
  for (bool unattackableFirst : {false, true}) {
    SCOPED_TRACE(unattackableFirst);
    drone->Initialized(30, -1);
    Run(0.6f);
    const glm::vec2 home(drone->Obj().Position());
    SingleEnemy* blocker = unattackableFirst ? Foe<SingleEnemy>(home + glm::vec2(3.0f, 0.0f), 5.0f) : nullptr;
    SingleEnemy* later = Foe<SingleEnemy>(home + glm::vec2(5.0f, 0.0f));
    // Dead for now, so that the drone settles on held first; reviving it later offers a second
    // target without moving anything.
    later->isDeath = true;
    // Level with the middle of the box in x and 4 below the drone, which puts the held foe inside
    // the band.
    const glm::vec2 band(tank->rb->Obj().Position().x + drone->currentOffsetArea.x, home.y - 4.0f);
    SingleEnemy* held = Foe<SingleEnemy>(band);
    Run(0.05f);
    ASSERT_EQ(drone->col2D->ObjPtr(), held->ObjPtr());
    // Only this changes between the two looks at the target. Without a blocker, later is
    // attackable and held is kept; with one in its spawn delay found first, held is dropped and
    // later is the first that qualifies. The case rests on the colliders being found in the order
    // blocker, later, held.
    later->isDeath = false;
    Run(0.05f);
    EXPECT_EQ(drone->col2D->ObjPtr(), unattackableFirst ? later->ObjPtr() : held->ObjPtr());
    for (SingleEnemy* foe : {blocker, later, held}) {
      // Clears the ground for the second round, where a foe left over would be found as well.
      if (foe) scene.Destroy(foe->ObjPtr());
    }
    Run(0.05f);
  }
}

TEST_F(BaseDroneNewTest, WithoutSkillsItEngagesButNeitherAimsNorFires) {
  drone->skillCf.clear();
  drone->Initialized(30, -1);
  Run(0.6f);
  Foe<SingleEnemy>(glm::vec2(drone->Obj().Position()) + glm::vec2(4.0f, 0.0f));
  Run(1.0f);
  // attack says that the drone has a target, not that it has fired, so it is set even with an
  // empty skill list.
  EXPECT_TRUE(drone->attack);
  EXPECT_TRUE(Bolts().empty());
}

TEST_F(BaseDroneNewTest, ItGoesInTheFirstStepAfterThePlayersTankDies) {
  drone->Initialized(30, -1);
  Run(0.6f);
  // The Ref turns null once the drone is destroyed, whereas the raw pointer in the fixture would
  // dangle.
  engine::Ref<BaseDroneNew> kept(drone);
  tank->isDeath = true;
  scene.Tick();
  EXPECT_EQ(kept.Get(), nullptr);
}

TEST_F(BaseDroneNewTest, ASkillByEventFiresAtItsClipsShootAndTheRigGoesBackToIdle) {
  auto* rig = scene.CreateObject("Skeleton", &drone->Obj())->AddComponent<engine::SkeletonAnimation>();
  rig->skeleton.path = "drones/drone_1";
  rig->animation = "Idle";
  rig->Initialize();
  ASSERT_TRUE(rig->Valid());
  drone->skeletonAnimation = rig;
  drone->skillCf[0].animationName = "Shoot";
  // The skill now starts its clip, and the bolt leaves only when the clip raises its event.
  drone->skillCf[0].isAttackByEvent = true;
  drone->Initialized(30, -1);
  Run(0.6f);
  Foe<SingleEnemy>(glm::vec2(drone->Obj().Position()) + glm::vec2(5.0f, -2.0f));
  Run(0.05f);
  EXPECT_EQ(rig->State()->GetCurrent(0)->AnimationName(), "Shoot");
  Run(2.0f);
  // Uses at 0, 1 and 2 s, one bolt each at the clip's event, and the rig idles in between.
  EXPECT_EQ(drone->turnAttack, 3);
  // The clock stands about 2.05 s after the foe appeared, so the third bolt is counted only
  // because the event comes very early in the clip.
  EXPECT_EQ(Bolts().size(), 3u);
  // Stops at about 2.95 s, just short of the fourth use at 3 s, when the third clip is over.
  Run(0.9f);
  EXPECT_EQ(rig->State()->GetCurrent(0)->AnimationName(), "Idle");
}

}  // namespace
