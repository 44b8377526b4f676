/*
 * Fires volleys whose shape depends on how the bullets are aimed: a fan stepped above and below
 * the aim point, a random cone, or the plain line of fire. The routines share a pattern: make a
 * bullet with SpawnBullet, fetch the projectile part they need, launch it through Init with
 * damage, layers and report, and wait shootDelay before the next. FireFan departs from this by
 * sending its whole fan within one frame. After launch the bullets are left to themselves, except
 * in SinceWave, whose routine holds on to them and sets their velocity each frame.
 */
#include "weapons/spread_attacks.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "core/unit/base_tank.h"
#include "core/unit/enemy_faces.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/attach_effect.h"
#include "weapons/battle_links.h"
#include "weapons/grenades.h"
#include "weapons/projectile.h"
#include "weapons/spikes_and_poison.h"

ENGINE_COMPONENT(ConeAttack);
ENGINE_COMPONENT(ConeHommingMissleAttack);
ENGINE_COMPONENT(GrenadeAttack);
ENGINE_COMPONENT(PoisonStickAttack);
ENGINE_COMPONENT(DartAttack);
ENGINE_COMPONENT(PointsAttack);
ENGINE_COMPONENT(SinceWave);

namespace {

constexpr int kStepDigits = 3;  // a random spread step keeps three decimal places
constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
// A boss that keeps its dart effect playing while it uses the skill of this index.
constexpr int kBossSkillKeepingDartFx = 2;

// Passes a null object through as null, so callers need one check for both a failed spawn and a
// missing component.
template <class T>
T* Part(engine::Object* made) {
  return made ? made->GetComponent<T>() : nullptr;
}

// A direction inside the cone that opens along the muzzle's right axis; `length` is how far away
// the cone's far end is drawn.
glm::vec3 ConeDirection(const engine::Object& origin, engine::Random& rng, float multipleY, float multipleAngle,
                        float length) {
  // multipleAngle is a distance, not degrees: it widens the far end of the cone beyond multipleY.
  // Both offsets serve only to find a direction; the bullet itself isn't moved to the start point.
  const float a = rng.Range(-multipleY, multipleY);
  float b = rng.Range(-(multipleAngle + multipleY), multipleAngle + multipleY);
  // The end takes the start's side, so the line doesn't cross the cone's axis. For a muzzle facing
  // right, a = 0.25, b = -1.5 and length 10 turn b into 1.5 and give the line (10, 1.25), about
  // (0.992, 0.124) as a unit vector.
  b = a > 0.0f ? std::abs(b) : -std::abs(b);
  const glm::vec2 p = glm::vec2(origin.Position());
  const glm::vec2 start = p + origin.Up() * a;
  const glm::vec2 end = p + origin.Right() * length + origin.Up() * b;
  const glm::vec2 d = end - start;
  const float n = glm::length(d);
  // Coinciding points have no direction; zero is returned instead of dividing by zero.
  return n > 0.0f ? glm::vec3(d / n, 0.0f) : glm::vec3(0.0f);
}

}  // namespace

namespace spread {

// Scales up, rounds to a whole number and scales back: 0.12345 with 3 digits becomes 123.45, then
// 123, then 0.123.
float Round(float value, int digits) {
  const float scale = std::pow(10.0f, static_cast<float>(digits));
  return std::nearbyint(value * scale) / scale;
}

// Gives n consecutive indices around 0. Five give -2 to 2; an even count has one more below than
// above, so four give -2 to 1. One gives just 0, and zero gives an empty list, so nothing is
// fired.
std::vector<int> FanIndices(int n) {
  std::vector<int> indices;
  for (int k = -(n / 2); k <= n - (n / 2) - 1; ++k) indices.push_back(k);
  return indices;
}

}  // namespace spread

// --- FanAttack ---

void FanAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("multipleDirect", multipleDirect);
  fields("randomDirec", randomDirec);
}

float FanAttack::NextStep() {
  // With randomDirec a new step is drawn for each bullet and then multiplied by its index, so the
  // fan may be uneven or out of order: index 1 with step 0.5 lands above index 2 with step 0.1.
  currentMultiple = randomDirec ? Round(Rng().Range(0.0f, multipleDirect), kStepDigits) : multipleDirect;
  return currentMultiple;
}

// Shifts the aim point along the world's up axis, whichever way the muzzle is turned, and returns
// the line to it from the origin. With the aim point 2 to the right, step 0.5 and k = -1 this is
// (2, -0.5). The length is kept, so it also carries the distance between the two points. If either
// point is missing the result is zero.
glm::vec3 FanAttack::FanDirection(int k, float step) const {
  const engine::Object* aim = gunPoint.Get();
  const engine::Object* origin = shootOrigin.Get();
  if (!aim || !origin) return glm::vec3(0.0f);
  return aim->Position() + kWorldUp * (step * static_cast<float>(k)) - origin->Position();
}

