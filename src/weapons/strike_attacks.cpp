/*
 * Places blows at chosen spots: shells dropped from above the player, meteors from random points
 * in a box, smashes on the ground, and impulses attached to the gun point. The attacks are
 * coroutines that pause between blows. The barrage fixes its aim once, then derives each shell's
 * start and marker from it through ThisTarget, ThisOriginal and Hit, and it must set markerLife
 * before the first marker. Both smashes remove the ground from their target layers and call an
 * Init that takes no heading or speed.
 */
#include "weapons/strike_attacks.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/flow/layer_tag_ctrl.h"
#include "core/player/player_controller.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/battle_links.h"
#include "weapons/projectile.h"
#include "weapons/spikes_and_poison.h"
#include "weapons/strike_support.h"

ENGINE_COMPONENT(CannonBarrageAttack);
ENGINE_COMPONENT(ChaosMeteorAttack);
ENGINE_COMPONENT(GorillaSmashAttack);
ENGINE_COMPONENT(HozGorillaSmashAttack);
ENGINE_COMPONENT(Electrical_ImpulsesAttack);

namespace {

constexpr float kShellHeight = 50.0f;  // shells start this far above the aim line
constexpr float kMarkerRay = 100.0f;
constexpr float kMarkerRaise = 1.0f;
constexpr float kShellSpeedShare = 0.5f;
constexpr float kSmashRay = 20.0f;
// A ground marker stays this long after its shell came down, seconds.
constexpr float kMarkerAfter = 0.3f;
constexpr float kSlowestShell = 1.0f;  // world units a second
// The smash turns the attack down for the single smash and level for the row, degrees.
constexpr float kSmashDown = -90.0f;

Projectile* ProjectileOf(engine::Object* made) { return made ? made->GetComponent<Projectile>() : nullptr; }

// A smash stands on the ground and takes the first collider in its box: the ground is no target,
// else it would take every blow that lands near it.
engine::LayerMask WithoutGround(engine::LayerMask targets) {
  // A negative result means there is no such layer; shifting by it would be undefined, so the mask
  // is then left as it was. Layer 8, for example, clears the bit worth 256.
  const int groundLayer = layertag::LayerTagCtrl::NameToLayer(layertag::LayerTagCtrl::L_Ground);
  return engine::LayerMask{targets.bits & ~(groundLayer >= 0 ? 1u << groundLayer : 0u)};
}

}  // namespace

// --- CannonBarrageAttack ---

void CannonBarrageAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("firstDelay", firstDelay);
  fields("distanceBtwBullet", distanceBtwBullet);
  fields("WarningPref", WarningPref);
  fields("warningFirst", warningFirst);
}

bool CannonBarrageAttack::Target(glm::vec3& at) {
  // A revive replaces the player's tank: take the one there is now, every time.
  player.Reset(weapons::Player());
  // On failure the output is left unwritten, so the caller must test the result before using it.
  if (!player.Get()) return false;
  at = player->Obj().Position();
  return true;
}

glm::vec3 CannonBarrageAttack::ThisTarget(glm::vec3 _target, int _index) const {
  // Index 0 lies on the aim itself. With a distance of 2, index 2 lies 4 units to the right and
  // index -1 lies 2 units to the left.
  return _target + glm::vec3(1.0f, 0.0f, 0.0f) * (distanceBtwBullet * static_cast<float>(_index));
}

glm::vec3 CannonBarrageAttack::ThisOriginal(glm::vec3 _thisTarget) const {
  return _thisTarget + glm::vec3(0.0f, kShellHeight, 0.0f);
}

glm::vec3 CannonBarrageAttack::Hit(glm::vec3 _rayPoint) const {
  glm::vec3 ground;
  // The barrage passes in a shell's start, so a ray of 100 reaches from 50 above the aim line to
  // 50 below it. If no ground is found, the given point comes back unchanged.
  return weapons::GroundBelow(_rayPoint, kMarkerRay, ground) ? ground : _rayPoint;
}

void CannonBarrageAttack::ActiveWarning(glm::vec3 _target) {
  // Reads markerLife, which OnShootRoutine works out before it places the first marker.
  weapons::SpawnMark(WarningPref.Get(), _target + glm::vec3(0.0f, kMarkerRaise, 0.0f), markerLife);
}

void CannonBarrageAttack::SpawnBulletCannon(glm::vec3 _startPos, int _damage, float _bulletSpeed,
                                            engine::LayerMask _layerTarget) {
  // Instantiates the bullet prefab directly because a shell starts at its own point in the sky,
  // not at the gun. Without a prefab no shell falls, but the barrage keeps its schedule.
  engine::Object* prototype = bullet.Get();
  if (!prototype) return;
  engine::Object* made = engine::Instantiate(*prototype, _startPos, 0.0f, weapons::CurrentMapObject());
  if (Projectile* shell = ProjectileOf(made)) {
    shell->Init(glm::vec3(0.0f, -1.0f, 0.0f), ShotDamage(_damage), _bulletSpeed * kShellSpeedShare, _layerTarget,
                bulletLayer, ReportForBullets());
  }
}

