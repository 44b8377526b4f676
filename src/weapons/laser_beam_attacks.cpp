/*
 * Draws beams from a muzzle along a ray and burns what the ray strikes at intervals. In both
 * attacks the shoot routine only waits, stores the damage and lights the beam; activeLaser then
 * hands over to the per-frame or per-physics-step LaserBeam, which casts, places line and spark,
 * counts contact time and finally switches itself off. The barrel beam ends after a set time, the
 * sweep when its aim point reaches the far end. The spark's active state doubles as the sign that
 * a beam has already started, so DeactiveLaser must hide it before the next beam can play its
 * start effects.
 */
#include "weapons/laser_beam_attacks.h"

#include <glm/geometric.hpp>

#include "core/audio/audio_manager.h"
#include "core/flow/layer_tag_ctrl.h"
#include "core/game_manager.h"
#include "core/player/player_controller.h"
#include "core/unit/base_tank.h"
#include "data/hub/data_manager.h"
#include "data/roster/player_tank.h"
#include "data/roster/tank.h"
#include "engine/audio/audio.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/drawing/line_renderer.h"
#include "engine/drawing/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/input.h"
#include "engine/platform/input_state.h"
#include "weapons/attach_effect.h"
#include "weapons/battle_links.h"

ENGINE_COMPONENT(LaserBeamAttack1);
ENGINE_COMPONENT(LaserFixedDir);
ENGINE_COMPONENT(LaserFixedDirAttack);
ENGINE_COMPONENT(LaserBeamAttack);

namespace {

constexpr const char* kDeveloperKey = "Keypad 6";
// Each evolution level past the first widens the beam by this share of its width.
constexpr float kWidthPerLevel = 1.0f / 2.5f;
// A sweep ends once its aim point is this close to the end, world units.
constexpr float kSweepDone = 0.1f;

// The object is activated before its particle systems are played, so a hidden effect can be passed
// in; null is ignored.
void PlayParticles(engine::Object* effect) {
  if (!effect) return;
  effect->SetActive(true);
  for (engine::ParticleSystem* fx : effect->GetComponentsInChildren<engine::ParticleSystem>()) fx->Play();
}

// Lands exactly on `to` when it is within reach, so a caller never overshoots. From (0, 0) to (3,
// 4) with a step of 1 the result is (0.6, 0.8). The test for zero length keeps the division
// defined even with a negative step.
glm::vec2 MoveTowards(glm::vec2 from, glm::vec2 to, float maxStep) {
  const glm::vec2 d = to - from;
  const float len = glm::length(d);
  if (len <= maxStep || len == 0.0f) return to;
  return from + d / len * maxStep;
}

// A zero vector comes back unchanged, since normalising it would divide by zero.
glm::vec3 Normalised(glm::vec3 v) { return glm::length(v) > 0.0f ? glm::normalize(v) : v; }

}  // namespace

bool LaserBeamAttack1::developerKeys = false;

// --- LaserBeamAttack1 ---

LaserBeamAttack1::LaserBeamAttack1(const LaserBeamAttack1& other)
    : BaseAttack(other),
      firstDelay(other.firstDelay),
      lineRenderer(other.lineRenderer),
      PrefFXEndLaser(other.PrefFXEndLaser),
      FXChannelling(other.FXChannelling),
      channellingDuration(other.channellingDuration),
      layerLaserTarget(other.layerLaserTarget),
      tick(other.tick),
      laserDuration(other.laserDuration),
      maxLen(other.maxLen),
      hasSound(other.hasSound),
      widens(other.widens),
      limitedReach(other.limitedReach) {}

// hasSound, widens and limitedReach are not listed here: they belong to the class and are set by
// its constructor, not by a template's fields.
void LaserBeamAttack1::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("firstDelay", firstDelay);
  fields("lineRenderer", lineRenderer);
  fields("PrefFXEndLaser", PrefFXEndLaser);
  fields("FXChannelling", FXChannelling);
  fields("channellingDuration", channellingDuration);
  fields("layerLaserTarget", layerLaserTarget);
  fields("tick", tick);
  fields("laserDuration", laserDuration);
  fields("maxLen", maxLen);
}

void LaserBeamAttack1::OnStart() {
  if (widens) {
    // The beam grows with the evolution of the player's current tank, whoever carries it.
    if (DataManager::TryInstance()) {
      if (const Tank* tank = PlayerTank::GetCurrentTank()) {
        if (engine::LineRenderer* line = lineRenderer.Get()) {
          // Level 1 adds nothing; level 3 gives 2 * 0.4 = 0.8, so both widths become 1.8 times as
          // large. The factor is applied to the line's present width, so running this twice on one
          // line would widen it twice.
          const float grow = static_cast<float>(tank->evolveLevel() - 1) * kWidthPerLevel;
          line->startWidth = line->startWidth * (1.0f + grow);
          line->endWidth = line->endWidth * (1.0f + grow);
        }
      }
    }
  }
  if (engine::Object* prototype = PrefFXEndLaser.Get()) {
    engine::Object* made = engine::Instantiate(*prototype, weapons::CurrentMapObject());
    // Must start hidden: LaserBeam takes an inactive spark as the start of a new beam. The copy
    // constructor does not carry fxEndLaser over, so each copy makes its own here.
    made->SetActive(false);
    fxEndLaser.Reset(made);
  }
  if (engine::LineRenderer* line = lineRenderer.Get()) line->Obj().SetActive(false);
}

