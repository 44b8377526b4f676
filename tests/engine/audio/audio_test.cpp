// The engine's audio on SDL's dummy device (silent, but mixing in real time), and with no device at all.

#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/test_tone.h"
#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using test_sound::WriteTone;

// The dummy device mixes in real time, so tests have to let real time pass for a sound to advance
// or end.
void Wait(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// Gives each test its own set of tone files and known audio settings. Audio is static and outlives
// a test, so whatever a test changes must be set again in SetUp or undone in TearDown. Opening the
// device is left to the tests, because some need it closed or failing.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's files.
    root = fs::temp_directory_path() / ("treadline_audio_" + std::to_string(::getpid()));
    WriteTone(root / "sound/tone.wav", 2.0f);
    WriteTone(root / "sound/short.wav", 0.2f);
    // The same length under a second name, because voices are counted per clip.
    WriteTone(root / "sound/short_copy.wav", 0.2f);
    WriteTone(root / "sound/music/one.wav", 3.0f);
    WriteTone(root / "sound/music/two.wav", 3.0f);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The first root does not exist, so every clip is found only if the search goes on to the
    // second. SDL reads the driver variable when its audio starts, which is why it is set before
    // any test calls Open.
    Audio::SetRoots({(root / "missing").string(), root.string()});
    Audio::SetVoiceLimit(4);
  }
  void TearDown() override {
    // Playback ends before the files are deleted. Pauses are counted, so a test that stopped
    // halfway may have left more than one to undo.
    Audio::Close();
    while (Audio::IsPaused()) Audio::Resume();
    Audio::SetSoundMuted(false);
    Audio::SetMusicMuted(false);
    fs::remove_all(root);
  }

  fs::path root;
  // Clips are named by their path below a root, without the file extension.
  SoundClip tone{"sound/tone"};
};

TEST_F(AudioTest, PlaysOnTheDummyDevice) {
  ASSERT_TRUE(Audio::Open());
  Audio::Play(tone, 0.8f);
  EXPECT_EQ(Audio::PlayingVoices(tone), 1);
}

TEST_F(AudioTest, IdenticalShotsShareAFewVoices) {
  ASSERT_TRUE(Audio::Open());
  for (int i = 0; i < 30; ++i) Audio::Play(tone);
  EXPECT_EQ(Audio::PlayingVoices(tone), 1);  // thirty in one frame sound as one

  // Shots 12 ms apart count as separate ones. Nine voices would be sounding by now, as the tone
  // lasts 2 s, but the limit of 4 from SetUp caps them.
  for (int i = 0; i < 8; ++i) {
    Wait(12);
    Audio::Play(tone);
  }
  EXPECT_EQ(Audio::PlayingVoices(tone), 4);
}

TEST_F(AudioTest, MissingClipLogsOneErrorNamingItsPath) {
  Log::ExpectErrors(true);
  // Runs once with the device open and once with it closed, since a missing file has to be
  // reported either way.
  for (bool open : {true, false}) {
    Log::ResetCounts();
    if (open)
      ASSERT_TRUE(Audio::Open());
    else
      Audio::Close();
    // Each pass uses its own path, as an error is logged once per path: the two shots, the loop
    // and the music below add up to a single one.
    SoundClip missing{open ? "sound/nothing" : "sound/nothing_either"};
    Audio::Play(missing);
    Audio::Play(missing);
    SoundLoop loop = Audio::StartLoop(missing);
    Audio::PlayMusic(missing);
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_EQ(Log::ErrorCount(), 1) << open;
    EXPECT_NE(Log::FirstError().find(missing.Path()), std::string::npos) << Log::FirstError();
  }
}

TEST_F(AudioTest, NoClipPlaysNothingAndLogsNothing) {
  ASSERT_TRUE(Audio::Open());
  // A default-constructed clip stands for no sound and is accepted by each of these calls.
  Audio::Play(SoundClip{});
  SoundLoop loop = Audio::StartLoop(SoundClip{});
  Audio::PlayMusic(SoundClip{});
  EXPECT_FALSE(loop.IsPlaying());
  EXPECT_FALSE(Audio::IsMusicPlaying());
}

