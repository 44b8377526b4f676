/*
 * Runs three boss attacks, each started by OnShoot() as a coroutine that waits out a delay and
 * then opens the way for per-frame or per-physics-step work. The eye laser moves through patrol,
 * lock, turn, narrowing and beam, steered by activeLaser, patrolDone and channeling, which
 * InitBeam() resets before a new cycle. The energy beam is live while isActive is set and deals
 * its damage in physics steps. The hypnosis attack grows one shared ray length, tests three
 * directions with it, and times the curse apart from the rays, so the curse goes on after they
 * vanish.
 */
#include "weapons/boss_ray_attacks.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

#include "core/flow/layer_tag_ctrl.h"
#include "core/player/player_controller.h"
#include "core/unit/base_tank.h"
#include "engine/base/numbers.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/drawing/line_renderer.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "weapons/battle_links.h"
#include "weapons/strike_support.h"

ENGINE_COMPONENT(LaserAttack);
ENGINE_COMPONENT(KamehaAttack);
ENGINE_COMPONENT(HypnosisAttack);

namespace {

using layertag::LayerTagCtrl;

// The eye's patrol: it starts at 90 degrees with its cone drawn from 75, and swings to 130 and
// back every 2 seconds.
constexpr float kEyeRest = 90.0f;
// This is the eye's rest heading less half the open cone: 90 - 30 / 2 = 75.
constexpr float kConeRest = 75.0f;
constexpr float kEyeSwing = 130.0f;
constexpr float kSwingSeconds = 2.0f;
constexpr float kTurnSeconds = 1.0f;
constexpr float kConeOpen = 30.0f;
// Channelling narrows the cone toward 1 degree by a tenth of the gap a frame.
constexpr float kConeShut = 1.0f;
constexpr float kNarrowing = 0.1f;
constexpr float kShutEnough = 0.01f;
// The hypnosis rays stop growing this close to their full length.
constexpr float kRaysGrown = 0.1f;

// The object is activated before its systems play, because Emitting() reports false for an
// inactive one and LaserBeam() would then start the effect again in the next frame.
void Play(engine::Object* effect) {
  if (!effect) return;
  effect->SetActive(true);
  for (engine::ParticleSystem* fx : effect->GetComponentsInChildren<engine::ParticleSystem>()) fx->Play();
}

void Stop(engine::Object* effect) {
  if (!effect) return;
  for (engine::ParticleSystem* fx : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) fx->Stop();
}

// Callers ask this before Play(), so that an effect already running is not restarted every frame.
bool Emitting(engine::Object* effect) {
  if (!effect || !effect->ActiveInHierarchy()) return false;
  for (engine::ParticleSystem* fx : effect->GetComponentsInChildren<engine::ParticleSystem>()) {
    if (fx->IsEmitting()) return true;
  }
  return false;
}

/// The signed turn from `from` to `to` degrees, the short way.
float ShortTurn(float from, float to) {
  // fmod keeps the sign of the difference and stays within 360 either way, so one correction is
  // enough: from 350 to 10 gives -340, then 20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

}  // namespace

// --- LaserAttack: the eye laser ---

void LaserAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("Eye", Eye);
  fields("imgEye", imgEye);
  fields("laserDuration", laserDuration);
  fields("laserDelay", laserDelay);
  fields("LrLaser", LrLaser);
  fields("layerLaserTarget", layerLaserTarget);
  fields("layerLaserPatrol", layerLaserPatrol);
  fields("patrolFar", patrolFar);
  fields("tick", tick);
  fields("FXEndLaser", FXEndLaser);
  fields("laserLenght", laserLenght);
}

void LaserAttack::OnStart() {
  if (engine::SpriteRenderer* cone = imgEye.Get()) cone->Obj().SetActive(false);
  if (engine::LineRenderer* line = LrLaser.Get()) line->Obj().SetActive(false);
}

// The patrol tween loops without end and the turn tween calls back into this object, so both must
// be stopped here.
void LaserAttack::OnDisable() {
  engine::Tweens::Kill(tw_Patrol);
  engine::Tweens::Kill(tw_Turn);
  BaseAttack::OnDisable();
}

void LaserAttack::OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) {
  StartRoutine(OnShootRoutine(_damage, _bulletSpeed, autoCalculateFireDir, _layerTarget));
}