// The callback runs before this returns, so callers may capture their locals by reference. It is
// skipped for a bullet that couldn't be made, though the fire effect and the step draw still
// happen.
void FanAttack::FireFan(const std::function<void(engine::Object& made, glm::vec3 direction)>& aim) {
  for (int k : spread::FanIndices(bullTotal)) {
    engine::Object* made = SpawnBullet();
    PlayFXFire();
    const float step = NextStep();
    if (made) aim(*made, FanDirection(k, step));
  }
}

// --- ConeAttack ---

void ConeAttack::Describe(engine::Fields& fields) {
  FanAttack::Describe(fields);
  fields("isCone1", isCone1);
  fields("firstDelay", firstDelay);
  fields("multipleAngle", multipleAngle);
  fields("multipleY", multipleY);
}

void ConeAttack::OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) {
  // Sounds at the command itself, before the routine's firstDelay; ConeHommingMissleAttack and
  // PointsAttack wait until the delay is over.
  PlaySoundFirst();
  BaseAttack::OnShoot(_damage, _bulletSpeed, autoCalculateFireDir, _layerTarget);
}

engine::Routine ConeAttack::OnShootRoutine(int _damage, float _bulletSpeed, bool, engine::LayerMask _layerTarget) {
  co_await engine::Seconds(firstDelay);
  // Worked out once, so the bullets of a volley share one damage value. DartAttack and
  // ConeHommingMissleAttack ask anew for each bullet.
  const int shot = ShotDamage(_damage);
  if (isCone1) {
    // The volley runs as a routine of its own, so this one finishes without waiting for it.
    StartRoutine(IE_Cone_1(shot, _bulletSpeed, _layerTarget));
  } else {
    StartRoutine(IE_Cone_2(shot, _bulletSpeed, _layerTarget));
  }
}

engine::Routine ConeAttack::IE_Cone_1(int _damage, float _bulletSpeed, engine::LayerMask _layerTarget) {
  FireFan([&](engine::Object& made, glm::vec3 direction) {
    if (Projectile* p = Part<Projectile>(&made))
      p->Init(direction, _damage, _bulletSpeed, _layerTarget, bulletLayer, ReportForBullets());
  });
  co_await engine::Seconds(shootDelay);
}

engine::Routine ConeAttack::IE_Cone_2(int _damage, float _bulletSpeed, engine::LayerMask _layerTarget) {
  for (int i = 0; i < bullTotal; ++i) {
    if (isPlaySound) weapons::PlayShootFx(shootFx);
    PlaySubFX();
    // If no bullet or no Projectile comes back, the turn still counts and still waits, which keeps
    // the rhythm of the volley.
    engine::Object* made = SpawnBullet();
    if (Projectile* p = Part<Projectile>(made)) {
      p->Init(RandomDir(), _damage, _bulletSpeed, _layerTarget, bulletLayer, ReportForBullets());
    }
    co_await engine::Seconds(shootDelay);
  }
}

glm::vec3 ConeAttack::RandomDir() {
  const engine::Object* origin = Muzzle();
  // The attack's speed serves as the cone's length, so a higher speed narrows the spread.
  return ConeDirection(*origin, Rng(), multipleY, multipleAngle, speed);
}

// --- ConeHommingMissleAttack ---

void ConeHommingMissleAttack::Describe(engine::Fields& fields) {
  FanAttack::Describe(fields);
  fields("firstDelay", firstDelay);
}

engine::Routine ConeHommingMissleAttack::OnShootRoutine(int _damage, float, bool, engine::LayerMask _layerTarget) {
  co_await engine::Seconds(firstDelay);
  PlaySoundFirst();
  // The fan opens over time, from the lowest index upwards, one missile per shootDelay.
  for (int k : spread::FanIndices(bullTotal)) {
    engine::Object* made = SpawnBullet();
    PlayFXFire();
    const float step = NextStep();
    if (Projectile* p = Part<Projectile>(made)) {
      // Launched by a push, at the attack's own speed; the missile steers itself from then on.
      p->Init(ShotDamage(_damage), _layerTarget, bulletLayer, ReportForBullets());
      const glm::vec3 push = FanDirection(k, step) * speed;
      if (engine::Rigidbody2D* body = p->rbBullet.Get()) {
        // The push changes the velocity at once, so the missile's first steering sees it.
        const float mass = body->Mass() > 0.0f ? body->Mass() : 1.0f;
        // Dividing by the mass makes this act as an impulse: a push of (6, 2) on mass 2 adds (3,
        // 1) to the present velocity. A mass of zero counts as 1 to keep the division valid.
        body->SetVelocity(body->Velocity() + glm::vec2(push.x, push.y) / mass);
      }
    }
    co_await engine::Seconds(shootDelay);
  }
}

