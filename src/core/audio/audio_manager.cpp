/*
 * Plays the game's clips according to two saved switches. One-shot effects go through PlayOnFx, or
 * through PlayOnFx2 when they must be stoppable, and both test the sound switch. Music goes
 * through SetMusic once its caller has tested the music switch. The engine loop has its own state:
 * a loop, a fade that raises its volume, and the clip it plays, which can change while it runs.
 */
#include "core/audio/audio_manager.h"

#include "data/config/config_stats.h"
#include "engine/core/component_types.h"
#include "engine/core/random.h"
#include "engine/storage/prefs.h"

ENGINE_COMPONENT(AudioManager);

namespace {

constexpr const char* kSoundKey = "sound";
constexpr const char* kMusicKey = "music";
constexpr float kMusicOnVolume = 0.5f;
constexpr float kMoveFadeInSeconds = 1.0f;
// A short cross-fade between tracks, so that a screen change never clicks.
constexpr float kMusicFadeSeconds = 0.4f;

}  // namespace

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
  // The key here differs from the member's name; the clip is read as "moveSoundFx".
  fields("moveSoundFx", moveClip);
  fields("moveLevel", moveLevel);
}

// Takes the place of the base's creation hook: the manager is found by the first Instance read.
void AudioManager::OnCreate() {}

// Applies the saved switch to the music volume, which otherwise changes only when the switch is
// set.
void AudioManager::OnStart() { engine::Audio::SetMusicVolume(musicEnable() ? kMusicOnVolume : 0.0f); }

void AudioManager::OnDestroy() {
  moveLoop.value.Stop();
  fx2Voices.value.clear();
  Singleton<AudioManager>::OnDestroy();
}

bool AudioManager::soundEnable() { return engine::Prefs().GetInt(kSoundKey, 1) != 0; }

void AudioManager::soundEnable(bool on) { engine::Prefs().SetInt(kSoundKey, on ? 1 : 0); }

bool AudioManager::musicEnable() {
  // A saved choice wins; the configuration only decides the value used before the player has made
  // one.
  return engine::Prefs().GetInt(kMusicKey, ConfigStats::cfDefaultDisableMusic() ? 0 : 1) != 0;
}

void AudioManager::musicEnable(bool on) {
  engine::Prefs().SetInt(kMusicKey, on ? 1 : 0);
  // Turning music off only lowers the volume and does not stop the track, so turning it on again
  // makes a running track heard.
  engine::Audio::SetMusicVolume(on ? kMusicOnVolume : 0.0f);
}

void AudioManager::PlayOnFx(const engine::SoundClip& clip) {
  if (soundEnable()) engine::Audio::Play(clip);
}

void AudioManager::PlayOnFx2(const engine::SoundClip& clip) {
  if (!soundEnable()) return;
  // Finished voices are dropped before a new one is added, so the list does not grow with every
  // jingle played.
  std::erase_if(fx2Voices.value, [](const engine::SoundLoop& voice) { return !voice.IsPlaying(); });
  fx2Voices.value.push_back(engine::Audio::PlayHeld(clip));
}

void AudioManager::PlaySFX(const engine::SoundClip& clip) { PlayOnFx(clip); }

void AudioManager::PlayShootFx(int32_t idx) {
  // Tested while still signed, as a negative index would become a huge one in the cast below. With
  // 4 sounds, 0 to 3 play and 4 is logged.
  if (idx < 0 || idx >= static_cast<int32_t>(tankShoot.size())) {
    engine::Log::Warn("no shot sound {} (there are {})", idx, tankShoot.size());
    return;
  }
  PlayOnFx(tankShoot[static_cast<size_t>(idx)]);
}

void AudioManager::PlaySpinFx() { PlayOnFx(spin); }
void AudioManager::PlayReceiveRewardFx() { PlayOnFx(receive); }
void AudioManager::PlayPickItemFx() { PlayOnFx(pickItem); }

