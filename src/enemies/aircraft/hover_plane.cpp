/*
 * Moves an aircraft between random points of a box in the view and attacks while it waits at one.
 * InitMove measures the box, picks the point and clears the timer; RandomMove flies there each
 * frame, then attacks and turns to the player until the stay is over and InitMove starts the next
 * leg. The guns follow in two steps: AimGuns or BarrelTowards shifts the aim, and LayBarrel then
 * turns the pivot to it. The position is written directly, so the body's velocity plays no part.
 */
#include "enemies/aircraft/hover_plane.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "core/player/player_controller.h"
#include "core/unit/player_death.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/base_attack.h"
#include "weapons/battle_links.h"

namespace {

constexpr float kBoxInset = 2.5f;          // world units inside the view's edges
constexpr float kArrived = 0.1f;           // world units from the point
constexpr float kSightFrom = 1.0f / 2.5f;  // share of the view's width where on sight begins
constexpr float kDegrees = 57.29578f;
constexpr float kHalfTurn = 180.0f;
constexpr float kMostTilt = 20.0f;  // degrees either way
constexpr float kLookShare = 0.1f;  // of the way turned toward the player per frame
constexpr float kAimReach = 2.0f;   // world units from the pivot to the aim point
constexpr float kAimShare = 0.05f;  // of the way the aim point moves per frame

}  // namespace

void HoverPlane::Describe(engine::Fields& fields) {
  BasePlane::Describe(fields);
  fields("rotateForce", rotateForce)("BarrelPoint", BarrelPoint)("BarrelRot", BarrelRot);
  fields("multipleRandom", multipleRandom)("planeDeath", planeDeath)("posNum", posNum)("stay", stay);
}

void HoverPlane::Initialized(glm::vec3 _posSpawn, bool _resetHealBar) {
  BasePlane::Initialized(_posSpawn, _resetHealBar);
  InitMove();
}

