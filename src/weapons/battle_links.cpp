/*
 * Lets weapon code reach the game, level, camera and audio managers through plain functions. The
 * managers are looked up anew on every call, so no pointer to one is kept and a weapon can outlive
 * a battle's managers. HeldTarget is the one type with state: it pairs a raw interface pointer
 * with a tracked component reference, and the reference decides whether the pointer may still be
 * read.
 */
#include "weapons/battle_links.h"

#include <cmath>
#include "core/audio/audio_manager.h"
#include "core/camera/camera_controller.h"
#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "core/unit/can_take_damage.h"
#include "engine/audio/audio.h"
#include "engine/base/numbers.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace weapons {

namespace {

// A bullet's hit counts only while its x lies inside the screen, widened by these margins.
constexpr float kScreenMarginLeft = -1.0f;
constexpr float kScreenMarginRight = 1.0f;
// Projectile shakes: vibrato and randomness of the camera rig.
constexpr int kShakeVibrato = 10;
constexpr int kShakeRandomness = 90;

}  // namespace

engine::Object* CurrentMapObject() {
  LevelManager* levels = LevelManager::TryInstance();
  LevelData* map = levels ? levels->currentMap.Get() : nullptr;
  return map ? &map->Obj() : nullptr;
}

bool IsCommanderMode() {
  GameManager* game = GameManager::TryInstance();
  return game && game->gameMode == GameMode::COMMANDER;
}

bool IsPlaying() {
  GameManager* game = GameManager::TryInstance();
  return game && game->gameState == GameState::PLAYING;
}

// Without a camera nothing counts as off screen, so a hit is not discarded for its position.
bool IsOutOfScreen(float x) {
  if (!CameraController::TryInstance()) return false;
  return CameraController::IsOutOfScreen(x, kScreenMarginLeft, kScreenMarginRight);
}

bool IsOutOfScreen(float x, float left, float right) {
  if (!CameraController::TryInstance()) return false;
  return CameraController::IsOutOfScreen(x, left, right);
}

PlayerController* Player() {
  GameManager* game = GameManager::TryInstance();
  return game ? game->Player.Get() : nullptr;
}

// Damage 5 at distance 2 gives 2.5 and so 2, while damage 7 gives 3.5 and so 4. Distances under 1
// raise the damage: 10 at 0.5 becomes 20. Zero and negative distances skip the division.
int DamageByDistance(int damage, float distance) {
  const float share = distance > 0.0f ? (1.0f / distance) * static_cast<float>(damage) : static_cast<float>(damage);
  return engine::TruncToInt(std::nearbyint(share));
}

void ShakeCamera(float duration, float strength) {
  if (CameraController* camera = CameraController::TryInstance()) {
    camera->ShakeCamera(duration, strength, kShakeVibrato, kShakeRandomness, true);
  }
}

bool SoundEnabled() { return AudioManager::TryInstance() && AudioManager::soundEnable(); }

void PlayShootFx(int index) {
  if (AudioManager* audio = AudioManager::TryInstance()) audio->PlayShootFx(index);
}

void PlayImpact(const std::vector<int>& choices) {
  if (AudioManager* audio = AudioManager::TryInstance()) audio->PlayImpact(choices.empty() ? nullptr : &choices);
}

void PlayImpactRifleLand() {
  if (AudioManager* audio = AudioManager::TryInstance()) audio->PlayImpactRifleLand();
}

void PlayImpactRifleMetal() {
  if (AudioManager* audio = AudioManager::TryInstance()) audio->PlayImpactRifleMetal();
}

void PlaySFX(const engine::SoundClip& clip) {
  if (AudioManager* audio = AudioManager::TryInstance()) audio->PlaySFX(clip);
}

// The cast goes sideways from the interface to the component side of the same object. A null
// value, or a target that is no component, leaves the holder empty, and Get() then returns null.
void HeldTarget::Reset(CanTakeDamage* value) {
  target = value;
  holder.Reset(dynamic_cast<engine::Component*>(value));
}

// Nothing clears the raw pointer when its component dies, so the holder has to be asked before it
// is handed out.
CanTakeDamage* HeldTarget::Get() const { return holder.Get() ? target : nullptr; }

}  // namespace weapons