// --- GrenadeAttack ---

void GrenadeAttack::Describe(engine::Fields& fields) {
  FanAttack::Describe(fields);
  fields("firstDelay", firstDelay);
  fields("RandomPos", RandomPos);
  fields("randomDir", randomDir);
  fields("multipleRandomMin", multipleRandomMin);
  fields("multipleRandomMax", multipleRandomMax);
  fields("isCone", isCone);
}

void GrenadeAttack::OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                            engine::LayerMask _layerTarget) {
  PlaySoundFirst();
  BaseAttack::OnShoot(_damage, _bulletSpeed, autoCalculateFireDir, _layerTarget);
}

engine::Routine GrenadeAttack::OnShootRoutine(int _damage, float _bulletSpeed, bool, engine::LayerMask _layerTarget) {
  co_await engine::Seconds(firstDelay);
  const int shot = ShotDamage(_damage);
  // A cone throws its grenades at once and ends the routine; the other branch throws them one by
  // one along the line of fire.
  if (isCone) {
    FireFan([&](engine::Object& made, glm::vec3 direction) {
      if (Grenade* g = Part<Grenade>(&made))
        g->Init(direction, shot, _bulletSpeed, _layerTarget, bulletLayer, ReportForBullets());
    });
    co_return;
  }
  for (int i = 0; i < bullTotal; ++i) {
    engine::Object* made = SpawnBullet();
    PlayFXFire();
    glm::vec3 v = FireVector();
    // The factor changes the length of the throw, not its direction: a range of 0.8 to 1.2 takes
    // (5, 5) to something between (4, 4) and (6, 6).
    if (randomDir) v *= Rng().Range(multipleRandomMin, multipleRandomMax);
    if (Grenade* g = Part<Grenade>(made)) g->Init(v, shot, _bulletSpeed, _layerTarget, bulletLayer, ReportForBullets());
    co_await engine::Seconds(shootDelay);
  }
}

// --- PoisonStickAttack ---

void PoisonStickAttack::Describe(engine::Fields& fields) {
  FanAttack::Describe(fields);
  fields("isCone", isCone);
}

void PoisonStickAttack::OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir,
                                engine::LayerMask _layerTarget) {
  PlaySoundFirst();
  BaseAttack::OnShoot(_damage, _bulletSpeed, autoCalculateFireDir, _layerTarget);
}

engine::Routine PoisonStickAttack::OnShootRoutine(int _damage, float, bool, engine::LayerMask _layerTarget) {
  const int shot = ShotDamage(_damage);
  if (isCone) {
    FireFan([&](engine::Object& made, glm::vec3 direction) {
      // The dart flies at the attack's own speed, not the one given with the command. StickPoison
      // multiplies that speed by the unnormalised fan direction, so (2, -0.5) at speed 5 becomes a
      // velocity of (10, -2.5).
      if (StickPoison* dart = Part<StickPoison>(&made))
        dart->Init(direction, shot, speed, _layerTarget, bulletLayer, ReportForBullets());
    });
    co_return;
  }
  for (int i = 0; i < bullTotal; ++i) {
    engine::Object* made = SpawnBullet();
    PlayFXFire();
    // Only a StickPoison is launched; a bullet without that part is made but gets no velocity from
    // here.
    if (StickPoison* dart = Part<StickPoison>(made)) {
      dart->Init(FireVector(), shot, speed, _layerTarget, bulletLayer, ReportForBullets());
    }
    co_await engine::Seconds(shootDelay);
  }
}

// --- DartAttack ---

void DartAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("firstDelay", firstDelay);
  fields("multipleAngle", multipleAngle);
  fields("multipleY", multipleY);
  fields("isShake", isShake);
  fields("duration", duration);
  fields("streng", streng);
  fields("a", a);
}

engine::Routine DartAttack::OnShootRoutine(int _damage, float _bulletSpeed, bool, engine::LayerMask _layerTarget) {
  // The side effect starts ahead of the delay, so it already plays while the darts are held back.
  PlaySubFX();
  co_await engine::Seconds(firstDelay);
  for (int i = 0; i < bullTotal; ++i) {
    ShakeCamera();
    if (isPlaySound) weapons::PlayShootFx(shootFx);
    engine::Object* made = SpawnBullet();
    if (Projectile* p = Part<Projectile>(made)) {
      p->Init(RandomDir(), ShotDamage(_damage), _bulletSpeed, _layerTarget, bulletLayer, ReportForBullets());
    }
    co_await engine::Seconds(shootDelay);
  }
  // Waits the length of the burst once more before the effect may stop. Ten darts 0.1 s apart take
  // 1 s, so the effect ends about 2 s after the first dart.
  co_await engine::Seconds(shootDelay * static_cast<float>(bullTotal));
  StopSubVFX();
}

