// The sound recipe synthesiser: lengths, silence, pitch, timing, loop seams, determinism and errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "synth/notes.h"
#include "synth/recipe_parser.h"
#include "synth/render.h"
#include "synth/sequencer.h"
#include "synth/wav_writer.h"

namespace soundbuild {
namespace {

// A recipe that does not parse is recorded as a failure and yields an empty sound, so the test
// runs on and may report further failures that follow from it.
Sound RenderText(const std::string& text) {
  ParseResult parsed = ParseRecipe(text, "test.json");
  EXPECT_TRUE(parsed.recipe) << parsed.error;
  return parsed.recipe ? Render(*parsed.recipe) : Sound{};
}

// Copies the bytes because a chunk field need not be aligned for a 32-bit read. The caller makes
// sure that four bytes are left at this offset. WAV numbers are little-endian, so the result is
// right on a little-endian machine.
std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// Finds a chunk in a WAV file; returns the offset of its contents or 0.
size_t FindChunk(const std::vector<std::uint8_t>& bytes, const char* tag, std::uint32_t& size) {
  // The first 12 bytes are the RIFF tag, the file size and the WAVE tag. After that each chunk has
  // a 4-byte tag and a 4-byte size before its contents, hence the step of 8 plus the size.
  for (size_t at = 12; at + 8 <= bytes.size(); at += 8 + U32At(bytes, at + 4)) {
    if (std::memcmp(bytes.data() + at, tag, 4) == 0) {
      size = U32At(bytes, at + 4);
      return at + 8;
    }
  }
  // Zero cannot be a real result, as contents start at offset 20 at the earliest. The size is left
  // untouched, so callers start it at 0.
  return 0;
}

// The first channel's 16-bit samples of an encoded sound.
std::vector<int> FirstChannel(const Sound& sound) {
  std::vector<std::uint8_t> bytes = EncodeWav(sound);
  std::uint32_t size = 0;
  size_t data = FindChunk(bytes, "data", size);
  std::vector<int> samples;
  int channels = sound.buffer.Channels();
  // Steps over the other channels: 2 bytes a frame for mono, 4 for stereo. If the chunk is absent,
  // data and size are both 0 and the result is empty.
  for (size_t at = data; at + 2 <= data + size; at += 2 * static_cast<size_t>(channels)) {
    std::int16_t sample = 0;
    std::memcpy(&sample, bytes.data() + at, sizeof sample);
    samples.push_back(sample);
  }
  return samples;
}

// Index of the first sample louder than 16 out of 32767, which ignores faint residue before a
// note. If there is none, the result is the number of samples.
int FirstAudible(const std::vector<int>& samples) {
  auto found = std::find_if(samples.begin(), samples.end(), [](int s) { return std::abs(s) > 16; });
  return static_cast<int>(found - samples.begin());
}

// Noise, a filter sweep, drive and reverb in one recipe, shared by the determinism and level
// tests. The text "seed": 7 must stay exactly as written, because one test searches for it to
// change the seed.
const char* kNoisyEffect = R"({
  "seed": 7,
  "voices": [
    { "wave": "brown", "amp": { "decay": 0.3 }, "filter": { "type": "lowpass", "cutoff": { "from": 3000, "to": 200, "time": 0.3 } } },
    { "wave": "square", "pitch": 220, "pulse": 0.3, "amp": { "decay": 0.2 } }
  ],
  "effects": [ { "type": "drive", "amount": 2 }, { "type": "reverb", "decay": 0.4, "wet": 0.3 } ]
})";