engine::Routine LaserAttack::OnShootRoutine(int _damage, float, bool, engine::LayerMask) {
  PlayFX();
  co_await engine::Seconds(shootDelay);
  // The beam reads this field at every burn. A shot fired during a running cycle therefore changes
  // the damage of that cycle, although Patrol() then returns at once.
  damage = static_cast<float>(_damage);
  Patrol();
}

void LaserAttack::PlayFX() {
  engine::Object* eye = Eye.Get() ? Eye.Get() : &Obj();
  // The glow is picked at random and made once; later shots replay the same one for as long as the
  // reference holds.
  if (!FXStartLaser.Get() && !fireFx.empty()) {
    const int pick = FxRng().Range(0, static_cast<int>(fireFx.size()));
    if (engine::Object* prototype = fireFx[static_cast<size_t>(pick)].Get()) {
      engine::Object* made = engine::Instantiate(*prototype, eye);
      made->SetLocalPosition(glm::vec3(0.0f));
      FXStartLaser.Reset(made->GetComponentInChildren<engine::ParticleSystem>(true));
    }
  }
  if (engine::ParticleSystem* glow = FXStartLaser.Get()) glow->Play();
  if (isPlaySound) weapons::PlayShootFx(shootFx);
}

void LaserAttack::Patrol() {
  if (activeLaser) return;
  // This has to come before activeLaser is set, because InitBeam() clears that flag. It also kills
  // old tweens and puts the eye back to 90 degrees, from where the new swing starts.
  InitBeam();
  activeLaser = true;
  if (engine::SpriteRenderer* cone = imgEye.Get()) cone->Obj().SetActive(true);
  if (engine::Object* eye = Eye.Get()) {
    tw_Patrol = engine::Tweens::RotateLocal(eye, kEyeSwing, kSwingSeconds)
                    .Ease(engine::EaseKind::Linear)
                    .Loops(-1, engine::LoopType::Yoyo);
  }
  StartRoutine(IE_Patrol());
}

void LaserAttack::InitBeam() {
  activeLaser = false;
  patrolDone = false;
  channeling = false;
  if (engine::SpriteRenderer* cone = imgEye.Get()) {
    cone->Obj().SetActive(false);
    cone->Obj().SetLocalRotation(kConeRest);
  }
  angle = kConeOpen;
  if (engine::Object* eye = Eye.Get()) eye->SetLocalRotation(kEyeRest);
  engine::Tweens::Kill(tw_Patrol);
  engine::Tweens::Kill(tw_Turn);
  timer = 0.0f;
  timerLaser = 0.0f;
}

engine::Routine LaserAttack::IE_Patrol() {
  co_await engine::Seconds(laserDelay);
  // From here ActiveLaser() no longer updates target, so the turn aims at a fixed point. The
  // patrol tween is killed next, as two tweens would otherwise fight over the eye's rotation.
  patrolDone = true;
  engine::Tweens::Kill(tw_Patrol);
  engine::Object* eye = Eye.Get();
  if (!eye) co_return;
  const glm::vec3 at = eye->Position();
  const float aim = glm::degrees(std::atan2(target.y - at.y, target.x - at.x));
  const float from = eye->Rotation();
  // For a target 3 left of and 3 below the eye, aim is -135. From a heading of 100 the difference
  // is -235, so the eye turns +125 and ends at 225, the same direction.
  const float turn = ShortTurn(from, aim);
  // The tween runs a factor from 0 to 1 instead of the angle itself, which keeps the eye on the
  // short way. Narrowing waits for its completion callback.
  tw_Turn = engine::Tweens::Float(this, 0.0f, 1.0f, kTurnSeconds,
                                  [this, from, turn](float k) {
                                    if (engine::Object* e = Eye.Get()) e->SetRotation(from + turn * k);
                                  })
                .Ease(engine::EaseKind::OutQuad)
                .OnComplete([this] { channeling = true; });
}

// The result is an offset from the eye, not a world position; sin(90 - a) stands for cos(a). With
// heading 90, no offset and patrolFar 15 it is (0, 15, 0).
glm::vec3 LaserAttack::point(float offsetAngle) const {
  const engine::Object* eye = Eye.Get() ? Eye.Get() : &Obj();
  const float a = eye->Rotation() + offsetAngle;
  return glm::vec3(std::sin(glm::radians(90.0f - a)) * patrolFar, std::sin(glm::radians(a)) * patrolFar, 0.0f);
}

