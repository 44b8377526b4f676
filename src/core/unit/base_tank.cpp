#include "core/unit/base_tank.h"

#include <algorithm>

#include "core/unit/player_death.h"
#include "engine/anim/animation_state.h"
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

/// Seconds of the health bars' pause before they move.
constexpr float kBarDelay = 0.25f;
/// Seconds that the trailing bar takes to catch up after a hit.
constexpr float kShrinkSeconds = 1.0f;
/// Seconds that a knock-back keeps isKnockBack set.
constexpr float kKnockBackSeconds = 2.5f;
/// Seconds before a dead unit that asked for it is destroyed.
constexpr float kDestroyDelay = 3.5f;
/// Layer of dead units and flying debris: nothing collides with it.
constexpr const char* kExplodeLayer = "Explode";

}  // namespace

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
  if (animRecoil && GunBarrel) OriginBarelX = GunBarrel->LocalPosition().x;
}

void BaseTank::ResetHealthBar() {
  if (sprHealtBar) {
    sprHealtBar->size = {kBarWidth, 1.0f};
    sprHealtBar->color = gradient.Evaluate(1.0f);
  }
  if (sprShrinkBar) sprShrinkBar->size = {kBarWidth, 1.0f};
  if (healthBar) healthBar->SetActive(true);
}

float BaseTank::HealthBarTarget() const {
  if (maxHealth <= 0) return 0.0f;
  const float w = (kBarWidth / static_cast<float>(maxHealth)) * static_cast<float>(currentHealth);
  return std::clamp(w, 0.0f, kBarWidth);
}

void BaseTank::ApplyHealthBarLook(float width) {
  if (!sprHealtBar) return;
  sprHealtBar->size = {width, 1.0f};
  const float ratio = width / kBarWidth;
  if (ratio < kLowHealthRatio)
    ActiveFlame();
  else
    DeactiveFlame();
  sprHealtBar->color = gradient.Evaluate(ratio);
}

void BaseTank::UpdateHealth(int _damage, float _t1, float t2) {
  currentHealth = std::clamp(currentHealth - _damage, 0, std::max(maxHealth, 0));
  if (currentHealth <= 0) {
    Death(true);
    return;
  }
  HealthBar(_damage, _t1);
  ShrinkBar(t2);
}

void BaseTank::HealthBar(int /*_damage*/, float _duration) {
  const float target = HealthBarTarget();
  const float from = sprHealtBar ? sprHealtBar->size.x : kBarWidth;
  engine::Tweens::Kill(tw_Health);
  if (_duration == 0.0f) {
    ApplyHealthBarLook(target);
    return;
  }
  tw_Health =
      engine::Tweens::Float(this, from, target, _duration, [this](float w) { ApplyHealthBarLook(w); }).Delay(kBarDelay);
}

void BaseTank::ShrinkBar(float _duration) {
  const float target = HealthBarTarget();
  engine::Tweens::Kill(tw_Shrink);
  if (!sprShrinkBar) return;
  const float from = sprShrinkBar->size.x;
  if (_duration == 0.0f) {
    sprShrinkBar->size = {target, 1.0f};
    return;
  }
  tw_Shrink = engine::Tweens::Float(this, from, target, _duration, [this](float w) {
                if (sprShrinkBar) sprShrinkBar->size = {w, 1.0f};
              }).Delay(kBarDelay);
}

void BaseTank::ActiveFlame() {
  if (FXFlame && !FXFlame->IsEmitting()) FXFlame->Play();
}

void BaseTank::DeactiveFlame() {
  if (FXFlame && FXFlame->IsEmitting()) FXFlame->Stop();
}

bool BaseTank::CheckCanTakeDamage(int /*fromLayer*/) { return !isDeath; }

void BaseTank::TakeDamage(int _damage, glm::vec2 /*_direc*/, float _knockBack) {
  if (_knockBack > 0.0f)
    TakeCountersink2(-dicMove(), _knockBack);
  else if (_knockBack < 0.0f)
    TakeCountersink2(dicMove(), -_knockBack);
  UpdateHealth(_damage, 0.0f, kShrinkSeconds);
}

void BaseTank::TakeDamgeFlame(int _damage) { UpdateHealth(_damage, 0.0f, 0.0f); }

void BaseTank::TakeCountersink2(int _hoz, float _force) {
  const float hoz = static_cast<float>(_hoz);
  KnockBack(rb.Get(), {hoz * _force * moveSpeed, 0.25f * _force * moveSpeed}, 1.0f);
  KnockBack(Gun.Get(), {-0.25f * hoz * _force * moveSpeed, -0.5f * _force * moveSpeed}, 1.0f);
  isKnockBack = true;
  CancelInvoke("UnKnockBack");
  Invoke("UnKnockBack", kKnockBackSeconds, [this] { UnKnockBack(); });
}

