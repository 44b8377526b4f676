#pragma once
// One attack slot of a unit (player tanks, enemies, bosses, drones): which animation plays, how long
// until the next attack may start, which weapon fires and when. How the attack cycle plays a slot is
// the tank's; this is the data of the slot as unit templates write it.

#include <cstdint>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/lifetime.h"

class AttackFace;

/// NONE: back to Idle when the animation ends; SEQUEN: a three-part animation (start, middle, end).
ENGINE_ENUM(RequireAttack, int32_t, NONE = 0, SEQUEN = 1)

struct SkillConfig {
  void Describe(engine::Fields& fields);

  std::string animationName;           // empty: fire at once, with a gun recoil
  float delay = 0.0f;                  // seconds until the next attack may start, times the unit's delay rate
  engine::Ref<AttackFace> attackType;  // the weapon that fires, a BaseAttack
  RequireAttack require = RequireAttack::NONE;
  std::string animationNameMid;
  std::string animationNameEnd;
  float midAnimDuration = 0.0f;  // seconds of the middle part
  int32_t trackIndex = 0;        // a track other than 0 is cleared when its animation ends
  bool isAttackByEvent = true;   // fire on the animation event "Shoot" (or "shoot"), not at its start
  bool autoCalculateFireDir = false;
  bool autoCalculateGunDir = false;  // nothing reads it
  float mixDuration = 0.0f;
  float timeScale = 1.0f;
};
