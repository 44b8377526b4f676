/*
 * Turns drive commands, hits and attack requests into physics, bar moves, animation and shots.
 * Initialized comes first, because it fills the body, the track line and the health that the other
 * methods use. A hit runs from TakeDamage through UpdateHealth into the shared ChangeHealth, which
 * calls back either Death or HealthBar and ShrinkBar. NewAttack copies the chosen skill into
 * currentSkill and fires it at once, or leaves the shot to OnEvent when the clip carries the
 * moment of firing. The way back to idle is a delayed call under one name, or the routine chain
 * OnMidAnimation and OnEndAnimation for three-part attacks.
 */
#include "core/unit/base_tank.h"

#include <algorithm>
#include <cmath>

#include "core/flow/layer_tag_ctrl.h"
#include "core/player/flame_gun_attack.h"
#include "core/player/thunder_attack.h"
#include "core/unit/attack_face.h"
#include "core/unit/bar_width.h"
#include "core/unit/player_death.h"
#include "core/unit/unit_attack.h"
#include "core/unit/unit_links.h"
#include "core/unit/unit_math.h"
#include "data/roster/player_tank.h"
#include "data/roster/tank.h"
#include "engine/anim/animation_state.h"
#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/drawing/line_renderer.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/rigidbody2d.h"

ENGINE_COMPONENT(BaseTank);
ENGINE_COMPONENT(BalanceHealthBar);

namespace {

/// Seconds that the trailing bar takes to catch up after a hit.
constexpr float kShrinkSeconds = 1.0f;
/// Seconds that a knock-back keeps isKnockBack set.
constexpr float kKnockBackSeconds = 2.5f;
/// Seconds before a dead unit that asked for it is destroyed.
constexpr float kDestroyDelay = 3.5f;

}  // namespace

// Runtime state such as mat, delayAttack and currentSkill is left out of this list; Initialized
// and the attack cycle fill it.
void BaseTank::Describe(engine::Fields& fields) {
  fields("moterSpeed", moterSpeed);
  fields("torque", torque);
  fields("FXDirt", FXDirt);
  fields("rb", rb);
  fields("horizontalMove", horizontalMove);
  fields("FirePoint", FirePoint);
  fields("MidlePoint", MidlePoint);
  fields("GunPoint", GunPoint);
  fields("speedBullet", speedBullet);
  fields("knockBack", knockBack);
  fields("multiplier", multiplier);
  fields("layerTarget", layerTarget);
  fields("speedTrack", speedTrack);
  fields("lr", lr);
  fields("wheels", wheels);
  fields("maxHealth", maxHealth);
  fields("currentHealth", currentHealth);
  fields("damage", damage);
  fields("moveSpeed", moveSpeed);
  fields("healthBar", healthBar);
  fields("sprHealtBar", sprHealtBar);
  fields("sprShrinkBar", sprShrinkBar);
  fields("gradient", gradient);
  fields("animRecoil", animRecoil);
  fields("Gun", Gun);
  fields("GunBarrel", GunBarrel);
  fields("easeRecoil", easeRecoil);
  fields("TargetBarelX", TargetBarelX);
  fields("lean", lean);
  fields("RootBarrel", RootBarrel);
  fields("minAngle", minAngle);
  fields("maxAngle", maxAngle);
  fields("multiplyAngle", multiplyAngle);
  fields("colParts", colParts);
  fields("sprParts", sprParts);
  fields("tankDeath", tankDeath);
  fields("TrackMain", TrackMain);
  fields("MainBody", MainBody);
  fields("FXFlame", FXFlame);
  fields("FXSlow", FXSlow);
  fields("m_dicMove", m_dicMove);
  fields("spawnCD", spawnCD);
  fields("slowPercent", slowPercent);
  fields("skeletonAnimation", skeletonAnimation);
  fields("skillCf", skillCf);
  fields("subSkillCf", subSkillCf);
  fields("autoSkillCf", autoSkillCf);
  fields("specialSkillConfig", specialSkillConfig);
  fields("thunder", thunder);
  fields("flameGun", flameGun);
  fields("isRandom", isRandom);
}

// ---- set-up and health ----

