// The sound manager on SDL's silent dummy device, so that what plays can be counted.

#include "core/audio/audio_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/config/config_stats.h"
#include "engine/audio/test_tone.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/storage/prefs.h"

namespace {

namespace fs = std::filesystem;
using engine::Audio;
using engine::SoundClip;

using test_sound::WriteTone;

// Each test gets its own tone files, a newly opened device, wiped settings and a scene without a
// manager. Settings that the manager should find at start-up must therefore be made before Make()
// is called.
class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folders.
    root = fs::temp_directory_path() / ("treadline_sound_" + std::to_string(::getpid()));
    for (const char* name : {"boom", "shot0", "shot1", "hit", "other0", "other1", "land0", "land1", "metal0", "engine",
                             "engine2", "win", "lose", "menu", "battle"})
      WriteTone(root / "sound" / (std::string(name) + ".wav"), 3.0f);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::SetRoots({root.string()});
    // SDL chooses its driver when audio starts, so the variable has to be set by now; its last
    // argument, 1, replaces any value already in the environment.
    ASSERT_TRUE(Audio::Open());
    engine::Prefs().DeleteAll();
    scene.MakeCurrent();
  }
  void TearDown() override {
    // The device closes before the folder goes, so nothing is still playing from files that are
    // being removed.
    Audio::Close();
    engine::Prefs().DeleteAll();
    fs::remove_all(root);
  }

  // The clips go in before the first tick, so whatever the manager does on that frame finds them.
  // Some are shared on purpose: both explosions are "boom", and "menu" is both the menus' track
  // and battle track 0. The scene owns the manager, so the reference is good only as long as the
  // scene keeps it.
  AudioManager& Make() {
    AudioManager* made = scene.CreateObject("Sound")->AddComponent<AudioManager>();
    made->playerExplosion = made->enemyExplosion = Clip("boom");
    made->tankShoot = {Clip("shot0"), Clip("shot1")};
    made->impact = Clip("hit");
    made->impactOther = {Clip("other0"), Clip("other1")};
    made->impactRifleLand = {Clip("land0"), Clip("land1")};
    made->impactRifleMetal = {Clip("metal0")};
    made->tank_move = Clip("engine");
    made->win = Clip("win");
    made->lose = Clip("lose");
    made->main = Clip("menu");
    made->ingame = {Clip("menu"), Clip("battle")};
    scene.Tick();
    return *made;
  }
  static SoundClip Clip(const char* name) { return SoundClip{std::string("sound/") + name}; }
  static int Voices(const char* name) { return Audio::PlayingVoices(Clip(name)); }

  fs::path root;
  engine::Scene scene;
};

TEST_F(AudioManagerTest, SoundOffSilencesEveryEffectButNotTheStopsAndTheEngineChoice) {
  AudioManager& sound = Make();
  AudioManager::soundEnable(false);
  // The fallback of -1 tells a stored 0 from a setting that was never written.
  EXPECT_EQ(engine::Prefs().GetInt("sound", -1), 0);

  sound.PlaySFX(Clip("boom"));
  sound.PlayShootFx(1);
  sound.PlayImpact(nullptr);
  sound.PlayImpactRifleLand();
  sound.PlayImpactRifleMetal();
  sound.PlayDeadFx(true);
  sound.PlayEndUI(true);
  sound.PlayMove(true);
  // Both land clips are listed because the pick between them is random; "shot1" is the one that
  // index 1 selects.
  for (const char* name : {"boom", "shot1", "hit", "land0", "land1", "metal0", "win", "engine"})
    EXPECT_EQ(Voices(name), 0) << name;

  // The choice of engine must get through while sound is off, or the wrong engine would be heard
  // once it is back on.
  sound.ChangeAudioMove(Clip("engine2"));
  EXPECT_EQ(sound.MoveClip().Path(), "sound/engine2");

  sound.PlayUIBg();
  EXPECT_EQ(Audio::MusicPath(), "sound/menu");  // music has its own switch
  sound.StopMusicBackground();
  EXPECT_EQ(Audio::MusicPath(), "");

  AudioManager::soundEnable(true);
  sound.PlayShootFx(1);
  sound.PlayDeadFx(false);
  EXPECT_EQ(Voices("shot1"), 1);
  EXPECT_EQ(Voices("boom"), 1);
}

