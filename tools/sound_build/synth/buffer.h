#pragma once
// Sample buffers shared by every stage of the synthesiser. Samples are floats where 1.0 is full scale.

#include <cstddef>
#include <vector>

namespace soundbuild {

inline constexpr int kSampleRate = 44100;  // Hz, the only rate the game plays
inline constexpr float kSampleRateF = 44100.0f;

inline int SecondsToFrames(float seconds) { return static_cast<int>(seconds * kSampleRateF + 0.5f); }

/// One or two channels of equal length.
struct Buffer {
  std::vector<std::vector<float>> channels;

  Buffer() = default;
  Buffer(int channelCount, int frames) : channels(channelCount, std::vector<float>(frames, 0.0f)) {}

  int Channels() const { return static_cast<int>(channels.size()); }
  int Frames() const { return channels.empty() ? 0 : static_cast<int>(channels[0].size()); }
  void Resize(int frames) {
    for (std::vector<float>& channel : channels) channel.resize(frames, 0.0f);
  }
  float Peak() const;
};

}  // namespace soundbuild