void BaseTank::Initialized() {
  rb = Obj().GetComponent<engine::Rigidbody2D>();
  mat = lr;
  isDeath = false;
  isStun = false;
  currentHealth = maxHealth;
  ResetHealthBar();
  InitGunBarrel();
  if (skeletonAnimation) AttackInitialized();
}

void BaseTank::InitGunBarrel() {
  // Call this with the barrel at rest: whatever local x it has at this moment becomes the rest
  // position.
  if (animRecoil && GunBarrel) OriginBarelX = GunBarrel->LocalPosition().x;
}

void BaseTank::ResetHealthBar() {
  if (sprHealtBar) {
    SetBarWidth(sprHealtBar.Get(), healthRestX_, kBarWidth);
    sprHealtBar->color = gradient.Evaluate(1.0f);
  }
  SetBarWidth(sprShrinkBar.Get(), shrinkRestX_, kBarWidth);
  if (healthBar) healthBar->SetActive(true);
}

void BaseTank::SetBarWidth(engine::SpriteRenderer* bar, std::optional<float>& restX, float width) {
  unit_bars::SetBarWidth(bar, restX, width);
}

float BaseTank::HealthBarTarget() const {
  // Without this test a unit with no maximum would divide by zero. With maxHealth 200 and
  // currentHealth 50 the width is 100 / 200 * 50 = 25.
  if (maxHealth <= 0) return 0.0f;
  const float w = (kBarWidth / static_cast<float>(maxHealth)) * static_cast<float>(currentHealth);
  return std::clamp(w, 0.0f, kBarWidth);
}

// Runs at each step of the health tween, so colour and fire follow the width on screen, not
// currentHealth. A bar sliding from 50 to 20 lights the fire as it passes below 30; at exactly 30
// the fire is still out.
void BaseTank::ApplyHealthBarLook(float width) {
  if (!sprHealtBar) return;
  SetBarWidth(sprHealtBar.Get(), healthRestX_, width);
  const float ratio = width / kBarWidth;
  if (ratio < kLowHealthRatio)
    ActiveFlame();
  else
    DeactiveFlame();
  sprHealtBar->color = gradient.Evaluate(ratio);
}

// Health 30 with damage 50 is clamped from -20 to 0 and leads to Death(true); damage -50 at 80 of
// 100 stops at 100. Death and HealthBar are virtual, so a unit kind's overrides are reached from
// the shared template.
void BaseTank::UpdateHealth(int _damage, float _t1, float t2) { unit_bars::ChangeHealth(*this, _damage, _t1, t2); }

void BaseTank::HealthBar(int /*_damage*/, float _duration) {
  // Starting from the width on screen lets a new hit take over from an unfinished move without a
  // jump.
  const float from = sprHealtBar ? sprHealtBar->size.x : kBarWidth;
  unit_bars::MoveBar(this, from, HealthBarTarget(), _duration, tw_Health, [this](float w) { ApplyHealthBarLook(w); });
}

void BaseTank::ShrinkBar(float _duration) {
  unit_bars::MoveBar(this, sprShrinkBar.Get(), shrinkRestX_, HealthBarTarget(), _duration, tw_Shrink);
}

void BaseTank::ActiveFlame() {
  if (FXFlame && !FXFlame->IsEmitting()) FXFlame->Play();
}

void BaseTank::DeactiveFlame() {
  if (FXFlame && FXFlame->IsEmitting()) FXFlame->Stop();
}

// TakeDamage and TakeDamgeFlame do not look at isDeath themselves, so a caller that spares dead
// units asks here first.
bool BaseTank::CheckCanTakeDamage(int /*fromLayer*/) { return !isDeath; }

// The sign of _knockBack picks the direction relative to the facing, and its size is the force:
// for a unit facing right, 3 pushes left and -3 pushes right, while 0 gives no push. The main bar
// jumps to the new width at once, and the trailing bar follows over a second after its pause.
void BaseTank::TakeDamage(int _damage, glm::vec2 /*_direc*/, float _knockBack) {
  if (_knockBack > 0.0f)
    TakeCountersink2(-dicMove(), _knockBack);
  else if (_knockBack < 0.0f)
    TakeCountersink2(dicMove(), -_knockBack);
  UpdateHealth(_damage, 0.0f, kShrinkSeconds);
}

