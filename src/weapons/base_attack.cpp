/*
 * Carries a shot from the owner's call to a bullet in the level. Init and InitCB store the layer
 * and the report, ChangeLvBullet picks the template, and OnShoot starts OnShootRoutine, whose
 * overrides build each bullet from SpawnBullet, FireVector, ShotDamage and ReportForBullets.
 * MixAttack launches no bullet of its own and passes these calls on to its parts; Test_Attack1 is
 * a complete small burst.
 */
#include "weapons/base_attack.h"

#include <algorithm>

#include "core/unit/base_tank.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/drawing/particle_system.h"
#include "weapons/attach_effect.h"
#include "weapons/battle_links.h"
#include "weapons/projectile.h"

ENGINE_COMPONENT(BaseAttack);
ENGINE_COMPONENT(MixAttack);
ENGINE_COMPONENT(Test_Attack1);

BaseAttack* BaseAttack::Of(AttackFace* face) { return engine::ComponentAs<BaseAttack>(face); }

void BaseAttack::Describe(engine::Fields& fields) {
  fields("bossBase", bossBase);
  fields("bullet", bullet);
  fields("PrebBulletEvol", PrebBulletEvol);
  fields("evLevel", evLevel);
  fields("gunPoint", gunPoint);
  fields("shootOrigin", shootOrigin);
  fields("fireFx", fireFx);
  fields("bullTotal", bullTotal);
  fields("dameRate", dameRate);
  fields("shootDelay", shootDelay);
  fields("speed", speed);
  fields("shootFx", shootFx);
  fields("isPlaySound", isPlaySound);
  fields("isPlaySoundFirst", isPlaySoundFirst);
  fields("hasTargetBarrel", hasTargetBarrel);
  fields("target_Barrel", target_Barrel);
  fields("isNearSkill", isNearSkill);
  fields("bulletLayer", bulletLayer);
  fields("subFX", subFX);
}

void BaseAttack::OnDisable() {
  // The owner hears once that this weapon went away, and must arm it again before new bullets report.
  invokeCbResult1(false, Obj().Position());
  // Cleared after the call above, which would otherwise find no report to invoke. Bullets in
  // flight carry their own copy from ReportForBullets and can still report while this weapon
  // exists.
  cbProjectile = nullptr;
}

void BaseAttack::Init(int /*dicMove*/, int layer, engine::LayerMask /*_layerTarget*/) {
  bulletLayer = layer;
  Obj().SetLayer(layer);
}

void BaseAttack::InitCB(ProjectileReport cbResult1) { cbProjectile = std::move(cbResult1); }

void BaseAttack::OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) {
  // OnShootRoutine is virtual, so this starts the burst of the actual kind.
  StartRoutine(OnShootRoutine(_damage, _bulletSpeed, autoCalculateFireDir, _layerTarget));
}

engine::Routine BaseAttack::OnShootRoutine(int, float, bool, engine::LayerMask) { co_return; }

float BaseAttack::TotalRateDame() { return dameRate * static_cast<float>(bullTotal); }

engine::Object* BaseAttack::Muzzle() const { return shootOrigin.Get() ? shootOrigin.Get() : &Obj(); }

void BaseAttack::PlaySubFX() {
  engine::Object* muzzle = Muzzle();
  // A subFX that lives in the scene is replayed where it is; a template gives a new copy under the
  // muzzle on each call.
  weapons::PlayEffect(subFX.Get(), muzzle->Position(), muzzle->Rotation(), muzzle);
}

engine::Object* BaseAttack::SpawnBullet() {
  engine::Object* prototype = bullet.Get();
  if (!prototype) {
    engine::Log::Warn("{}: no bullet template", Obj().Path());
    return nullptr;
  }
  engine::Object* origin = Muzzle();
  engine::Object* made =
      engine::Instantiate(*prototype, origin->Position(), origin->Rotation(), weapons::CurrentMapObject());
  if (Projectile* projectile = made->GetComponent<Projectile>())
    projectile->shooter.Reset(Obj().GetComponentInParent<BaseTank>());
  return made;
}

void BaseAttack::PlayFXFire() {
  // Runs until an effect is kept in FXFire, so the random pick holds for later shots. If the
  // picked entry is unset, the next shot picks again.
  if (!FXFire.Get() && !fireFx.empty()) {
    // A look, not a rule of the battle: drawn from the looks generator.
    const int pick = FxRng().Range(0, static_cast<int>(fireFx.size()));
    if (engine::Object* prototype = fireFx[static_cast<size_t>(pick)].Get()) {
      engine::Object* parent = Muzzle();
      engine::Object* made = engine::Instantiate(*prototype, parent);
      made->SetLocalPosition(glm::vec3(0.0f));
      FXFire.Reset(made->GetComponentInChildren<engine::ParticleSystem>(true));
    }
  }
  PlaySubFX();
  if (engine::ParticleSystem* flash = FXFire.Get()) flash->Play();
  if (isPlaySound) weapons::PlayShootFx(shootFx);
}

void BaseAttack::PlaySoundFirst() {
  // Shares shootFx with PlayFXFire but has its own switch; a kind that calls both with both
  // switches on plays the sound twice.
  if (isPlaySoundFirst) weapons::PlayShootFx(shootFx);
}

