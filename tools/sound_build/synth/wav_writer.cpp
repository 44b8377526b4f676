/*
 * Builds a whole WAV file in memory. Sizes stand ahead of the data they describe, so they are
 * worked out from the frame and channel counts before anything is written. The format chunk comes
 * first, then the loop chunk for looped sounds, then the samples.
 */
#include "synth/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace soundbuild {
namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kBitsPerSample = 16;
// The same scale for both signs, so -1 becomes -32767 and -32768 is not used.
constexpr float kFullScale = 32767.0f;
constexpr std::uint32_t kFmtSize = 16;
constexpr std::uint32_t kSmplSize = 60;  // the fixed part (36 bytes) and one loop (24 bytes)
constexpr std::uint32_t kMiddleCKey = 60;

class Writer {
 public:
  void Tag(std::string_view tag) { bytes.insert(bytes.end(), tag.begin(), tag.end()); }
  // Low byte first, as WAV requires, whatever the machine's own byte order.
  void U16(std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xff));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  void U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value & 0xffff));
    U16(static_cast<std::uint16_t>(value >> 16));
  }
  std::vector<std::uint8_t> bytes;
};

std::int16_t ToPcm(float sample) {
  // Clamping keeps the cast in range: 2.0 becomes 32767, while 0.5 scales to 16383.5 and rounds to
  // 16384.
  float scaled = std::clamp(sample, -1.0f, 1.0f) * kFullScale;
  return static_cast<std::int16_t>(std::floor(scaled + 0.5f));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Sound& sound) {
  const Buffer& buffer = sound.buffer;
  auto channels = static_cast<std::uint16_t>(buffer.Channels());
  auto frames = static_cast<std::uint32_t>(buffer.Frames());
  std::uint16_t blockAlign = channels * (kBitsPerSample / 8);
  std::uint32_t dataSize = frames * blockAlign;
  // Leaves out the tag and this size field themselves. One second of stereo at 44.1 kHz has 176400
  // data bytes and gives 176436, or 176504 with a loop. Samples of two bytes keep the data even,
  // so no padding is needed.
  std::uint32_t riffSize = 4 + (8 + kFmtSize) + (8 + dataSize) + (sound.looped ? 8 + kSmplSize : 0);

  Writer out;
  out.bytes.reserve(riffSize + 8);
  out.Tag("RIFF");
  out.U32(riffSize);
  out.Tag("WAVE");
  out.Tag("fmt ");
  out.U32(kFmtSize);
  out.U16(kPcmFormat);
  out.U16(channels);
  out.U32(kSampleRate);
  out.U32(kSampleRate * blockAlign);
  out.U16(blockAlign);
  out.U16(kBitsPerSample);
  if (sound.looped) {
    out.Tag("smpl");
    out.U32(kSmplSize);
    out.U32(0);                          // manufacturer
    out.U32(0);                          // product
    out.U32(1000000000u / kSampleRate);  // nanoseconds a sample
    out.U32(kMiddleCKey);                // the pitch it was made at
    out.U32(0);                          // pitch fraction
    out.U32(0);                          // SMPTE format
    out.U32(0);                          // SMPTE offset
    out.U32(1);                          // loops
    out.U32(0);                          // sampler data
    out.U32(0);                          // cue point id
    out.U32(0);                          // forward loop
    out.U32(static_cast<std::uint32_t>(sound.loopStart));
    // The test for 0 keeps an empty sound from wrapping round to 4294967295.
    out.U32(frames > 0 ? frames - 1 : 0);  // last frame of the loop, inclusive
    out.U32(0);                            // fraction
    out.U32(0);                            // play count: endless
  }
  out.Tag("data");
  out.U32(dataSize);
  // Channels are interleaved: left and right of frame 0, then of frame 1. Each channel must hold
  // the full number of frames.
  for (std::uint32_t i = 0; i < frames; ++i)
    for (std::uint16_t c = 0; c < channels; ++c) out.U16(static_cast<std::uint16_t>(ToPcm(buffer.channels[c][i])));
  return out.bytes;
}

}  // namespace soundbuild