// Both durations are 0, so both bars jump together and no trail is seen.
void BaseTank::TakeDamgeFlame(int _damage) { UpdateHealth(_damage, 0.0f, 0.0f); }

void BaseTank::TakeCountersink2(int _hoz, float _force) {
  const float hoz = static_cast<float>(_hoz);
  // With _hoz -1, _force 2 and moveSpeed 20 the body gets (-40, 10) and the gun (10, -20).
  KnockBack(rb.Get(), {hoz * _force * moveSpeed, 0.25f * _force * moveSpeed}, 1.0f);
  KnockBack(Gun.Get(), {-0.25f * hoz * _force * moveSpeed, -0.5f * _force * moveSpeed}, 1.0f);
  isKnockBack = true;
  // Each hit restarts the wait. With hits at 0 s and 2 s the flag falls at 4.5 s; if the first
  // call were left pending, it would fall at 2.5 s.
  CancelInvoke("UnKnockBack");
  Invoke("UnKnockBack", kKnockBackSeconds, [this] { UnKnockBack(); });
}

void BaseTank::KnockBack(engine::Rigidbody2D* _rb, glm::vec2 _direc, float _force) {
  if (_rb) _rb->AddForce(_direc * _force);
}

void BaseTank::UnKnockBack() { isKnockBack = false; }

// The unit stays in the scene as a hidden, static shell: its collider becomes a trigger, so it no
// longer blocks others. Destruction follows after the delay only when asked for, and ChangeHealth
// does ask. PlayFXDirt tests isDeath as well, which keeps the dirt from starting again.
void BaseTank::Death(bool _destroyOndeath) {
  isDeath = true;
  if (healthBar) healthBar->SetActive(false);
  if (FXDirt) FXDirt->Stop();
  DeactiveFlame();
  if (MainBody) MainBody->SetActive(false);
  if (TrackMain) TrackMain->SetActive(false);
  if (auto* collider = Obj().GetComponent<engine::Collider>()) collider->SetTrigger(true);
  const int explode = layertag::LayerTagCtrl::NameToLayer(layertag::LayerTagCtrl::L_Ignore);
  // A negative number is not a usable layer, so the unit then keeps the one it has.
  if (explode >= 0) Obj().SetLayer(explode);
  if (rb) rb->SetBodyType(engine::RigidbodyType2D::Static);
  if (_destroyOndeath) GetScene().Destroy(ObjPtr(), kDestroyDelay);
}

// ---- attack wiring ----

void BaseTank::InitCBAttack() {
  // The report captures this unit, so it may only be called while the unit exists. It goes through
  // the virtual OnCBProjectile, so an override receives the reports too.
  const auto report = [this](bool hit, glm::vec3 point) { OnCBProjectile(hit, point); };
  for (auto* list : {&skillCf, &subSkillCf, &specialSkillConfig, &autoSkillCf})
    for (SkillConfig& skill : *list) unit_attack::InitCB(skill.attackType.Get(), report);
  unit_attack::InitCB(flameGun.Get(), report);
  unit_attack::InitCB(thunder.Get(), report);
}

// The hit flag is ignored, so hitPoint also takes the points of misses, including the own position
// that ThunderAttack reports when it is disabled.
void BaseTank::OnCBProjectile(bool /*rs*/, glm::vec3 pos) { hitPoint = pos; }

// ---- movement, balance and barrel ----

void BaseTank::DriveWheels(float factor) {
  // Wheel motors turn in their own joint frame, which a mirrored tank mirrors; the drive command is
  // in world terms, so the facing of the root undoes the mirror.
  const float mirror = Obj().LossyScale().x < 0.0f ? -1.0f : 1.0f;
  // With moterSpeed 500 and factor 1, driving right gives -500, or 500 on a mirrored tank.
  const float speed = -(horizontalMove * moterSpeed * factor) * mirror;
  for (auto& wheel : wheels) {
    if (!wheel) continue;
    // The motor is read, changed and written back so that its other settings survive.
    engine::JointMotor2D motor = wheel->Motor();
    motor.motorSpeed = speed;
    wheel->SetMotor(motor);
  }
}

