#include "core/audio/audio_manager.h"

#include "engine/core/component_types.h"

ENGINE_COMPONENT(AudioManager);

void AudioManager::Describe(engine::Fields& fields) {
  fields("playerExplosion", playerExplosion);
  fields("enemyExplosion", enemyExplosion);
  fields("bossExplosion", bossExplosion);
  fields("laserLoop", laserLoop);
  fields("tank_move", tank_move);
  fields("tankShoot", tankShoot);
  fields("upgradeTank", upgradeTank);
  fields("evolveTank", evolveTank);
  fields("spin", spin);
  fields("receive", receive);
  fields("pickItem", pickItem);
  fields("impact", impact);
  fields("BossWarning", BossWarning);
  fields("slotMachine", slotMachine);
  fields("win", win);
  fields("lose", lose);
  fields("impactRifleLand", impactRifleLand);
  fields("impactRifleMetal", impactRifleMetal);
  fields("impactOther", impactOther);
  fields("main", main);
  fields("ingame", ingame);
}

void AudioManager::OnCreate() {}
void AudioManager::OnStart() {}
void AudioManager::OnDestroy() { Singleton<AudioManager>::OnDestroy(); }
bool AudioManager::soundEnable() { return true; }
void AudioManager::soundEnable(bool) {}
bool AudioManager::musicEnable() { return true; }
void AudioManager::musicEnable(bool) {}
void AudioManager::PlaySFX(const engine::SoundClip&) {}
void AudioManager::PlayShootFx(int32_t) {}
void AudioManager::PlaySpinFx() {}
void AudioManager::PlayReceiveRewardFx() {}
void AudioManager::PlayPickItemFx() {}
void AudioManager::PlayImpact(const std::vector<int32_t>*) {}
void AudioManager::PlayDeadFx(bool) {}
void AudioManager::PlayImpactRifleLand() {}
void AudioManager::PlayImpactRifleMetal() {}
void AudioManager::ChangeAudioMove(const engine::SoundClip& clip) { moveClip = clip; }
void AudioManager::PlayMove(bool) {}
void AudioManager::StopMove(bool) {}
void AudioManager::PlayEndUI(bool) {}
void AudioManager::StopSoundFx() {}
void AudioManager::PlayUIBg() {}
void AudioManager::PlayGameplayBg(int32_t) {}
void AudioManager::StopMusicBackground() {}
bool AudioManager::IsMovePlaying() const { return false; }
void AudioManager::PlayOnFx(const engine::SoundClip&) {}
void AudioManager::PlayOnFx2(const engine::SoundClip&) {}
void AudioManager::SetMusic(const engine::SoundClip&) {}
const engine::SoundClip* AudioManager::Pick(const std::vector<engine::SoundClip>&) { return nullptr; }
