/*
 * Launches a salvo of missiles one at a time and steers them until none is left. OnShootRoutine is
 * the whole loop: each frame it steers the missiles in flight, launches the next one when
 * shootDelay has passed, and looks for a target again at intervals. Its local Salvo carries the
 * missile list, the launch side and the clocks; Search writes the target point there and Steer
 * reads it. Init chooses the missiles' layer and the side that repeated searches look for.
 */
#include "weapons/homing_missile_attack.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "core/flow/layer_tag_ctrl.h"
#include "core/unit/unit_math.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "framework/master_helper.h"
#include "weapons/projectile.h"

ENGINE_COMPONENT(HomingMissle);

namespace {

using layertag::LayerTagCtrl;

// The search box sits this far above the muzzle and has this size, world units.
constexpr float kSearchRaise = 5.0f;
constexpr float kSearchWidth = 30.0f;
constexpr float kSearchHeight = 20.0f;
// Without a target, the salvo chases a point this far out along its side, and within this much
// above or below the muzzle.
constexpr float kWanderNear = 50.0f;
constexpr float kWanderFar = 70.0f;
constexpr float kWanderHeight = 12.0f;
// Search copies a position instead of following the object, so the point being chased can be about
// this old.
constexpr float kResearchSeconds = 0.25f;
// Horizontal distances from the launcher where a missile stops flying level and starts chasing.
constexpr float kLevelReach = 2.0f;
constexpr float kClimbReach = 3.0f;
// Headings: level to the right or left, and 20 degrees above level.
constexpr float kRight = 270.0f;
constexpr float kLeft = 90.0f;
constexpr float kClimbRight = 290.0f;
constexpr float kClimbLeft = 70.0f;

// The result lies in 0 to 360 with both ends possible: -30 gives 330, 725 gives 5, and 360 stays
// 360.
float Wrap360(float angle) {
  while (angle > 360.0f) angle -= 360.0f;
  while (angle < 0.0f) angle += 360.0f;
  return angle;
}

}  // namespace

void HomingMissle::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("dirMaxDelta", dirMaxDelta);
  fields("layerDetect", layerDetect);
}

// Replaces the layerDetect value set through Describe.
void HomingMissle::Init(int /*dicMove*/, int layer, engine::LayerMask _layerTarget) {
  bulletLayer = layer;
  const engine::LayerMask player = LayerTagCtrl::Mask({LayerTagCtrl::L_Player});
  layerDetect = master::helper::MasterHelper::HasLayer(player, _layerTarget)
                    ? player
                    : LayerTagCtrl::Mask({LayerTagCtrl::L_Enemy});
}

// Shifts the target by a full turn where needed so the blend crosses 0 the short way. From 350 to
// 10 the target becomes 370, and a 0.02 s frame moves a fifth of the gap, to 354. The result may
// leave 0 to 360.
float HomingMissle::LerpFloatAngle(float cur, float target) const {
  if (target - cur > 180.0f) {
    target -= 360.0f;
  } else if (target < 90.0f && cur > 270.0f) {
    target += 360.0f;
  }
  return cur + (target - cur) * std::min(1.0f, GetTime().deltaTime * 10.0f);
}

// Swapping x and y in atan2 measures the angle clockwise from up, and the minus sign turns it into
// a counterclockwise rotation. A point straight to the right gives -90, the same heading as
// kRight.
float HomingMissle::GetZangleFromTwoPosition(const engine::Object* fromTrans, glm::vec3 toTrans) {
  if (!fromTrans) return 0.0f;
  const glm::vec3 from = fromTrans->Position();
  const float a = glm::degrees(std::atan2(toTrans.x - from.x, toTrans.y - from.y));
  return -Wrap360(a);
}

float HomingMissle::Get360Angle(float angle) { return Wrap360(angle); }

void HomingMissle::Search(Salvo& salvo, engine::LayerMask layers) {
  // The box reaches 15 units to each side of the muzzle, from 5 below it to 15 above.
  engine::Object* origin = Muzzle();
  const glm::vec3 o = origin->Position();
  engine::Collider* found = engine::Physics2D::World().OverlapBox(glm::vec2(o.x, o.y + kSearchRaise),
                                                                  glm::vec2(kSearchWidth, kSearchHeight), 0.0f, layers);
  if (found) {
    dir.Reset(&found->Obj());
    salvo.target = found->Obj().Position();
    return;
  }
  // Each search that finds nothing draws a new point, so a salvo without a target keeps changing
  // course.
  const float reach = Rng().Range(kWanderNear, kWanderFar);
  salvo.target = o + salvo.fireDir * reach;
  salvo.target.y = Rng().Range(o.y - kWanderHeight, o.y + kWanderHeight);
}

