/*
 * Turns three animation events into timed attacks and advances the running ones once a frame.
 * Flame and spikes begin alike: a clip plays, a wind-up passes, and then either open lets FlameGun
 * cast its ray or staggered routines spawn the projectiles. The laser moves through flags: Patrol
 * sets activeLaser, IE_Patrol sets patrolDone and turns the eye, the end of that turn sets
 * channeling, and Channelling narrows the cone until LaserBeam runs each frame. Flame and laser
 * count their damage on one timer, so changing it for one affects the other.
 */
#include "enemies/bosses/boss_skills.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "engine/anim/animation_state.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/drawing/line_renderer.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "weapons/projectile.h"
#include "weapons/target_gun.h"

ENGINE_COMPONENT(BossSkills);

namespace {

constexpr const char* kFlameClip = "Attack_3";
constexpr const char* kSpikeClip = "Attack_2";
constexpr const char* kFlameEvent = "Flame";
constexpr const char* kSpikeEvent = "Spike";
constexpr const char* kLaserEvent = "Laser";
constexpr float kWindUp = 1.0f;       // seconds from a clip's start to its flame or spikes
constexpr float kReachGrowth = 1.5f;  // share of the flame's reach gained per second
constexpr float kSpikeStep = -0.25f;  // each later spike lands this much further left
constexpr float kSweepTo = 130.0f;    // degrees the eye sweeps to and back
constexpr float kSweepSeconds = 2.0f;
constexpr float kEyeRest = 90.0f;      // the eye's local angle before a sweep
constexpr float kConeRest = 75.0f;     // the cone image's local angle before a sweep
constexpr float kConeOpening = 30.0f;  // degrees
constexpr float kLockSeconds = 1.0f;   // the eye's turn onto its target
constexpr float kNarrowShare = 0.1f;   // of the way to a 1° cone each frame
constexpr float kNarrowest = 1.0f;     // degrees
constexpr float kNarrowDone = 0.01f;
constexpr int kLaserDamageFactor = 2;  // the laser hurts twice as much as the flame
constexpr float kFullTurn = 360.0f;

}  // namespace

void BossSkills::Describe(engine::Fields& fields) {
  fields("skeletonAnimation", skeletonAnimation);
  fields("FXFlame", FXFlame);
  fields("duration", duration);
  fields("tick", tick);
  fields("damagePerTick", damagePerTick);
  fields("distance", distance);
  fields("layerFlameTarget", layerFlameTarget);
  fields("facing", facing);
  fields("LauchPoint", LauchPoint);
  fields("spikeNum", spikeNum);
  fields("timeBtwSpike", timeBtwSpike);
  fields("spikeDamage", spikeDamage);
  fields("prefSpike", prefSpike);
  fields("trajectorySpike", trajectorySpike);
  fields("layerSpikeTarget", layerSpikeTarget);
  fields("Eye", Eye);
  fields("imgEye", imgEye);
  fields("laserDuration", laserDuration);
  fields("laserDelay", laserDelay);
  fields("LrLaser", LrLaser);
  fields("far", far);
  fields("FXEndLaser", FXEndLaser);
  fields("raylenght", raylenght);
}

void BossSkills::OnStart() {
  // Without a skeleton no event is connected, and the skills start only when their methods are
  // called directly.
  if (engine::SkeletonAnimation* body = skeletonAnimation.Get()) {
    body->Events().Connect(this, [this](const engine::AnimationEvent& e, engine::TrackEntry&) { OnEvent(e); });
  }
}

void BossSkills::OnEvent(const engine::AnimationEvent& e) {
  if (e.name == kFlameEvent)
    OnFire();
  else if (e.name == kSpikeEvent)
    LaunchSpike();
  else if (e.name == kLaserEvent)
    Patrol();
}

void BossSkills::OnFrame() {
  FlameGun();
  ActiveLaser();
}

void BossSkills::PlayAnim(std::string_view animName, bool loop, float timeScale) {
  engine::SkeletonAnimation* body = skeletonAnimation.Get();
  if (!body) return;
  // Asking for the clip that plays already changes nothing: a clip whose own event starts a skill
  // that plays it would otherwise restart it for ever.
  const engine::TrackEntry* current = body->State() ? body->State()->GetCurrent(0) : nullptr;
  if (current && current->AnimationName() == animName && current->loop == loop) return;
  body->loop = loop;
  body->timeScale = timeScale;
  body->SetAnimation(0, animName, loop);
}

bool BossSkills::TickDue() {
  // The call that reaches the tick still returns false; the next one reports it. With tick 0.1 and
  // frames of 0.04 s, three calls raise the timer to 0.12 and the fourth returns true. Callers ask
  // only while their ray touches a target, so the timer stands still between contacts.
  if (timer < tick) {
    timer += GetTime().deltaTime;
    return false;
  }
  timer = 0.0f;
  return true;
}

void BossSkills::HurtPlayer(int amount) {
  GameManager* game = GameManager::Instance();
  // Damage goes to the game's current player, not to the collider that was hit, so the target
  // layers must stand for the player.
  if (PlayerController* player = game ? game->Player.Get() : nullptr) player->TakeDamgeFlame(amount);
}