TEST(SoundBuild, FileHoldsTheLengthTheRecipeAsksFor) {
  struct Case {
    const char* name;
    const char* recipe;
    int frames;
    int channels;
  };
  // Frames are seconds times 44100: 0.5 s gives 22050 and 8 s gives 352800. The recipes name no
  // channel count, so the cases also pin the defaults of one channel for an effect and two for
  // music.
  const Case cases[] = {
      {"fixed effect", R"({ "length": 0.5, "voices": [ { "wave": "sine", "pitch": 440 } ] })", 22050, 1},
      {"loop", R"({ "length": 2, "loop": true, "voices": [ { "wave": "noise", "length": 3 } ] })", 88200, 1},
      // 16 beats at 120 a minute: eight seconds, whatever rings past the end folds back into the loop.
      {"song", R"({ "kind": "music", "tempo": 120, "loop": true,
          "instruments": { "keys": { "layers": [ { "wave": "triangle", "amp": { "release": 2 } } ] } },
          "patterns": { "a": { "beats": 8, "tracks": [ { "instrument": "keys", "notes": "C4:4 G4:4" } ] } },
          "song": ["a", "a"] })",
       352800, 2},
  };
  for (const Case& c : cases) {
    Sound sound = RenderText(c.recipe);
    std::vector<std::uint8_t> bytes = EncodeWav(sound);
    std::uint32_t fmtSize = 0;
    size_t fmt = FindChunk(bytes, "fmt ", fmtSize);
    std::uint32_t dataSize = 0;
    FindChunk(bytes, "data", dataSize);
    // Stops here if the chunk is missing, since the reads below would otherwise land in the file
    // header.
    ASSERT_NE(fmt, 0u) << c.name;
    EXPECT_EQ(U32At(bytes, fmt + 4), 44100u) << c.name;
    // In the format chunk the channel count is at offset 2, the sample rate at 4 and the bits per
    // sample at 14. Reading only the low byte is enough for values this small.
    EXPECT_EQ(bytes[fmt + 2], c.channels) << c.name;
    EXPECT_EQ(bytes[fmt + 14], 16) << c.name;
    // Two bytes per sample: the song needs 352800 * 2 * 2 = 1411200.
    EXPECT_EQ(dataSize, static_cast<std::uint32_t>(c.frames * c.channels * 2)) << c.name;
    // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
    EXPECT_EQ(U32At(bytes, 4), bytes.size() - 8) << c.name;
  }
}

TEST(SoundBuild, LoopMarksItsRangeInTheFile) {
  // At 60 beats a minute a beat is one second, so the intro lasts 2 s and the body 3 s. The loop's
  // "from" counts entries of the song list from zero, so 1 is the body.
  Sound sound = RenderText(R"({ "kind": "music", "tempo": 60, "loop": { "from": 1 },
      "instruments": { "keys": { "layers": [ { "wave": "sine" } ] } },
      "patterns": { "intro": { "tracks": [ { "instrument": "keys", "notes": "C4:2" } ] },
                    "body": { "tracks": [ { "instrument": "keys", "notes": "E4:3" } ] } },
      "song": ["intro", "body"] })");
  std::vector<std::uint8_t> bytes = EncodeWav(sound);
  std::uint32_t size = 0;
  size_t smpl = FindChunk(bytes, "smpl", size);
  ASSERT_NE(smpl, 0u);
  EXPECT_EQ(U32At(bytes, smpl + 28), 1u);              // one loop
  EXPECT_EQ(U32At(bytes, smpl + 36 + 8), 2u * 44100);  // starts with the body, two beats in
  // A loop record in this chunk stores its last frame inclusively, so 5 s in all ends at 220499.
  EXPECT_EQ(U32At(bytes, smpl + 36 + 12), 5u * 44100 - 1);
}

TEST(SoundBuild, SilentEnvelopeGivesSilence) {
  Sound sound = RenderText(R"({ "length": 0.3, "voices": [
      { "wave": "saw", "pitch": 300, "amp": { "attack": 0, "decay": 0, "sustain": 0, "release": 0 } },
      { "wave": "noise", "volume": 0 } ] })");
  std::vector<int> samples = FirstChannel(sound);
  // 0.3 s at 44100. The size is checked first because all_of is also true for an empty list.
  ASSERT_EQ(samples.size(), 13230u);
  // The samples must be exactly 0: with a peak of zero there is nothing to raise to the usual
  // level.
  EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](int s) { return s == 0; }));
}

TEST(SoundBuild, NoteNamesPlayAtTheirPitch) {
  // A4 is 440 Hz: a second of it crosses zero upwards 440 times.
  for (const char* pitch : {"\"A4\"", "440"}) {
    // The pitch is pasted in as JSON, once as a quoted note name and once as a bare number. The
    // voice is longer than the sound, so the tone lasts through the whole second.
    Sound sound = RenderText(std::string(R"({ "length": 1, "voices": [ { "wave": "sine", "length": 2, "pitch": )") +
                             pitch + " } ] }");
    std::vector<int> samples = FirstChannel(sound);
    int rising = 0;
    for (size_t i = 1; i < samples.size(); ++i)
      if (samples[i - 1] < 0 && samples[i] >= 0) ++rising;
    // One crossing more or less depends on how the first and last cycle are cut.
    EXPECT_NEAR(rising, 440, 1) << pitch;
  }
  // A name is a capital letter from A to G, an optional # or b and an octave digit, and its number
  // is 12 * (octave + 1) plus the semitone. F#3 is 48 + 6 = 54 and Bb2 is 36 + 10 = 46. A missing
  // or two-digit octave, a small letter or trailing text gives no value.
  struct Name {
    const char* text;
    std::optional<float> midi;
  };
  for (const Name& name : {Name{"C4", 60.0f}, Name{"A4", 69.0f}, Name{"F#3", 54.0f}, Name{"Bb2", 46.0f},
                           Name{"C0", 12.0f}, Name{"H4", std::nullopt}, Name{"C", std::nullopt},
                           Name{"C10", std::nullopt}, Name{"c4", std::nullopt}, Name{"C4x", std::nullopt}})
    EXPECT_EQ(ParseNoteName(name.text), name.midi) << name.text;
}

