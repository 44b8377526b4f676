/*
 * Lays a song out on one frame clock and mixes it. The order's patterns are first placed end to
 * end in beats, and the song's length, loop start and note starts are all converted from those
 * beats. Each instrument then renders its notes into a bus of its own, which passes through the
 * instrument's effects before it is added to the mix and, if wanted, to the shared send. Buses,
 * send and mix have the same length, tails included, so they add up frame for frame.
 */
#include "synth/sequencer.h"

#include <algorithm>
#include <cmath>

#include "synth/effects.h"
#include "synth/voice.h"

namespace soundbuild {
namespace {

constexpr double kSecondsPerMinute = 60.0;

// Frames an instrument may ring past the song's end: its longest release and effect tails.
int InstrumentTail(const Instrument& instrument) {
  float longest = 0.0f;
  for (const LayerParams& layer : instrument.layers)
    longest = std::max(longest, layer.at + layer.amp.release + ChainTail(layer.effects) + layer.length.value_or(0.0f));
  // The instrument's effects run after the layers', so the tails add up: 0.3 s of layer and 0.5 s
  // of chain need 0.8 s.
  return SecondsToFrames(longest + ChainTail(instrument.effects));
}

void AddInto(Buffer& target, const Buffer& source, float gain) {
  for (int c = 0; c < target.Channels(); ++c) {
    std::vector<float>& out = target.channels[c];
    const std::vector<float>& in = source.channels[c];
    for (size_t i = 0; i < out.size() && i < in.size(); ++i) out[i] += in[i] * gain;
  }
}

// A seed for each note so that every drum hit gets its own noise, the same on every build.
std::uint64_t NoteSeed(std::uint64_t songSeed, int instrument, int layer, std::uint64_t note) {
  return songSeed * 1000003ull + static_cast<std::uint64_t>(instrument) * 7919ull +
         static_cast<std::uint64_t>(layer) * 104729ull + note * 15485863ull;
}

}  // namespace

// Rounds from the absolute beat so that errors do not pile up: at tempo 130 and 44.1 kHz, beat 1
// is frame 20354 but beat 4 is 81415, not 81416.
int BeatToFrame(double beat, float tempo) {
  return static_cast<int>(std::llround(beat * kSecondsPerMinute * kSampleRate / static_cast<double>(tempo)));
}

SongMix RenderSong(const Recipe& recipe) {
  const Song& song = recipe.song;
  SongMix mix;
  std::vector<double> entryBeat;
  double beat = 0.0;
  for (const SongEntry& entry : song.order) {
    entryBeat.push_back(beat);
    beat += static_cast<double>(song.patterns[entry.pattern].beats);
  }
  mix.songFrames = BeatToFrame(beat, song.tempo);
  // loopFrom is an index into the order, not into the patterns.
  mix.loopStart = song.loopFrom ? BeatToFrame(entryBeat[*song.loopFrom], song.tempo) : 0;

  int tail = SecondsToFrames(ChainTail(song.send));
  for (const Instrument& instrument : song.instruments) tail = std::max(tail, InstrumentTail(instrument));
  // The master effects are not applied here; only the room for their tail is reserved.
  tail += SecondsToFrames(ChainTail(recipe.effects));
  int totalFrames = mix.songFrames + tail;
  mix.buffer = Buffer(recipe.channels, totalFrames);
  Buffer send(recipe.channels, totalFrames);

  float secondsPerBeat = static_cast<float>(kSecondsPerMinute) / song.tempo;
  for (int index = 0; index < static_cast<int>(song.instruments.size()); ++index) {
    const Instrument& instrument = song.instruments[index];
    Buffer bus(recipe.channels, totalFrames);
    std::uint64_t noteCount = 0;
    for (size_t e = 0; e < song.order.size(); ++e) {
      const SongEntry& entry = song.order[e];
      for (const Track& track : song.patterns[entry.pattern].tracks) {
        if (track.instrument != index) continue;
        for (const NoteEvent& event : track.events) {
          int start = BeatToFrame(entryBeat[e] + static_cast<double>(event.beat), song.tempo);
          NoteContext context;
          context.gate = event.beats * secondsPerBeat * instrument.gate;
          context.velocity = event.velocity * track.volume;
          context.pan = instrument.pan;
          std::vector<std::optional<float>> notes;
          for (float note : event.notes) notes.emplace_back(note + entry.transpose);
          // An event without notes still sounds once, unpitched; with an empty list the loop below
          // would skip it.
          if (notes.empty()) notes.emplace_back(std::nullopt);
          for (const std::optional<float>& note : notes) {
            context.note = note;
            // Counts the notes of a chord singly, so each gets its own seed. Reordering these
            // loops changes the seeds and with them the noise.
            ++noteCount;
            for (int l = 0; l < static_cast<int>(instrument.layers.size()); ++l) {
              context.seed = NoteSeed(recipe.seed, index, l, noteCount);
              RenderLayer(instrument.layers[l], context, bus, start);
            }
          }
        }
      }
    }
    ApplyChain(instrument.effects, bus);
    // Volume comes after the effects, so it does not change how hard they are driven.
    AddInto(mix.buffer, bus, instrument.volume);
    if (instrument.send > 0.0f) AddInto(send, bus, instrument.volume * instrument.send);
  }
  if (!song.send.empty()) {
    ApplyChain(song.send, send);
    AddInto(mix.buffer, send, 1.0f);
  }
  return mix;
}

}  // namespace soundbuild
