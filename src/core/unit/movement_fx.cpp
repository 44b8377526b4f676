/*
 * Two of these components poll other objects as the frame runs: one switches a particle effect by
 * the tank's movement, the other turns a barrel in the frame step and places the muzzle in the
 * late one.
 */
#include "core/unit/movement_fx.h"

#include <cmath>

#include "core/unit/base_tank.h"
#include "core/unit/unit_math.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/skeleton_animation.h"

ENGINE_COMPONENT(PlaySubMovingFX);
ENGINE_COMPONENT(SmokeSpeed);
ENGINE_COMPONENT(BarrelAim);

void PlaySubMovingFX::Describe(engine::Fields& fields) {
  fields("baseTank", baseTank);
  fields("SubMovingFX", SubMovingFX);
}

void PlaySubMovingFX::OnFrame() {
  if (!baseTank || !SubMovingFX) return;
  // Play is called only while nothing is emitting, so a driving tank does not call it every frame.
  if (baseTank->horizontalMove == 0.0f || baseTank->isDeath) {
    SubMovingFX->Stop();
  } else if (!SubMovingFX->IsEmitting()) {
    SubMovingFX->Play();
  }
}

void SmokeSpeed::OnStart() { ps = Obj().GetComponent<engine::ParticleSystem>(); }

void BarrelAim::Describe(engine::Fields& fields) {
  fields("barrel", barrel);
  fields("target", target);
  fields("skeleton", skeleton);
  fields("muzzle", muzzle);
  fields("muzzleSlot", muzzleSlot);
}

void BarrelAim::OnFrame() {
  if (!barrel || !target) return;
  // Subtracting local positions works only because both share a parent; an offset of (1, 1) turns
  // the barrel to 45 degrees.
  const glm::vec3 toward = target->LocalPosition() - barrel->LocalPosition();
  // A zero offset has no direction, so the last angle stays.
  if (toward.x == 0.0f && toward.y == 0.0f) return;
  barrel->SetLocalRotation(std::atan2(toward.y, toward.x) / unit_math::kRadians);
}

void BarrelAim::OnLateFrame() {
  if (!muzzle || !skeleton) return;
  if (const auto point = skeleton->WorldPoint(muzzleSlot, muzzleSlot)) muzzle->SetPosition(point->position);
}
