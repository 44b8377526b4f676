#include "weapons/battle_links.h"

#include "core/audio/audio_manager.h"
#include "core/camera/camera_controller.h"
#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace weapons {

namespace {

// The scene's manager of a kind, found once and kept; none (quietly) when the scene has none, as
// when a weapon is tried out on its own.
template <class T>
T* Manager() {
  static engine::Ref<T> cached;
  if (T* live = cached.Get()) return live;
  engine::Scene* scene = engine::Scene::Current();
  cached.Reset(scene ? scene->FindComponent<T>() : nullptr);
  return cached.Get();
}

// A bullet's hit counts only while its x lies inside the screen, widened by these margins.
constexpr float kScreenMarginLeft = -1.0f;
constexpr float kScreenMarginRight = 1.0f;
// Projectile shakes: vibrato and randomness of the camera rig.
constexpr int kShakeVibrato = 10;
constexpr int kShakeRandomness = 90;

}  // namespace

engine::Object* CurrentMapObject() {
  LevelManager* levels = Manager<LevelManager>();
  LevelData* map = levels ? levels->currentMap.Get() : nullptr;
  return map ? &map->Obj() : nullptr;
}

bool IsCommanderMode() {
  GameManager* game = Manager<GameManager>();
  return game && game->gameMode == GameMode::COMMANDER;
}

bool IsPlaying() {
  GameManager* game = Manager<GameManager>();
  return game && game->gameState == GameState::PLAYING;
}

bool IsOutOfScreen(float x) {
  if (!Manager<CameraController>()) return false;
  return CameraController::IsOutOfScreen(x, kScreenMarginLeft, kScreenMarginRight);
}

void ShakeCamera(float duration, float strength) {
  if (CameraController* camera = Manager<CameraController>()) {
    camera->ShakeCamera(duration, strength, kShakeVibrato, kShakeRandomness, true);
  }
}

bool SoundEnabled() { return Manager<AudioManager>() && AudioManager::soundEnable(); }

void PlayShootFx(int index) {
  if (AudioManager* audio = Manager<AudioManager>()) audio->PlayShootFx(index);
}

void PlayImpact(const std::vector<int>& choices) {
  if (AudioManager* audio = Manager<AudioManager>()) audio->PlayImpact(choices.empty() ? nullptr : &choices);
}

void PlayImpactRifleLand() {
  if (AudioManager* audio = Manager<AudioManager>()) audio->PlayImpactRifleLand();
}

void PlayImpactRifleMetal() {
  if (AudioManager* audio = Manager<AudioManager>()) audio->PlayImpactRifleMetal();
}

void PlaySFX(const engine::SoundClip& clip) {
  if (AudioManager* audio = Manager<AudioManager>()) audio->PlaySFX(clip);
}

}  // namespace weapons
