/*
 * Runs the shared life of a fighting aircraft: set-up, attack loop, health bars and death, plus
 * the marker that announces its arrival. Initialized prepares a pass and rebuilds the rig;
 * NewAttack then either fires a slot at once or leaves the shot to OnEvent, which reads the slot
 * kept in currentSkill. Damage goes through UpdateHealth, and both bars head for the width that
 * BarTarget gives. Death raises isDeath first, which shuts out further damage and a second death,
 * and ends in AfterDeath, where a kind adds its own steps.
 */
#include "enemies/aircraft/base_plane.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/camera/camera_controller.h"
#include "core/drops/item_manager.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/flow/layer_tag_ctrl.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/level/spawn_enemy_ctl.h"
#include "core/unit/bar_width.h"
#include "core/unit/player_death.h"
#include "core/unit/unit_attack.h"
#include "enemies/aircraft/flight.h"
#include "engine/anim/animation_state.h"
#include "engine/base/numbers.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/render_system.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/battle_links.h"

ENGINE_COMPONENT(WarningEnemyFly);

namespace {

constexpr float kRemoveAfter = 3.5f;         // seconds from death to removal
constexpr float kTrailingBarSeconds = 1.0f;  // the trailing bar's catch-up after a hit
constexpr float kWarningInset = 1.5f;        // world units left of the view's right edge
constexpr float kWarningHeight = 0.75f;      // share of the view's height
constexpr const char* kIdleCall = "OnIdle";
constexpr const char* kIdleClip = "Idle";

// The camera rig's main camera wins over the scene's own. The result can be null, so callers check
// it.
engine::Camera* GameCamera(const engine::Scene& scene) {
  if (const CameraController* rig = CameraController::TryInstance()) {
    if (engine::Camera* main = rig->cameraMain.Get()) return main;
  }
  return engine::Camera::Main(scene);
}

}  // namespace

// --- WarningEnemyFly ---

void WarningEnemyFly::Describe(engine::Fields& fields) { fields("ObjWaning", ObjWaning); }

void WarningEnemyFly::SpawnObjWaning() {
  LevelManager* levels = LevelManager::TryInstance();
  LevelData* map = levels ? levels->currentMap.Get() : nullptr;
  // A new marker is made only while the stored reference is empty. It is placed under the current
  // map when there is one.
  if (!warning.Get()) {
    const Warning* prototype = ObjWaning.Get();
    if (!prototype) return;
    warning.Reset(engine::Instantiate(*prototype, map ? map->ObjPtr() : nullptr));
  }
  Warning* marker = warning.Get();
  if (!marker) return;
  // With neither a map nor a camera the marker flashes where it already stands.
  glm::vec3 at = marker->Obj().Position();
  if (map) {
    at = map->pointSpawnWarning();
  } else if (engine::Camera* camera = GameCamera(GetScene())) {
    const glm::vec2 screen(GetScene().System<engine::RenderSystem>().ScreenSize());
    // On a 1920 x 1080 screen this is the world point under pixel (1920, 810). If its x is 12, the
    // marker goes to x = 10.5.
    const glm::vec2 edge = camera->ScreenToWorld({screen.x, kWarningHeight * screen.y});
    at = glm::vec3(edge.x - kWarningInset, edge.y, 0.0f);
  }
  marker->Obj().SetPosition(at);
  marker->Flick();
}

// --- BasePlane ---

void BasePlane::Describe(engine::Fields& fields) {
  fields("rbPlane", rbPlane)("startPoint", startPoint)("endPoint", endPoint)("moveSpeed", moveSpeed);
  fields("skeletonAnimation", skeletonAnimation)("MainBody", MainBody)("ColBody", ColBody);
  fields("healthBar", healthBar)("sprHealtBar", sprHealtBar)("sprShrinkBar", sprShrinkBar)("gradient", gradient);
  fields("warningEnemy", warningEnemy)("maxHealth", maxHealth)("skillCf", skillCf)("isRandom", isRandom);
  fields("damage", damage)("speedBullet", speedBullet)("layerTarget", layerTarget);
}

void BasePlane::InitializedStarts(int hp, int dmg) {
  damage = dmg;
  maxHealth = hp;
  currentHealth = hp;
}

// The product is truncated, not rounded: 125 health at a share of 0.5 gives 62. Initialized is
// virtual, so the kind's own set-up runs from here too.
void BasePlane::TakeWaveStats(int hp, int dmg, float healthShare) {
  damage = dmg;
  maxHealth = engine::TruncToInt(static_cast<float>(hp) * healthShare);
  currentHealth = maxHealth;
  Initialized(Obj().Position(), true);
}

