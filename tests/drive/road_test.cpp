// The whole road as a player takes it, scripted through the driver on the game's own content: the
// home screen, a battle started as the screens start one, its end screens, and what the next
// start finds.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "ad_player.h"
#include "drive/driver.h"
#include "engine/core/assets.h"
#include "engine/core/template.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

class RoadTest : public ::testing::Test {
 protected:
  RoadTest() {
    folder =
        std::filesystem::temp_directory_path() /
        fmt::format("treadline-road-{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
    std::filesystem::remove_all(folder);
    Restart();
  }
  ~RoadTest() override {
    driver.reset();
    std::filesystem::remove_all(folder);
  }

  /// A new start of the game on the same data folder.
  void Restart(uint32_t seed = 11) {
    driver.reset();
    drive::DriverOptions options;
    options.dataDir = folder;
    options.assetRoots = test_assets::GameRoots();
    options.seed = seed;
    std::string error;
    driver = drive::Driver::Start(options, error);
    ASSERT_TRUE(driver) << error;
  }

  /// Runs one command and expects it to succeed.
  drive::Json Do(const std::string& line) { return drive_test::Run(*driver, line); }
  drive::Json State() { return Do("state"); }
  /// Whether the game's content holds every one of these templates; a road through a screen or a
  /// unit that is not there yet cannot be taken.
  static bool HasTemplates(std::initializer_list<const char*> paths) {
    for (const char* path : paths)
      if (!engine::Assets::Exists<engine::Template>(path)) return false;
    return true;
  }
  bool HasCommand(const std::string& line) {
    auto answer = driver->Execute(line);
    return answer && answer->at("ok").get<bool>();
  }
  static bool Holds(const drive::Json& list, const std::string& name) {
    for (const auto& item : list)
      if (item == name) return true;
    return false;
  }
  /// The player's tank among the units of a state, or null.
  static drive::Json PlayerOf(const drive::Json& state) {
    for (const auto& unit : state["units"])
      if (unit["side"] == "player") return unit;
    return nullptr;
  }
  static int Enemies(const drive::Json& state) {
    int count = 0;
    for (const auto& unit : state["units"]) count += unit["side"] == "enemy" ? 1 : 0;
    return count;
  }
  /// Runs the battle on until an enemy is on the field.
  void UntilAnEnemyIsNear(double seconds) {
    for (double waited = 0.0; waited < seconds; waited += 0.5) {
      if (Enemies(State()) > 0) return;
      Do("wait 0.5");
    }
    ADD_FAILURE() << "no enemy came within " << seconds << " s";
  }

  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;
};

#define NEEDS(...) \
  if (!HasTemplates({__VA_ARGS__})) GTEST_SKIP() << "needs " #__VA_ARGS__

TEST_F(RoadTest, StartUpReachesTheHomeScreenWithNothingOverIt) {
  NEEDS("UI/MainCanvas");
  const drive::Json home = Do("home");
  EXPECT_EQ(home["screens"], drive::Json::array({"MAIN"})) << home.dump();
  const drive::Json state = State();
  EXPECT_EQ(state["gameState"]["state"], "MENU");
  EXPECT_EQ(state["gameState"]["mode"], "ADVENTURE");
  EXPECT_TRUE(state["units"].empty());
}

TEST_F(RoadTest, ABattleStartsAsTheScreensStartOneAndReportsItsStart) {
  NEEDS("UI/MainCanvas", "UI/Battle/GameplayUI", "Units/Tanks/Tank_1");
  Do("home");
  State();  // drops the start-up's events
  const drive::Json started = Do("battle adventure 2 normal");
  EXPECT_EQ(started["difficulty"], "NORMAL");
  Do("wait 1");
  const drive::Json state = State();
  EXPECT_EQ(state["gameState"]["state"], "PLAYING");
  EXPECT_TRUE(Holds(state["screens"], "GAMEPLAY")) << state["screens"].dump();
  EXPECT_FALSE(Holds(state["screens"], "MAIN"));
  EXPECT_TRUE(Holds(state["events"], "level_002_ADVENTURE_play")) << state["events"].dump();
  EXPECT_TRUE(Holds(state["events"], "play_game"));
  EXPECT_TRUE(State()["events"].empty());  // each event once

  bool player = false;
  for (const auto& unit : state["units"]) player = player || unit["side"] == "player";
  EXPECT_TRUE(player) << state["units"].dump();
}

TEST_F(RoadTest, TheDriverRefusesWhatNoScreenCouldDo) {
  for (const char* line : {"battle arcade 1", "battle adventure 0", "battle boss 1 insane", "tank 18 1 1", "tank 1 1 9",
                           "drone 9 0", "drone 1 2", "until NOWHERE 1"}) {
    auto answer = driver->Execute(line);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->at("ok").get<bool>()) << line;
  }
}

