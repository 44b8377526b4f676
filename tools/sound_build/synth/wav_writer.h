#pragma once
// 16-bit PCM WAV encoding. A looped sound also carries a sampler chunk that marks its loop.

#include <cstdint>
#include <vector>

#include "synth/render.h"

namespace soundbuild {

std::vector<std::uint8_t> EncodeWav(const Sound& sound);

}  // namespace soundbuild