// ---- flame ----

void BossSkills::OnFire() {
  PlayAnim(kFlameClip, false, 1.0f);
  Invoke("DelayFlame", kWindUp, [this] { DelayFlame(); });
}

void BossSkills::DelayFlame() {
  open = true;
  for (auto& fx : FXFlame)
    if (fx) fx->Play();
}

void BossSkills::InitRay() {
  currentDistance = 0.0f;
  currentDuration = 0.0f;
}

void BossSkills::FlameGun() {
  if (!open) return;
  const float dt = GetTime().deltaTime;
  // Covers a share of the remaining reach each frame, fast at first and then slower. With distance
  // 10 and frames of 0.02 s the share is 0.03, giving 0.3 and then 0.591. The cap at 1 stops a
  // frame longer than two thirds of a second from overshooting.
  currentDistance += (distance - currentDistance) * std::min(1.0f, dt * kReachGrowth);
  if (currentDuration < duration) {
    currentDuration += dt;
  } else {
    StopFire();
    return;
  }
  if (FXFlame.empty() || !FXFlame.front()) return;
  const glm::vec2 from(FXFlame.front()->Obj().Position());
  // A facing of 1 sends the ray left, and -1 sends it right.
  const glm::vec2 along(-static_cast<float>(facing), 0.0f);
  const engine::RaycastHit2D hit = engine::Physics2D::World().Raycast(from, along, currentDistance, layerFlameTarget);
  if (hit.collider && TickDue()) HurtPlayer(damagePerTick);
}

void BossSkills::StopFire() {
  open = false;
  for (auto& fx : FXFlame)
    if (fx) fx->Stop();
  // The next burst relies on these zeros to grow from nothing and last its full time, because
  // DelayFlame only opens the flame.
  currentDistance = 0.0f;
  currentDuration = 0.0f;
}

// ---- spikes ----

void BossSkills::LaunchSpike() {
  PlayAnim(kSpikeClip, false, 1.0f);
  Invoke("DelaySpike", kWindUp, [this] { DelaySpike(); });
}

void BossSkills::DelaySpike() {
  // With 3 spikes and 0.2 s between them, the delays are 0, 0.2 and 0.4 s and the offsets 0, -0.25
  // and -0.5. Each spike waits in its own routine.
  for (int i = 0; i < spikeNum; ++i)
    StartRoutine(IE_SpawnSpike(timeBtwSpike * static_cast<float>(i), static_cast<float>(i) * kSpikeStep));
}

engine::Routine BossSkills::IE_SpawnSpike(float delay, float direcBtwSpike) {
  co_await engine::Seconds(delay);
  SpawnSpike(direcBtwSpike);
}

void BossSkills::SpawnSpike(float direcBtwSpike) {
  const engine::Object* prototype = prefSpike.Get();
  const engine::Object* launch = LauchPoint.Get();
  const Trajectory* lob = trajectorySpike.Get();
  if (!prototype || !launch || !lob || !lob->FirePoint || !lob->MidlePoint) return;
  LevelManager* levels = LevelManager::Instance();
  LevelData* map = levels ? levels->currentMap.Get() : nullptr;
  // Spikes belong to the current map, or to the boss's own parent when there is none, so they
  // don't move along with the boss.
  engine::Object* parent = map ? map->ObjPtr() : Obj().Parent();
  engine::Object* made = engine::Instantiate(*prototype, launch->Position(), 0.0f, parent);
  Projectile* spike = made ? made->GetComponent<Projectile>() : nullptr;
  if (!spike) return;
  // The offset bends the launch direction, not the launch position. The vector isn't normalised
  // here, so the distance between the two trajectory points also reaches Init.
  const glm::vec3 direction =
      lob->MidlePoint->Position() - lob->FirePoint->Position() + glm::vec3(direcBtwSpike, 0.0f, 0.0f);
  spike->Init(direction, spikeDamage, lob->speedBullet, layerSpikeTarget, 0, nullptr);
}

// ---- eye laser ----

void BossSkills::Patrol() {
  // Has to come first: it clears activeLaser and ends the previous sweep, which would otherwise
  // compete with the new one for the eye's rotation.
  InitBeam();
  activeLaser = true;
  if (imgEye) imgEye->Obj().SetActive(true);
  if (engine::Object* eye = Eye.Get())
    tw_Patrol = engine::Tweens::RotateLocal(eye, kSweepTo, kSweepSeconds)
                    .Ease(engine::EaseKind::Linear)
                    .Loops(-1, engine::LoopType::Yoyo);
  // A routine left from an earlier start would end this sweep too soon.
  StopRoutine(patrolRoutine_);
  patrolRoutine_ = StartRoutine(IE_Patrol());
}

void BossSkills::InitBeam() {
  activeLaser = false;
  patrolDone = false;
  channeling = false;
  if (imgEye) imgEye->Obj().SetActive(false);
  angle = kConeOpening;
  if (Eye) Eye->SetLocalRotation(kEyeRest);
  if (imgEye) imgEye->Obj().SetLocalRotation(kConeRest);
  engine::Tweens::Kill(tw_Patrol);
  timer = 0.0f;
  timerLaser = 0.0f;
}