void LaserAttack::OnFrame() {
  if (activeLaser) ActiveLaser();
}

void LaserAttack::ActiveLaser() {
  engine::Object* eye = Eye.Get() ? Eye.Get() : &Obj();
  const glm::vec3 a = point(-angle * 0.5f);
  const glm::vec3 b = point(angle * 0.5f);
  const glm::vec3 c = point(0.0f);
  // The chord sets the size of the search circle at the cone's far end. With 30 degrees and
  // patrolFar 15 it is about 7.76, a radius of 3.88, so the circle does not cover the space close
  // to the eye.
  const float chord = glm::length(a - b);
  // Stored before Channelling() runs, since LaserBeam() fires along it in the same frame.
  direcBeam = c;
  engine::SpriteRenderer* cone = imgEye.Get();
  if (cone) cone->fillAmount = angle / 360.0f;
  if (channeling) {
    Channelling();
    if (!activeLaser) return;  // the beam ended in this frame
    if (cone) {
      const float local = eye->LocalRotation();
      cone->Obj().SetLocalRotation(local - (angle * 0.5f + std::fabs(local - kEyeRest)));
    }
  }
  // The middle of the far end doubles as the lock point when the circle finds nothing, so the eye
  // has something to turn to in any case.
  const glm::vec3 centre = eye->Position() + c;
  engine::Collider* seen =
      chord > 0.0f ? engine::Physics2D::World().OverlapCircle(glm::vec2(centre), chord * 0.5f, layerLaserPatrol)
                   : nullptr;
  // It locks onto the middle of what it saw. A tank's origin lies on the ground under its hull,
  // and a beam aimed there from afar would pass under the hull between the wheels.
  if (!patrolDone) target = seen ? glm::vec3(seen->Bounds().Center(), 0.0f) : centre;
}

// The opening goes 30, 27.1, 24.49 and so on, and comes within 0.01 of 1 degree after about 76
// frames. The pace follows frames, not seconds. Later frames pass the check as well, so this keeps
// calling LaserBeam() until the beam ends.
void LaserAttack::Channelling() {
  angle = angle + (kConeShut - angle) * kNarrowing;
  if (std::fabs(angle - kConeShut) > kShutEnough) return;
  if (engine::SpriteRenderer* cone = imgEye.Get()) cone->Obj().SetActive(false);
  LaserBeam();
}

void LaserAttack::LaserBeam() {
  engine::Object* eye = Eye.Get() ? Eye.Get() : &Obj();
  engine::LineRenderer* line = LrLaser.Get();
  if (line) {
    line->Obj().SetActive(true);
    line->useWorldSpace = true;
    // Both ends are written by index below, so the line must hold at least two points.
    if (line->positions.size() < 2) line->positions.resize(2, glm::vec2(eye->Position()));
  }
  if (!Emitting(FXEndLaser.Get())) Play(FXEndLaser.Get());
  const glm::vec3 from = eye->Position();
  if (line) line->positions[0] = glm::vec2(from);
  // Normalizing a zero vector would give NaN, so a beam without a direction points right.
  const glm::vec2 along = glm::length(direcBeam) > 0.0f ? glm::normalize(glm::vec2(direcBeam)) : glm::vec2(1.0f, 0.0f);
  const engine::RaycastHit2D hit =
      engine::Physics2D::World().Raycast(glm::vec2(from), along, laserLenght, layerLaserTarget);
  if (hit) {
    beamEnd = glm::vec3(hit.point, 0.0f);
    if (line) line->positions[1] = hit.point;
    if (engine::Object* glow = FXEndLaser.Get()) glow->SetPosition(beamEnd);
    if (layerLaserTarget.Contains(hit.collider->Obj().Layer())) {
      // The clock moves only while the ray hits something, and the burn falls in the frame that
      // finds it full. With tick 0.1 and frames of 0.04 seconds, three frames fill it to 0.12 and
      // the fourth burns. A hit on something other than a tank uses up the tick without damage.
      if (timer < tick) {
        timer += GetTime().deltaTime;
      } else {
        timer = 0.0f;
        if (BaseTank* tank = hit.collider->Obj().GetComponentInParent<BaseTank>()) {
          tank->TakeDamgeFlame(engine::TruncToInt(dameRate * damage));
        }
      }
    }
  } else if (engine::Object* glow = FXEndLaser.Get(); glow && line) {
    glow->SetPosition(glm::vec3(line->positions[1], 0.0f));
  }
  // This counts from the first frame of the beam, so patrol, turn and narrowing are not part of
  // laserDuration.
  if (timerLaser < laserDuration) {
    timerLaser += GetTime().deltaTime;
  } else {
    timerLaser = 0.0f;
    DeactiveLaser();
  }
}