void BaseTank::KnockBack(engine::Rigidbody2D* _rb, glm::vec2 _direc, float _force) {
  if (_rb) _rb->AddForce(_direc * _force);
}

void BaseTank::UnKnockBack() { isKnockBack = false; }

void BaseTank::Death(bool _destroyOndeath) {
  isDeath = true;
  if (healthBar) healthBar->SetActive(false);
  if (FXDirt) FXDirt->Stop();
  DeactiveFlame();
  if (MainBody) MainBody->SetActive(false);
  if (TrackMain) TrackMain->SetActive(false);
  if (auto* collider = Obj().GetComponent<engine::Collider>()) collider->SetTrigger(true);
  const int explode = engine::Layers::NameToLayer(kExplodeLayer);
  if (explode >= 0) Obj().SetLayer(explode);
  if (rb) rb->SetBodyType(engine::RigidbodyType2D::Static);
  if (_destroyOndeath) GetScene().Destroy(ObjPtr(), kDestroyDelay);
}

// ---- attack wiring ----

void BaseTank::InitCBAttack() {}

void BaseTank::OnCBProjectile(bool /*rs*/, glm::vec3 pos) { hitPoint = pos; }

// ---- movement, balance and barrel ----

void BaseTank::MotorMovement() {}
void BaseTank::RbMovement() {}
void BaseTank::StopMove() { horizontalMove = 0.0f; }
void BaseTank::GunRecoil() {}
void BaseTank::MoveLeft() { horizontalMove = -1.0f; }
void BaseTank::MoveRight() { horizontalMove = 1.0f; }
void BaseTank::FreezeMove() {}
void BaseTank::UnFreezeMove() {}
void BaseTank::Balance() {}
void BaseTank::PlayFXDirt() {}
void BaseTank::ChangeAngleBarrel() {}
void BaseTank::BarrelUp() {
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
  slowPercent = 1.0f - _slowPercent / 100.0f;
}
void BaseTank::OnSlow() {}
void BaseTank::PlayFXSlow() {}
void BaseTank::StopFXSlow() {}

// ---- attack cycle ----

void BaseTank::AttackInitialized() {}
void BaseTank::OnEvent(engine::TrackEntry& /*trackEntry*/, const engine::AnimationEvent& /*e*/) {}
void BaseTank::OnIdle() {}
engine::Routine BaseTank::OnMidAnimation(SkillConfig /*_skillConfig*/, engine::TrackEntry* /*trackEntry*/) {
  co_return;
}
engine::Routine BaseTank::OnEndAnimation(SkillConfig /*_skillConfig*/, engine::TrackEntry* /*trackEntry*/) {
  co_return;
}
engine::Routine BaseTank::ClearTrackIfEnd(engine::TrackEntry* /*trackEntry*/) { co_return; }
float BaseTank::GetDelayRate() { return 1.0f; }
void BaseTank::NewAttack(int /*_evLevel*/) {}
void BaseTank::Attack(int /*_evLevel*/) {}
void BaseTank::OnTankShoot() {}
void BaseTank::SpecialSkill() {}
engine::TrackEntry* BaseTank::PlayAnimation(std::string_view /*animation*/, bool /*loop*/, float /*timeScale*/,
                                            int /*track*/, bool /*playAfter*/) {
  return nullptr;
}
void BaseTank::HandleNearSkill(int /*_skillIndex*/) {}
bool BaseTank::IsAttack(RequireAttack /*type*/) { return true; }
bool BaseTank::IsAttack() { return false; }
float BaseTank::BulletReloadRate() { return 1.0f; }
glm::vec3 BaseTank::GetDirectionAttack(int /*_skillIndex*/) { return glm::vec3(0.0f); }
engine::Object* BaseTank::GetTargetBarrel(int /*_skillIndex*/) { return nullptr; }
engine::Object* BaseTank::GetMainBarrel() { return RootBarrel.Get(); }

// ---- health bar companion ----

void BalanceHealthBar::Describe(engine::Fields& fields) { fields("mainBodyFollow", mainBodyFollow); }

void BalanceHealthBar::OnStart() {
  if (mainBodyFollow) dis = glm::length(glm::vec2(Obj().Position() - mainBodyFollow->Position()));
}

void BalanceHealthBar::OnFrame() {
  if (!mainBodyFollow) return;
  Obj().SetPosition(glm::vec2(mainBodyFollow->Position()) + glm::vec2(0.0f, dis));
  Obj().SetLocalRotation(-mainBodyFollow->Rotation());
}