// The picks draw from the looks generator whether sound is on or not, so the switch never changes
// what the looks generator gives the effects and the camera shake that follow.
void AudioManager::PlayImpact(const std::vector<int32_t>* list) {
  if (!list) {
    PlayOnFx(impact);
    return;
  }
  if (impactOther.empty() || list->empty()) return;
  // The list holds indexes into impactOther, not clips. From the list {2, 5}, a draw of 1 gives v
  // = 5, which plays the sixth clip, or nothing if there are only five.
  int32_t v = (*list)[static_cast<size_t>(FxRng().Range(0, static_cast<int>(list->size())))];
  if (v < 0 || v >= static_cast<int32_t>(impactOther.size())) return;
  PlayOnFx(impactOther[static_cast<size_t>(v)]);
}

void AudioManager::PlayDeadFx(bool isPlayer) { PlayOnFx(isPlayer ? playerExplosion : enemyExplosion); }

// Returns a pointer into the given list, so it holds only while that list is unchanged. An empty
// list gives null and uses no draw.
const engine::SoundClip* AudioManager::Pick(const std::vector<engine::SoundClip>& clips) {
  if (clips.empty()) return nullptr;
  return &clips[static_cast<size_t>(FxRng().Range(0, static_cast<int>(clips.size())))];
}

void AudioManager::PlayImpactRifleLand() {
  if (const engine::SoundClip* clip = Pick(impactRifleLand)) PlayOnFx(*clip);
}

void AudioManager::PlayImpactRifleMetal() {
  if (const engine::SoundClip* clip = Pick(impactRifleMetal)) PlayOnFx(*clip);
}

void AudioManager::ChangeAudioMove(const engine::SoundClip& clip) {
  // The same clip again must not restart a running loop.
  if (clip.Path() == moveClip.Path()) return;
  bool wasPlaying = moveLoop.value.IsPlaying();
  moveClip = clip;
  if (!wasPlaying) return;
  // The new engine takes over at the old one's volume.
  moveLoop.value = engine::Audio::StartLoop(MoveClip(), moveVolume * moveLevel);
}

bool AudioManager::IsMovePlaying() const { return moveLoop.value.IsPlaying(); }

void AudioManager::PlayMove(bool isPlayer) {
  // A loop that is already playing is left alone, so repeated calls while the tank moves do not
  // start the fade again.
  if (!soundEnable() || !isPlayer || moveLoop.value.IsPlaying()) return;
  // The old fade goes first, or it would go on writing its own volume over the new one.
  engine::Tweens::Kill(moveFade);
  moveVolume = 0.0f;
  moveLoop.value = engine::Audio::StartLoop(MoveClip(), 0.0f);
  moveFade = engine::Tweens::Float(this, 0.0f, 1.0f, kMoveFadeInSeconds, [this](float volume) {
               moveVolume = volume;
               // moveVolume runs from 0 to 1 and moveLevel scales it: at 0.6 with a level of 0.5
               // the loop plays at 0.3.
               moveLoop.value.SetVolume(volume * moveLevel);
             }).Ease(engine::EaseKind::Linear);
}

void AudioManager::StopMove(bool isPlayer) {
  if (!soundEnable() || !isPlayer) return;
  // Without this, a fade still running would go on raising moveVolume after the loop has stopped.
  engine::Tweens::Kill(moveFade);
  moveLoop.value.Stop();
  moveVolume = 0.0f;
}

void AudioManager::PlayEndUI(bool isWin) { PlayOnFx2(isWin ? win : lose); }

// Letting go of the held voices is what ends the jingles; effects from PlayOnFx are not held and
// play on.
void AudioManager::StopSoundFx() { fx2Voices.value.clear(); }

void AudioManager::SetMusic(const engine::SoundClip& clip) {
  musicClip = clip;
  engine::Audio::PlayMusic(clip, kMusicFadeSeconds);
}

void AudioManager::PlayUIBg() {
  // With music off the track is not even recorded, so MusicClip still names the one before.
  if (musicEnable()) SetMusic(main);
}

void AudioManager::PlayGameplayBg(int32_t index) {
  if (!musicEnable()) return;
  if (index < 0 || index >= static_cast<int32_t>(ingame.size())) {
    engine::Log::Warn("no background music {} (there are {})", index, ingame.size());
    return;
  }
  SetMusic(ingame[static_cast<size_t>(index)]);
}

void AudioManager::StopMusicBackground() { engine::Audio::StopMusic(kMusicFadeSeconds); }