// The offset is computed from the world position rather than added up, so it cannot drift from the
// ground covered: at x = 2 and speedTrack 5 it is 10, or -10 when mirrored. A scale of 0 leaves it
// as it was.
void BaseTank::MotorMovement() {
  DriveWheels(HypnosisFactor());
  if (mat) {
    const float x = Obj().Position().x;
    const float scaleX = Obj().LocalScale().x;
    if (scaleX < 0.0f)
      mat->textureOffset = -x * speedTrack;
    else if (scaleX > 0.0f)
      mat->textureOffset = x * speedTrack;
  }
}

void BaseTank::RbMovement() {
  if (!rb) return;
  const float drive = horizontalMove * moveSpeed * HypnosisFactor();
  // A slow weakens this push alone, not the torque or the wheel motors. With moveSpeed 20 and
  // slowPercent 0.7, driving right pushes with 14 instead of 20.
  rb->AddForce({slowPercent * drive, 0.0f});
  rb->AddTorque(engine::kStepSeconds * torque * drive);
}

void BaseTank::StopMove() { horizontalMove = 0.0f; }
// NewAttack calls this after firing a skill that has no clip; the base unit shows no recoil.
void BaseTank::GunRecoil() {}
void BaseTank::MoveLeft() { horizontalMove = -1.0f; }
void BaseTank::MoveRight() { horizontalMove = 1.0f; }

void BaseTank::FreezeMove() {
  horizontalMove = 0.0f;
  if (!rb) return;
  engine::RigidbodyConstraints2D frozen;
  frozen.freezePositionX = true;
  rb->SetConstraints(frozen);
}

void BaseTank::UnFreezeMove() {
  horizontalMove = 0.0f;
  // A default-built set is written, not the one in force before FreezeMove, so constraints set
  // elsewhere do not come back.
  if (rb) rb->SetConstraints(engine::RigidbodyConstraints2D{});
}

void BaseTank::Balance() {
  const float tilt = unit_math::SignedDegrees(Obj().Rotation());
  // The sine of half the tilt is compared with lean, so the default 0.5 means about 60 degrees to
  // either side. At a tilt of 90 the target is 20 on the same side, and one call gives 90 - 70 *
  // 0.01 = 89.3. Below the threshold the method leaves the body to the physics.
  const float z = std::sin(unit_math::kRadians * tilt * 0.5f);
  float toward = 0.0f;
  if (z >= lean)
    toward = kUprightTilt;
  else if (z <= -lean)
    toward = -kUprightTilt;
  else
    return;
  Obj().SetRotation(tilt + (toward - tilt) * kBalanceShare);
}

void BaseTank::PlayFXDirt() {
  if (horizontalMove == 0.0f || isDeath || isSlow) {
    if (FXDirt) FXDirt->Stop();
    return;
  }
  if (!FXDirt) return;
  if (!FXDirt->IsEmitting()) {
    FXDirt->Play();
    StopFXSlow();
  }
  // Behind the wheels, on the side away from the motion.
  const glm::vec3 behind(-horizontalMove * HypnosisFactor() * Obj().LocalScale().x, 0.0f, 0.0f);
  engine::Object& emitter = FXDirt->Obj();
  // The offset is in the unit's local space, which is why it is multiplied by the scale: a
  // mirrored unit driving right needs local +1 to get a point on its left in the world. The share
  // is per call and does not depend on frame time.
  emitter.SetLocalPosition(unit_math::Slerp(emitter.LocalPosition(), behind, kDirtShare));
}

void BaseTank::ChangeAngleBarrel() {
  if (!RootBarrel || !GunPoint) return;
  const glm::vec3 current = RootBarrel->LocalPosition();
  float y = current.y;
  if (barrelUp)
    y += kAimPush;
  else if (barrelDown)
    y -= kAimPush;
  const glm::vec3 gun = GunPoint->LocalPosition();
  // The limits are heights around the gun point, and minAngle must not exceed maxAngle, as
  // std::clamp requires. With gun.y 1 and the defaults the range is 0.5 to 6, so an upward push
  // from 1 to 31 becomes 6. The next step then covers multiplyAngle * deltaTime of the way, for
  // example 0.03 at 0.02 s.
  y = std::clamp(y, gun.y + minAngle, gun.y + maxAngle);
  const glm::vec3 target(gun.x, y, current.z);
  RootBarrel->SetLocalPosition(unit_math::Slerp(current, target, multiplyAngle * GetTime().deltaTime));
}