// Clearing activeLaser stops the frame work and lets the next Patrol() through. The other cycle
// flags keep their values until InitBeam() resets them.
void LaserAttack::DeactiveLaser() {
  if (engine::LineRenderer* line = LrLaser.Get()) line->Obj().SetActive(false);
  Stop(FXEndLaser.Get());
  activeLaser = false;
}

// --- KamehaAttack: the energy beam ---

void KamehaAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("RootLaser", RootLaser);
  fields("sizeDetect", sizeDetect);
  fields("offsetDetect", offsetDetect);
  fields("firstDelay", firstDelay);
  fields("laserDuration", laserDuration);
  fields("LayerTarget", LayerTarget);
  fields("tick", tick);
}

void KamehaAttack::Init(int dicMove, int layer, engine::LayerMask _layerTarget) {
  BaseAttack::Init(dicMove, layer, _layerTarget);
  SetLayerExplosion();
}

// Without an owner, or with one that does not target the player, LayerTarget keeps its value.
// OnShoot() later replaces it with the mask of the shot.
void KamehaAttack::SetLayerExplosion() {
  const BaseTank* owner = Obj().GetComponentInParent<BaseTank>();
  const int playerLayer = LayerTagCtrl::NameToLayer(LayerTagCtrl::L_Player);
  if (owner && owner->layerTarget.Contains(playerLayer)) LayerTarget = engine::LayerMask{}.With(playerLayer);
}

void KamehaAttack::OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) {
  LayerTarget = _layerTarget;
  damage = ShotDamage(_damage);
  // The share is cut to a whole number: damage 100 over 3 seconds at tick 0.2 makes 15 ticks of
  // 6.67, so 6 each. Both laserDuration and tick must be above zero.
  damagePerTick = engine::TruncToInt(static_cast<float>(damage) / (laserDuration / tick));
  StartRoutine(OnShootRoutine(_damage, _bulletSpeed, autoCalculateFireDir, _layerTarget));
}

engine::Routine KamehaAttack::OnShootRoutine(int, float, bool, engine::LayerMask) {
  co_await engine::Seconds(firstDelay);
  isActive = true;
  // The beam's look is the muzzle effect, which lasts the live time.
  PlayFXFire();
  co_await engine::Seconds(laserDuration);
  isActive = false;
}

// The box is tested in the physics step, which is why its clock adds fixedDeltaTime.
void KamehaAttack::OnStep() {
  if (isActive) ActiveLaser();
}

void KamehaAttack::ActiveLaser() {
  const engine::Object* root = RootLaser.Get() ? RootLaser.Get() : &Obj();
  if (sizeDetect.x <= 0.0f || sizeDetect.y <= 0.0f) return;
  // The offset turns with the root: at 90 degrees, an offset of (2, 1) puts the centre at (-1, 2)
  // from the root.
  const glm::vec2 centre = glm::vec2(root->Position()) + root->Right() * offsetDetect.x + root->Up() * offsetDetect.y;
  for (engine::Collider* c :
       engine::Physics2D::World().OverlapBoxAll(centre, glm::vec2(sizeDetect), root->Rotation(), LayerTarget)) {
    CanTakeDamage* target = c->Obj().GetComponentInParent<CanTakeDamage>();
    if (!target) break;  // something that cannot be hurt shields what lies behind it in this step
    // One clock for the whole beam: every collider in the box moves it.
    if (timer < tick) {
      // With tick 0.2 and a step of 0.03, a lone collider fills the clock in seven steps and is
      // hurt in the eighth. Two colliders fill it twice as fast, and the damage goes to the one
      // that finds it full.
      timer += GetTime().fixedDeltaTime;
      continue;
    }
    timer = 0.0f;
    invokeCbResult1(true, glm::vec3(c->ClosestPoint(glm::vec2(Obj().Position())), 0.0f));
    target->TakeDamgeFlame(damagePerTick);
  }
}

