/*
 * Takes a quarter of the wave's health when a wave hands out stats, and asks the audio manager, if
 * there is one, for the death sound.
 */
#include "enemies/aircraft/plane_bomber.h"

#include "core/audio/audio_manager.h"
#include "engine/core/component_types.h"
#include "weapons/battle_links.h"

ENGINE_COMPONENT(PlaneBomber);

namespace {
constexpr float kHealthShare = 0.25f;  // of the wave's health
}

void PlaneBomber::InitializedStarts(int hp, int dmg) { TakeWaveStats(hp, dmg, kHealthShare); }

void PlaneBomber::AfterDeath(bool) {
  if (AudioManager* audio = AudioManager::TryInstance()) audio->PlayDeadFx(false);
}
