/*
 * Plays sounds and music through SDL_mixer from one shared state object, in which clips are slots
 * addressed by index and mixer channels have matching records. A play request turns its path into
 * a slot, finds and loads the file at need, claims a channel, stamps it with a fresh generation
 * and starts it. Loop handles keep the channel and generation, so a handle whose channel has been
 * reused no longer matches and does nothing. Music has one place: a track that must wait for a
 * fade-out is parked until the per-frame update starts it.
 */
#include "engine/audio/audio.h"
#include "engine/core/assets.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;  // Hz, the rate every sound is built at
constexpr int kDeviceChannels = 2;
constexpr int kDeviceBufferFrames = 1024;  // about 23 ms: low enough for shots to feel immediate
constexpr int kMixChannels = 32;           // voices mixed at once
constexpr int kDefaultVoiceLimit = 4;
constexpr Uint64 kSameMomentMs = 10;      // a clip started again within this sounds once, not twice as loud
constexpr int kPitchStepsPerOctave = 48;  // pitched copies are made in quarter semitones and kept
constexpr float kLowestPitch = 0.5f;
constexpr float kHighestPitch = 2.0f;

/// A copy of a clip played faster or slower, resampled when first asked for.
struct PitchedChunk {
  // The chunk points into these bytes without copying them, so they must outlive it and must not
  // be resized. Moving the struct is fine, since a moved vector keeps its buffer.
  std::vector<Uint8> samples;
  Mix_Chunk* chunk = nullptr;
};

struct ClipSlot {
  std::string path;
  // Set after the first search, found or not, so a missing file is searched for and logged once
  // until SetRoots clears this.
  bool resolved = false;
  std::string file;  // empty when no root has the clip
  Mix_Chunk* chunk = nullptr;
  std::map<int, PitchedChunk> pitched;  // by pitch step
  Mix_Music* music = nullptr;
  // Time, channel and generation of the latest one-shot, which Play needs to merge a
  // near-simultaneous repeat into it.
  Uint64 lastStart = 0;
  int lastChannel = -1;
  std::uint32_t lastGeneration = 0;
};

// One record per mixer channel, under the same index. A record stays as it was when its sound runs
// out, so Mix_Playing decides whether the channel is busy.
struct ChannelState {
  int slot = -1;
  // True for a PlayHeld voice too, although it sounds once: the flag marks a voice that new sounds
  // must not take, not one that repeats.
  bool loop = false;
  std::uint64_t order = 0;  // when it started, to find the oldest
  float volume = 1.0f;
  std::uint32_t generation = 0;  // 0 once stopped; loops compare it with their handle
};

struct PendingMusic {
  int slot = -1;
  float fadeSeconds = 0.0f;
  bool loop = true;
};

struct AudioState {
  bool open = false;
  std::vector<std::string> roots;
  std::vector<ClipSlot> slots;
  std::unordered_map<std::string, int> slotByPath;
  std::vector<ChannelState> channels;
  // Runs on through Close and SetRoots, so a handle from before does not match a voice started
  // afterwards.
  std::uint32_t nextGeneration = 1;
  std::uint64_t startOrder = 0;
  float soundVolume = 1.0f;
  float musicVolume = 1.0f;
  bool soundMuted = false;
  bool musicMuted = false;
  // Depth of nested pauses. It is kept while the device is closed, so a pause made before Open
  // still holds after it.
  int pauses = 0;
  int voiceLimit = kDefaultVoiceLimit;
  int currentMusic = -1;
  std::optional<PendingMusic> pendingMusic;
  int deviceChannels = kDeviceChannels;
  bool canPitch = false;
};

AudioState& State() {
  static AudioState state;
  return state;
}

// Adding 0.5 rounds to the nearest step: with a maximum of 128, volume 0.3 gives 38.9 and so 38,
// where 38.4 was the exact value.
int ToMixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
int ToMs(float seconds) { return static_cast<int>(std::max(seconds, 0.0f) * 1000.0f + 0.5f); }

// Adds a slot the first time a path is seen and stores its index in `cached`, so the next call
// skips the map lookup. Slots are never removed, so an index stays valid, but an append can move
// the vector: take references to slots after this call, not before.
int SlotOf(const std::string& path, int& cached) {
  AudioState& state = State();
  if (cached >= 0) return cached;
  auto found = state.slotByPath.find(path);
  if (found != state.slotByPath.end()) return cached = found->second;
  state.slots.push_back(ClipSlot{path});
  cached = static_cast<int>(state.slots.size()) - 1;
  state.slotByPath.emplace(path, cached);
  return cached;
}

