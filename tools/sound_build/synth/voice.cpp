/*
 * Synthesises a layer in mono and pans it into the caller's bus. The gate is settled first,
 * because it fixes both the buffer's length and the envelope. The unison oscillators are then
 * summed sample by sample under pitch, FM, tremolo and amplitude, and the filter and the layer's
 * effects run over the finished samples. Notes add to what the bus already holds, so overlapping
 * ones simply mix.
 */
#include "synth/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/effects.h"
#include "synth/oscillator.h"

namespace soundbuild {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kCentsPerSemitone = 100.0f;

float GateOf(const LayerParams& layer, const NoteContext& context) {
  // The layer's own length wins over the note. A pitched note keeps its gate even when that is 0;
  // only an unpitched one without a gate falls through to the envelope.
  if (layer.length) return *layer.length;
  if (context.note || context.gate > 0.0f) return context.gate;
  // An effect voice without a length plays its envelope's attack and decay, then releases.
  return layer.amp.attack + layer.amp.hold + layer.amp.decay;
}

// Detune in cents of each unison copy, spread evenly and centred on the note.
float UnisonCents(const LayerParams& layer, int copy) {
  if (layer.unison <= 1) return 0.0f;
  // Three copies with a spread of 20 get shares 0, 0.5 and 1, so -10, 0 and 10 cents. A single
  // copy has returned already, as it would divide by zero.
  float share = static_cast<float>(copy) / static_cast<float>(layer.unison - 1);
  return (share - 0.5f) * layer.spread;
}

// Equal-power pan: the level of one side for a position -1..1.
float PanGain(float pan, int channel) {
  // Maps -1..1 to a quarter turn: the centre gives both sides about 0.707, and -1 gives left 1 and
  // right 0.
  float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
  return channel == 0 ? std::cos(angle) : std::sin(angle);
}

}  // namespace

float MidiToHertz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

int LayerFrames(const LayerParams& layer, const NoteContext& context) {
  float gate = GateOf(layer, context);
  return SecondsToFrames(layer.amp.End(gate) + ChainTail(layer.effects));
}

void RenderLayer(const LayerParams& layer, const NoteContext& context, Buffer& bus, int startFrame) {
  float gate = GateOf(layer, context);
  int frames = LayerFrames(layer, context);
  // Samples after this point stay zero and give the effects room to ring out.
  int soundFrames = SecondsToFrames(layer.amp.End(gate));
  float noteHertz = context.note ? MidiToHertz(*context.note) : 0.0f;

  Random seeds(context.seed);
  std::vector<Oscillator> copies;
  for (int i = 0; i < layer.unison; ++i) {
    // Unison copies start at scattered phases; a single oscillator starts at zero for a clean attack.
    float phase = layer.unison > 1 ? 0.5f + 0.5f * seeds.Bipolar() : 0.0f;
    copies.emplace_back(layer.wave, seeds.Next(), phase);
  }
  std::optional<Oscillator> modulator;
  if (layer.fm) modulator.emplace(Wave::Sine, 0);
  SampleHold hold(layer.noiseRate);
  float unisonLevel = 1.0f / std::sqrt(static_cast<float>(layer.unison));

  std::vector<float> samples(frames, 0.0f);
  for (int i = 0; i < soundFrames; ++i) {
    float t = static_cast<float>(i) / kSampleRateF;
    float base = layer.pitch ? layer.pitch->At(t) : noteHertz;
    float semitones = layer.transpose + layer.bend.At(t) + layer.vibrato.At(t);
    float hertz = base * std::exp2(semitones / 12.0f);
    float phaseOffset = 0.0f;
    // The index is in radians and the offset in cycles, hence the division.
    if (modulator) phaseOffset = layer.fm->index.At(t) * modulator->Next(hertz * layer.fm->ratio) / kTwoPi;
    float pulse = layer.pulse.At(t);
    float sample = 0.0f;
    for (int copy = 0; copy < layer.unison; ++copy) {
      float detuned = hertz * std::exp2(UnisonCents(layer, copy) / (12.0f * kCentsPerSemitone));
      sample += copies[copy].Next(detuned, pulse, phaseOffset);
    }
    sample *= unisonLevel;
    if (IsNoise(layer.wave)) sample = hold.Next(sample);
    // With depth 0.4, an LFO value of -0.4 gives a gain of 1 and 0.4 gives 0.6, so tremolo only
    // dips below full level.
    float tremolo = 1.0f - 0.5f * (layer.tremolo.depth + layer.tremolo.At(t));
    if (!layer.tremolo.Active()) tremolo = 1.0f;
    samples[i] = sample * layer.amp.Level(t, gate) * tremolo;
  }
  if (layer.filter) ApplyFilter(*layer.filter, samples, gate, layer.pitch ? layer.pitch->At(0.0f) : noteHertz);
  if (!layer.effects.empty()) {
    Buffer own;
    own.channels.push_back(std::move(samples));
    ApplyChain(layer.effects, own);
    samples = std::move(own.channels[0]);
  }

  int offset = startFrame + SecondsToFrames(layer.at);
  float level = layer.volume * context.velocity;
  for (int c = 0; c < bus.Channels(); ++c) {
    // Mono skips the pan, which would cut a centred sound to 0.707.
    float gain = bus.Channels() == 1 ? level : level * PanGain(layer.pan + context.pan, c);
    std::vector<float>& out = bus.channels[c];
    // The end turns negative when the layer starts past the bus, and the loop then does nothing. A
    // negative offset skips the samples before frame 0.
    int end = std::min(frames, static_cast<int>(out.size()) - offset);
    for (int i = std::max(0, -offset); i < end; ++i) out[offset + i] += samples[i] * gain;
  }
}

}  // namespace soundbuild