void LaserBeamAttack1::OnDisable() {
  StopSfx();
  BaseAttack::OnDisable();
}

void LaserBeamAttack1::OnDestroy() {
  // The spark lives under the map, beside the beam; it goes with the gun.
  if (engine::Object* end = fxEndLaser.Get()) GetScene().Destroy(end);
}

// Mask and damage are stored only after both waits, together with the lighting of the beam.
// timerLaser is not touched, so a shot that completes while the beam is burning changes its damage
// and mask but does not prolong it.
engine::Routine LaserBeamAttack1::OnShootRoutine(int _damage, float, bool, engine::LayerMask _layerTarget) {
  co_await engine::Seconds(firstDelay);
  PlayParticles(FXChannelling.Get());
  co_await engine::Seconds(channellingDuration);
  layerLaserTarget = _layerTarget;
  activeLaser = true;
  damage = _damage;
}

void LaserBeamAttack1::OnFrame() {
  if (developerKeys && engine::Input().KeyDown(kDeveloperKey)) {
    activeLaser = true;
    layerLaserTarget = layertag::LayerTagCtrl::Mask({layertag::LayerTagCtrl::L_Ground});
  }
  LaserBeam();
}

// With a tick of 0.1 and frames of 0.03 s, four frames bring the timer to 0.12 and the fifth
// burns. The surplus is dropped, and the timer restarts even if the struck object cannot take
// damage, as with a wall.
void LaserBeamAttack1::Tick(engine::Collider& struck) {
  if (timer < tick) {
    timer += GetTime().deltaTime;
    return;
  }
  timer = 0.0f;
  if (CanTakeDamage* target = struck.Obj().GetComponentInParent<CanTakeDamage>()) {
    target->TakeDamgeFlame(ShotDamage(damage));
  }
}

void LaserBeamAttack1::LaserBeam() {
  if (!activeLaser) return;
  engine::LineRenderer* line = lineRenderer.Get();
  if (line) line->Obj().SetActive(true);
  engine::Object* end = fxEndLaser.Get();
  if (end && !end->ActiveSelf()) {
    // The hum starts once a beam, with its spark.
    if (hasSound) PlaySfx();
    // Activating the spark closes this branch until DeactiveLaser hides it again, which keeps the
    // hum and the particles from restarting every frame.
    end->SetActive(true);
    PlayParticles(end);
  }
  directionLaser = FireVector();
  const engine::Object* origin = Muzzle();
  const glm::vec3 from = origin->Position();
  const glm::vec3 along = Normalised(directionLaser);
  // The end point when nothing is struck. An unlimited beam still casts without bound, so a hit
  // 150 units away with maxLen 100 draws a line of 150, while a miss draws one of 100.
  glm::vec3 tip = from + along * maxLen;
  const float reach = limitedReach ? maxLen : engine::kQueryDistanceInfinity;
  const engine::RaycastHit2D hit =
      engine::Physics2D::World().Raycast(glm::vec2(from), glm::vec2(directionLaser), reach, layerLaserTarget);
  if (hit) {
    beamEnd = glm::vec3(hit.point, 0.0f);
    if (end) end->SetPosition(beamEnd);
    // The unlimited beam keeps the firing direction and takes only its length from the hit; the
    // limited one ends on the hit point itself.
    tip = limitedReach ? beamEnd : from + along * glm::length(beamEnd - from);
    Tick(*hit.collider);
  } else if (end) {
    end->SetPosition(tip);
  }
  if (line) {
    line->useWorldSpace = true;
    line->positions = {glm::vec2(from), glm::vec2(tip)};
  }
  // Time runs whether or not the ray strikes anything. The frame that finds the duration used up
  // has still cast and may have burned before it hides the beam.
  if (timerLaser < laserDuration) {
    timerLaser += GetTime().deltaTime;
  } else {
    timerLaser = 0.0f;
    DeactiveLaser();
    StopSfx();
  }
}

// Leaves the hum running, so a caller ending a beam must also call StopSfx, as LaserBeam does. The
// contact timer is kept too and carries into the next beam.
void LaserBeamAttack1::DeactiveLaser() {
  if (engine::LineRenderer* line = lineRenderer.Get()) line->Obj().SetActive(false);
  if (engine::Object* end = fxEndLaser.Get()) end->SetActive(false);
  activeLaser = false;
}

void LaserBeamAttack1::PlaySfx() {
  if (!weapons::SoundEnabled()) return;
  AudioManager* audio = AudioManager::TryInstance();
  if (!audio || audio->laserLoop.IsNone()) return;
  // Ends a loop still held before its handle is replaced, so two hums cannot overlap.
  StopSfx();
  soundFx = std::make_shared<engine::SoundLoop>(engine::Audio::StartLoop(audio->laserLoop));
}