bool Resolve(ClipSlot& slot) {
  if (!slot.resolved) {
    slot.resolved = true;
    for (const std::string& root : State().roots) {
      std::filesystem::path candidate = std::filesystem::path(root) / (slot.path + ".wav");
      // With an error code, a root that cannot be read counts as no match instead of throwing.
      std::error_code error;
      if (std::filesystem::is_regular_file(candidate, error)) {
        slot.file = candidate.string();
        break;
      }
    }
    if (slot.file.empty()) {
      std::string roots;
      for (const std::string& root : State().roots) roots += (roots.empty() ? "" : ", ") + root;
      Log::Error("sound '{}' not found in the asset roots ({})", slot.path, roots.empty() ? "none set" : roots);
    }
  }
  return !slot.file.empty();
}

// Linear resampling of the device-format (16-bit) samples; `ratio` above 1 plays higher and shorter.
PitchedChunk Resample(const Mix_Chunk& source, float ratio, int channels) {
  const auto* in = reinterpret_cast<const Sint16*>(source.abuf);
  size_t inFrames = source.alen / (sizeof(Sint16) * static_cast<size_t>(channels));
  // Length changes along with pitch: a ratio of 2 turns 1000 input frames into 500, a ratio of 0.5
  // turns them into 2000.
  auto outFrames = static_cast<size_t>(static_cast<float>(inFrames) / ratio);
  PitchedChunk result;
  result.samples.resize(outFrames * sizeof(Sint16) * static_cast<size_t>(channels));
  auto* out = reinterpret_cast<Sint16*>(result.samples.data());
  for (size_t i = 0; i < outFrames; ++i) {
    float position = static_cast<float>(i) * ratio;
    auto first = static_cast<size_t>(position);
    // The last input frame has no successor, so it is blended with itself instead of reading past
    // the end.
    size_t second = std::min(first + 1, inFrames - 1);
    // At ratio 1.5, output frame 1 sits at position 1.5 and takes half of input frame 1 and half
    // of frame 2.
    float share = position - static_cast<float>(first);
    for (int c = 0; c < channels; ++c) {
      float a = in[first * channels + c];
      float b = in[second * channels + c];
      out[i * channels + c] = static_cast<Sint16>(std::lround(a + (b - a) * share));
    }
  }
  result.chunk = Mix_QuickLoad_RAW(result.samples.data(), static_cast<Uint32>(result.samples.size()));
  return result;
}

// Loads the clip on first use and returns the copy for the nearest pitch step, made on demand, or
// the unpitched clip when no copy applies. Null means that the file is missing or could not be
// loaded; the error has then been logged.
Mix_Chunk* ChunkFor(int slotIndex, float pitch) {
  AudioState& state = State();
  ClipSlot& slot = state.slots[slotIndex];
  if (!Resolve(slot)) return nullptr;
  if (!slot.chunk) {
    slot.chunk = Mix_LoadWAV(slot.file.c_str());
    if (!slot.chunk) {
      Log::Error("sound '{}' cannot be loaded from {}: {}", slot.path, slot.file, Mix_GetError());
      // An empty file on a slot already marked resolved makes later Resolve calls fail at once, so
      // a broken file is neither loaded nor logged again until SetRoots.
      slot.file.clear();
      return nullptr;
    }
  }
  float clamped = std::clamp(pitch, kLowestPitch, kHighestPitch);
  // Pitch 1.5 has a log2 of 0.585, which times 48 rounds to step 28; the ratio below is then
  // 2^(28/48), about 1.498. The clamp keeps steps within -48 to 48, which bounds the copies kept
  // for a clip.
  int step = static_cast<int>(std::lround(std::log2(clamped) * kPitchStepsPerOctave));
  // Resample reads 16-bit samples, so with another device format the clip plays at its own pitch.
  if (step == 0 || !state.canPitch || slot.chunk->alen == 0) return slot.chunk;
  auto found = slot.pitched.find(step);
  if (found == slot.pitched.end()) {
    float ratio = std::exp2(static_cast<float>(step) / kPitchStepsPerOctave);
    found = slot.pitched.emplace(step, Resample(*slot.chunk, ratio, state.deviceChannels)).first;
  }
  return found->second.chunk ? found->second.chunk : slot.chunk;
}