void BasePlane::Initialized(glm::vec3 _posSpawn, bool _resetHealBar) {
  // With a rig this also puts the attack loop back at slot 0; without one indexAttack keeps its
  // value.
  if (skeletonAnimation) AttackInitialized();
  if (engine::Collider* body = ColBody.Get()) body->SetTrigger(false);
  active = true;
  isDeath = false;
  Obj().SetPosition(_posSpawn);
  Obj().SetRotation(0.0f);
  // The direction is not normalised: the distance between the two points scales the speed of any
  // flight that multiplies vel by moveSpeed.
  vel = flight::Direction(startPoint.Get(), endPoint.Get());
  if (engine::Rigidbody2D* body = rbPlane.Get()) body->SetConstraints(engine::RigidbodyConstraints2D{});
  hasAnim = static_cast<bool>(skeletonAnimation);
  if (_resetHealBar) ResetHealthBar();
}

// A velocity of (-5, 0) gives 180 + 180 = 360 degrees, which is upright, because the art already
// faces left.
void BasePlane::RotationMove() {
  const engine::Rigidbody2D* body = rbPlane.Get();
  if (!body) return;
  Obj().SetRotation(flight::NoseAngle(body->Velocity()));
}

// ---- attack loop ----

void BasePlane::AttackInitialized() {
  indexAttack = 0;
  engine::SkeletonAnimation* rig = skeletonAnimation.Get();
  if (!rig) return;
  rig->Initialize();
  rig->Events().Connect(this,
                        [this](const engine::AnimationEvent& e, engine::TrackEntry& entry) { OnEvent(entry, e); });
}

bool BasePlane::IsAttack(RequireAttack type) const { return type == RequireAttack::NONE; }

// Both cooldown fields start at 0, so the first try passes. After a slot with a delay of 2 fires
// at second 10, tries before second 12 return here without moving on to another slot.
void BasePlane::NewAttack() {
  const float now = GetTime().Now();
  if (now - lastTimeAttack < delayAttack) return;
  if (skillCf.empty()) return;
  // Keeps the index inside the list, which may have changed in length since the index was picked.
  indexAttack = std::clamp(indexAttack, 0, static_cast<int>(skillCf.size()) - 1);
  // Kept as a member because a slot that fires by event is read again in OnEvent, after this call
  // has returned and indexAttack has moved on.
  currentSkill = skillCf[static_cast<size_t>(indexAttack)];
  const SkillConfig skill = *currentSkill;
  // A slot with a requirement does not fire and does not restart the cooldown, yet the next slot
  // is still picked below, so it cannot block the loop.
  if (IsAttack(skill.require)) {
    lastTimeAttack = now;
    delayAttack = skill.delay;
    if (!skill.animationName.empty()) {
      // The slot's own track and time scale are not used: attack clips play on the base track.
      if (engine::TrackEntry* entry = PlayAnimation(skill.animationName, false, 1.0f, 0, false)) {
        entry->mixDuration = skill.mixDuration;
        // Slots that fire by event stop here: OnEvent does both the shot and the return to idle.
        if (!skill.isAttackByEvent) {
          Fire(skill);
          IdleAfter(entry->AnimationEnd() - entry->AnimationTime());
        }
      }
    } else {
      Fire(skill);
    }
  }
  unit_attack::PickNextSkill(Rng(), static_cast<int>(skillCf.size()), isRandom, indexAttack, countRandomDuplicate);
}

void BasePlane::Fire(const SkillConfig& skill) {
  unit_attack::OnShoot(skill.attackType.Get(), damage, speedBullet, skill.autoCalculateFireDir, layerTarget);
}

// Only the latest request counts. Without the cancel, a timer from an earlier shot could cut a
// later attack clip short.
void BasePlane::IdleAfter(float seconds) {
  CancelInvoke(kIdleCall);
  Invoke(kIdleCall, seconds, [this] { PlayAnimation(kIdleClip, true, 1.0f, 0, false); });
}

// Each event fires the current slot once, so a clip with three events gives three shots. Each one
// also sets the idle timer anew from the time left: an event at 0.4 s of a 1.2 s clip returns to
// idle 0.8 s later.
void BasePlane::OnEvent(engine::TrackEntry& entry, const engine::AnimationEvent& e) {
  if (e.name != "Shoot" && e.name != "shoot") return;
  if (!currentSkill) return;  // an event before any attack has nothing to fire
  Fire(*currentSkill);
  IdleAfter(entry.AnimationEnd() - entry.AnimationTime());
}

engine::TrackEntry* BasePlane::PlayAnimation(std::string_view animation, bool loop, float timeScale, int track,
                                             bool playAfter) {
  return unit_attack::PlayAnimation(skeletonAnimation.Get(), animation, loop, timeScale, track, playAfter, false);
}

float BasePlane::BulletReloadRate() const {
  // No delay counts as fully loaded and avoids a division by zero. With a delay of 4, one second
  // after the shot gives 0.25.
  if (delayAttack <= 0.0f) return 1.0f;
  return std::clamp((GetTime().Now() - lastTimeAttack) / delayAttack, 0.0f, 1.0f);
}

// ---- health ----

bool BasePlane::CheckCanTakeDamage(int) { return !isDeath; }

void BasePlane::TakeDamage(int _damage, glm::vec2, float) { UpdateHealth(_damage, 0.0f, kTrailingBarSeconds); }