void HomingMissle::Steer(Salvo& salvo) {
  const engine::Object* origin = Muzzle();
  const float originX = origin->Position().x;
  const bool right = salvo.fireDir.x >= 0.0f;
  for (size_t i = 0; i < salvo.allBull.size(); ++i) {
    Projectile* m = salvo.allBull[i].Get();
    if (!m) {
      // The entry that moves into the freed place waits for the next frame.
      salvo.allBull.erase(salvo.allBull.begin() + static_cast<std::ptrdiff_t>(i));
      if (i >= salvo.allBull.size()) break;
      continue;
    }
    engine::Object& body = m->Obj();
    // Measured from the muzzle's present position, so the flight phase follows distance, not time
    // since launch.
    const float d = std::fabs(body.Position().x - originX);
    float heading = body.Rotation();
    if (d < kLevelReach) {
      heading = right ? kRight : kLeft;
    } else if (d < kClimbReach) {
      heading = LerpFloatAngle(heading, right ? kClimbRight : kClimbLeft);
    } else {
      // dirMaxDelta limits the turn of one call, which means one frame.
      heading = unit_math::MoveTowardsAngle(heading, GetZangleFromTwoPosition(&body, salvo.target), dirMaxDelta);
    }
    body.SetRotation(heading);
    // Overwrites the velocity every frame, so the upward launch given by Init lasts only until the
    // next Steer.
    if (engine::Rigidbody2D* rb = m->rbBullet.Get()) rb->SetVelocity(glm::normalize(body.Up()) * speed);
  }
}

engine::Routine HomingMissle::OnShootRoutine(int _damage, float _bulletSpeed, bool, engine::LayerMask _layerTarget) {
  PlayFXFire();
  Salvo salvo;
  const engine::Object* origin = Muzzle();
  const engine::Object* aim = gunPoint.Get() ? gunPoint.Get() : &Obj();
  const glm::vec3 side = origin->Position() - aim->Position();
  // Normalizing a zero vector would give NaN, so a muzzle lying exactly on the aim point yields a
  // zero side, which Steer treats as right.
  salvo.fireDir = glm::length(side) > 0.0f ? glm::normalize(side) : glm::vec3(0.0f);
  salvo.t = GetTime().Now();
  // The first search always looks among the enemies, whoever fires.
  Search(salvo, LayerTagCtrl::Mask({LayerTagCtrl::L_Enemy}));
  bool first = true;
  for (;;) {
    // The first pass has no missiles yet, and the empty-list test would end the routine before the
    // first launch.
    if (!first) {
      Steer(salvo);
      // An empty list ends the salvo even when bullCount is still below bullTotal.
      if (salvo.allBull.empty()) co_return;
    }
    first = false;
    const float now = GetTime().Now();
    if (now - salvo.lastSpawnTime > shootDelay && salvo.bullCount < bullTotal) {
      salvo.lastSpawnTime = now;
      // The launch sign draws from [0, 1), which is always 0: every missile leaves upward.
      const float s = Rng().Range(0, 1) == 0 ? 1.0f : -1.0f;
      if (engine::Object* made = SpawnBullet()) {
        if (Projectile* missile = made->GetComponent<Projectile>()) {
          missile->Init(glm::vec3(0.0f, s, 0.0f), ShotDamage(_damage), _bulletSpeed, _layerTarget, bulletLayer,
                        ReportForBullets());
          salvo.allBull.emplace_back(missile);
        }
      }
      // Counts attempts, so a launch that produced no missile still uses up one of bullTotal.
      ++salvo.bullCount;
    }
    // Unlike the opening search, this one uses the side chosen in Init.
    if (now - salvo.t > kResearchSeconds) {
      Search(salvo, layerDetect);
      salvo.t = now;
    }
    co_await engine::EndOfFrame();
  }
}