// Has to run after each change to the voice's volume, the sound volume or the mute. A muted voice
// plays on at volume 0, so unmuting brings it back where it has got to.
void ApplyVolume(int channel) {
  AudioState& state = State();
  float volume = state.soundMuted ? 0.0f : state.channels[channel].volume * state.soundVolume;
  Mix_Volume(channel, ToMixVolume(volume));
}

void ApplyMusicVolume() {
  AudioState& state = State();
  Mix_VolumeMusic(ToMixVolume(state.musicMuted ? 0.0f : state.musicVolume));
}

// A channel for a new sound: a free one, else the oldest one-shot (of this clip first, when it is at its limit).
int ClaimChannel(int slotIndex, bool loop) {
  AudioState& state = State();
  int sameClip = 0;
  int oldestOfClip = -1;
  int oldestShot = -1;
  int free = -1;
  for (int channel = 0; channel < static_cast<int>(state.channels.size()); ++channel) {
    const ChannelState& c = state.channels[channel];
    if (!Mix_Playing(channel)) {
      if (free < 0) free = channel;
      continue;
    }
    // A held voice is not up for taking. Once Stop has zeroed its generation, a voice still fading
    // out is treated as a one-shot and can be cut.
    if (c.loop && c.generation != 0) continue;
    if (oldestShot < 0 || c.order < state.channels[oldestShot].order) oldestShot = channel;
    if (c.slot == slotIndex) {
      ++sameClip;
      if (oldestOfClip < 0 || c.order < state.channels[oldestOfClip].order) oldestOfClip = channel;
    }
  }
  // Stays -1 when held voices occupy all channels.
  int channel = free >= 0 ? free : oldestShot;
  // The limit counts even when channels are free: at 4, a fifth shot replaces the oldest of the
  // clip's four. The limit is at least 1, so oldestOfClip is set whenever this applies. Held
  // sounds skip the rule.
  if (!loop && sameClip >= state.voiceLimit) channel = oldestOfClip;
  if (channel >= 0 && Mix_Playing(channel)) Mix_HaltChannel(channel);
  return channel;
}

// Call this before starting the chunk: the volume must be in place first, as a fade-in rises to
// the channel's volume. The new generation cuts off a handle left from the channel's previous
// sound.
int Begin(int channel, int slotIndex, bool loop, float volume) {
  AudioState& state = State();
  ChannelState& c = state.channels[channel];
  c.slot = slotIndex;
  c.loop = loop;
  c.order = ++state.startOrder;
  c.volume = std::clamp(volume, 0.0f, 1.0f);
  c.generation = state.nextGeneration++;
  ApplyVolume(channel);
  return channel;
}

void StartMusic(const PendingMusic& music) {
  AudioState& state = State();
  ClipSlot& slot = state.slots[music.slot];
  if (!slot.music) {
    if (!Resolve(slot)) return;
    slot.music = Mix_LoadMUS(slot.file.c_str());
    if (!slot.music) {
      Log::Error("music '{}' cannot be loaded from {}: {}", slot.path, slot.file, Mix_GetError());
      slot.file.clear();
      return;
    }
  }
  ApplyMusicVolume();
  int loops = music.loop ? -1 : 0;
  int result = music.fadeSeconds > 0.0f ? Mix_FadeInMusic(slot.music, loops, ToMs(music.fadeSeconds))
                                        : Mix_PlayMusic(slot.music, loops);
  if (result != 0) {
    Log::Warn("music '{}' did not start: {}", slot.path, Mix_GetError());
    return;
  }
  // Set after a successful start, so a track that fails to load or play does not become the
  // current one.
  state.currentMusic = music.slot;
  // Pause acted on the music of its time, so a track started during a pause has to be paused here.
  if (state.pauses > 0) Mix_PauseMusic();
}

