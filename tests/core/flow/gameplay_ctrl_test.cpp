// The battle session's end paths and revive offer, on a scene of placeholder screens: which screen
// shows, when, and how often.

#include <gtest/gtest.h>

#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "data/config/config_stats.h"
#include "data/player/game_res.h"
#include "engine/core/component_types.h"
#include "flow_fixture.h"
#include "screens/bare_screens.h"
#include "screens/ui_base.h"
#include "screens/ui_manager.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::Level_type;

/// A map that records the tanks it is asked to place.
class RecordingMap : public LevelData {
 public:
  // The base placement is not called, so no tank is moved or healed and a test sees just the
  // arguments it was given.
  void InitPlayer(glm::vec3 spawnPoint, float hpRate) override {
    placed.push_back(spawnPoint);
    rates.push_back(hpRate);
  }
  // Both lists grow in the same call, so equal indexes belong to the same placement.
  std::vector<glm::vec3> placed;
  std::vector<float> rates;
};

}  // namespace

ENGINE_COMPONENT(RecordingMap);

namespace {

/// The managers with bare screens under a screen manager that knows them.
class ScreensTest : public FlowTest {
 protected:
  // Builds the managers itself because the level manager and the screens have to exist before the
  // first tick. Calling the base Start() as well would add a second set of managers.
  ScreensTest() {
    scene.CreateObject("DataManager")->AddComponent<DataManager>();
    manager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    gameplay = scene.CreateObject("GameplayCtrl")->AddComponent<GameplayCtrl>();
    levels = scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
    ui = bare_screens::Add(scene);
    scene.Tick();
    // Set after the start-up tick, since end calls and revive offers need a battle that is under
    // way.
    manager->gameState = GameState::PLAYING;
  }

  // False as well when the screen manager does not know the screen, so a negative check alone does
  // not prove that the screen exists.
  bool Shows(UIName name) const {
    UIBase* screen = ui->GetUI(name);
    return screen && screen->IsActiveAndEnabled();
  }

  LevelManager* levels = nullptr;
  UIManager* ui = nullptr;
};

/// A battle on a map whose spawn point stands at x 0, with the player's tank; neither runs.
class SessionTest : public ScreensTest {
 protected:
  SessionTest() {
    engine::Object* mapObject = scene.CreateObject("Map");
    map = mapObject->AddComponent<RecordingMap>();
    // An enabled map recomputes revivePoint as the scene ticks, which would overwrite the point a
    // test sets by hand.
    map->SetEnabled(false);
    map->PointSpawn.Reset(scene.CreateObject("PointSpawn", mapObject));
    levels->currentMap.Reset(map);
    engine::Object* tank = scene.CreateObject("Tank_1", mapObject);
    player = tank->AddComponent<PlayerController>();
    player->SetEnabled(false);
    manager->Player.Reset(player);
    scene.Tick();
  }

  // The spawn is at x 0, so a positive x has passed it and a negative one has not.
  void PlaceTank(float x) { player->Obj().SetPosition({x, 0.0f, 0.0f}); }