TEST(SoundBuild, NotesStartOnTheirBeat) {
  // At 120 beats a minute a beat is 22050 frames; the rests put the note on beat 2 and the hit on beat 3.
  Sound sound = RenderText(R"({ "kind": "music", "tempo": 120, "channels": 1,
      "instruments": { "tone": { "layers": [ { "wave": "square", "amp": { "attack": 0, "decay": 0.05 } } ] },
                       "tick": { "layers": [ { "wave": "noise", "amp": { "attack": 0, "decay": 0.01 } } ] } },
      "patterns": { "a": { "beats": 4, "tracks": [
          { "instrument": "tone", "notes": ".:2 C5:1/3" },
          { "instrument": "tick", "hits": "....|....|....|x...", "step": 0.25 } ] } },
      "song": ["a"] })");
  // In the hits, the bars only group and take no time: the x is step 12, and 12 steps of a quarter
  // beat make 3 beats.
  std::vector<int> samples = FirstChannel(sound);
  // The smoothed square edge at the first frame is half a step: within a frame either way.
  EXPECT_NEAR(FirstAudible(samples), 44100, 1);
  // Skips a quarter second past the start of the tone. With a decay of 0.05 s it has died away by
  // then, so the next audible sample belongs to the hit at 3 * 22050 = 66150.
  std::vector<int> afterTone(samples.begin() + 44100 + 11025, samples.end());
  EXPECT_NEAR(FirstAudible(afterTone) + 44100 + 11025, 66150, 1);
}

TEST(SoundBuild, LoopSeamIsSmooth) {
  // A 437.3 Hz tone cut at one second ends mid-cycle: only the crossfade hides the jump back.
  Sound sound = RenderText(R"({ "length": 1, "loop": { "crossfade": 0.05 }, "voices": [
      { "wave": "sine", "pitch": 437.3, "length": 2 },
      { "wave": "brown", "length": 2, "filter": { "type": "lowpass", "cutoff": 300 } } ] })");
  std::vector<int> samples = FirstChannel(sound);
  // The largest jump between neighbouring samples serves as the yardstick, so the step from the
  // last sample back to the first must not stand out from the rest. Both voices last 2 s, which
  // leaves sound beyond the one-second end to crossfade with.
  int largestStep = 0;
  for (size_t i = 1; i < samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
  EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

TEST(SoundBuild, SongTailFoldsIntoTheLoopStart) {
  // LOOP is a placeholder, replaced by true or false below, so that both renders come from the
  // same notes. The pattern lasts 4 beats, or 88200 frames, and its only note fills the last beat.
  const char* song = R"({ "kind": "music", "tempo": 120, "loop": LOOP,
      "instruments": { "bell": { "layers": [ { "wave": "sine", "amp": { "release": 1.5 } } ] } },
      "patterns": { "a": { "beats": 4, "tracks": [ { "instrument": "bell", "notes": ".:3 A4:1" } ] } },
      "song": ["a"] })";
  std::string looped = song;
  looped.replace(looped.find("LOOP"), 4, "true");
  std::vector<int> samples = FirstChannel(RenderText(looped));
  ASSERT_EQ(samples.size(), 88200u);
  EXPECT_LT(FirstAudible(samples), 100);  // the last note's release rings on at the loop's start

  std::string once = song;
  once.replace(once.find("LOOP"), 4, "false");
  std::vector<int> single = FirstChannel(RenderText(once));
  // The release lasts 1.5 s, or 66150 frames. Asking for more than one second of it leaves room
  // for a faint end that is not kept.
  EXPECT_GT(single.size(), 88200u + 44100u);    // without a loop the release is kept after the end
  EXPECT_NEAR(FirstAudible(single), 66150, 2);  // the sine rises from zero
}

TEST(SoundBuild, SameRecipeGivesTheSameBytes) {
  std::string noisy = kNoisyEffect;
  EXPECT_EQ(EncodeWav(RenderText(noisy)), EncodeWav(RenderText(noisy)));
  std::string reseeded = noisy;
  // The 9 is the length of the text being replaced. If it is not found, replace throws
  // std::out_of_range and the test fails instead of comparing two equal recipes.
  reseeded.replace(reseeded.find("\"seed\": 7"), 9, "\"seed\": 8");
  EXPECT_NE(EncodeWav(RenderText(noisy)), EncodeWav(RenderText(reseeded)));
}