// Halts playback first, so nothing still being mixed loses its samples. Pitched chunks are freed
// before their map is cleared, because they point into the vectors it owns. Resetting the channel
// records zeroes their generations, which ends outstanding loop handles. The slots themselves
// stay, so indices cached in clips remain valid.
void FreeLoaded() {
  AudioState& state = State();
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (ClipSlot& slot : state.slots) {
    for (auto& [step, pitched] : slot.pitched) Mix_FreeChunk(pitched.chunk);
    slot.pitched.clear();
    if (slot.chunk) Mix_FreeChunk(slot.chunk);
    if (slot.music) Mix_FreeMusic(slot.music);
    slot.chunk = nullptr;
    slot.music = nullptr;
    slot.lastChannel = -1;
  }
  for (ChannelState& channel : state.channels) channel = ChannelState{};
  state.currentMusic = -1;
  state.pendingMusic.reset();
}

// Tells whether a handle still owns its channel, not whether it sounds: a held clip that ran out
// stays live until another sound gets the channel. Callers that care about sound also ask
// Mix_Playing.
bool IsLive(int channel, std::uint32_t generation) {
  AudioState& state = State();
  return state.open && channel >= 0 && channel < static_cast<int>(state.channels.size()) && generation != 0 &&
         state.channels[channel].generation == generation;
}

}  // namespace