void BaseTank::BarrelUp() {
  // Both flags are written so that the latest command wins, since ChangeAngleBarrel tests barrelUp
  // first.
  barrelUp = true;
  barrelDown = false;
}
void BaseTank::BarrelDown() {
  barrelUp = false;
  barrelDown = true;
}
void BaseTank::BarrelStop() {
  barrelUp = false;
  barrelDown = false;
}
void BaseTank::ReloadBullet() {}

// ---- status effects ----

void BaseTank::TakeStun() {}
void BaseTank::TakeHypnosis() { isHypnosis = true; }
void BaseTank::EndHypnosis() { isHypnosis = false; }

void BaseTank::TakeSlow(float _slowDuration, float _slowPercent) {
  slowDuration = _slowDuration;
  isSlow = true;
  // A slow of 30 leaves a factor of 0.7. A second slow replaces the first in both strength and
  // time; they do not add up.
  slowPercent = 1.0f - _slowPercent / 100.0f;
}

void BaseTank::OnSlow() {
  if (!isSlow || slowDuration <= 0.0f) return;
  // The effect is started before the time is counted down. In the other order the last frame would
  // stop it and then start it again, with nothing left to stop it here.
  PlayFXSlow();
  slowDuration -= GetTime().deltaTime;
  if (slowDuration <= 0.0f) {
    isSlow = false;
    StopFXSlow();
    slowPercent = 1.0f;
  }
}

void BaseTank::PlayFXSlow() {
  if (FXSlow && !FXSlow->IsEmitting()) FXSlow->Play();
}

void BaseTank::StopFXSlow() {
  if (FXSlow && FXSlow->IsEmitting()) FXSlow->Stop();
}

// ---- attack cycle ----

void BaseTank::AttackInitialized() {
  indexAttack = 0;
  // Routines of the earlier cycle are stopped before the skeleton is set up again, since they
  // would otherwise go on to play or clear clips on it. The cool-down values are not reset and
  // carry over.
  StopRoutine(clearTrackRoutine);
  StopRoutine(sequenceRoutine_);
  if (skeletonAnimation) {
    skeletonAnimation->Initialize();
    ListenToAnimationEvents();
  }
  turnAttack = 0;
}

void BaseTank::ListenToAnimationEvents() {
  if (!skeletonAnimation) return;
  skeletonAnimation->Events().Connect(
      this, [this](const engine::AnimationEvent& e, engine::TrackEntry& entry) { OnEvent(entry, e); });
}

void BaseTank::NewAttack(int _evLevel) {
  const float now = GetTime().Now();
  // With the last attack at 9.5 s and a delay of 1 s, a call at 10 s does nothing, so this may be
  // called as often as wished.
  if (now - lastTimeAttack < delayAttack) return;
  if (skillCf.empty()) return;
  // The stored index may no longer fit if the skill list has been changed since the last attack.
  indexAttack = std::clamp(indexAttack, 0, static_cast<int>(skillCf.size()) - 1);
  currentSkill = skillCf[static_cast<size_t>(indexAttack)];
  // The sub-skill replaces only what is fired and how long it cools down; the near-skill flag, the
  // OnTankShoot call and the pick of the next skill still go by the main index.
  if (ready2UseSubSkills && !subSkillCf.empty()) currentSkill = subSkillCf.front();
  HandleNearSkill(indexAttack);
  lastTimeAttack = now;
  turnAttack += 1;
  delayAttack = currentSkill->delay * GetDelayRate();
  if (indexAttack == 0) OnTankShoot();

  // A local copy keeps the rest of this attack on one skill, even if a call below changes
  // currentSkill.
  const SkillConfig skill = *currentSkill;
  if (!skill.animationName.empty()) {
    engine::TrackEntry* entry = PlayAnimation(skill.animationName, false, skill.timeScale, skill.trackIndex, false);
    if (entry) {
      // A clip on an extra track would stay over the base animation after its end, so a routine
      // fades and clears it. Track 0 needs none, because OnIdle puts the idle clip there.
      if (skill.trackIndex != 0 && skill.require == RequireAttack::NONE) {
        StopRoutine(clearTrackRoutine);
        clearTrackRoutine = StartRoutine(ClearTrackIfEnd(entry));
      }
      entry->mixDuration = skill.mixDuration;
      if (!skill.isAttackByEvent) {
        Shoot(skill, _evLevel);
        // An idle call left from the attack before would cut this clip short.
        CancelInvoke(kIdleCall);
        // A three-part attack schedules no idle call, because OnEndAnimation goes to idle itself.
        if (skill.require == RequireAttack::SEQUEN) {
          StopRoutine(sequenceRoutine_);
          sequenceRoutine_ = StartRoutine(OnMidAnimation(skill, entry));
        } else {
          Invoke(kIdleCall, entry->AnimationEnd() - entry->AnimationTime(), [this] { OnIdle(); });
        }
      }
    }
  } else {
    Shoot(skill, _evLevel);
    GunRecoil();
  }
  PickNextSkill();
}

