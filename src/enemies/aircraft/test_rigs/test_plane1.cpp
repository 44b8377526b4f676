/*
 * Makes one drop when the player is found below, then raises dropDone after a delay. Action passes
 * the shot to NewAttack, which checks the cooldown, fires the current slot through unit_attack and
 * has the next slot picked. The cooldown comes from the slot that fired last.
 */
#include "enemies/aircraft/test_rigs/test_plane1.h"

#include <algorithm>

#include "core/unit/unit_attack.h"
#include "enemies/aircraft/flight.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

ENGINE_COMPONENT(Test_Plane1);

namespace {
constexpr float kSecondsABomb = 0.25f;
}

void Test_Plane1::Describe(engine::Fields& fields) {
  fields("offset", offset)("bomNum", bomNum)("skillCf", skillCf)("isRandom", isRandom);
  fields("damage", damage)("speedBullet", speedBullet)("layerTarget", layerTarget);
}

void Test_Plane1::Action() {
  if (drop) return;
  const glm::vec3 here = Obj().Position();
  if (!flight::PlayerBelow(glm::vec2(here.x + offset.x, here.y + offset.y))) return;
  // Raised before the attack is tried, so a try refused by the cooldown or an empty skillCf still
  // uses up the drop.
  drop = true;
  NewAttack();
  // Three bombs give (3 + 1) × 0.25 = 1 second.
  dropDoneRoutine = StartRoutine(flight::RaiseAfter(static_cast<float>(bomNum + 1) * kSecondsABomb, dropDone));
}

void Test_Plane1::AttackInitialized() { indexAttack = 0; }

bool Test_Plane1::IsAttack(RequireAttack type) const { return type == RequireAttack::NONE; }

void Test_Plane1::NewAttack() {
  const float now = GetTime().Now();
  if (now - lastTimeAttack < delayAttack || skillCf.empty()) return;
  // Keeps the index inside the list, even if skillCf has become shorter since it was picked.
  indexAttack = std::clamp(indexAttack, 0, static_cast<int>(skillCf.size()) - 1);
  currentSkill = skillCf[static_cast<size_t>(indexAttack)];
  if (IsAttack(currentSkill->require)) {
    lastTimeAttack = now;
    delayAttack = currentSkill->delay;
    unit_attack::OnShoot(currentSkill->attackType.Get(), damage, speedBullet, currentSkill->autoCalculateFireDir,
                         layerTarget);
  }
  // The choice moves on even when the slot had a requirement and did not fire, so such a slot
  // cannot block the others.
  unit_attack::PickNextSkill(Rng(), static_cast<int>(skillCf.size()), isRandom, indexAttack, countRandomDuplicate);
}

float Test_Plane1::BulletReloadRate() const {
  // No delay counts as fully reloaded and keeps the division below from dividing by zero.
  if (delayAttack <= 0.0f) return 1.0f;
  return std::clamp((GetTime().Now() - lastTimeAttack) / delayAttack, 0.0f, 1.0f);
}