void BaseAttack::ChangeLvBullet(int _evLevel) {
  // With no templates per level, both bullet and evLevel keep their values.
  if (PrebBulletEvol.empty()) return;
  evLevel = _evLevel - 1;
  if (evLevel < 0) return;
  const int last = static_cast<int>(PrebBulletEvol.size()) - 1;
  // Levels past the end use the last template: with three templates, level 5 stores evLevel 4 and
  // takes min(4, 2) = 2. Level 0 stores -1 and has already returned with the bullet unchanged.
  bullet = PrebBulletEvol[static_cast<size_t>(std::min(_evLevel - 1, last))];
}

void BaseAttack::invokeCbResult1(bool isOnTarget, glm::vec3 tf) {
  if (cbProjectile) cbProjectile(isOnTarget, tf);
}

glm::vec3 BaseAttack::FireVector() const {
  const engine::Object* aim = gunPoint.Get();
  const engine::Object* origin = shootOrigin.Get();
  // Unlike Muzzle(), this does not fall back to the weapon's own object: without a shootOrigin a
  // bullet still spawns, but its fire vector is zero.
  if (!aim || !origin) return glm::vec3(0.0f);
  return aim->Position() - origin->Position();
}

engine::Object* BaseAttack::TargetBarrel() const { return hasTargetBarrel ? target_Barrel.Get() : nullptr; }

// The fraction is dropped, not rounded: a rate of 1.5 on 15 damage gives 22.
int BaseAttack::ShotDamage(int _damage) const { return engine::TruncToInt(dameRate * static_cast<float>(_damage)); }

ProjectileReport BaseAttack::ReportForBullets() {
  if (!cbProjectile) return nullptr;
  // The report is copied into the callback, so a later InitCB or OnDisable does not change bullets
  // already fired. The Ref is checked at the moment of the hit, as the weapon may be destroyed by
  // then.
  return [report = cbProjectile, gun = engine::Ref<BaseAttack>(this)](bool hit, glm::vec3 point) {
    if (gun.Get()) report(hit, point);
  };
}

// MixAttack

void MixAttack::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("baseAttacks", baseAttacks);
}

void MixAttack::Init(int dicMove, int layer, engine::LayerMask _layerTarget) {
  BaseAttack::Init(dicMove, layer, _layerTarget);
  for (auto& attack : baseAttacks) {
    if (BaseAttack* a = attack.Get()) a->Init(dicMove, layer, _layerTarget);
  }
}

void MixAttack::InitCB(ProjectileReport cbResult1) {
  BaseAttack::InitCB(std::move(cbResult1));
  for (auto& attack : baseAttacks) {
    // Passes the stored cbProjectile, because cbResult1 was moved from two lines above. Each part
    // then holds its own copy and reports straight to the owner.
    if (BaseAttack* a = attack.Get()) a->InitCB(cbProjectile);
  }
}

void MixAttack::OnShoot(int _damage, float, bool, engine::LayerMask _layerTarget) {
  OnMixAttack(_damage, _layerTarget);
}

void MixAttack::OnMixAttack(int _damage, engine::LayerMask _layerTarget) {
  // The mix keeps a template index (level - 1); its parts expect the level itself.
  const int level = evLevel + 1;
  for (auto& attack : baseAttacks) {
    BaseAttack* a = attack.Get();
    if (!a) continue;
    a->ChangeLvBullet(level);
    // Each part gets the full damage, not a share of it, and its own speed in place of the one
    // given to the mix. The level goes in first, so the burst starts with the right template:
    // evLevel 2 is passed as 3 and stored by the part as 2 again.
    a->OnShoot(_damage, a->speed, false, _layerTarget);
  }
}

float MixAttack::TotalRateDame() {
  // Starts from the mix's own weight: dameRate 1 and bullTotal 1 with parts of 2 and 1.5 give 4.5.
  float total = BaseAttack::TotalRateDame();
  for (auto& attack : baseAttacks) {
    if (BaseAttack* a = attack.Get()) total += a->TotalRateDame();
  }
  return total;
}

// Test_Attack1

void Test_Attack1::Describe(engine::Fields& fields) {
  BaseAttack::Describe(fields);
  fields("RandomPos", RandomPos);
}

engine::Routine Test_Attack1::OnShootRoutine(int _damage, float _bulletSpeed, bool, engine::LayerMask _layerTarget) {
  for (int i = 0; i < bullTotal; ++i) {
    if (engine::Object* made = SpawnBullet()) {
      glm::vec3 p = made->Position();
      // Drawn from Rng(), not the FxRng() used for muzzle looks, since the offset changes where
      // the bullet flies.
      p.y += Rng().Range(-RandomPos, RandomPos);
      made->SetPosition(p);
      if (Projectile* projectile = made->GetComponent<Projectile>()) {
        // The fire vector is read for each bullet, so a burst follows a barrel that turns between
        // shots.
        projectile->Init(FireVector(), ShotDamage(_damage), _bulletSpeed, _layerTarget, bulletLayer,
                         ReportForBullets());
      }
    }
    // Waits after the last bullet too: three bullets 0.2 seconds apart leave at about 0, 0.2 and
    // 0.4, and the routine ends near 0.6. A failed spawn still uses up its delay.
    co_await engine::Seconds(shootDelay);
  }
}