void BaseTank::Shoot(const SkillConfig& skill, int evLevel) {
  AttackFace* attack = skill.attackType.Get();
  // The bullet level must be set before the shot that uses it.
  unit_attack::ChangeLvBullet(attack, evLevel);
  unit_attack::OnShoot(attack, damage, speedBullet, skill.autoCalculateFireDir, layerTarget);
}

// Runs at the end of NewAttack, so between attacks indexAttack names the coming skill, while
// currentSkill holds the one in progress.
void BaseTank::PickNextSkill() {
  unit_attack::PickNextSkill(Rng(), static_cast<int>(skillCf.size()), isRandom, indexAttack, countRandomDuplicate);
}

engine::TrackEntry* BaseTank::PlayAnimation(std::string_view animation, bool loop, float timeScale, int track,
                                            bool playAfter) {
  return unit_attack::PlayAnimation(skeletonAnimation.Get(), animation, loop, timeScale, track, playAfter, true);
}

void BaseTank::OnEvent(engine::TrackEntry& trackEntry, const engine::AnimationEvent& e) {
  if (e.name != kShootEvent && e.name != kShootEventLower) return;
  if (!currentSkill) return;  // an event before any attack has nothing to fire
  const Tank* model = PlayerTank::GetCurrentTank();
  Shoot(*currentSkill, model ? model->evolveLevel() : 0);
  // A clip with several shoot events fires at each one, and cancelling first leaves a single idle
  // call. An event at 0.4 s in a clip that ends at 1.2 s sets it 0.8 s ahead.
  CancelInvoke(kIdleCall);
  if (currentSkill->require == RequireAttack::NONE)
    Invoke(kIdleCall, trackEntry.AnimationEnd() - trackEntry.AnimationTime(), [this] { OnIdle(); });
}

void BaseTank::OnIdle() { PlayAnimation(kIdleClip, true, 1.0f, 0, false); }

// The skill is taken by value because the routine outlives the call that started it. The watch
// stands in for the raw entry, which may be gone after a wait.
engine::Routine BaseTank::OnMidAnimation(SkillConfig _skillConfig, engine::TrackEntry* trackEntry) {
  const unit_attack::EntryWatch watch(trackEntry);
  co_await engine::Seconds(watch.Remaining());
  PlayAnimation(_skillConfig.animationNameMid, true, 1.0f, 0, false);
  co_await engine::Seconds(_skillConfig.midAnimDuration);
  // Storing the end part under the same handle lets NewAttack and AttackInitialized stop the
  // attack in whichever part it has reached.
  sequenceRoutine_ = StartRoutine(OnEndAnimation(_skillConfig, watch.Entry()));
}

engine::Routine BaseTank::OnEndAnimation(SkillConfig _skillConfig, engine::TrackEntry* trackEntry) {
  const unit_attack::EntryWatch watch(trackEntry);
  engine::TrackEntry* ending = PlayAnimation(_skillConfig.animationNameEnd, true, 1.0f, 0, false);
  // A clearing routine already under way is stopped first, so the track is not cleared twice; if
  // the entry is gone, the new routine ends at once.
  StopRoutine(clearTrackRoutine);
  clearTrackRoutine = StartRoutine(ClearTrackIfEnd(watch.Entry()));
  // An attack clip on the base track was replaced by the middle one; the end clip then plays once.
  float rest = watch.Remaining();
  if (!watch.Entry() && ending) rest = ending->AnimationEnd();
  co_await engine::Seconds(rest);
  OnIdle();
}