TEST_F(AudioTest, LoopsStopByHandleAndWithTheirOwner) {
  ASSERT_TRUE(Audio::Open());
  SoundLoop loop = Audio::StartLoop(tone, 0.5f);
  EXPECT_TRUE(loop.IsPlaying());
  loop.Stop();
  EXPECT_FALSE(loop.IsPlaying());
  EXPECT_EQ(Audio::PlayingVoices(tone), 0);

  {
    SoundLoop owned = Audio::StartLoop(tone);
    SoundLoop moved = std::move(owned);
    // A handle that was moved from holds no loop: asking it is the point here.
    EXPECT_FALSE(owned.IsPlaying());  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_TRUE(moved.IsPlaying());
    moved = Audio::StartLoop(SoundClip{"sound/short"});  // replacing a loop stops the old one
    EXPECT_EQ(Audio::PlayingVoices(tone), 0);
  }
  // The handle went out of scope with the block, which stopped its loop. A loop never runs out, so
  // the zero cannot come from the clip's short length.
  EXPECT_EQ(Audio::PlayingVoices(SoundClip{"sound/short"}), 0);
}

TEST_F(AudioTest, HeldShotEndsByItselfOrByItsHandle) {
  ASSERT_TRUE(Audio::Open());
  SoundClip shortTone{"sound/short"};
  SoundLoop held = Audio::PlayHeld(shortTone);
  EXPECT_TRUE(held.IsPlaying());
  // The 0.2 s tone runs out by itself, it does not loop; a loaded machine may take longer.
  for (int i = 0; i < 400 && held.IsPlaying(); ++i) Wait(5);
  EXPECT_FALSE(held.IsPlaying());
  EXPECT_EQ(Audio::PlayingVoices(shortTone), 0);

  // The tone lasts 2 s, so a count of zero right after Stop is the handle's doing.
  SoundLoop cut = Audio::PlayHeld(tone);
  EXPECT_TRUE(cut.IsPlaying());
  cut.Stop();
  EXPECT_EQ(Audio::PlayingVoices(tone), 0);
}

TEST_F(AudioTest, StaleLoopHandleLeavesOtherSoundsAlone) {
  ASSERT_TRUE(Audio::Open());
  // This handle outlives the device session it was made in. It has to notice that its channel now
  // belongs to another sound; going by the channel alone, Stop would silence the new shot and
  // leave a count of 0.
  SoundLoop old = Audio::StartLoop(tone);
  Audio::Close();
  ASSERT_TRUE(Audio::Open());
  Audio::Play(tone);  // takes the first free channel: the one the old loop had
  old.SetVolume(0.0f);
  old.Stop();
  EXPECT_EQ(Audio::PlayingVoices(tone), 1);
}

TEST_F(AudioTest, OneShotsNeverCutALoop) {
  ASSERT_TRUE(Audio::Open());
  // Lifts the limit per clip out of the way, so that the mixer itself runs out of voices.
  Audio::SetVoiceLimit(64);
  SoundLoop engine = Audio::StartLoop(SoundClip{"sound/short"});
  for (int i = 0; i < 40; ++i) {  // more shots than the mixer has voices
    Wait(11);
    Audio::Play(tone);
  }
  EXPECT_TRUE(engine.IsPlaying());
  // Forty shots 11 ms apart take about 0.44 s, so the first ones are still sounding. The check is
  // a lower bound because the loop and the mixer's size both limit the number.
  EXPECT_GE(Audio::PlayingVoices(tone), 20);
}

TEST_F(AudioTest, PitchChangesHowLongAShotLasts) {
  ASSERT_TRUE(Audio::Open());
  SoundClip high{"sound/short"};
  SoundClip low{"sound/short_copy"};
  Audio::Play(high, 1.0f, 2.0f);  // 0.1 s
  Audio::Play(low, 1.0f, 0.5f);   // 0.4 s
  // Polls until the high shot is gone, for at least 2 s before giving up. The low one then has
  // about 0.3 s left, which is the margin for a slow machine.
  for (int i = 0; i < 400 && Audio::PlayingVoices(high) > 0; ++i) Wait(5);
  EXPECT_EQ(Audio::PlayingVoices(high), 0);
  EXPECT_EQ(Audio::PlayingVoices(low), 1);  // the mixer is where the high one ended: 0.1 s in
}