  RecordingMap* map = nullptr;
  PlayerController* player = nullptr;
};

TEST_F(ScreensTest, TheFirstEndCallStandsAndItsScreenShowsAfterItsDelay) {
  levels->levelIndex = 7;
  gameplay->OnGameLose();
  // The loss has already moved the state to GAMEOVER, and that state is what turns the win away.
  gameplay->OnGameWin();  // the same moment: ignored
  EXPECT_EQ(manager->gameState, GameState::GAMEOVER);
  EXPECT_EQ(Count("level_007_ADVENTURE_lose"), 1);
  EXPECT_EQ(Count("level_007_ADVENTURE_win"), 0);
  // The losing screen is due after one second: still hidden at 0.9, showing at 1.1.
  RunSeconds(0.9);
  EXPECT_FALSE(Shows(UIName::LOSE));
  EXPECT_FALSE(Shows(UIName::GAMEPLAY));  // the battle screen goes at once
  RunSeconds(0.2);
  EXPECT_TRUE(Shows(UIName::LOSE));
  EXPECT_FALSE(Shows(UIName::WIN));
}

TEST_F(ScreensTest, EachModeEndsOnItsOwnScreenWithItsOwnDelay) {
  struct Case {
    GameMode mode;
    bool win;
    UIName screen;
    double seconds;
  };
  for (const Case& c :
       {Case{GameMode::ADVENTURE, true, UIName::WIN, 0.45}, Case{GameMode::SURVIVAL, false, UIName::ENDSURVIVAl, 1.2},
        Case{GameMode::SURVIVAL, true, UIName::ENDSURVIVAl, 0.45},
        Case{GameMode::BOSSFIGHT, false, UIName::BOSSMODE, 1.0}}) {
    SCOPED_TRACE(bare_screens::ScreenName(c.screen));
    // Takes the last case's end screen away. Two survival cases follow each other and share a
    // screen, so without this the second would find it already showing.
    ui->ShowUI(UIName::MAIN, true, true);
    manager->gameMode = c.mode;
    manager->gameState = GameState::PLAYING;
    c.win ? gameplay->OnGameWin() : gameplay->OnGameLose();
    // Checks on both sides of the delay: for 0.45 seconds the screen is hidden at about 0.40 and
    // showing by 0.50.
    RunSeconds(c.seconds - 0.05);
    EXPECT_FALSE(Shows(c.screen));
    RunSeconds(0.1);
    EXPECT_TRUE(Shows(c.screen));
  }
}

TEST_F(ScreensTest, StartEventsPadTheLevelToThreeDigitsAndNeverCut) {
  EXPECT_EQ(GameplayCtrl::LevelEventName(12, GameMode::ADVENTURE, "play"), "level_012_ADVENTURE_play");
  // Three digits are the least width, not a limit, so level 1234 keeps all four.
  EXPECT_EQ(GameplayCtrl::LevelEventName(1234, GameMode::ADVENTURE, "play"), "level_1234_ADVENTURE_play");
  EXPECT_EQ(GameplayCtrl::LevelEventName(7, GameMode::BOSSFIGHT, "win"), "level_007_BOSSFIGHT_win");
  // This name is lower case, while the event names above carry the mode in upper case. The value 9
  // below matches no mode and gives an empty string.
  EXPECT_EQ(GameplayCtrl::getNameMode(GameMode::SURVIVAL), "survival");
  EXPECT_EQ(GameplayCtrl::getNameMode(static_cast<GameMode>(9)), "");
}

TEST_F(SessionTest, ATankPastTheSpawnGetsOneOfferAndTheSecondDeathEnds) {
  PlaceTank(12.0f);
  // Stands for the tank's destruction. The battle pauses at once and isRevive marks the offer as
  // spent, but the offer screen waits two seconds, which the checks at 1.9 and 2.1 enclose.
  gameplay->OnRevive();
  EXPECT_EQ(manager->gameState, GameState::PAUSE);
  EXPECT_TRUE(gameplay->isRevive);
  RunSeconds(1.9);
  EXPECT_FALSE(Shows(UIName::SECOND_CHANCE));
  RunSeconds(0.2);
  EXPECT_TRUE(Shows(UIName::SECOND_CHANCE));

  // Differs from both the spawn at 0 and the wreck at 12, so the recorded 10 proves that the tank
  // returns to the revive point. The 0.5 is handed on unchanged as the health rate.
  map->revivePoint = {10.0f, 1.0f, 0.0f};
  gameplay->HandleSecondChance(0.5f);
  EXPECT_EQ(manager->gameState, GameState::PLAYING);
  ASSERT_EQ(map->placed.size(), 1u);
  EXPECT_EQ(map->placed[0].x, 10.0f);
  EXPECT_EQ(map->rates[0], 0.5f);
  // isRevive is still set from the first offer, so this death ends the battle without another.
  gameplay->OnRevive();  // destroyed again
  EXPECT_EQ(manager->gameState, GameState::GAMEOVER);
  RunSeconds(1.1);
  EXPECT_TRUE(Shows(UIName::LOSE));
}

TEST_F(SessionTest, ATankThatNeverPassedTheSpawnLosesAtOnceUnlessBackwardIsFree) {
  ConfigStats::SetCfUnlimitBackward(false);  // on unless the remote settings say otherwise
  PlaceTank(-3.0f);
  gameplay->OnRevive();
  EXPECT_EQ(manager->gameState, GameState::GAMEOVER);
  EXPECT_FALSE(gameplay->isRevive);

  // The loss above left GAMEOVER, in which no offer is made. isRevive was never set, so the offer
  // is still available.
  manager->gameState = GameState::PLAYING;
  ConfigStats::SetCfUnlimitBackward(true);
  gameplay->OnRevive();
  EXPECT_EQ(manager->gameState, GameState::PAUSE);
  EXPECT_TRUE(gameplay->isRevive);
}

TEST_F(SessionTest, ALateAdRewardAfterTheLossRevivesNothing) {
  PlaceTank(12.0f);
  gameplay->OnRevive();
  RunSeconds(2.1);
  // The loss arrives while the state is PAUSE and still has to count. After it, GAMEOVER makes the
  // late revive do nothing, so the map is asked to place no tank.
  gameplay->OnGameLose();  // the countdown ran out
  gameplay->HandleSecondChance(0.5f);
  EXPECT_EQ(manager->gameState, GameState::GAMEOVER);
  EXPECT_TRUE(map->placed.empty());
  RunSeconds(1.1);
  EXPECT_TRUE(Shows(UIName::LOSE));
}

TEST_F(SessionTest, ATankDestroyedBehindThePauseScreenGetsItsOfferOnResuming) {
  PlaceTank(12.0f);
  manager->gameState = GameState::PAUSE;  // the pause screen is open
  gameplay->OnRevive();
  // Longer than the two-second delay of an offer, which shows that the delay does not run while
  // the player's own pause lasts. The death is only remembered, and isRevive stays false until the
  // offer is really made.
  RunSeconds(3.0);
  EXPECT_EQ(manager->gameState, GameState::PAUSE);
  EXPECT_FALSE(gameplay->isRevive);
  manager->gameState = GameState::PLAYING;  // resumed
  RunSeconds(0.1);
  EXPECT_EQ(manager->gameState, GameState::PAUSE);
  EXPECT_TRUE(gameplay->isRevive);
  // The delay counts from the resume: 0.1 seconds above and 2.0 here bring it past two.
  RunSeconds(2.0);
  EXPECT_TRUE(Shows(UIName::SECOND_CHANCE));

  // The second time, behind the pause screen, the loss waits for the resume too.
  gameplay->HandleSecondChance(1.0f);
  // The single offer has been used, so this death can only become a loss, and it must not replace
  // the open pause screen.
  manager->gameState = GameState::PAUSE;
  gameplay->OnRevive();
  EXPECT_EQ(manager->gameState, GameState::PAUSE);
  manager->gameState = GameState::PLAYING;
  RunSeconds(0.1);
  EXPECT_EQ(manager->gameState, GameState::GAMEOVER);
}

TEST_F(SessionTest, LeavingForTheMenuWithdrawsAPendingOffer) {
  PlaceTank(12.0f);
  gameplay->OnRevive();
  manager->BackMenu(false);
  // More than the two seconds after which the offer would have appeared over the menu.
  RunSeconds(2.5);
  EXPECT_TRUE(Shows(UIName::MAIN));
  EXPECT_FALSE(Shows(UIName::SECOND_CHANCE));
}

TEST_F(SessionTest, NoPlayerNoOffer) {
  // With an empty player reference there is no position to compare with the spawn, so the call has
  // to leave the state alone.
  manager->Player.Reset();
  gameplay->OnRevive();
  EXPECT_EQ(manager->gameState, GameState::PLAYING);
}

// Cool-down stamps start at 0; every battle's clock starts at the same head start, so that they read
// as long past and a battle does not depend on how long the program has run before it.
TEST_F(FlowTest, EveryBattleStartsItsClockAtTheSameHeadStart) {
  Start();
  // The program has run for different lengths of time at each start, yet the battle clock must
  // read the same.
  for (double before : {0.5, 7.0}) {
    RunSeconds(before);
    manager->gameState = GameState::PLAYING;
    gameplay->StartGame(2);
    EXPECT_DOUBLE_EQ(gameplay->BattleTime(), GameplayCtrl::kBattleClockHeadStart);
    RunSeconds(1.0);
    // The tolerance is slightly more than one frame of 1/60 second.
    EXPECT_NEAR(gameplay->BattleTime(), GameplayCtrl::kBattleClockHeadStart + 1.0, 0.02);
  }
}

TEST_F(ScreensTest, ShowReviveAfterTheEndShowsNothing) {
  // Covers an offer that comes due when the battle is already over.
  manager->gameState = GameState::GAMEOVER;
  manager->ShowRevive();
  EXPECT_FALSE(Shows(UIName::SECOND_CHANCE));
}

TEST_F(ScreensTest, WinningTheNewestLevelRaisesItAndAnOlderOneDoesNot) {
  GameRes::SetLevel(Level_type::Normal, 5);
  // The order matters: winning 3 leaves the level at 5, so 5 is still the newest when the second
  // pass wins it and raises it to 6.
  for (int32_t won : {3, 5}) {
    SCOPED_TRACE(won);
    // The request list is compared as a whole, so an entry from the pass before would fail this
    // one.
    ads.clear();
    ui->ShowUI(UIName::MAIN, true, true);
    levels->levelIndex = won;
    levels->ChooseDiffLevel(GameMode::ADVENTURE, ELevelDiff::EASY);
    manager->gameState = GameState::PLAYING;
    gameplay->OnGameWin();
    RunSeconds(0.5);
    EXPECT_TRUE(Shows(UIName::WIN));
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), won == 5 ? 6 : 5);  // only the newest level rises
    // The ad comes after the winning screen; by 1.4 seconds exactly one request must have been
    // sent.
    RunSeconds(0.9);
    EXPECT_EQ(ads, std::vector<std::string>{"win_level"});
  }
}

TEST_F(ScreensTest, BackToTheMenuClearsTheMapAndShowsHome) {
  engine::Object* mapObject = scene.CreateObject("Map");
  levels->currentMap.Reset(mapObject->AddComponent<RecordingMap>());
  ui->ShowUI(UIName::GAMEPLAY, false, true);
  manager->BackMenu(true);
  // The map is checked after a tick, when the reference to it must read as empty.
  scene.Tick();
  EXPECT_EQ(manager->gameState, GameState::MENU);
  EXPECT_FALSE(levels->currentMap);
  EXPECT_TRUE(Shows(UIName::MAIN));
  EXPECT_FALSE(Shows(UIName::GAMEPLAY));
  EXPECT_EQ(ads, std::vector<std::string>{"back_menu"});
}

}  // namespace
