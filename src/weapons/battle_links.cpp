#include "weapons/battle_links.h"

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/object.h"

namespace weapons {

namespace {
// The managers are scene singletons; a weapon tested on its own runs without them.
GameManager* Game() {
  engine::Scene* scene = engine::Scene::Current();
  return scene ? scene->FindComponent<GameManager>() : nullptr;
}
}  // namespace

engine::Object* CurrentMapObject() { return nullptr; }

bool IsCommanderMode() {
  GameManager* game = Game();
  return game && game->gameMode == GameMode::COMMANDER;
}

bool IsPlaying() {
  GameManager* game = Game();
  return game && game->gameState == GameState::PLAYING;
}

bool IsOutOfScreen(float /*x*/) { return false; }

void ShakeCamera(float, float) {}

bool SoundEnabled() { return false; }
void PlayShootFx(int) {}
void PlayImpact(const std::vector<int>&) {}
void PlayImpactRifleLand() {}
void PlayImpactRifleMetal() {}
void PlaySFX(const engine::SoundClip&) {}

}  // namespace weapons
