#pragma once
// Renders one layer (an oscillator with its envelopes, filter and effects) and mixes it into a bus.

#include <cstdint>
#include <optional>

#include "synth/buffer.h"
#include "synth/recipe.h"

namespace soundbuild {

/// What a note asks of a layer; effect voices use the layer's own pitch and length.
struct NoteContext {
  std::optional<float> note;  // MIDI number (C4 = 60)
  float gate = 0.0f;          // seconds held, unless the layer sets its own length
  float velocity = 1.0f;
  float pan = 0.0f;        // added to the layer's pan
  std::uint64_t seed = 1;  // noise and unison phases
};

float MidiToHertz(float note);

/// Frames from the note's start until the layer has gone silent, tails of its effects included.
int LayerFrames(const LayerParams& layer, const NoteContext& context);

/// Renders the layer and adds it to `bus` starting at `startFrame` (the note's start, before the layer's
/// own offset). Parts past the bus's end are dropped.
void RenderLayer(const LayerParams& layer, const NoteContext& context, Buffer& bus, int startFrame);

}  // namespace soundbuild