TEST_F(AudioManagerTest, ImpactListNamesTheOtherClipOrNothing) {
  AudioManager& sound = Make();
  struct Case {
    std::vector<int32_t> list;
    int hit, other0, other1;
  };
  // With two other clips, {1} plays other1, and {0, 0} plays other0 once, whichever entry is
  // drawn. The entries -1 and 2 fall outside the clips and an empty list has nothing to draw, so
  // these stay silent and do not fall back to the plain hit, which is kept for a null list.
  const Case cases[] = {{{-1}, 0, 0, 0}, {{2}, 0, 0, 0}, {{}, 0, 0, 0}, {{1}, 0, 0, 1}, {{0, 0}, 0, 1, 0}};
  for (const Case& c : cases) {
    sound.PlayImpact(&c.list);
    EXPECT_EQ(Voices("hit"), c.hit);
    EXPECT_EQ(Voices("other0"), c.other0);
    EXPECT_EQ(Voices("other1"), c.other1);
    // Reopening the device drops the voices of this case, so the next one counts from zero.
    Audio::Close();
    ASSERT_TRUE(Audio::Open());
  }
  sound.PlayImpact(nullptr);
  EXPECT_EQ(Voices("hit"), 1);
}

// Picks come from the looks generator, and take as many draws with sound off as on: the sound switch
// changes neither the battle nor the effects and shakes that come after.
TEST_F(AudioManagerTest, SoundPicksLeaveTheBattleGeneratorAloneWhateverTheSwitch) {
  AudioManager& sound = Make();
  auto same = [](const engine::Random::State& a, const engine::Random::State& b) {
    return std::equal(std::begin(a.s), std::end(a.s), std::begin(b.s));
  };
  auto playHits = [&] {
    // Both indices are valid, so the choice between them is a real one.
    std::vector<int32_t> list{0, 1};
    for (int i = 0; i < 8; ++i) {
      sound.PlayImpact(&list);
      sound.PlayImpactRifleLand();
      sound.PlayImpactRifleMetal();
    }
  };
  const engine::Random::State battle = scene.Rng().GetState();
  const engine::Random::State looks = scene.FxRng().GetState();
  playHits();
  EXPECT_TRUE(same(scene.Rng().GetState(), battle));
  // Without this check the comparison after the replay could pass simply because nothing was ever
  // drawn.
  EXPECT_FALSE(same(scene.FxRng().GetState(), looks));
  const engine::Random::State afterOn = scene.FxRng().GetState();

  // Rewinds the looks generator so that the same 24 calls run again with sound off. Ending in the
  // state of the first run shows that the muted calls drew just as much.
  scene.FxRng().SetState(looks);
  AudioManager::soundEnable(false);
  playHits();
  EXPECT_TRUE(same(scene.Rng().GetState(), battle));
  EXPECT_TRUE(same(scene.FxRng().GetState(), afterOn));
}

TEST_F(AudioManagerTest, MusicSwitchSetsTheVolumeAtOnceAndNeverRestartsPlayback) {
  AudioManager& sound = Make();
  EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.5f);
  sound.PlayUIBg();
  sound.PlayGameplayBg(0);  // the menus' track is the same music: it plays on
  EXPECT_EQ(Audio::MusicPath(), "sound/menu");

  AudioManager::musicEnable(false);
  EXPECT_EQ(engine::Prefs().GetInt("music", -1), 0);
  EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(sound.MusicVolume(), 0.0f);
  sound.PlayGameplayBg(1);  // ignored while music is off
  // The switch mutes the track and leaves it in place, so the path is still that of the menus.
  EXPECT_EQ(Audio::MusicPath(), "sound/menu");

  sound.StopMusicBackground();
  AudioManager::musicEnable(true);
  EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.5f);
  EXPECT_EQ(Audio::MusicPath(), "");  // turning music on starts nothing by itself
  sound.PlayGameplayBg(1);
  EXPECT_EQ(Audio::MusicPath(), "sound/battle");
}

