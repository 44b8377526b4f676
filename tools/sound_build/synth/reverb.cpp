// A small room: parallel damped combs feeding allpass diffusers, one set a channel with slightly
// different lengths so that a centred sound still spreads out in stereo.

#include <algorithm>
#include <array>
#include <cmath>

#include "synth/effects.h"
#include "synth/filter.h"

namespace soundbuild {
namespace {

// Delay lengths in frames at 44.1 kHz, mutually prime so that their echoes do not pile up.
constexpr std::array<int, 6> kCombFrames = {1301, 1447, 1613, 1753, 1877, 2017};
constexpr std::array<int, 3> kAllpassFrames = {557, 331, 211};
constexpr int kStereoSpread = 23;  // frames added to every line of the second channel
constexpr float kAllpassGain = 0.6f;
constexpr float kSmallestRoom = 0.5f;       // size 0 scales the combs by this, size 1 by this plus one
constexpr float kBrightestDamp = 12000.0f;  // Hz at damp 0
constexpr float kDullestDamp = 1500.0f;     // Hz at damp 1

class Comb {
 public:
  Comb(int frames, float decaySeconds, float dampHertz) : line(frames, 0.0f) {
    float seconds = static_cast<float>(frames) / kSampleRateF;
    feedback = std::pow(10.0f, -3.0f * seconds / std::max(decaySeconds, 0.01f));
    level = std::sqrt(1.0f - feedback * feedback);  // keeps the ringing near the input's loudness
    damping.SetCutoff(dampHertz);
  }

  float Process(float input) {
    float output = line[position];
    line[position] = input + feedback * damping.Process(output);
    position = (position + 1) % static_cast<int>(line.size());
    return output * level;
  }

 private:
  std::vector<float> line;
  OnePole damping;
  float feedback = 0.0f;
  float level = 1.0f;
  int position = 0;
};

class Allpass {
 public:
  explicit Allpass(int frames) : line(frames, 0.0f) {}

  float Process(float input) {
    float delayed = line[position];
    float output = delayed - kAllpassGain * input;
    line[position] = input + kAllpassGain * output;
    position = (position + 1) % static_cast<int>(line.size());
    return output;
  }

 private:
  std::vector<float> line;
  int position = 0;
};

}  // namespace

void ApplyReverb(const ReverbParams& reverb, Buffer& buffer) {
  float scale = kSmallestRoom + reverb.size;
  float dampHertz = kBrightestDamp * std::pow(kDullestDamp / kBrightestDamp, reverb.damp);
  int predelay = SecondsToFrames(reverb.predelay);
  for (int c = 0; c < buffer.Channels(); ++c) {
    int spread = c * kStereoSpread;
    std::vector<Comb> combs;
    for (int frames : kCombFrames)
      combs.emplace_back(static_cast<int>(static_cast<float>(frames) * scale) + spread, reverb.decay, dampHertz);
    std::vector<Allpass> allpasses;
    for (int frames : kAllpassFrames) allpasses.emplace_back(frames + spread);

    std::vector<float>& samples = buffer.channels[c];
    std::vector<float> input = samples;
    float combShare = 1.0f / std::sqrt(static_cast<float>(combs.size()));
    for (size_t i = 0; i < samples.size(); ++i) {
      float source = i >= static_cast<size_t>(predelay) ? input[i - predelay] : 0.0f;
      float wet = 0.0f;
      for (Comb& comb : combs) wet += comb.Process(source);
      wet *= combShare;
      for (Allpass& allpass : allpasses) wet = allpass.Process(wet);
      samples[i] = input[i] * reverb.dry + wet * reverb.wet;
    }
  }
}

}  // namespace soundbuild