TEST_F(RoadTest, TheChosenTankAndDroneAreThereOnTheNextStart) {
  NEEDS("UI/MainCanvas");
  Do("home");
  EXPECT_EQ(Do("tank 3 5 2")["tank"], "Tank_3");
  Do("drone 2 1");
  Do("wait 0.1");
  Restart();
  Do("home");
  EXPECT_EQ(Do("get text CurrentTank")["value"], "Tank_3");
}

// A first start: the home screen, Play, the bot through the tutorial to the win screen; the gold
// paid is there on the next start.
TEST_F(RoadTest, TheFirstBattleIsWonAndItsGoldKept) {
  NEEDS("UI/MainCanvas", "UI/Battle/GameplayUI", "UI/Battle/UIWin", "Units/Tanks/Tank_1", "Units/Enemies/Enemy_S1");
  if (!HasCommand("autoplay off")) GTEST_SKIP() << "needs the bot";
  Do("home");
  const drive::Json before = Do("get int game_res_gold")["value"];
  const int64_t goldBefore = before.is_null() ? 0 : before.get<int64_t>();
  Do("tap playBtn");
  Do("autoplay on");
  const drive::Json end = Do("until WIN,LOSE,SECOND_CHANCE 600");
  ASSERT_EQ(end.value("screen", std::string()), "WIN") << State()["gameState"].dump();
  Do("wait 3");
  const int64_t goldAfter = Do("get int game_res_gold")["value"].get<int64_t>();
  EXPECT_GT(goldAfter, goldBefore);
  const drive::Json state = State();
  EXPECT_EQ(state["gameState"]["state"], "GAMEOVER");
  EXPECT_EQ(state["gameState"]["stepTutorial"], -1);
  EXPECT_TRUE(Holds(state["events"], "level_001_ADVENTURE_win")) << state["events"].dump();

  Restart();
  Do("home");
  EXPECT_EQ(Do("get int game_res_gold")["value"].get<int64_t>(), goldAfter);
}

// Driving into the enemy without firing: the one revive offer, a revive, then the second
// destruction ends the battle on the lose screen.
TEST_F(RoadTest, ATankDestroyedTwiceIsOfferedOneReviveThenLoses) {
  NEEDS("UI/MainCanvas", "UI/Battle/GameplayUI", "UI/Battle/UIRevive", "UI/Battle/UILose", "Units/Tanks/Tank_1",
        "Units/Enemies/Enemy_S1");
  Do("home");
  Do("set int tutorial_control 1");  // the first-battle lessons are behind this player
  Do("set int game_res_crystal 100");
  Do("battle adventure 3");
  Do("press moveRight");
  ASSERT_EQ(Do("until SECOND_CHANCE,LOSE 300")["screen"], "SECOND_CHANCE");
  EXPECT_EQ(State()["gameState"]["state"], "PAUSE");
  Do("wait 1");  // the revive screen's opening delay
  Do("tap gemRevive");
  Do("wait 0.5");
  drive::Json state = State();
  EXPECT_EQ(state["gameState"]["state"], "PLAYING");
  EXPECT_TRUE(state["gameState"]["isRevive"].get<bool>());
  Do("press moveRight");
  ASSERT_EQ(Do("until SECOND_CHANCE,LOSE 300")["screen"], "LOSE");
  EXPECT_TRUE(Holds(State()["events"], "level_003_ADVENTURE_lose"));
}

