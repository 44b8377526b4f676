/*
 * Renders a recipe into a finished Sound. Music and effects reach a mixed buffer by separate
 * paths, then both go through the recipe's effects, DC removal, treatment of the ending and
 * normalising, in that order. A looped ending brings what lies past the end back into the loop,
 * while a one-shot ending is trimmed or cut and then faded. A looped effect must have a length, as
 * the parser ensures.
 */
#include "synth/render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/effects.h"
#include "synth/filter.h"
#include "synth/sequencer.h"
#include "synth/voice.h"

namespace soundbuild {
namespace {

constexpr float kTrimThreshold = 0.0001f;  // -80 dB of the peak: quieter trailing samples are cut
constexpr float kEndFade = 0.005f;         // seconds faded at a cut end so that it does not click
constexpr float kTrimMargin = 0.01f;       // seconds kept past the last audible sample

// The buffer lasts until the latest voice ends, plus the tail of the effects. A given length can
// only extend it here; Render cuts after the effects have run. A loop gets its crossfade on top,
// because CrossfadeLoop needs sound from after the loop's end.
Buffer RenderVoices(const Recipe& recipe) {
  int frames = 0;
  NoteContext context;
  for (const LayerParams& voice : recipe.voices)
    frames = std::max(frames, SecondsToFrames(voice.at) + LayerFrames(voice, context));
  frames += SecondsToFrames(ChainTail(recipe.effects));
  if (recipe.length)
    frames = std::max(frames, SecondsToFrames(*recipe.length + (recipe.loop ? recipe.crossfade : 0.0f)));
  Buffer buffer(recipe.channels, frames);
  for (size_t i = 0; i < recipe.voices.size(); ++i) {
    // Each voice gets its own seed, and the same recipe gives the same seeds again.
    context.seed = recipe.seed * 1000003ull + i;
    RenderLayer(recipe.voices[i], context, buffer, 0);
  }
  return buffer;
}

void RemoveDc(Buffer& buffer) {
  for (std::vector<float>& channel : buffer.channels) {
    DcBlocker blocker;
    for (float& sample : channel) sample = blocker.Process(sample);
  }
}

// Blends what follows the loop's end into its start, so that the jump back continues the sound.
void CrossfadeLoop(Buffer& buffer, int loopFrames, int fadeFrames) {
  fadeFrames = std::min(fadeFrames, std::max(0, buffer.Frames() - loopFrames));
  fadeFrames = std::min(fadeFrames, loopFrames);
  for (std::vector<float>& channel : buffer.channels) {
    for (int i = 0; i < fadeFrames; ++i) {
      // The first frame comes almost wholly from just after the loop's end, so it continues the
      // last one. Over 4 frames the start's own share is about 0.04, 0.31, 0.69 and 0.96.
      float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(fadeFrames);
      float in = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
      channel[i] = channel[i] * in + channel[loopFrames + i] * (1.0f - in);
    }
  }
  buffer.Resize(loopFrames);
}

// Folds everything that rings past the song's end back onto the loop's start, as it would sound when the
// loop comes round again.
void WrapTail(Buffer& buffer, int loopStart, int songFrames) {
  // Must be above zero, as it is the divisor below. The modulo lets a long tail wrap more than
  // once: with loopStart 100 and songFrames 300, frame 550 is added to frame 150.
  int loopFrames = songFrames - loopStart;
  for (std::vector<float>& channel : buffer.channels) {
    for (int i = songFrames; i < static_cast<int>(channel.size()); ++i)
      channel[loopStart + (i - songFrames) % loopFrames] += channel[i];
  }
  buffer.Resize(songFrames);
}

// Cuts after the last audible sample of whichever channel sounds longest. A silent buffer keeps
// its first frame plus the margin.
void TrimSilence(Buffer& buffer) {
  float threshold = buffer.Peak() * kTrimThreshold;
  int last = 0;
  for (const std::vector<float>& channel : buffer.channels)
    for (int i = static_cast<int>(channel.size()) - 1; i > last; --i)
      if (std::fabs(channel[i]) > threshold) {
        last = i;
        break;
      }
  buffer.Resize(std::min(buffer.Frames(), last + 1 + SecondsToFrames(kTrimMargin)));
}

void FadeEnd(Buffer& buffer) {
  int fade = std::min(buffer.Frames(), SecondsToFrames(kEndFade));
  for (std::vector<float>& channel : buffer.channels)
    for (int i = 0; i < fade; ++i) channel[channel.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Normalise(Buffer& buffer, float peak) {
  float loudest = buffer.Peak();
  // Silence is left as it is, since the gain would divide by zero.
  if (loudest <= 0.0f) return;
  float gain = peak / loudest;
  for (std::vector<float>& channel : buffer.channels)
    for (float& sample : channel) sample *= gain;
}

}  // namespace

Sound Render(const Recipe& recipe) {
  Sound sound;
  if (recipe.kind == RecipeKind::Music) {
    SongMix mix = RenderSong(recipe);
    sound.buffer = std::move(mix.buffer);
    ApplyChain(recipe.effects, sound.buffer);
    RemoveDc(sound.buffer);
    if (recipe.song.loopFrom) {
      WrapTail(sound.buffer, mix.loopStart, mix.songFrames);
      sound.looped = true;
      sound.loopStart = mix.loopStart;
    } else {
      TrimSilence(sound.buffer);
      // A song that ends in rests keeps its written length; only ringing past it is trimmed.
      sound.buffer.Resize(std::max(sound.buffer.Frames(), mix.songFrames));
      FadeEnd(sound.buffer);
    }
  } else {
    sound.buffer = RenderVoices(recipe);
    ApplyChain(recipe.effects, sound.buffer);
    RemoveDc(sound.buffer);
    if (recipe.loop) {
      CrossfadeLoop(sound.buffer, SecondsToFrames(*recipe.length), SecondsToFrames(recipe.crossfade));
      sound.looped = true;
    } else {
      if (recipe.length) {
        sound.buffer.Resize(SecondsToFrames(*recipe.length));
      } else {
        TrimSilence(sound.buffer);
      }
      FadeEnd(sound.buffer);
    }
  }
  // Comes last because wrapping, blending and fading can change the peak.
  Normalise(sound.buffer, recipe.peak);
  return sound;
}

}  // namespace soundbuild
