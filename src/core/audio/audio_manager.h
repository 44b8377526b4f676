#pragma once
// AudioManager is the one way the game plays music and sound effects: one looping music source,
// two one-shot sources (the second for the end-screen jingles, so they can be stopped on their
// own) and the player's engine loop. It holds the game's clip set and the player's two switches,
// sound effects and music, kept as plain settings. Every effect call checks the sound switch and
// every music call the music switch. Random picks draw from the looks generator, as many draws
// with sound off as on, so turning the sound off never changes a battle nor its looks.

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/tween/tween.h"
#include "framework/singleton.h"

class AudioManager : public Singleton<AudioManager> {
 public:
  void Describe(engine::Fields& fields) override;
  /// Makes the sources; registration waits for the first Instance read (a scene search).
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  static bool soundEnable();
  static void soundEnable(bool on);
  static bool musicEnable();
  static void musicEnable(bool on);

  void PlaySFX(const engine::SoundClip& clip);
  void PlayShootFx(int32_t idx);
  void PlaySpinFx();
  void PlayReceiveRewardFx();
  void PlayPickItemFx();
  /// The hit sound: the default impact without a list; otherwise one entry of the list, drawn at
  /// random, names the impactOther clip (nothing when it names none).
  void PlayImpact(const std::vector<int32_t>* list);
  void PlayDeadFx(bool isPlayer);
  void PlayImpactRifleLand();
  void PlayImpactRifleMetal();
  void ChangeAudioMove(const engine::SoundClip& clip);
  void PlayMove(bool isPlayer);
  void StopMove(bool isPlayer);
  void PlayEndUI(bool isWin);
  void StopSoundFx();
  void PlayUIBg();
  void PlayGameplayBg(int32_t index);
  void StopMusicBackground();

  /// Volume of the music source: 0.5 with music on, 0 off.
  float MusicVolume() const { return engine::Audio::MusicVolume(); }
  bool IsMovePlaying() const;
  /// The engine loop's own volume, 0..1, while it fades in.
  float MoveVolume() const { return moveVolume; }
  /// The clip on the music source (what PlayUIBg or PlayGameplayBg set last).
  const std::string& MusicClip() const { return musicClip.Path(); }
  /// The engine loop's clip (ChangeAudioMove's, else tank_move).
  const engine::SoundClip& MoveClip() const { return moveClip.IsNone() ? tank_move : moveClip; }

  // Clips, named on the scene object.
  engine::SoundClip playerExplosion;
  engine::SoundClip enemyExplosion;
  engine::SoundClip bossExplosion;
  engine::SoundClip laserLoop;
  engine::SoundClip tank_move;
  std::vector<engine::SoundClip> tankShoot;
  engine::SoundClip upgradeTank;
  engine::SoundClip evolveTank;
  engine::SoundClip spin;
  engine::SoundClip receive;
  engine::SoundClip pickItem;
  engine::SoundClip impact;
  engine::SoundClip BossWarning;
  engine::SoundClip slotMachine;
  engine::SoundClip win;
  engine::SoundClip lose;
  std::vector<engine::SoundClip> impactRifleLand;
  std::vector<engine::SoundClip> impactRifleMetal;
  std::vector<engine::SoundClip> impactOther;
  engine::SoundClip main;
  std::vector<engine::SoundClip> ingame;
  /// The engine loop at full volume plays at this share of the sound volume: it drones all battle
  /// long, so it sits under the shots.
  float moveLevel = 0.5f;

 private:
  /// Playing sounds belong to the manager that started them: a copy from the scene's template starts
  /// silent.
  template <class T>
  struct Fresh {
    T value{};
    Fresh() = default;
    Fresh(const Fresh&) {}
    Fresh& operator=(const Fresh&) { return *this; }
  };

  void PlayOnFx(const engine::SoundClip& clip);
  void PlayOnFx2(const engine::SoundClip& clip);
  void SetMusic(const engine::SoundClip& clip);
  const engine::SoundClip* Pick(const std::vector<engine::SoundClip>& clips);

  engine::SoundClip musicClip;
  engine::SoundClip moveClip;
  Fresh<engine::SoundLoop> moveLoop;
  engine::TweenHandle moveFade;
  float moveVolume = 0.0f;
  Fresh<std::vector<engine::SoundLoop>> fx2Voices;  // end jingles, stoppable on their own
};