TEST_F(RoadTest, ADeclinedReviveEndsASurvivalRunOnItsEndScreen) {
  NEEDS("UI/MainCanvas", "UI/Battle/GameplayUI", "UI/Battle/UIRevive", "UI/Battle/UIEndSurvival", "Units/Tanks/Tank_1",
        "Units/Enemies/Enemy_S1");
  Do("home");
  Do("battle survival 1");
  Do("press moveRight");
  ASSERT_EQ(Do("until SECOND_CHANCE,ENDSURVIVAl 600")["screen"], "SECOND_CHANCE");
  Do("wait 1");
  Do("tap noThanks");
  const drive::Json end = Do("until ENDSURVIVAl 5");
  EXPECT_GE(end["seconds"].get<double>(), 1.1);
  EXPECT_EQ(State()["gameState"]["state"], "GAMEOVER");
}

// A battle is a function of its seed and its inputs: the sound switch and pictures taken along the
// way change nothing in it.
TEST_F(RoadTest, OneSeedAndOneScriptGiveOneBattle) {
  NEEDS("UI/MainCanvas", "UI/Battle/GameplayUI", "Units/Tanks/Tank_1");
  auto run = [&](bool sound, bool picture) {
    std::filesystem::remove_all(folder);
    Restart();
    Do(fmt::format("set plain-int sound {}", sound ? 1 : 0));
    Do("home");
    Do("battle adventure 2");
    Do("press moveRight");
    Do("wait 4");
    if (picture) Do(fmt::format("shot {}", (folder / "battle.png").string()));
    Do("press buttonShoot");
    Do("wait 4");
    return State()["hash"].get<std::string>();
  };
  const std::string first = run(true, false);
  EXPECT_EQ(run(false, true), first);
  EXPECT_EQ(run(true, true), first);
}

// Both ways to pause, the pause button and Escape: the battle clock, the units and a held drive
// stand still until Resume; Home from the pause screen leaves the battle for the home screen, from
// where the next battle starts as usual.
TEST_F(RoadTest, PauseHoldsTheBattleStillUntilResumedOrLeft) {
  NEEDS("UI/MainCanvas", "UI/Battle/GameplayUI", "Units/Tanks/Tank_1", "Units/Enemies/Enemy_S1");
  Do("home");
  Do("set int tutorial_control 1");
  Do("tap playBtn");
  Do("press moveRight");
  UntilAnEnemyIsNear(60);

  for (const char* pause : {"tap ButtonPause", "key down Escape"}) {
    SCOPED_TRACE(pause);
    Do(pause);
    Do("wait 0.1");
    Do("key up Escape");
    const drive::Json paused = State();
    EXPECT_EQ(paused["gameState"]["state"], "PAUSE");
    EXPECT_EQ(paused["gameState"]["timeScale"], 0.0);
    EXPECT_TRUE(Holds(paused["screens"], "PAUSE")) << paused["screens"].dump();
    EXPECT_TRUE(Holds(paused["controls"], "MainCanvas/Pause/Pause/Panel/ButtonResume")) << paused["controls"].dump();
    // The HUD under the pause screen takes no finger.
    EXPECT_FALSE(Holds(paused["controls"], "MainCanvas/Gameplay/GameplayUI/Safe/inputObj/buttonShoot"));

    Do("wait 3");
    const drive::Json still = State();
    EXPECT_EQ(still["gameState"]["clock"], paused["gameState"]["clock"]);
    EXPECT_EQ(still["units"], paused["units"]);
    EXPECT_EQ(still["hash"], paused["hash"]);

    Do("tap ButtonResume");
    Do("wait 1");
    const drive::Json resumed = State();
    EXPECT_EQ(resumed["gameState"]["state"], "PLAYING");
    EXPECT_EQ(resumed["gameState"]["timeScale"], 1.0);
    EXPECT_FALSE(Holds(resumed["screens"], "PAUSE"));
    EXPECT_GT(resumed["gameState"]["clock"].get<double>(), paused["gameState"]["clock"].get<double>() + 0.9);
    EXPECT_NE(resumed["hash"], paused["hash"]);
  }

  Do("tap ButtonPause");
  Do("tap ButtonHome");
  Do("release moveRight");
  const drive::Json home = Do("until MAIN 5");
  ad_player::CloseAnAd(*driver);  // leaving a battle may bring an interstitial
  drive::Json state = State();
  EXPECT_EQ(state["screens"], drive::Json::array({"MAIN"}));
  EXPECT_EQ(state["gameState"]["state"], "MENU");
  EXPECT_EQ(state["gameState"]["timeScale"], 1.0);
  EXPECT_TRUE(state["units"].empty()) << state["units"].dump();

  Do("tap playBtn");
  Do("wait 1");
  state = State();
  EXPECT_EQ(state["gameState"]["state"], "PLAYING");
  EXPECT_EQ(PlayerOf(state)["hp"], PlayerOf(state)["maxHp"]);
}