// For a view from (-16, -9) to (16, 9) the box runs from (2.5, 2.5) to (13.5, 6.5). It is measured
// again for each leg, so it follows a moving camera.
void HoverPlane::InitMove() {
  const glm::vec2 screen = ScreenSize();
  const glm::vec2 bottomLeft = ViewPoint({0.0f, 0.0f});
  const glm::vec2 topRight = ViewPoint(screen);
  maxX = topRight.x - kBoxInset;
  maxY = topRight.y - kBoxInset;
  minX = topRight.x - (topRight.x - bottomLeft.x) * 0.5f + kBoxInset;
  minY = topRight.y - (topRight.y - bottomLeft.y) * 0.5f + kBoxInset;
  originalMove = Obj().Position();
  RandomPos();
  timer = 0.0f;
  // Kinematic, so that gravity and forces do not work against the positions RandomMove writes.
  if (engine::Rigidbody2D* body = rbPlane.Get()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void HoverPlane::RandomPos() { currentTargetMove = glm::vec3(Rng().Range(minX, maxX), Rng().Range(minY, maxY), 0.0f); }

bool HoverPlane::onSigh() const {
  // Only x is compared, so height plays no part.
  const glm::vec2 screen = ScreenSize();
  const float x = Obj().Position().x;
  return x > ViewPoint(screen * kSightFrom).x && x < ViewPoint({screen.x, 0.0f}).x;
}

void HoverPlane::OnFrame() {
  if (isDeath || !active) return;
  RandomMove();
  // Comes after RandomMove so that the pivot is laid on the aim point as moved in this frame.
  LayBarrel();
}

void HoverPlane::RandomMove() {
  const float dt = GetTime().deltaTime;
  const glm::vec3 here = Obj().Position();
  const glm::vec3 toTarget = currentTargetMove - here;
  const float gap = glm::length(toTarget);
  const float step = moveSpeed * dt;
  // A last step longer than the gap lands exactly on the point, which also avoids dividing by a
  // zero gap. At speed 20 and 0.02 s the step is 0.4: a gap of 2 is cut by a fifth, a gap of 0.3
  // is closed.
  Obj().SetPosition(gap <= step ? currentTargetMove : here + toTarget * (step / gap));
  AimEveryFrame();
  if (glm::length(currentTargetMove - Obj().Position()) >= kArrived) {
    RotationMove();
    return;
  }
  const bool inSight = onSigh();
  if (inSight) NewAttack();
  LookAtPlayer();
  if (timer < stay) {
    timer += dt;
    // Out of sight there is no stay: control falls through to InitMove, which picks a point from
    // the present view. Such a point is not counted in currentPosNum.
    if (inSight) return;
  } else {
    ++currentPosNum;
  }
  InitMove();
}

void HoverPlane::LayBarrel() {
  if (!hasAnim) return;
  engine::Object* pivot = BarrelRot.Get();
  const engine::Object* point = BarrelPoint.Get();
  if (!pivot || !point) return;
  const glm::vec3 toward = point->Position() - pivot->Position();
  // With the two points on top of each other there is no direction, so the pivot keeps its turn.
  if (toward.x == 0.0f && toward.y == 0.0f) return;
  pivot->SetRotation(std::atan2(toward.y, toward.x) * kDegrees);
}

void HoverPlane::RotationMove() {
  const float turn = rotateForce * GetTime().deltaTime;
  // The side comes from the whole leg, start to target, so it does not change on the way. The tilt
  // adds up: half a second at 50 degrees a second is 25 degrees.
  Obj().SetRotation(Obj().Rotation() + (currentTargetMove.x - originalMove.x < 0.0f ? -turn : turn));
}

PlayerController* HoverPlane::GamePlayer() const { return weapons::Player(); }

// A target at (-10, -3) from here gives about -163.3 + 180 = 16.7 degrees; one at (-10, -10) gives
// 45, cut to 20.
float HoverPlane::FacingAngle(glm::vec3 from, glm::vec3 to) const {
  return std::clamp(std::atan2(to.y - from.y, to.x - from.x) * kDegrees + kHalfTurn, -kMostTilt, kMostTilt);
}

void HoverPlane::TurnToward(engine::Object& object, float degrees, float share) {
  // Normalised linear interpolation of the two turns about z, the shorter way round.
  const float from = object.Rotation() * 0.5f / kDegrees;
  const float to = degrees * 0.5f / kDegrees;
  glm::vec2 a(std::cos(from), std::sin(from));
  glm::vec2 b(std::cos(to), std::sin(to));
  // b and -b stand for the same turn, and a negative dot product means b is the long way round.
  // From 350 to 10 degrees this turns forward by 20, not back by 340.
  if (glm::dot(a, b) < 0.0f) b = -b;
  const glm::vec2 q = glm::normalize(a + (b - a) * share);
  object.SetRotation(2.0f * std::atan2(q.y, q.x) * kDegrees);
}

void HoverPlane::LookAtPlayer() {
  if (const PlayerController* player = GamePlayer()) {
    TurnToward(Obj(), FacingAngle(Obj().Position(), player->Obj().Position()), kLookShare);
  }
}

void HoverPlane::BarrelTowards(glm::vec3 aim) {
  engine::Object* point = BarrelPoint.Get();
  const engine::Object* pivot = BarrelRot.Get();
  if (!point || !pivot) return;
  const glm::vec3 from = pivot->Position();
  const glm::vec3 toward = aim - from;
  const float length = glm::length(toward);
  const glm::vec3 d = length > 0.0f ? toward / length : glm::vec3(0.0f);
  // One random amount goes to all three axes, so the spread runs along a single diagonal and is
  // never negative.
  const float r = Rng().Range(0.0f, multipleRandom);
  const glm::vec3 target = from + kAimReach * d + glm::vec3(r, r, r);
  const glm::vec3 at = point->Position();
  point->SetPosition(at + (target - at) * kAimShare);
}

void HoverPlane::AimGuns(glm::vec3 aim) {
  if (hasAnim) {
    BarrelTowards(aim);
    return;
  }
  const engine::Object* pivot = BarrelRot.Get();
  if (!pivot) return;
  // One angle, measured from the pivot, serves all the barrels, so they turn toward the same
  // heading.
  const float degrees = FacingAngle(pivot->Position(), aim);
  for (const SkillConfig& slot : skillCf) {
    const BaseAttack* attack = BaseAttack::Of(slot.attackType.Get());
    const MixAttack* mix = attack ? attack->Obj().GetComponent<MixAttack>() : nullptr;
    if (mix) {
      for (const engine::Ref<BaseAttack>& part : mix->baseAttacks) {
        if (engine::Object* barrel = part ? part->target_Barrel.Get() : nullptr)
          TurnToward(*barrel, degrees, kLookShare);
      }
    } else if (engine::Object* point = BarrelPoint.Get()) {
      TurnToward(*point, degrees, kLookShare);
    }
  }
}

void HoverPlane::AfterDeath(bool) { CountAsKilled(planeDeath.Get()); }
