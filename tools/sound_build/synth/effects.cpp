/*
 * Runs a rendered buffer through a list of effects in place, each one taking the output of the one
 * before. ApplyEffect picks the routine by the alternative the variant holds. Drive, crush, delay
 * and filter keep the buffer's length, so the room that ChainTail reports has to be there before
 * ApplyChain runs.
 */
#include "synth/effects.h"

#include <algorithm>
#include <cmath>

#include "synth/filter.h"

namespace soundbuild {
namespace {

constexpr float kSilentRatio = 0.001f;  // -60 dB: where a tail counts as gone
constexpr float kLongestTail = 6.0f;    // seconds
constexpr float kFilterTail = 0.05f;    // seconds a resonant filter may ring
constexpr float kMiddleC = 261.6256f;   // Hz, where key tracking leaves the cutoff alone

void Drive(const DriveParams& drive, Buffer& buffer) {
  // Dividing by this keeps full scale at full scale: with amount 3, a sample of 0.5 becomes 0.905
  // / 0.995 = 0.91, while 1.0 stays 1.0. The amount must not be 0.
  float norm = std::tanh(drive.amount);
  for (std::vector<float>& channel : buffer.channels) {
    for (float& sample : channel) {
      float shaped = std::tanh(sample * drive.amount) / norm;
      sample += (shaped - sample) * drive.mix;
    }
  }
}

void Crush(const CrushParams& crush, Buffer& buffer) {
  // One bit goes to the sign: 8 bits give 128 steps on each side of zero, so 0.3 becomes 38 / 128
  // = 0.297.
  float levels = std::exp2(static_cast<float>(crush.bits - 1));
  for (std::vector<float>& channel : buffer.channels) {
    SampleHold hold(crush.rate);
    for (float& sample : channel) {
      float crushed = std::round(hold.Next(sample) * levels) / levels;
      sample += (crushed - sample) * crush.mix;
    }
  }
}

void Delay(const DelayParams& delay, Buffer& buffer) {
  // At least one frame, since the line is indexed and the position wraps modulo its length.
  int length = std::max(1, SecondsToFrames(delay.time));
  for (std::vector<float>& channel : buffer.channels) {
    std::vector<float> line(length, 0.0f);
    OnePole damping;
    damping.SetCutoff(delay.damp);
    int position = 0;
    for (float& sample : channel) {
      float echo = line[position];
      // The slot is read before it is overwritten, so an echo is exactly `length` frames old.
      // Damping sits in the feedback path only: the first echo is undamped and each repeat is
      // duller.
      line[position] = sample + delay.feedback * damping.Process(echo);
      position = (position + 1) % length;
      sample = sample * delay.dry + echo * delay.wet;
    }
  }
}

}  // namespace

void ApplyFilter(const FilterParams& filter, std::vector<float>& samples, float gate, float noteHertz) {
  std::vector<StateVariableFilter> stages(filter.stages, StateVariableFilter(filter.type));
  // With keyTrack 1 a note an octave above middle C doubles the cutoff; with 0.5 it rises by 1.41.
  // A noteHertz of 0 switches tracking off.
  float track = filter.keyTrack != 0.0f && noteHertz > 0.0f ? std::pow(noteHertz / kMiddleC, filter.keyTrack) : 1.0f;
  bool moving = !filter.cutoff.IsConstant() || filter.envelope || filter.lfo.Active();
  float cutoff = filter.cutoff.At(0.0f) * track;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (moving) {
      float t = static_cast<float>(i) / kSampleRateF;
      float octaves = filter.lfo.At(t);
      // Movement adds up in octaves, so a sum of +1 doubles the cutoff and -1 halves it.
      if (filter.envelope) octaves += filter.envelopeOctaves * filter.envelope->Level(t, gate);
      cutoff = filter.cutoff.At(t) * track * std::exp2(octaves);
    }
    float sample = samples[i];
    for (StateVariableFilter& stage : stages) sample = stage.Process(sample, cutoff, filter.resonance);
    samples[i] = sample;
  }
}

float EffectTail(const EffectParams& effect) {
  if (const auto* delay = std::get_if<DelayParams>(&effect)) {
    if (delay->feedback <= 0.0f) return delay->time;
    // Counts the repeats until the echo falls to kSilentRatio: feedback 0.5 needs about 10, so a
    // 0.2 s delay rings for some 2.2 s.
    float repeats = std::log(kSilentRatio) / std::log(delay->feedback);
    return std::min(kLongestTail, delay->time * (repeats + 1.0f));
  }
  if (const auto* reverb = std::get_if<ReverbParams>(&effect))
    return std::min(kLongestTail, reverb->decay + reverb->predelay);
  if (std::holds_alternative<FilterParams>(effect)) return kFilterTail;
  return 0.0f;
}

float ChainTail(const std::vector<EffectParams>& effects) {
  float tail = 0.0f;
  for (const EffectParams& effect : effects) tail += EffectTail(effect);
  return std::min(tail, kLongestTail);
}

void ApplyEffect(const EffectParams& effect, Buffer& buffer) {
  if (const auto* drive = std::get_if<DriveParams>(&effect)) Drive(*drive, buffer);
  if (const auto* crush = std::get_if<CrushParams>(&effect)) Crush(*crush, buffer);
  if (const auto* delay = std::get_if<DelayParams>(&effect)) Delay(*delay, buffer);
  if (const auto* reverb = std::get_if<ReverbParams>(&effect)) ApplyReverb(*reverb, buffer);
  if (const auto* filter = std::get_if<FilterParams>(&effect)) {
    // The gate spans the whole buffer, so a filter envelope never gets to its release here.
    float whole = static_cast<float>(buffer.Frames()) / kSampleRateF;
    for (std::vector<float>& channel : buffer.channels) ApplyFilter(*filter, channel, whole, 0.0f);
  }
}

void ApplyChain(const std::vector<EffectParams>& effects, Buffer& buffer) {
  for (const EffectParams& effect : effects) ApplyEffect(effect, buffer);
}

}  // namespace soundbuild