// --- HypnosisAttack: the hypnosis rays ---

void HypnosisAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("timeCurse", timeCurse);
  fields("firstDelay", firstDelay);
  fields("FXChanneling", FXChanneling);
  fields("MidlePoint", MidlePoint);
  fields("TopPoint", TopPoint);
  fields("BotPoint", BotPoint);
  fields("distance", distance);
  fields("smooth", smooth);
  fields("layerHynosis", layerHynosis);
}

void HypnosisAttack::OnStart() { player.Reset(weapons::Player()); }

PlayerController* HypnosisAttack::Player() {
  // A revive replaces the tank: the one kept may be gone.
  if (!player.Get()) player.Reset(weapons::Player());
  return player.Get();
}

void HypnosisAttack::OnDisable() {
  // A curse does not outlive the one who cast it.
  if (takeHypnosis) EndHypnosis();
  onSkill = false;
  currentDistance = 0.0f;
  BaseAttack::OnDisable();
}

void HypnosisAttack::OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                             engine::LayerMask _layerTarget) {
  StartRoutine(OnShootRoutine(_damage, _bulletSpeed, autoCalculateFireDir, _layerTarget));
}

engine::Routine HypnosisAttack::OnShootRoutine(int, float, bool, engine::LayerMask) {
  PlayFXChanneling();
  co_await engine::Seconds(firstDelay);
  onSkill = true;
}

void HypnosisAttack::PlayFXChanneling() {
  Play(FXChanneling.Get());
  if (isPlaySound) weapons::PlayShootFx(shootFx);
}

// The end point gives only the direction; the reach is currentDistance, so a point 2 units away is
// not touched by a ray grown to 0.5. Zero lengths return no hit before normalize can divide by
// zero.
engine::RaycastHit2D HypnosisAttack::Hit(glm::vec3 origin, glm::vec3 end) const {
  const glm::vec2 d = glm::vec2(end - origin);
  if (glm::length(d) <= 0.0f || currentDistance <= 0.0f) return {};
  return engine::Physics2D::World().Raycast(glm::vec2(origin), glm::normalize(d), currentDistance, layerHynosis);
}

void HypnosisAttack::OnHypnosis() {
  PlayerController* tank = Player();
  if (!tank) return;
  tank->TakeHypnosis();
  // Set only when there was a tank to curse, so the curse clock does not run for nobody.
  takeHypnosis = true;
}

void HypnosisAttack::EndHypnosis() {
  if (PlayerController* tank = Player()) tank->EndHypnosis();
  takeHypnosis = false;
  // Reset even when the tank is gone, so that the next curse lasts its full timeCurse.
  timer = 0.0f;
}

void HypnosisAttack::OnFrame() {
  // The curse is timed before the onSkill check, because the rays usually end long before it does
  // and the function returns early without them.
  if (takeHypnosis) {
    if (timer < timeCurse) {
      timer += GetTime().deltaTime;
    } else {
      EndHypnosis();
    }
  }
  engine::Object* rays = subFX.Get();
  if (!onSkill) {
    Stop(rays);
    // The next shot has to grow its rays from nothing again.
    currentDistance = 0.0f;
    return;
  }
  if (!Emitting(rays)) Play(rays);
  // With distance 1 and smooth 0.1 the length goes 0.1, 0.19, 0.271, and the gap falls to 0.1 in
  // the 22nd frame. That frame still casts its rays; the next one stops the effect.
  currentDistance = currentDistance + (distance - currentDistance) * smooth;
  if (distance - currentDistance <= kRaysGrown) onSkill = false;
  // No rays are cast during a curse, so a second touch cannot lay it again, though the rays go on
  // growing.
  if (takeHypnosis) return;
  const glm::vec3 from = rays ? rays->Position() : Obj().Position();
  // The middle ray is tried first, and the first touch ends the search, so one frame lays the
  // curse once at most.
  for (const engine::Ref<engine::Object>* toward : {&MidlePoint, &TopPoint, &BotPoint}) {
    const engine::Object* end = toward->Get();
    if (!end || !Hit(from, end->Position())) continue;
    // Whatever the ray touched, the curse falls on the player's tank.
    OnHypnosis();
    return;
  }
}