engine::Routine BaseTank::ClearTrackIfEnd(engine::TrackEntry* trackEntry) {
  if (!trackEntry) co_return;
  // What is needed from the entry is read before the first wait, since it may not exist
  // afterwards.
  const int track = trackEntry->TrackIndex();
  const float scale = trackEntry->timeScale;
  const float rest = trackEntry->AnimationEnd() - trackEntry->AnimationTime();
  // Clip time is turned into real time: 1 s left at scale 2 takes 0.5 s. A scale of 0 skips the
  // division.
  co_await engine::Seconds(scale != 0.0f ? rest / scale : rest);
  if (!skeletonAnimation) co_return;
  skeletonAnimation->SetEmptyAnimation(track, kClearFade);
  co_await engine::Seconds(kClearFade);
  engine::Log::Debug("on mid anim clear{}", track);
  // The skeleton is tested again after each wait, because it may have been destroyed meanwhile.
  if (skeletonAnimation) skeletonAnimation->ClearTrack(track);
}

float BaseTank::GetDelayRate() { return 1.0f; }
void BaseTank::Attack(int /*_evLevel*/) {}
void BaseTank::OnTankShoot() {}
void BaseTank::SpecialSkill() {}

void BaseTank::HandleNearSkill(int _skillIndex) {
  isNearSkill = false;
  if (skillCf.empty() || _skillIndex < 0 || _skillIndex >= static_cast<int>(skillCf.size())) return;
  isNearSkill = unit_attack::IsNearSkill(skillCf[static_cast<size_t>(_skillIndex)].attackType.Get());
}

bool BaseTank::IsAttack(RequireAttack /*type*/) { return true; }

bool BaseTank::IsAttack() {
  // Before the first attack, or without sub-skills, the answer is no.
  if (subSkillCf.empty() || !currentSkill || !skeletonAnimation || !skeletonAnimation->State()) return false;
  const engine::TrackEntry* entry = skeletonAnimation->State()->GetCurrent(currentSkill->trackIndex);
  return entry && entry->AnimationName() == subSkillCf.front().animationName;
}

float BaseTank::BulletReloadRate() {
  // The lightning's power share comes first, then the flame's; the cool-down counts only when
  // neither gives a value. With a shot at 9 s and a delay of 2 s, the gauge shows 0.5 at 10 s.
  if (const auto power = unit_attack::PowerShare(thunder.Get())) return *power;
  if (const auto power = unit_attack::PowerShare(flameGun.Get())) return *power;
  if (delayAttack <= 0.0f) return 1.0f;  // nothing fired yet: ready
  return std::clamp((GetTime().Now() - lastTimeAttack) / delayAttack, 0.0f, 1.0f);
}

glm::vec3 BaseTank::GetDirectionAttack(int _skillIndex) {
  // An index outside the list gives a zero vector, so test the length before normalising.
  if (_skillIndex < 0 || _skillIndex >= static_cast<int>(skillCf.size())) return glm::vec3(0.0f);
  return unit_attack::FireVector(skillCf[static_cast<size_t>(_skillIndex)].attackType.Get());
}

engine::Object* BaseTank::GetTargetBarrel(int _skillIndex) {
  if (_skillIndex < 0 || _skillIndex >= static_cast<int>(skillCf.size())) return nullptr;
  return unit_attack::TargetBarrel(skillCf[static_cast<size_t>(_skillIndex)].attackType.Get());
}

engine::Object* BaseTank::GetMainBarrel() { return RootBarrel.Get(); }

// ---- health bar companion ----

void BalanceHealthBar::Describe(engine::Fields& fields) { fields("mainBodyFollow", mainBodyFollow); }

void BalanceHealthBar::OnStart() {
  // The whole distance is kept, not just the height: a bar that starts 3 to the side and 4 above
  // ends up 5 straight above the body.
  if (mainBodyFollow) dis = glm::length(glm::vec2(Obj().Position() - mainBodyFollow->Position()));
}

void BalanceHealthBar::OnFrame() {
  if (!mainBodyFollow) return;
  Obj().SetPosition(glm::vec2(mainBodyFollow->Position()) + glm::vec2(0.0f, dis));
  // Level in the world: the body's own turn taken back, also when the unit is mirrored.
  Obj().SetRotation(0.0f);
}
