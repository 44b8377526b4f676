#pragma once
// The game's sound: one-shot effects, looping sounds such as engines, and music with fades; a sound and
// a music volume, a mute for each, and a pause for everything while the window is away or an ad covers
// the game. With no sound device every call quietly does nothing, so the game runs the same, silent.

#include <cstdint>
#include <string>
#include <vector>
#include "engine/core/fields.h"

namespace engine {

/// A sound by resource path: "sound/cannon" plays `<root>/sound/cannon.wav` from the first asset root
/// that has it. Cheap to copy. The file is found and loaded the first time the clip is played, then kept;
/// a path that no root has logs one error. An empty path is no sound and plays nothing.
class SoundClip {
 public:
  SoundClip() = default;
  explicit SoundClip(std::string path) : path(std::move(path)) {}

  const std::string& Path() const { return path; }
  bool IsNone() const { return path.empty(); }
  /// A sound clip can be a field of a component: data names it by path ("sound/cannon").
  void VisitField(Fields& fields, const char* name);
  /// True when a sound file exists for this path below an asset root.
  static bool Exists(std::string_view path);

 private:
  friend class Audio;
  std::string path;
  mutable int slot = -1;  // the clip's place in the audio's cache, found on first use
};

/// A playing loop, owned by whoever started it: destroying it stops the sound. Once the loop has been
/// stopped, or the audio closed, every call on it is ignored.
class SoundLoop {
 public:
  SoundLoop() = default;
  SoundLoop(SoundLoop&& other) noexcept;
  SoundLoop& operator=(SoundLoop&& other) noexcept;
  SoundLoop(const SoundLoop&) = delete;
  SoundLoop& operator=(const SoundLoop&) = delete;
  ~SoundLoop() { Stop(); }

  bool IsPlaying() const;
  /// 0..1, scaled by the sound volume.
  void SetVolume(float volume);
  void Stop(float fadeSeconds = 0.0f);

 private:
  friend class Audio;
  SoundLoop(int channel, std::uint32_t generation) : channel(channel), generation(generation) {}
  int channel = -1;
  std::uint32_t generation = 0;
};

class Audio {
 public:
  /// Opens the sound device. Returns false, and leaves the game silent, when there is none.
  static bool Open();
  /// Stops everything and closes the device; clips are loaded again after the next Open.
  static void Close();
  static bool IsOpen();

  /// Folders searched in order for a clip's file. Stops what is playing and forgets loaded clips.
  static void SetRoots(std::vector<std::string> roots);

  /// Plays a clip once. `volume` 0..1; `pitch` 0.5..2 plays it lower and longer or higher and shorter.
  /// Identical clips share a few voices: past the limit the oldest is cut, and a clip started twice at
  /// once sounds once.
  static void Play(const SoundClip& clip, float volume = 1.0f, float pitch = 1.0f);
  /// Starts a seamless loop, fading in over `fadeSeconds`.
  [[nodiscard]] static SoundLoop StartLoop(const SoundClip& clip, float volume = 1.0f, float fadeSeconds = 0.0f);
  /// Plays a clip once, like Play, but keeps it on a voice of its own that the handle can stop early
  /// (a jingle that a closing screen cuts off). Not dropped while paused: it waits, like a loop.
  [[nodiscard]] static SoundLoop PlayHeld(const SoundClip& clip, float volume = 1.0f);

  /// Plays music, fading it in; the music already playing fades out first. The same music again is
  /// left playing.
  static void PlayMusic(const SoundClip& music, float fadeSeconds = 0.0f, bool loop = true);
  static void StopMusic(float fadeSeconds = 0.0f);
  /// True while the music asked for sounds; false while it waits for the previous one to fade out.
  static bool IsMusicPlaying();
  /// The music playing or waiting to start after a fade; empty when there is none.
  static std::string MusicPath();
  /// Once a frame: starts music that waits for the previous one to fade out.
  static void Update();

  static void SetSoundVolume(float volume);
  static float SoundVolume();
  static void SetMusicVolume(float volume);
  static float MusicVolume();
  static void SetSoundMuted(bool muted);
  static bool SoundMuted();
  static void SetMusicMuted(bool muted);
  static bool MusicMuted();

  /// Pauses sound and music; pauses nest, and everything resumes with the last Resume. One-shots
  /// played while paused are dropped.
  static void Pause();
  static void Resume();
  static bool IsPaused();

  /// Most voices that one clip's one-shots may hold at once (4 unless set).
  static void SetVoiceLimit(int voicesPerClip);
  /// Voices now sounding this clip, loops included.
  static int PlayingVoices(const SoundClip& clip);

 private:
  friend class SoundLoop;
  // loops: -1 for ever, 0 once.
  static SoundLoop StartHeld(const SoundClip& clip, float volume, float fadeSeconds, int loops);
};

}  // namespace engine