engine::Routine CannonBarrageAttack::OnShootRoutine(int _damage, float _bulletSpeed, bool,
                                                    engine::LayerMask _layerTarget) {
  co_await engine::Seconds(firstDelay);
  glm::vec3 aim;
  // The aim is taken once, after the opening delay, so markers and shells share it even if the
  // player moves on. Without a player the routine ends before any sound or marker.
  if (!Target(aim)) co_return;
  // Indices run half, half - 1, ... -half: an even count gives one shell more.
  const int half = bullTotal / 2;
  // The loops below walk from index half down to -half, so bullTotal 4 and 5 both give five
  // shells, and 0 and 1 both give one.
  auto start = [&](int i) { return ThisOriginal(ThisTarget(aim, i)); };
  // A marker stays until its shell is down: the whole barrage's schedule and the fall from 50 up.
  const float fall = kShellHeight / std::max(_bulletSpeed * kShellSpeedShare, kSlowestShell);
  // With bullTotal 5, shootDelay 0.4 and bullet speed 20 this is 0.4 × 5 × 1.5 = 3 seconds, plus
  // 50 / 10 = 5 for the fall, plus 0.3, or 8.3 in all. The lower bound on the shell speed keeps a
  // speed of 0 from dividing by zero.
  markerLife = shootDelay * static_cast<float>(2 * half + 1) * 1.5f + fall + kMarkerAfter;
  if (isPlaySound) weapons::PlayShootFx(shootFx);
  if (warningFirst) {
    // With those numbers the markers appear from 0 to 0.8 seconds and the shells start from 2.4 to
    // 4.0, in the same order as their markers.
    for (int i = half; i >= -half; --i) {
      ActiveWarning(Hit(start(i)));
      co_await engine::Seconds(shootDelay * 0.5f);
    }
    co_await engine::Seconds(shootDelay * static_cast<float>(bullTotal) * 0.5f);
    for (int i = half; i >= -half; --i) {
      co_await engine::Seconds(shootDelay);
      SpawnBulletCannon(start(i), _damage, _bulletSpeed, _layerTarget);
    }
  } else {
    // Here each shell starts one shootDelay after its own marker, before the next marker is shown.
    for (int i = half; i >= -half; --i) {
      ActiveWarning(Hit(start(i)));
      co_await engine::Seconds(shootDelay);
      SpawnBulletCannon(start(i), _damage, _bulletSpeed, _layerTarget);
    }
  }
}

// --- ChaosMeteorAttack ---

void ChaosMeteorAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("offsetSpawn", offsetSpawn);
  fields("direction", direction);
  fields("boxSpawn", boxSpawn);
}

engine::Routine ChaosMeteorAttack::OnShootRoutine(int _damage, float _bulletSpeed, bool,
                                                  engine::LayerMask _layerTarget) {
  for (int i = 0; i < bullTotal; ++i) {
    engine::Object* made = SpawnBullet();
    // The box is measured from the parent, so that it hangs on the unit rather than on the
    // attack's own object; an attack without a parent uses itself.
    const engine::Object* owner = Obj().Parent() ? Obj().Parent() : &Obj();
    const glm::vec3 c = owner->Position() + glm::vec3(weapons::Ahead(Obj(), offsetSpawn), 0.0f);
    // The box is centred on c: with c.x = 10 and a width of 4, x falls between 8 and 12. This
    // replaces the place where SpawnBullet put the meteor.
    const float x = Rng().Range(c.x - boxSpawn.x * 0.5f, c.x + boxSpawn.x * 0.5f);
    const float y = Rng().Range(c.y - boxSpawn.y * 0.5f, c.y + boxSpawn.y * 0.5f);
    if (made) made->SetPosition(glm::vec3(x, y, 0.0f));
    PlayFXFire();
    if (Projectile* meteor = ProjectileOf(made)) {
      // The flight is given facing right; a mirrored owner sends the meteors the other way.
      meteor->Init(glm::vec3(weapons::Ahead(Obj(), direction), 0.0f), ShotDamage(_damage), _bulletSpeed, _layerTarget,
                   bulletLayer, ReportForBullets());
    }
    co_await engine::Seconds(shootDelay);
  }
}

// --- GorillaSmashAttack ---

engine::Routine GorillaSmashAttack::OnShootRoutine(int _damage, float, bool, engine::LayerMask _layerTarget) {
  // One smash, whatever bullTotal says.
  engine::Object* made = SpawnBullet();
  if (made) made->SetActive(true);
  if (isPlaySound) weapons::PlayShootFx(shootFx);
  if (Projectile* smash = ProjectileOf(made))
    smash->Init(ShotDamage(_damage), WithoutGround(_layerTarget), bulletLayer, ReportForBullets());
  // The turn comes after the smash has been spawned and started, and this routine does not turn
  // the object back.
  Obj().SetLocalRotation(kSmashDown);
  co_await engine::Seconds(shootDelay);
}