// Retry on the lose screen starts the lost level again from its beginning: nothing of the lost
// battle is left, and the new battle has its own second chance.
TEST_F(RoadTest, RetryOnTheLoseScreenLeadsToTheMapWhereTheLevelIsPlayedAfresh) {
  NEEDS("UI/MainCanvas", "UI/Battle/GameplayUI", "UI/Battle/UIRevive", "UI/Battle/UILose", "Units/Tanks/Tank_1",
        "Units/Enemies/Enemy_S1");
  Do("home");
  Do("set int tutorial_control 1");
  Do("set int game_res_lv_normal 3");
  Do("ad network fail");
  Do("battle adventure 3");
  Do("press moveRight");
  ASSERT_EQ(Do("until SECOND_CHANCE,LOSE 300")["screen"], "SECOND_CHANCE");
  Do("wait 1");
  Do("tap noThanks");
  Do("release moveRight");
  ASSERT_EQ(Do("until LOSE 5")["screen"], "LOSE");
  Do("wait 1");  // the lose screen's opening delay
  State();       // drops the lost battle's events

  // Retry leads back to the level choice: the map, over the mode screen, over home.
  Do("tap retry");
  ad_player::CloseAnAd(*driver);
  ASSERT_TRUE(Holds(State()["screens"], "ADVENTURE_MAP_UI"));
  Do("tap LevelSlot3");
  Do("tap fightBtn");
  Do("wait 1");
  drive::Json state = State();
  EXPECT_EQ(state["gameState"]["state"], "PLAYING");
  EXPECT_EQ(state["gameState"]["level"], 3);
  EXPECT_EQ(state["gameState"]["enemyKill"], 0);
  EXPECT_FALSE(state["gameState"]["isRevive"].get<bool>());
  EXPECT_TRUE(Holds(state["screens"], "GAMEPLAY"));
  EXPECT_FALSE(Holds(state["screens"], "LOSE"));
  EXPECT_TRUE(Holds(state["events"], "level_003_ADVENTURE_play")) << state["events"].dump();
  EXPECT_LT(PlayerOf(state)["x"].get<double>(), 1.0);
  // One tank, at full health: the wreck of the lost battle is gone, and no enemy is hurt.
  int players = 0;
  for (const auto& unit : state["units"]) {
    players += unit["side"] == "player" ? 1 : 0;
    EXPECT_EQ(unit["hp"], unit["maxHp"]) << unit.dump();
  }
  EXPECT_EQ(players, 1);

  ad_player::CloseAnAd(*driver);  // a retry may bring an interstitial first
  Do("press moveRight");
  EXPECT_EQ(Do("until SECOND_CHANCE,LOSE 300")["screen"], "SECOND_CHANCE");
}

// The bot plays a survival run until its tank is lost and the revive declined; the end screen
// pays by waves, keeps the best score and leads home.
TEST_F(RoadTest, TheBotPlaysASurvivalRunToItsEndScreen) {
  NEEDS("UI/MainCanvas", "UI/Battle/GameplayUI", "UI/Battle/UIRevive", "UI/Battle/UIEndSurvival", "Units/Tanks/Tank_1",
        "Units/Enemies/Enemy_S1");
  if (!HasCommand("autoplay off")) GTEST_SKIP() << "needs the bot";
  Do("home");
  Do("set int tutorial_control 1");
  const drive::Json before = Do("get int game_res_gold")["value"];
  const int64_t goldBefore = before.is_null() ? 0 : before.get<int64_t>();
  Do("battle survival 1");
  Do("autoplay on");
  const drive::Json end = Do("until ENDSURVIVAl 3600");
  ASSERT_EQ(end.value("screen", std::string()), "ENDSURVIVAl");
  Do("wait 1");
  const drive::Json state = State();
  EXPECT_EQ(state["gameState"]["state"], "GAMEOVER");
  EXPECT_EQ(state["gameState"]["mode"], "SURVIVAL");
  const int kills = state["gameState"]["enemyKill"].get<int>();
  EXPECT_GT(kills, 0);
  EXPECT_EQ(Do("get int survival_high_score")["value"], kills);
  EXPECT_GT(Do("get int game_res_gold")["value"].get<int64_t>(), goldBefore);
  EXPECT_TRUE(Holds(state["events"], "level_001_SURVIVAL_lose")) << state["events"].dump();

  Do("tap home");
  EXPECT_EQ(Do("until MAIN 5")["screen"], "MAIN");
  EXPECT_TRUE(State()["units"].empty());
}