// May be called at any time: dropping the handle makes a repeated call do nothing.
void LaserBeamAttack1::StopSfx() {
  if (soundFx) soundFx->Stop();
  soundFx.reset();
}

// Set at construction because OnStart already reads widens. limitedReach shortens the ray itself,
// not just the drawn line, so nothing beyond maxLen is burned.
LaserFixedDir::LaserFixedDir() {
  hasSound = false;
  widens = false;
  limitedReach = true;
}

// --- LaserBeamAttack: the sweep ---

void LaserBeamAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("firstDelay", firstDelay);
  fields("playFXFirst", playFXFirst);
  fields("TargetLaser", TargetLaser);
  fields("CurrentTargetLaser", CurrentTargetLaser);
  fields("LaserFar", LaserFar);
  fields("smooth", smooth);
  fields("LrLaser", LrLaser);
  fields("layerLaserTarget", layerLaserTarget);
  fields("FXEndLaser", FXEndLaser);
  fields("tick", tick);
}

// The mask passed in is ignored; the sweep casts against its own layerLaserTarget field. With
// playFXFirst the effects precede the delay and only the shot sound follows it.
engine::Routine LaserBeamAttack::OnShootRoutine(int _damage, float, bool, engine::LayerMask) {
  if (playFXFirst) PlaySubFX();
  co_await engine::Seconds(firstDelay);
  InitLaser(_damage);
  if (!playFXFirst) {
    PlayFXFire();
  } else if (isPlaySound) {
    weapons::PlayShootFx(shootFx);
  }
}

void LaserBeamAttack::InitLaser(int _damage) {
  damage = _damage;
  // The player's tank is fetched anew: a revive replaces it.
  GameManager* game = GameManager::TryInstance();
  player = game ? game->Player : engine::Ref<PlayerController>();
  engine::Object* centre = CurrentTargetLaser.Get();
  engine::Object* aim = TargetLaser.Get();
  if (!player.Get() || !centre || !aim) return;
  const glm::vec3 at = player->Obj().Position();
  centre->SetPosition(at);
  const glm::vec3 right = glm::vec3(centre->Right(), 0.0f);
  // The end is fixed when the sweep starts and does not follow the player. With the player at (3,
  // 0), right (1, 0) and LaserFar 10, the aim point travels from (8, 0) to (-2, 0), about 66 steps
  // at the default smooth of 0.15.
  TargetEndLaser = at - right * (LaserFar * 0.5f);
  aim->SetPosition(at + right * (LaserFar * 0.5f));
  const engine::Object* origin = Muzzle();
  directionLaser = aim->Position() - origin->Position();
  activeLaser = true;
}

void LaserBeamAttack::OnStep() {
  if (activeLaser) LaserBeam();
}

void LaserBeamAttack::LaserBeam() {
  engine::LineRenderer* line = LrLaser.Get();
  engine::Object* end = FXEndLaser.Get();
  engine::Object* aim = TargetLaser.Get();
  if (!aim) {
    DeactiveLaser();
    return;
  }
  const engine::Object* origin = Muzzle();
  const glm::vec3 from = origin->Position();
  if (line) {
    line->Obj().SetActive(true);
    line->useWorldSpace = true;
    // Both ends start at the muzzle and only a hit moves the second, so a ray that strikes nothing
    // leaves a line of no length and the spark where it was.
    line->positions = {glm::vec2(from), glm::vec2(from)};
  }
  if (end && !end->ActiveSelf()) PlayParticles(end);
  aim->SetPosition(glm::vec3(MoveTowards(glm::vec2(aim->Position()), glm::vec2(TargetEndLaser), smooth), 0.0f));
  directionLaser = aim->Position() - from;
  // The aim point gives only the direction; the ray runs on past it until it strikes something in
  // the mask.
  const engine::RaycastHit2D hit = engine::Physics2D::World().Raycast(glm::vec2(from), glm::vec2(directionLaser),
                                                                      engine::kQueryDistanceInfinity, layerLaserTarget);
  if (hit) {
    beamEnd = glm::vec3(hit.point, 0.0f);
    if (end) end->SetPosition(beamEnd);
    if (line) line->positions[1] = glm::vec2(beamEnd);
    if (timer < tick) {
      // Uses the fixed step because this runs from OnStep; the frame time would miscount the
      // contact.
      timer += GetTime().fixedDeltaTime;
    } else {
      timer = 0.0f;
      // The sweep burns tanks only.
      if (BaseTank* tank = hit.collider->Obj().GetComponentInParent<BaseTank>())
        tank->TakeDamgeFlame(ShotDamage(damage));
    }
  }
  // Compared in the plane only: the aim point is put at z 0 each step while TargetEndLaser keeps
  // the player's z, and a gap there could keep the sweep from ending.
  if (glm::length(glm::vec2(aim->Position()) - glm::vec2(TargetEndLaser)) <= kSweepDone) DeactiveLaser();
}

void LaserBeamAttack::DeactiveLaser() {
  if (engine::LineRenderer* line = LrLaser.Get()) line->Obj().SetActive(false);
  if (engine::Object* end = FXEndLaser.Get()) end->SetActive(false);
  activeLaser = false;
}