glm::vec3 DartAttack::RandomDir() {
  const engine::Object* origin = Muzzle();
  return ConeDirection(*origin, Rng(), multipleY, multipleAngle, speed);
}

void DartAttack::StopSubVFX() {
  // A tank's darts have no boss: their effect simply stops with the burst.
  if (const BaseTank* boss = bossBase.Get(); boss && boss->indexAttack == kBossSkillKeepingDartFx) return;
  weapons::StopEffect(subFX.Get());
}

void DartAttack::ShakeCamera() {
  if (isShake) weapons::ShakeCamera(duration, streng);
}

// --- PointsAttack ---

void PointsAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("firstDelay", firstDelay);
  fields("PointsSpawnBullet", PointsSpawnBullet);
  fields("multipleSpeed", multipleSpeed);
}

engine::Routine PointsAttack::OnShootRoutine(int _damage, float, bool, engine::LayerMask _layerTarget) {
  co_await engine::Seconds(firstDelay);
  PlaySoundFirst();
  // Taken once before the loop, so the bullets fly parallel even if the muzzle turns during the
  // volley.
  dir = FireVector();
  const int shot = ShotDamage(_damage);
  // The list of points sets the number of bullets, not bullTotal; with an empty list only the
  // first sound is played.
  for (size_t i = 0; i < PointsSpawnBullet.size(); ++i) {
    engine::Object* made = SpawnBullet();
    PlayFXFire();
    // An empty entry leaves its bullet where SpawnBullet put it, and its index still counts
    // towards the pace.
    if (made && PointsSpawnBullet[i].Get()) made->SetPosition(PointsSpawnBullet[i]->Position());
    if (Projectile* p = Part<Projectile>(made)) {
      // Later bullets are faster, so they gain on the earlier ones: speed 10 with multipleSpeed 2
      // gives 10, 12 and 14 for three points.
      const float pace = speed + multipleSpeed * static_cast<float>(i);
      p->Init(dir, shot, pace, _layerTarget, bulletLayer, ReportForBullets());
    }
    co_await engine::Seconds(shootDelay);
  }
}

// --- SinceWave ---

void SinceWave::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("frequency", frequency);
  fields("magnitude", magnitude);
}

void SinceWave::OnStart() { axis = kWorldUp; }

engine::Routine SinceWave::OnShootRoutine(int _damage, float _bulletSpeed, bool, engine::LayerMask _layerTarget) {
  float lastSpawnTime = 0.0f;
  int bullCount = 0;
  std::vector<engine::Ref<Projectile>> allBull;
  bool first = true;
  for (;;) {
    const float now = GetTime().Now();
    // The list is still empty on the first pass, and the check for an empty list would end the
    // routine before a bullet was made.
    if (!first) {
      // The forward push is per frame: it scales with the frame time.
      const glm::vec2 forward = Obj().Right() * GetTime().deltaTime * speed;
      // The phase comes from the game clock, not from a bullet's launch, so the bullets swing
      // together. The forward part follows this object's right axis, so turning the object also
      // steers bullets already in flight.
      const float wave = std::sin(now * frequency) * magnitude;
      for (size_t i = 0; i < allBull.size(); ++i) {
        Projectile* p = allBull[i].Get();
        if (!p) {
          // The bullet that moves into the freed place waits for the next frame.
          allBull.erase(allBull.begin() + static_cast<std::ptrdiff_t>(i));
          continue;
        }
        if (engine::Rigidbody2D* body = p->rbBullet.Get()) body->SetVelocity(forward + glm::vec2(p->vel) * wave);
      }
      // Ends the routine once no bullet is left, even if fewer than bullTotal were fired.
      if (allBull.empty()) co_return;
    }
    first = false;
    // At most one bullet is made per frame. bullCount goes up even when the spawn yields no
    // Projectile, so failed spawns use up the total too.
    if (now - lastSpawnTime > shootDelay && bullCount < bullTotal) {
      lastSpawnTime = now;
      engine::Object* made = SpawnBullet();
      // The launch sign is drawn from [0, 1), so it is always upward.
      const float sign = Rng().Range(0, 1) == 0 ? 1.0f : -1.0f;
      if (Projectile* p = Part<Projectile>(made)) {
        p->Init(glm::vec3(0.0f, sign, 0.0f), ShotDamage(_damage), _bulletSpeed, _layerTarget, bulletLayer,
                ReportForBullets());
        allBull.emplace_back(p);
      }
      ++bullCount;
    }
    co_await engine::NextFrame();
  }
}
