#pragma once
// Effects that work on a whole rendered buffer: drive, bit-crush, echo, reverb and filter sweeps.

#include <vector>

#include "synth/buffer.h"
#include "synth/recipe.h"

namespace soundbuild {

/// Seconds a buffer must be longer than its content so that this effect's tail is not cut off.
float EffectTail(const EffectParams& effect);
float ChainTail(const std::vector<EffectParams>& effects);

void ApplyEffect(const EffectParams& effect, Buffer& buffer);
void ApplyChain(const std::vector<EffectParams>& effects, Buffer& buffer);

/// Filters one channel in place: the cutoff follows the filter's curve over the channel's time, and the
/// envelope (if any) opens for `gate` seconds. `noteHertz` drives key tracking.
void ApplyFilter(const FilterParams& filter, std::vector<float>& samples, float gate, float noteHertz);

/// Adds a stereo-spread reverb to every channel (reverb.cpp).
void ApplyReverb(const ReverbParams& reverb, Buffer& buffer);

}  // namespace soundbuild
