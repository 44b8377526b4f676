/*
 * Keeps a drone near its owner tank and fires its skills in turn. Initialized must come first,
 * since it finds the owner, wires the hit reports and connects the rig's events. From then on
 * OnFrame moves the drone, counts the cooldown, looks for a target and hands the chosen skill to
 * Fire. Fire shoots at once or leaves the shot to OnEvent, and both ways end in Shoot.
 */
#include "enemies/base_drone_new.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/unit/base_tank.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "weapons/base_attack.h"

ENGINE_COMPONENT(BaseDroneNew);

namespace {

constexpr const char* kIdleClip = "Idle";
constexpr const char* kIdleCall = "OnIdle";
constexpr int kClipTrack = 0;

}  // namespace

void BaseDroneNew::Describe(engine::Fields& fields) {
  fields("skeletonAnimation", skeletonAnimation);
  fields("skillCf", skillCf);
  fields("layerDetect", layerDetect);
  fields("layerTarget", layerTarget);
  fields("detectRange", detectRange);
  fields("speedBullet", speedBullet);
  fields("offsetSingle", offsetSingle);
  fields("offsetLeft", offsetLeft);
  fields("offsetRight", offsetRight);
  fields("followSpeed", followSpeed);
}

void BaseDroneNew::Initialized(int _damage, int _dronePos) {
  damage = _damage;
  dronePos = _dronePos;
  // The search starts at the parent. With no tank found the owner stays empty and OnFrame does
  // nothing.
  owner.Reset(Obj().Parent() ? Obj().Parent()->GetComponentInParent<BaseTank>() : nullptr);
  Obj().SetLocalPosition(Offset());
  cooldown = 0.0f;
  nextSkill = 0;
  currentSkill.reset();
  // Must follow the owner look-up, because the reports take a copy of owner.
  InitCBAttack();
  engine::SkeletonAnimation* rig = skeletonAnimation.Get();
  // Initialized may run again; a second listener would fire each event skill twice.
  if (rig && !listening) {
    rig->Events().Connect(this,
                          [this](const engine::AnimationEvent& e, engine::TrackEntry& entry) { OnEvent(e, entry); });
    listening = true;
  }
}

void BaseDroneNew::InitCBAttack() {
  engine::Ref<BaseTank> tank = owner;
  for (SkillConfig& skill : skillCf) {
    if (BaseAttack* attack = skill.attackType.Get()) {
      // The report holds the tank's reference, not the drone, and checks it when the hit comes in.
      attack->InitCB([tank](bool hit, glm::vec3 point) {
        if (BaseTank* t = tank.Get()) t->OnCBProjectile(hit, point);
      });
    }
  }
}

glm::vec3 BaseDroneNew::Offset() const {
  if (dronePos == 0) return offsetLeft;
  if (dronePos == 1) return offsetRight;
  return offsetSingle;
}

void BaseDroneNew::OnFrame() {
  BaseTank* tank = owner.Get();
  if (!tank || tank->isDeath) return;
  const float dt = GetTime().deltaTime;
  // Hover beside the tank, level however the hull tilts.
  const glm::vec3 tankPos = tank->Obj().Position();
  const glm::vec3 want = tankPos + Offset();
  glm::vec3 at = Obj().Position();
  // At followSpeed 4 and a frame of 0.02 s it closes 0.08 of the gap. The cap of 1 stops a long
  // frame from carrying it past the place.
  at += (want - at) * std::min(1.0f, followSpeed * dt);
  Obj().SetPosition(at);
  Obj().SetRotation(0.0f);

  GameManager* game = GameManager::Instance();
  if (!game || game->gameState != GameState::PLAYING || skillCf.empty()) return;
  // The cooldown only runs during play with a living tank. The frame that uses it up still
  // returns, so the search resumes on the next one.
  if (cooldown > 0.0f) {
    cooldown -= dt;
    return;
  }
  // The circle's left edge is at the tank: a range of 18 gives radius 9 centred 9 to the right, so
  // it reaches from 0 to 18 ahead and 9 up or down at its middle.
  const float half = 0.5f * detectRange;
  engine::Collider* target =
      engine::Physics2D::World().OverlapCircle(glm::vec2(tankPos.x + half, tankPos.y), half, layerDetect);
  if (!target) return;
  SkillConfig& skill = skillCf[static_cast<size_t>(nextSkill) % skillCf.size()];
  // The turn and the cooldown are taken before the attack is checked, so a slot without an attack
  // still uses its turn and delay.
  nextSkill = (nextSkill + 1) % static_cast<int>(skillCf.size());
  cooldown = skill.delay;
  BaseAttack* attack = skill.attackType.Get();
  if (!attack) return;
  // Turn the gun towards the target before it fires.
  const glm::vec2 aim = target->Bounds().Center() - glm::vec2(attack->Obj().Position());
  attack->Obj().SetRotation(glm::degrees(std::atan2(aim.y, aim.x)));
  Fire(skill);
}

void BaseDroneNew::Fire(const SkillConfig& skill) {
  engine::SkeletonAnimation* rig = skeletonAnimation.Get();
  if (skill.animationName.empty() || !rig || !rig->State()) {
    Shoot(skill);
    return;
  }
  engine::TrackEntry* entry = rig->SetAnimation(kClipTrack, skill.animationName, false);
  if (!entry) {
    Shoot(skill);  // a rig without the clip still fires
    return;
  }
  entry->timeScale = skill.timeScale;
  entry->mixDuration = skill.mixDuration;
  // Kept as a copy because the clip's event comes later, when the skill passed in here is no
  // longer at hand.
  currentSkill = skill;
  if (!skill.isAttackByEvent) Shoot(skill);
  // An idle call left from the previous clip would cut this one short.
  CancelInvoke(kIdleCall);
  const float scale = skill.timeScale != 0.0f ? skill.timeScale : 1.0f;
  // The wait is the clip time left at the clip's speed: 1 second at timeScale 2 gives 0.5. A scale
  // of 0 counts as 1, to avoid dividing by zero.
  Invoke(kIdleCall, (entry->AnimationEnd() - entry->AnimationTime()) / scale, [this] {
    if (engine::SkeletonAnimation* idle = skeletonAnimation.Get()) idle->SetAnimation(kClipTrack, kIdleClip, true);
  });
}

void BaseDroneNew::OnEvent(const engine::AnimationEvent& e, engine::TrackEntry&) {
  if (e.name != "Shoot" && e.name != "shoot") return;
  // Skills that already shot in Fire are skipped here, or a clip with the event would shoot twice.
  if (currentSkill && currentSkill->isAttackByEvent) Shoot(*currentSkill);
}

void BaseDroneNew::Shoot(const SkillConfig& skill) {
  BaseAttack* attack = skill.attackType.Get();
  if (!attack) return;
  attack->ChangeLvBullet(1);
  attack->OnShoot(damage, speedBullet, skill.autoCalculateFireDir, layerTarget);
}