// --- HozGorillaSmashAttack ---

void HozGorillaSmashAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("offsetX", offsetX);
  fields("firstX", firstX);
  fields("firstDelay", firstDelay);
  fields("dicMove", dicMove);
}

void HozGorillaSmashAttack::Init(int _dicMove, int layer, engine::LayerMask _layerTarget) {
  BaseAttack::Init(_dicMove, layer, _layerTarget);
  // Kept as the factor that mirrors the row in OnShootRoutine; it replaces a value set through
  // Describe.
  dicMove = _dicMove;
}

engine::Routine HozGorillaSmashAttack::OnShootRoutine(int _damage, float, bool, engine::LayerMask _layerTarget) {
  const engine::LayerMask struck = WithoutGround(_layerTarget);
  co_await engine::Seconds(firstDelay);
  PlayFXFire();
  for (int i = 0; i < bullTotal; ++i) {
    engine::Object* made = SpawnBullet();
    if (made) {
      made->SetActive(true);
      const glm::vec3 p = made->Position();
      // With firstX 2, offsetX 3 and dicMove -1 the first three blows land 2, 5 and 8 units to the
      // left of the spawn point.
      const float dx = (firstX + offsetX * static_cast<float>(i)) * static_cast<float>(dicMove);
      glm::vec3 ground;
      // The ray starts at the blow's own x, so the row follows uneven ground. Where it finds none,
      // the blow keeps its spawn height but still moves sideways.
      const bool found = weapons::GroundBelow(glm::vec3(p.x + dx, p.y, 0.0f), kSmashRay, ground);
      made->SetPosition(glm::vec3(p.x + dx, found ? ground.y : p.y, p.z));
    }
    if (Projectile* smash = ProjectileOf(made)) {
      smash->Init(ShotDamage(_damage), struck, bulletLayer, ReportForBullets());
    }
    Obj().SetLocalRotation(0.0f);
    co_await engine::Seconds(shootDelay);
  }
}

// --- Electrical_ImpulsesAttack ---

void Electrical_ImpulsesAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("prefImpulse", prefImpulse);
  fields("prefImpulseEvLv", prefImpulseEvLv);
  fields("firstDelay", firstDelay);
}

void Electrical_ImpulsesAttack::ChangeLvImplse() {
  // An empty list or a negative level keeps the current prefImpulse.
  if (prefImpulseEvLv.empty() || evLevel < 0) return;
  const int last = static_cast<int>(prefImpulseEvLv.size()) - 1;
  // Levels past the end use the last entry: with three prefabs, level 5 takes index 2.
  prefImpulse = prefImpulseEvLv[static_cast<size_t>(std::min(evLevel, last))];
}

void Electrical_ImpulsesAttack::PlaySoundFX() {
  if (!isPlaySound) return;
  AudioManager* audio = AudioManager::TryInstance();
  // shootFx indexes tankShoot, so a number outside the list plays nothing instead of reading past
  // its end.
  if (!audio || shootFx < 0 || shootFx >= static_cast<int>(audio->tankShoot.size())) return;
  weapons::PlaySFX(audio->tankShoot[static_cast<size_t>(shootFx)]);
}

void Electrical_ImpulsesAttack::OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                        engine::LayerMask _layerTarget) {
  // Done before the base call so that the new burst finds the right prefab. A burst still running
  // reads the same prefImpulse and changes over at its next pulse.
  ChangeLvImplse();
  BaseAttack::OnShoot(_damage, _bulletSpeed, autoCalculateFireDir, _layerTarget);
}

engine::Routine Electrical_ImpulsesAttack::OnShootRoutine(int _damage, float, bool, engine::LayerMask _layerTarget) {
  co_await engine::Seconds(firstDelay);
  for (int i = 0; i < bullTotal; ++i) {
    Spike* prototype = prefImpulse.Get();
    engine::Object* holder = gunPoint.Get() ? gunPoint.Get() : &Obj();
    if (prototype) {
      // The pulse becomes a child of the gun point, or of this object if there is none, so it
      // moves with its holder.
      Spike* pulse = engine::Instantiate(*prototype, Obj().Position(), 0.0f, holder);
      // A local position of zero puts the pulse exactly on its holder, whatever world position it
      // was created at.
      pulse->Obj().SetLocalPosition(glm::vec3(0.0f));
      // The pulse takes the share of damage as it is; the spike truncates it.
      pulse->Initialized(dameRate * static_cast<float>(_damage), 0, _layerTarget, bulletLayer, ReportForBullets());
    }
    // Outside the prefab test, so a round without a pulse still sounds and still takes its time.
    PlaySoundFX();
    co_await engine::Seconds(shootDelay);
  }
}