bool Audio::Open() {
  AudioState& state = State();
  if (state.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warn("no sound: {}", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kDeviceChannels, kDeviceBufferFrames) != 0) {
    Log::Warn("no sound: {}", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // The device may have opened with other values than requested, so resampling relies on the
  // channel count and format read here.
  Mix_QuerySpec(&frequency, &format, &channels);
  state.deviceChannels = channels;
  state.canPitch = format == AUDIO_S16SYS && channels > 0;
  state.channels.assign(Mix_AllocateChannels(kMixChannels), ChannelState{});
  state.open = true;
  ApplyMusicVolume();
  Log::Info("sound: {} Hz, {} channels, on {}", frequency, channels, SDL_GetCurrentAudioDriver());
  return true;
}

void Audio::Close() {
  AudioState& state = State();
  if (!state.open) return;
  // Chunks and music have to be freed while the mixer is still open.
  FreeLoaded();
  state.channels.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  state.open = false;
}

bool Audio::IsOpen() { return State().open; }

void Audio::SetRoots(std::vector<std::string> roots) {
  AudioState& state = State();
  if (state.open) FreeLoaded();
  for (ClipSlot& slot : state.slots) {
    slot.resolved = false;
    slot.file.clear();
  }
  state.roots = std::move(roots);
}

void Audio::Play(const SoundClip& clip, float volume, float pitch) {
  AudioState& state = State();
  if (clip.IsNone()) return;
  int slotIndex = SlotOf(clip.path, clip.slot);
  if (!state.open || state.pauses > 0) {
    Resolve(state.slots[slotIndex]);
    return;
  }
  Mix_Chunk* chunk = ChunkFor(slotIndex, pitch);
  if (!chunk) return;
  ClipSlot& slot = state.slots[slotIndex];
  Uint64 now = SDL_GetTicks64();
  // A second shot within 10 ms raises the sounding voice to the louder of the two volumes: 0.4
  // then 0.7 sounds once at 0.7, at the first shot's pitch. lastStart is left alone, so a steady
  // stream of shots still gets a new voice once 10 ms have passed.
  if (now - slot.lastStart < kSameMomentMs && IsLive(slot.lastChannel, slot.lastGeneration) &&
      Mix_Playing(slot.lastChannel)) {
    ChannelState& last = state.channels[slot.lastChannel];
    last.volume = std::max(last.volume, std::clamp(volume, 0.0f, 1.0f));
    ApplyVolume(slot.lastChannel);
    return;
  }
  int channel = ClaimChannel(slotIndex, false);
  if (channel < 0) return;
  Begin(channel, slotIndex, false, volume);
  if (Mix_PlayChannel(channel, chunk, 0) < 0) {
    state.channels[channel].generation = 0;
    return;
  }
  slot.lastStart = now;
  slot.lastChannel = channel;
  slot.lastGeneration = state.channels[channel].generation;
}

SoundLoop Audio::StartLoop(const SoundClip& clip, float volume, float fadeSeconds) {
  return StartHeld(clip, volume, fadeSeconds, -1);
}

SoundLoop Audio::PlayHeld(const SoundClip& clip, float volume) { return StartHeld(clip, volume, 0.0f, 0); }

SoundLoop Audio::StartHeld(const SoundClip& clip, float volume, float fadeSeconds, int loops) {
  AudioState& state = State();
  if (clip.IsNone()) return {};
  int slotIndex = SlotOf(clip.path, clip.slot);
  if (!state.open) {
    Resolve(state.slots[slotIndex]);
    return {};
  }
  Mix_Chunk* chunk = ChunkFor(slotIndex, 1.0f);
  if (!chunk) return {};
  int channel = ClaimChannel(slotIndex, true);
  if (channel < 0) {
    Log::Warn("no free voice for the loop '{}'", clip.path);
    return {};
  }
  Begin(channel, slotIndex, true, volume);
  int result = fadeSeconds > 0.0f ? Mix_FadeInChannel(channel, chunk, loops, ToMs(fadeSeconds))
                                  : Mix_PlayChannel(channel, chunk, loops);
  if (result < 0) {
    state.channels[channel].generation = 0;
    return {};
  }
  // Unlike Play, a held sound is started during a pause and waits on its channel, so the caller
  // gets a working handle at once.
  if (state.pauses > 0) Mix_Pause(channel);
  return SoundLoop(channel, state.channels[channel].generation);
}

void Audio::PlayMusic(const SoundClip& music, float fadeSeconds, bool loop) {
  AudioState& state = State();
  if (music.IsNone()) {
    StopMusic(fadeSeconds);
    return;
  }
  int slotIndex = SlotOf(music.path, music.slot);
  if (!state.open) {
    Resolve(state.slots[slotIndex]);
    return;
  }
  if (state.currentMusic == slotIndex && Mix_PlayingMusic() && Mix_FadingMusic() != MIX_FADING_OUT) {
    state.pendingMusic.reset();
    return;
  }
  // Checked before the old music is touched, so a missing file leaves the current track playing.
  if (!Resolve(state.slots[slotIndex])) return;
  PendingMusic next{slotIndex, fadeSeconds, loop};
  if (Mix_PlayingMusic()) {
    if (fadeSeconds > 0.0f) {
      // Starting now would block until the old music had faded out; Update starts it after.
      if (Mix_FadingMusic() != MIX_FADING_OUT) Mix_FadeOutMusic(ToMs(fadeSeconds));
      // The fading track no longer counts as current, so asking for it again queues a fresh start.
      // A later request overwrites the waiting one: the latest wins.
      state.currentMusic = -1;
      state.pendingMusic = next;
      return;
    }
    Mix_HaltMusic();
  }
  state.pendingMusic.reset();
  StartMusic(next);
}

void Audio::StopMusic(float fadeSeconds) {
  AudioState& state = State();
  state.pendingMusic.reset();
  if (!state.open) return;
  if (fadeSeconds > 0.0f && Mix_PlayingMusic()) {
    if (Mix_FadingMusic() != MIX_FADING_OUT) Mix_FadeOutMusic(ToMs(fadeSeconds));
  } else {
    Mix_HaltMusic();
  }
  state.currentMusic = -1;
}

bool Audio::IsMusicPlaying() {
  AudioState& state = State();
  return state.open && !state.pendingMusic && state.currentMusic >= 0 && Mix_PlayingMusic();
}

std::string Audio::MusicPath() {
  AudioState& state = State();
  if (!state.open) return {};
  if (state.pendingMusic) return state.slots[state.pendingMusic->slot].path;
  if (state.currentMusic >= 0 && Mix_PlayingMusic()) return state.slots[state.currentMusic].path;
  return {};
}

void Audio::Update() {
  AudioState& state = State();
  if (!state.open || !state.pendingMusic || Mix_PlayingMusic()) return;
  PendingMusic next = *state.pendingMusic;
  // Taken out before the start, so music that fails to load is dropped instead of being tried
  // again each frame.
  state.pendingMusic.reset();
  StartMusic(next);
}

void Audio::SetSoundVolume(float volume) {
  AudioState& state = State();
  state.soundVolume = std::clamp(volume, 0.0f, 1.0f);
  // With the device closed there are no channel records and the loop does nothing; the stored
  // volume is applied as voices begin.
  for (int channel = 0; channel < static_cast<int>(state.channels.size()); ++channel) ApplyVolume(channel);
}

float Audio::SoundVolume() { return State().soundVolume; }

void Audio::SetMusicVolume(float volume) {
  State().musicVolume = std::clamp(volume, 0.0f, 1.0f);
  if (State().open) ApplyMusicVolume();
}

float Audio::MusicVolume() { return State().musicVolume; }

void Audio::SetSoundMuted(bool muted) {
  AudioState& state = State();
  state.soundMuted = muted;
  for (int channel = 0; channel < static_cast<int>(state.channels.size()); ++channel) ApplyVolume(channel);
}

bool Audio::SoundMuted() { return State().soundMuted; }

void Audio::SetMusicMuted(bool muted) {
  State().musicMuted = muted;
  if (State().open) ApplyMusicVolume();
}

bool Audio::MusicMuted() { return State().musicMuted; }

void Audio::Pause() {
  AudioState& state = State();
  // The mixer is touched when the depth goes from 0 to 1 and, in Resume, from 1 to 0. Two pauses
  // therefore need two resumes, and a surplus Resume is ignored.
  if (++state.pauses == 1 && state.open) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  }
}

void Audio::Resume() {
  AudioState& state = State();
  if (state.pauses == 0) return;
  if (--state.pauses == 0 && state.open) {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

bool Audio::IsPaused() { return State().pauses > 0; }

void Audio::SetVoiceLimit(int voicesPerClip) { State().voiceLimit = std::max(1, voicesPerClip); }

int Audio::PlayingVoices(const SoundClip& clip) {
  AudioState& state = State();
  if (clip.IsNone() || !state.open) return 0;
  int slotIndex = SlotOf(clip.path, clip.slot);
  int count = 0;
  for (int channel = 0; channel < static_cast<int>(state.channels.size()); ++channel) {
    const ChannelState& c = state.channels[channel];
    // A voice fading out after Stop has generation 0 and is not counted, though it can still be
    // heard.
    if (c.slot == slotIndex && c.generation != 0 && Mix_Playing(channel)) ++count;
  }
  return count;
}

// The source must be emptied, because its destructor calls Stop and would halt the voice just
// handed over.
SoundLoop::SoundLoop(SoundLoop&& other) noexcept : channel(other.channel), generation(other.generation) {
  other.channel = -1;
  other.generation = 0;
}

SoundLoop& SoundLoop::operator=(SoundLoop&& other) noexcept {
  if (this != &other) {
    // The loop held so far is cut without a fade before the handle takes over the other one.
    Stop();
    channel = other.channel;
    generation = other.generation;
    other.channel = -1;
    other.generation = 0;
  }
  return *this;
}

bool SoundLoop::IsPlaying() const { return IsLive(channel, generation) && Mix_Playing(channel); }

void SoundLoop::SetVolume(float volume) {
  if (!IsLive(channel, generation)) return;
  State().channels[channel].volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume(channel);
}

void SoundLoop::Stop(float fadeSeconds) {
  if (IsLive(channel, generation)) {
    if (fadeSeconds > 0.0f)
      Mix_FadeOutChannel(channel, ToMs(fadeSeconds));
    else
      Mix_HaltChannel(channel);
    // Gives the voice up at once, even while it fades, so its volume can no longer be changed
    // through a handle.
    State().channels[channel].generation = 0;
  }
  channel = -1;
  generation = 0;
}

}  // namespace engine

namespace engine {
namespace {

// Hands the visitor the clip's path by reference, so an assignment lands in the clip itself. It
// must not outlive that clip.
class SoundClipSlot final : public AssetSlot {
 public:
  explicit SoundClipSlot(std::string& path) : path_(path) {}
  std::string& Path() override { return path_; }
  std::string_view Kind() const override { return "sound"; }
  bool Exists() const override { return SoundClip::Exists(path_); }

 private:
  std::string& path_;
};

}  // namespace

void SoundClip::VisitField(Fields& fields, const char* name) {
  SoundClipSlot slotAccess(path);
  fields.VisitAsset(name, slotAccess);
  // The visitor may have changed the path, and the cached slot would still belong to the old one;
  // -1 makes the next use look it up again.
  slot = -1;
}

// Asks Assets, not the roots given to Audio::SetRoots, and adds the ending itself: pass
// "sound/cannon", not "sound/cannon.wav".
bool SoundClip::Exists(std::string_view clipPath) {
  return !clipPath.empty() && Assets::Resolve(std::string(clipPath) + ".wav").has_value();
}

}  // namespace engine