TEST(SoundBuild, EveryLevelStaysInsideFullScaleWithoutOffset) {
  Sound sound = RenderText(kNoisyEffect);
  std::vector<int> samples = FirstChannel(sound);
  int peak = 0;
  // Wide enough that adding up many loud samples cannot overflow.
  long long sum = 0;
  for (int s : samples) {
    peak = std::max(peak, std::abs(s));
    sum += s;
  }
  EXPECT_NEAR(peak, static_cast<int>(0.89f * 32767.0f), 2);  // normalised to -1 dBFS
  // The mean must be below 30 of 32767, under a thousandth of full scale, so the wave is centred
  // on zero.
  EXPECT_LT(std::abs(static_cast<double>(sum) / static_cast<double>(samples.size())), 30.0);
  // Starting and ending on zero avoids a click at either end.
  EXPECT_EQ(samples.front(), 0);
  EXPECT_EQ(samples.back(), 0);
}

TEST(SoundBuild, ErrorsNameTheFileAndTheField) {
  struct Case {
    const char* recipe;
    const char* error;
  };
  const char* song = R"({ "kind": "music", "tempo": 100,
      "instruments": { "bass": { "layers": [ { "wave": "square" } ] } },
      "patterns": { "a": { "beats": 4, "tracks": [ TRACK ] } }, "song": ["a"] })";
  // Puts one track into the song in place of TRACK. Although replace returns a reference to the
  // local text, the lambda's return type is deduced as a plain std::string, so the caller gets a
  // copy.
  auto inSong = [&](const std::string& track) {
    std::string text = song;
    return text.replace(text.find("TRACK"), 5, track);
  };
  // Held as std::string because inSong returns temporaries, and pointers into them would dangle.
  // Each error is only the start of the message, up to the part that identifies the mistake. The
  // track with C2:2 and C2:3, for example, adds up to 5 beats in a pattern of 4.
  const std::string cases[][2] = {
      {R"({ "voices": [ { "wave": "sine", "pitch": 440, "fliter": {} } ] })",
       "test.json: voices[0].fliter: unknown field"},
      {R"({ "voices": [ { "wave": "sine" } ] })", "test.json: voices[0].pitch: missing"},
      {R"({ "voices": [ { "wave": "organ", "pitch": 440 } ] })", "test.json: voices[0].wave: 'organ'"},
      {R"({ "voices": [ { "wave": "noise", "filter": { "cutoff": 900, "resonance": 3 } } ] })",
       "test.json: voices[0].filter.resonance: 3 is out of range"},
      {R"({ "voices": [ { "wave": "sine", "pitch": { "from": "A4", "to": "Q2", "time": 1 } } ] })",
       "test.json: voices[0].pitch.to: \"Q2\" is not a note name"},
      {R"({ "loop": true, "voices": [ { "wave": "noise" } ] })", "test.json: length: missing"},
      {R"({ "voices": [ { "wave": "noise" } ], "effects": [ { "type": "delay", "beats": 1 } ] })",
       "test.json: effects[0].beats"},
      {inSong(R"({ "instrument": "bass", "notes": "C2 H2" })"), "test.json: patterns.a.tracks[0].notes: 'H2'"},
      {inSong(R"({ "instrument": "lead", "notes": "C2" })"),
       "test.json: patterns.a.tracks[0].instrument: no instrument"},
      {inSong(R"({ "instrument": "bass", "notes": ["C2:2", "C2:3"] })"),
       "test.json: patterns.a.tracks[0]: runs 5 beats"},
      {inSong(R"({ "instrument": "bass", "hits": "x.x." })"), "test.json: patterns.a.tracks[0].note: missing"},
      {inSong(R"({ "instrument": "bass", "notes": "C2:0" })"), "test.json: patterns.a.tracks[0].notes: 'C2:0'"},
      {"{ \"voices\": [ { \"wave\": \"noise\" } ],\n  \"length\": }", "test.json: not valid JSON"},
  };
  for (const auto& [recipe, error] : cases) {
    ParseResult parsed = ParseRecipe(recipe, "test.json");
    EXPECT_FALSE(parsed.recipe) << recipe;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the wording after it may change freely.
    EXPECT_EQ(parsed.error.rfind(error, 0), 0u) << parsed.error;
  }
}

}  // namespace
}  // namespace soundbuild
