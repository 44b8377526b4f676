#pragma once
// A sound recipe as the synthesiser reads it: the parsed, checked form of one assets/sound JSON file.
// docs/sound.md describes the JSON; the parser fills these with every default already applied.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "synth/envelope.h"
#include "synth/filter.h"
#include "synth/oscillator.h"

namespace soundbuild {

struct FilterParams {
  FilterType type = FilterType::LowPass;
  Curve cutoff = Curve::Constant(20000.0f);  // Hz over the voice's time (or the whole sound, as an effect)
  float resonance = 0.0f;                    // 0..1
  int stages = 1;                            // each adds 12 dB an octave
  std::optional<Adsr> envelope;              // moves the cutoff up by `envelopeOctaves` at its peak
  float envelopeOctaves = 0.0f;
  Lfo lfo;                // depth in octaves
  float keyTrack = 0.0f;  // 1: the cutoff follows the note's pitch octave for octave, relative to C4
};

struct DriveParams {
  float amount = 2.0f;  // input gain into the soft clipper
  float mix = 1.0f;     // share of the distorted signal
};

struct CrushParams {
  int bits = 8;
  float rate = 0.0f;  // Hz of the held samples; 0 keeps every sample
  float mix = 1.0f;
};

struct DelayParams {
  float time = 0.25f;     // seconds
  float feedback = 0.3f;  // share of each echo fed back
  float damp = 8000.0f;   // Hz: echoes lose their highs above this
  float wet = 0.3f;
  float dry = 1.0f;
};

struct ReverbParams {
  float size = 0.5f;      // 0..1, the room's spacing of reflections
  float decay = 1.2f;     // seconds for the tail to fall by 60 dB
  float damp = 0.5f;      // 0..1, how fast the highs die
  float predelay = 0.0f;  // seconds
  float wet = 0.25f;
  float dry = 1.0f;
};

using EffectParams = std::variant<DriveParams, CrushParams, DelayParams, ReverbParams, FilterParams>;

struct FmParams {
  float ratio = 1.0f;                   // modulator frequency over the carrier's
  Curve index = Curve::Constant(0.0f);  // modulation depth in radians over time
};

/// One oscillator with its envelopes, filter and effects: a voice of an effect or a layer of an instrument.
struct LayerParams {
  Wave wave = Wave::Sine;
  std::optional<Curve> pitch;           // Hz; without it the layer plays the note's pitch
  Curve bend = Curve::Constant(0.0f);   // semitones over time
  float transpose = 0.0f;               // semitones
  Curve pulse = Curve::Constant(0.5f);  // the square's high share over time
  Lfo vibrato;                          // semitones
  Lfo tremolo;                          // 0..1 of the level
  std::optional<FmParams> fm;
  float noiseRate = 0.0f;  // Hz of held noise values; 0 for plain noise
  int unison = 1;
  float spread = 0.0f;  // cents between the outermost unison copies
  Adsr amp;
  std::optional<FilterParams> filter;
  std::vector<EffectParams> effects;
  float volume = 1.0f;
  float pan = 0.0f;             // -1 left .. 1 right
  float at = 0.0f;              // seconds after the voice's or note's start
  std::optional<float> length;  // seconds the gate stays open; without it the note's (music) or the envelope's
};

struct Instrument {
  std::string name;
  std::vector<LayerParams> layers;
  std::vector<EffectParams> effects;
  float volume = 1.0f;
  float pan = 0.0f;
  float gate = 0.9f;  // share of a note's length that the key is held
  float send = 0.0f;  // share sent to the song's shared effects
};

/// A note or chord in a track, in beats from the pattern's start; notes are MIDI numbers (C4 = 60).
struct NoteEvent {
  float beat = 0.0f;
  float beats = 1.0f;
  std::vector<float> notes;  // empty for a drum hit without a note
  float velocity = 1.0f;
};

struct Track {
  int instrument = 0;
  std::vector<NoteEvent> events;
  float volume = 1.0f;
};

struct Pattern {
  std::string name;
  float beats = 0.0f;
  std::vector<Track> tracks;
};

struct SongEntry {
  int pattern = 0;
  float transpose = 0.0f;  // semitones for every note of this pass
};

struct Song {
  float tempo = 120.0f;  // beats a minute
  std::vector<Instrument> instruments;
  std::vector<Pattern> patterns;
  std::vector<SongEntry> order;
  std::optional<int> loopFrom;  // index in `order` where the loop starts; the loop ends with the song
  std::vector<EffectParams> send;
};

enum class RecipeKind { Effect, Music };

struct Recipe {
  RecipeKind kind = RecipeKind::Effect;
  std::uint64_t seed = 1;
  int channels = 1;
  float peak = 0.89f;                 // the loudest sample after normalising (-1 dBFS)
  std::vector<EffectParams> effects;  // on the whole mix

  // Effects
  std::vector<LayerParams> voices;
  std::optional<float> length;  // seconds; without it the sound ends when its tails have died away
  bool loop = false;
  float crossfade = 0.05f;  // seconds blended across a loop's seam

  // Music
  Song song;
};

}  // namespace soundbuild