// The bot lays its barrel on a foe's hull. Level 12 opens with a long-cannon foe that stands still
// 15 units ahead: shells aimed at the ground under it strike the ground short of its hull, and it
// outlasts half a minute of fire.
TEST_F(RoadTest, TheBotsShellsLandOnTheFoesHull) {
  NEEDS("UI/MainCanvas", "UI/Battle/GameplayUI", "Units/Tanks/Tank_1", "Units/Enemies/Enemy_B1");
  if (!HasCommand("autoplay off")) GTEST_SKIP() << "needs the bot";
  constexpr double kFirstFoeDownWithin = 20.0;  // seconds; a third of its health is gone by then otherwise
  Do("home");
  Do("set int tutorial_control 1");
  Do("tank 1 12 1");
  Do("battle adventure 12");
  Do("autoplay on");
  bool down = false;
  for (double t = 0.0; t < kFirstFoeDownWithin && !down; t += 1.0) {
    Do("wait 1");
    down = State()["gameState"]["enemyKill"].get<int>() > 0;
  }
  EXPECT_TRUE(down) << State()["units"].dump();
}

// A joystick is held over with `drag`: the drive stick pushed right drives the tank right, pushed
// left drives it back, and let go it stops.
TEST_F(RoadTest, AJoystickHeldOverDrivesTheTankUntilLetGo) {
  NEEDS("UI/MainCanvas", "UI/Battle/GameplayUI", "Units/Tanks/Tank_1");
  Do("set int cf_type_move 0");
  Do("set int tutorial_control 1");
  Do("home");
  Do("tap playBtn");
  Do("wait 0.5");
  auto x = [&] { return PlayerOf(State())["x"].get<double>(); };
  const double start = x();
  Do("drag JoyMovement 120 0");
  Do("wait 2");
  const double ahead = x();
  EXPECT_GT(ahead, start + 2.0);
  Do("drag JoyMovement -120 0");  // the same finger, over to the other side
  Do("wait 3");
  const double back = x();
  EXPECT_LT(back, ahead - 2.0);
  Do("release JoyMovement");
  Do("wait 1");
  const double rolled = x();
  Do("wait 2");
  EXPECT_NEAR(x(), rolled, 0.5);
  EXPECT_FALSE(driver->Execute("release JoyMovement")->at("ok").get<bool>());
}

// Every value of the three scheme settings, played once each from a first start by fingers on the
// scheme's own controls. Where the scheme has an aim control the first battle is won; without one
// (a barrel that stays on its rest line) the lessons still end, passing over the aiming lesson.
struct Scheme {
  int move, attack, barrel;
  std::vector<std::string> controls;  // the battle controls a finger can reach
  bool wins;
};