TEST_F(AudioManagerTest, FreshInstallWithMusicOffByDefaultStaysSilentUntilTurnedOn) {
  // Set before Make(), so the manager meets this default at start-up; the settings were wiped, so
  // no stored choice stands against it.
  ConfigStats::SetCfDefaultDisableMusic(true);
  AudioManager& sound = Make();
  EXPECT_FALSE(AudioManager::musicEnable());
  EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.0f);
  sound.PlayUIBg();
  EXPECT_EQ(Audio::MusicPath(), "");
  AudioManager::musicEnable(true);
  // The request made while music was off was dropped, not kept for later, so the track has to be
  // asked for again.
  sound.PlayUIBg();
  EXPECT_EQ(Audio::MusicPath(), "sound/menu");
}

TEST_F(AudioManagerTest, EngineLoopIsThePlayersAndFadesIn) {
  AudioManager& sound = Make();
  // The flag says whether the tank is the player's; for other tanks the call starts nothing.
  sound.PlayMove(false);
  EXPECT_FALSE(sound.IsMovePlaying());
  sound.PlayMove(true);
  EXPECT_TRUE(sound.IsMovePlaying());
  EXPECT_EQ(Voices("engine"), 1);
  EXPECT_FLOAT_EQ(sound.MoveVolume(), 0.0f);
  // The volume rises evenly to full in about 60 ticks: 30 ticks give 0.5, and the 40 after that
  // pass the end, where it holds at exactly 1.
  for (int i = 0; i < 30; ++i) scene.Tick();
  EXPECT_NEAR(sound.MoveVolume(), 0.5f, 0.05f);
  for (int i = 0; i < 40; ++i) scene.Tick();
  EXPECT_FLOAT_EQ(sound.MoveVolume(), 1.0f);
  sound.PlayMove(true);  // already running: not started twice
  EXPECT_EQ(Voices("engine"), 1);

  sound.ChangeAudioMove(Clip("engine2"));  // another tank's engine takes over
  EXPECT_EQ(Voices("engine"), 0);
  EXPECT_EQ(Voices("engine2"), 1);

  // Stopping takes the same flag, so another tank coming to rest does not cut the player's engine.
  sound.StopMove(false);
  EXPECT_TRUE(sound.IsMovePlaying());
  sound.StopMove(true);
  EXPECT_FALSE(sound.IsMovePlaying());
  EXPECT_EQ(Voices("engine2"), 0);
}

TEST_F(AudioManagerTest, EndJingleStopsOnItsOwnSource) {
  AudioManager& sound = Make();
  sound.PlayEndUI(false);
  sound.PlayShootFx(0);
  EXPECT_EQ(Voices("lose"), 1);
  // Ends the jingle only; a shot fired meanwhile plays on because it has a source of its own.
  sound.StopSoundFx();
  EXPECT_EQ(Voices("lose"), 0);
  EXPECT_EQ(Voices("shot0"), 1);
}

TEST_F(AudioManagerTest, CopyFromTheSceneTemplateKeepsTheClipsAndStartsSilent) {
  AudioManager& sound = Make();
  // The engine runs while the copy is made, which shows that the clips are carried over but the
  // playing state is not.
  sound.PlayMove(true);
  engine::Object* copy = engine::Instantiate(sound.Obj());
  AudioManager* copied = copy->GetComponent<AudioManager>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->tankShoot.size(), 2u);
  EXPECT_EQ(copied->MoveClip().Path(), "sound/engine");
  EXPECT_FALSE(copied->IsMovePlaying());
  EXPECT_TRUE(sound.IsMovePlaying());
}

}  // namespace