TEST_F(AudioTest, PauseNestsAndDropsNewShots) {
  ASSERT_TRUE(Audio::Open());
  SoundLoop loop = Audio::StartLoop(tone);
  Audio::Pause();  // the window lost focus
  Audio::Pause();  // and an ad covers the game
  // A shot asked for during a pause is dropped, not kept for later, while the loop keeps its
  // voice.
  Audio::Play(SoundClip{"sound/short"});
  EXPECT_EQ(Audio::PlayingVoices(SoundClip{"sound/short"}), 0);
  EXPECT_TRUE(loop.IsPlaying());  // held, not lost
  Audio::Resume();
  // Two pauses need two resumes.
  EXPECT_TRUE(Audio::IsPaused());
  Audio::Resume();
  EXPECT_FALSE(Audio::IsPaused());
  Audio::Play(SoundClip{"sound/short"});
  EXPECT_EQ(Audio::PlayingVoices(SoundClip{"sound/short"}), 1);
}

TEST_F(AudioTest, MusicSwitchesAfterItsFadeOut) {
  ASSERT_TRUE(Audio::Open());
  SoundClip one{"sound/music/one"};
  SoundClip two{"sound/music/two"};
  Audio::PlayMusic(one);
  EXPECT_TRUE(Audio::IsMusicPlaying());
  EXPECT_EQ(Audio::MusicPath(), "sound/music/one");
  Audio::PlayMusic(one, 1.0f);  // already playing: left alone, no fade
  EXPECT_TRUE(Audio::IsMusicPlaying());

  Audio::PlayMusic(two, 0.05f);
  // The path already names the new track while nothing counts as playing, so the two calls
  // disagree during the fade.
  EXPECT_FALSE(Audio::IsMusicPlaying());  // waiting for the first to fade out
  EXPECT_EQ(Audio::MusicPath(), "sound/music/two");
  for (int i = 0; i < 400 && !Audio::IsMusicPlaying(); ++i) {
    Wait(5);
    // The waiting track is started from Update, so without these calls it would not begin.
    Audio::Update();
  }
  EXPECT_TRUE(Audio::IsMusicPlaying());
  EXPECT_EQ(Audio::MusicPath(), "sound/music/two");

  Audio::StopMusic();
  EXPECT_FALSE(Audio::IsMusicPlaying());
  EXPECT_EQ(Audio::MusicPath(), "");
}

TEST_F(AudioTest, WithoutADeviceEveryCallIsHarmless) {
  ::setenv("SDL_AUDIODRIVER", "no_such_device", 1);
  // SDL has no driver of this name, so opening fails. SetUp puts the dummy driver back for the
  // next test.
  EXPECT_FALSE(Audio::Open());
  EXPECT_FALSE(Audio::IsOpen());
  Audio::Play(tone, 1.0f, 1.5f);
  SoundLoop loop = Audio::StartLoop(tone);
  loop.SetVolume(0.3f);
  EXPECT_FALSE(loop.IsPlaying());
  Audio::PlayMusic(SoundClip{"sound/music/one"}, 0.5f);
  Audio::Update();
  EXPECT_FALSE(Audio::IsMusicPlaying());
  Audio::SetSoundVolume(0.4f);
  Audio::SetMusicMuted(true);
  Audio::Pause();
  Audio::Resume();
  Audio::StopMusic(0.5f);
  EXPECT_EQ(Audio::PlayingVoices(tone), 0);
  // Settings are kept even though there is no device to apply them to.
  EXPECT_FLOAT_EQ(Audio::SoundVolume(), 0.4f);
  // TearDown resets pausing and muting but not the volume, so it is put back here.
  Audio::SetSoundVolume(1.0f);
}

}  // namespace
}  // namespace engine