TEST_F(RoadTest, EveryControlSchemeTakesTheFirstBattleThroughItsOwnControls) {
  NEEDS("UI/MainCanvas", "UI/Battle/GameplayUI", "UI/Battle/UIWin", "Units/Tanks/Tank_1", "Units/Enemies/Enemy_S1");
  if (!HasCommand("autoplay off")) GTEST_SKIP() << "needs the bot";
  const std::vector<Scheme> schemes = {
      {1, 1, 2, {"moveLeft", "moveRight", "barrelDown", "barrelUp", "buttonShoot"}, true},
      {0, 1, 1, {"JoyMovement", "JoyBarrel", "buttonShoot"}, true},
      {2, 2, 0, {"CircleMoveJoystick", "buttonShoot"}, true},
      {1, 0, 1, {"moveLeft", "moveRight", "JoyBarrel"}, true},
      {2, 0, 2, {"CircleMoveJoystick"}, true},
      {0, 2, 2, {"JoyMovement", "barrelDown", "barrelUp", "buttonShoot"}, true},
      {0, 0, 0, {"JoyMovement"}, false},
      {1, 2, 0, {"moveLeft", "moveRight", "buttonShoot"}, false},
  };
  constexpr const char* kInput = "MainCanvas/Gameplay/GameplayUI/Safe/inputObj/";
  for (const Scheme& scheme : schemes) {
    SCOPED_TRACE(fmt::format("move {} attack {} barrel {}", scheme.move, scheme.attack, scheme.barrel));
    std::filesystem::remove_all(folder);
    Restart();
    Do(fmt::format("set int cf_type_move {}", scheme.move));
    Do(fmt::format("set int cf_type_attack {}", scheme.attack));
    Do(fmt::format("set int cf_type_barrel {}", scheme.barrel));
    Do("home");
    Do("tap playBtn");
    Do("wait 0.5");
    std::set<std::string> shown;
    const drive::Json atStart = State();
    for (const auto& path : atStart["controls"]) {
      const std::string text = path.get<std::string>();
      if (text.starts_with(kInput)) shown.insert(text.substr(std::string(kInput).size()));
    }
    EXPECT_EQ(shown, std::set<std::string>(scheme.controls.begin(), scheme.controls.end()));

    Do("autoplay touch");
    if (scheme.wins) {
      const drive::Json end = Do("until WIN,LOSE 600");
      EXPECT_EQ(end.value("screen", std::string()), "WIN") << State()["gameState"].dump();
      EXPECT_EQ(State()["gameState"]["stepTutorial"], -1);
    } else {
      drive::Json game;
      for (int i = 0; i < 240; ++i) {
        game = State()["gameState"];
        if (game["stepTutorial"] == -1) break;
        Do("wait 0.5");
      }
      EXPECT_EQ(game["stepTutorial"], -1) << game.dump();
    }
  }
}

// Boosters chosen before an adventure battle: one of each that the player holds is taken from the
// stock at the start, one that is out of stock is dropped from the choice, and the HUD's buttons
// fire them: the repair kit heals half the tank, the shield stops all damage for its seconds, and
// the air strike's bomber hits the enemies that the tank itself never fired at.
TEST_F(RoadTest, BoostersChosenForABattleAreTakenFromStockAndFireFromTheHud) {
  NEEDS("UI/MainCanvas", "UI/Battle/GameplayUI", "Units/Tanks/Tank_1", "Units/Enemies/Enemy_S1");
  constexpr const char* kBoosters = "MainCanvas/Gameplay/GameplayUI/Safe/Boosters/";
  auto choose = [&](int hp, int shield, int plane) {
    Do("set int tutorial_control 1");
    Do(fmt::format("set int game_res_item_hp {}", hp));
    Do(fmt::format("set int game_res_item_shield {}", shield));
    Do(fmt::format("set int game_res_item_rocket {}", plane));
    Do("set plain-text list_use_booster HP,SHIELD,BOOM_PLANE");
    Do("wait 0.1");
    Restart();  // the choice is read when the game starts, as the level popup's store would be
    Do("home");
    Do("tap playBtn");
    Do("wait 0.5");
  };
  // Drives into the enemies until the tank has lost a tenth of its health.
  auto takeDamage = [&] {
    Do("press moveRight");
    for (int i = 0; i < 120; ++i) {
      const drive::Json player = PlayerOf(State());
      if (player["hp"].get<int>() < player["maxHp"].get<int>() * 9 / 10) break;
      Do("wait 0.5");
    }
    Do("release moveRight");
  };

  choose(1, 1, 0);
  drive::Json state = State();
  EXPECT_TRUE(Holds(state["controls"], std::string(kBoosters) + "boosterHp")) << state["controls"].dump();
  EXPECT_TRUE(Holds(state["controls"], std::string(kBoosters) + "boosterShield"));
  EXPECT_FALSE(Holds(state["controls"], std::string(kBoosters) + "boosterPlane"));
  EXPECT_EQ(Do("get int game_res_item_hp")["value"], 0);
  EXPECT_EQ(Do("get int game_res_item_shield")["value"], 0);

  takeDamage();
  const drive::Json hurt = PlayerOf(State());
  Do("tap boosterHp");
  const drive::Json healed = PlayerOf(State());
  // Half the tank's health, up to its maximum; a shot may land between the look and the tap.
  const int maxHp = hurt["maxHp"].get<int>();
  EXPECT_GE(healed["hp"].get<int>(), std::min(maxHp, hurt["hp"].get<int>() + maxHp / 2) - maxHp / 20)
      << hurt.dump() << healed.dump();
  EXPECT_GT(healed["hp"].get<int>(), hurt["hp"].get<int>());

  takeDamage();
  Do("press moveRight");  // staying among the enemies
  Do("tap boosterShield");
  const int shielded = PlayerOf(State())["hp"].get<int>();
  Do("wait 2.5");
  EXPECT_EQ(PlayerOf(State())["hp"].get<int>(), shielded);
  bool hitAgain = false;
  for (int i = 0; i < 30 && !hitAgain; ++i) {
    Do("wait 0.5");
    hitAgain = PlayerOf(State())["hp"].get<int>() < shielded;
  }
  EXPECT_TRUE(hitAgain) << "the shield outlasted its seconds";
  Do("release moveRight");

  choose(0, 0, 1);
  Do("press moveRight");
  UntilAnEnemyIsNear(60);
  Do("wait 3");
  Do("release moveRight");
  auto enemyHealth = [&] {
    int total = 0;
    const drive::Json now = State();
    for (const auto& unit : now["units"])
      if (unit["side"] == "enemy") total += unit["hp"].get<int>();
    return total;
  };
  const int before = enemyHealth();
  Do("tap boosterPlane");
  Do("wait 6");
  EXPECT_LT(enemyHealth(), before);
}