// Flame damage gives the trailing bar no catch-up time, unlike an ordinary hit.
void BasePlane::TakeDamgeFlame(int _damage) { UpdateHealth(_damage, 0.0f, 0.0f); }

void BasePlane::UpdateHealth(int _damage, float _t1, float t2) {
  // Once the aircraft is dead, healing is ignored as well as damage.
  if (!isDeath) unit_bars::ChangeHealth(*this, _damage, _t1, t2);
}

// With 20 of 80 health the width is 100 / 80 * 20 = 25. The clamp keeps a health below 0 or above
// the maximum inside the bar, and a maximum of 0 gives an empty bar.
float BasePlane::BarTarget() const {
  if (maxHealth <= 0) return 0.0f;
  const float w = unit_bars::kFullWidth / static_cast<float>(maxHealth) * static_cast<float>(currentHealth);
  return std::clamp(w, 0.0f, unit_bars::kFullWidth);
}

void BasePlane::HealthBar(int /*_damage*/, float _duration) {
  if (!sprHealtBar) {
    // A tween left over from when the sprite existed is stopped, as there is nothing for it to
    // move.
    engine::Tweens::Kill(healthTween);
    return;
  }
  // Width and colour are set from the same w on every step, so the colour follows the moving bar,
  // not the final health.
  unit_bars::MoveBar(this, sprHealtBar->size.x, BarTarget(), _duration, healthTween, [this](float w) {
    unit_bars::SetBarWidth(sprHealtBar.Get(), healthRestX, w);
    if (sprHealtBar) sprHealtBar->color = gradient.Evaluate(w / unit_bars::kFullWidth);
  });
}

void BasePlane::ShrinkBar(float _duration) {
  unit_bars::MoveBar(this, sprShrinkBar.Get(), shrinkRestX, BarTarget(), _duration, shrinkTween);
}

// Shows full bars without reading currentHealth, so a caller that wants them to match must set the
// health too, as TakeWaveStats does.
void BasePlane::ResetHealthBar() {
  unit_bars::SetBarWidth(sprHealtBar.Get(), healthRestX, unit_bars::kFullWidth);
  if (sprHealtBar) sprHealtBar->color = gradient.Evaluate(1.0f);
  unit_bars::SetBarWidth(sprShrinkBar.Get(), shrinkRestX, unit_bars::kFullWidth);
  if (healthBar) healthBar->SetActive(true);
}

// ---- death ----

void BasePlane::DropItem() {
  if (ItemManager* drops = ItemManager::Instance()) drops->SpawnDropItem(Obj());
}

void BasePlane::Death(bool _destroyOndeath) {
  // A second death (a last hit in the frame the aircraft leaves, a timer that fires after a shot
  // down) would count the kill and release the drop twice.
  if (isDeath) return;
  // Raised before the other steps, so a call that comes back here during them returns at once.
  isDeath = true;
  DropItem();
  if (healthBar) healthBar->SetActive(false);
  // MainBody is hidden only when there is no rig; the object itself stays active until its
  // removal.
  if (engine::SkeletonAnimation* rig = skeletonAnimation.Get()) {
    rig->Obj().SetActive(false);
  } else if (MainBody) {
    MainBody->SetActive(false);
  }
  if (engine::Collider* body = ColBody.Get()) {
    body->SetTrigger(true);
    body->SetEnabled(false);
  }
  Obj().SetLayer(layertag::LayerTagCtrl::NameToLayer(layertag::LayerTagCtrl::L_Ignore));
  if (engine::Rigidbody2D* body = rbPlane.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
  // Without the flag the aircraft stays on the map's list and its object is not scheduled for
  // removal.
  if (_destroyOndeath) {
    if (LevelManager* levels = LevelManager::TryInstance()) {
      if (LevelData* map = levels->currentMap.Get()) map->RemoveToList(this, TypeEnemy::PLANE);
    }
    GetScene().Destroy(&Obj(), kRemoveAfter);
  }
  // Runs last, so the kind's steps find the aircraft already hidden and unlisted, with its object
  // still there.
  AfterDeath(_destroyOndeath);
}

void BasePlane::CountAsKilled(PlayerDeath* wreck) {
  if (GameplayCtrl* battle = GameplayCtrl::TryInstance()) battle->EnemyBeKill();
  if (AudioManager* audio = AudioManager::TryInstance()) audio->PlayDeadFx(false);
  if (wreck) wreck->OnExplosion();
}

// ---- the view ----

glm::vec2 BasePlane::ScreenSize() const { return glm::vec2(GetScene().System<engine::RenderSystem>().ScreenSize()); }

// Without a camera the aircraft's own position stands in for the point.
glm::vec2 BasePlane::ViewPoint(glm::vec2 screenPoint) const {
  engine::Camera* camera = GameCamera(GetScene());
  return camera ? camera->ScreenToWorld(screenPoint) : glm::vec2(Obj().Position());
}