glm::vec3 BossSkills::point(float offsetAngle) const {
  const float theta = glm::radians((Eye ? Eye->Rotation() : 0.0f) + offsetAngle);
  // This is an offset from the eye, not a world position; callers add the eye's position where
  // they need one.
  return {std::cos(theta) * far, std::sin(theta) * far, 0.0f};
}

void BossSkills::ActiveLaser() {
  if (!activeLaser || !Eye) return;
  const glm::vec3 p1 = point(-angle * 0.5f);
  const glm::vec3 p2 = point(angle * 0.5f);
  const glm::vec3 centre = point(0.0f);
  const float chord = glm::length(p1 - p2);
  // Stored before Channelling runs, since LaserBeam takes its direction from it in the same frame.
  direcBeam = centre;
  if (imgEye) imgEye->fillAmount = angle / kFullTurn;
  if (channeling) {
    Channelling();
    if (imgEye) {
      const float eyeLocal = Eye->LocalRotation();
      // With the eye at 90 and the cone at 30 degrees this gives 90 - 15 = 75, the resting angle,
      // so the image doesn't jump when narrowing begins.
      imgEye->Obj().SetLocalRotation(eyeLocal - (angle * 0.5f + std::fabs(eyeLocal - kEyeRest)));
    }
  }
  const glm::vec2 look = glm::vec2(Eye->Position() + centre);
  // Searches a circle at the far end of the cone, not the whole cone. With far 15 and 30 degrees
  // the chord is about 7.76, so the radius is about 3.88. Once patrolDone is set the target stays
  // fixed, and the player can step out of the aim.
  engine::Collider* seen = engine::Physics2D::World().OverlapCircle(look, chord * 0.5f, layerFlameTarget);
  if (seen && !patrolDone) target = seen->Obj().Position();
}

engine::Routine BossSkills::IE_Patrol() {
  // The default delay of 3 s ends the sweep on its way back: the eye reaches 130 degrees after 2 s
  // and is near 110 when it stops.
  co_await engine::Seconds(laserDelay);
  patrolDone = true;
  engine::Tweens::Kill(tw_Patrol);
  engine::Object* eye = Eye.Get();
  if (!eye) co_return;
  const glm::vec3 to = target - eye->Position();
  const float aim = glm::degrees(std::atan2(to.y, to.x));
  // A turn of the world angle: the local one moves by the same amount.
  const float turn = std::remainder(aim - eye->Rotation(), kFullTurn);
  engine::Tweens::RotateLocal(eye, eye->LocalRotation() + turn, kLockSeconds).OnComplete([this] { channeling = true; });
}

void BossSkills::Channelling() {
  // Applied per frame without the frame time: 30 becomes 27.1, then 24.49, and about 76 frames
  // pass before the beam fires, so the warning is shorter at higher frame rates.
  angle += (kNarrowest - angle) * kNarrowShare;
  if (std::fabs(angle - kNarrowest) > kNarrowDone) return;
  if (imgEye) imgEye->Obj().SetActive(false);
  LaserBeam();
}

void BossSkills::LaserBeam() {
  engine::LineRenderer* beam = LrLaser.Get();
  if (!Eye) return;
  if (beam) beam->Obj().SetActive(true);
  if (FXEndLaser && !FXEndLaser->IsPlaying()) FXEndLaser->Play();
  const glm::vec2 from(Eye->Position());
  // Normalising a zero vector would give no usable direction, so the beam then points left.
  const glm::vec2 along = glm::length(direcBeam) > 0.0f ? glm::normalize(glm::vec2(direcBeam)) : glm::vec2(-1.0f, 0.0f);
  glm::vec2 end = from + along * raylenght;
  // The ray stops at the first collider in layerSpikeTarget, and only one that is also in
  // layerFlameTarget brings damage. An obstacle in front of the player therefore shields them.
  const engine::RaycastHit2D hit = engine::Physics2D::World().Raycast(from, along, raylenght, layerSpikeTarget);
  if (hit.collider) {
    end = hit.point;
    if (FXEndLaser) FXEndLaser->Obj().SetPosition(glm::vec3(end, 0.0f));
    beamEnd = glm::vec3(end, 0.0f);
    if (layerFlameTarget.Contains(hit.collider->Obj().Layer()) && TickDue())
      HurtPlayer(damagePerTick * kLaserDamageFactor);
  }
  if (beam) {
    beam->useWorldSpace = true;
    beam->positions = {from, end};
  }
  if (timerLaser < laserDuration) {
    timerLaser += GetTime().deltaTime;
  } else {
    timerLaser = 0.0f;
    DeactiveLaser();
  }
}

void BossSkills::DeactiveLaser() {
  if (LrLaser) LrLaser->Obj().SetActive(false);
  if (FXEndLaser) FXEndLaser->Stop();
  // Stops ActiveLaser from the next frame on. The other flags stay set until InitBeam clears them
  // for the next laser.
  activeLaser = false;
}