// A chest that an enemy leaves on a chest level: driving into it pauses the battle under the gift
// popup, and Claim pays its gifts and lets the battle go on.
TEST_F(RoadTest, AChestPickedUpInBattlePausesItForItsGift) {
  NEEDS("UI/MainCanvas", "UI/Battle/GameplayUI", "UI/Battle/UIInGameGift", "Drops/DropChest", "Units/Tanks/Tank_1",
        "Units/Enemies/Enemy_S1");
  if (!HasCommand("autoplay off")) GTEST_SKIP() << "needs the bot";
  Restart(3);  // a battle whose chest falls on the tank's side of the enemies (on some it falls behind them)
  Do("home");
  Do("set int tutorial_control 1");
  Do("set int cf_can_drop_item 1");  // chests drop on every third level from the fourth on
  Do("battle adventure 6");
  const drive::Json goldBefore = Do("get int game_res_gold")["value"];
  Do("autoplay on");  // fights, and fetches a chest that lies nearer than the enemy
  ASSERT_EQ(Do("until INGAME_GIFT,WIN,LOSE 600")["screen"], "INGAME_GIFT");
  drive::Json state = State();
  EXPECT_EQ(state["gameState"]["state"], "PAUSE");
  EXPECT_EQ(state["gameState"]["timeScale"], 0.0);
  EXPECT_TRUE(state["drops"].empty()) << state["drops"].dump();

  Do("wait 0.6");  // the popup grows in
  Do("tap Free/claimButton");
  Do("wait 0.5");
  state = State();
  EXPECT_EQ(state["gameState"]["state"], "PLAYING");
  EXPECT_EQ(state["gameState"]["timeScale"], 1.0);
  EXPECT_FALSE(Holds(state["screens"], "INGAME_GIFT"));
  EXPECT_GT(Do("get int game_res_gold")["value"].get<int64_t>(), goldBefore.is_null() ? 0 : goldBefore.get<int64_t>());
}

// The bot is a fair player of the first battle: from a first start it passes the lessons and wins
// level 1 on nearly every seed.
TEST_F(RoadTest, TheBotWinsTheFirstBattleOnNineteenOfTwentySeeds) {
  NEEDS("UI/MainCanvas", "UI/Battle/GameplayUI", "UI/Battle/UIWin", "Units/Tanks/Tank_1", "Units/Enemies/Enemy_S1");
  if (!HasCommand("autoplay off")) GTEST_SKIP() << "needs the bot";
  constexpr int kSeeds = 20;
  std::vector<uint32_t> lost;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    std::filesystem::remove_all(folder);
    Restart(seed);
    Do("home");
    Do("tap playBtn");
    Do("autoplay on");
    if (Do("until WIN,LOSE 600")["screen"] != "WIN") lost.push_back(seed);
  }
  EXPECT_LE(lost.size(), 1u) << "lost on seeds " << fmt::format("{}", fmt::join(lost, ", "));
}

}  // namespace
