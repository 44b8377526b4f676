/*
 * Carries a battle from its start to its end screen and decides what the player's death leads to.
 * The GAMEOVER state works as a latch: the first ending sets it, later ones return, and a delayed
 * routine then calls the manager's ending for the mode. A death that still allows a revive pauses
 * the battle instead, until the offer is taken or the battle ends. A death during a pause is only
 * noted in a flag, which the frame update acts on once play resumes.
 */
#include "core/flow/gameplay_ctrl.h"

#include <fmt/format.h>

#include "ads/ads_helper.h"
#include "core/audio/audio_manager.h"
#include "core/flow/battle_screens.h"
#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "data/config/config_stats.h"
#include "data/player/game_res.h"
#include "data/roster/player_tank.h"
#include "engine/core/component_types.h"
#include "engine/core/time.h"
#include "online/log_event_api.h"
#include "platform/fir_helper.h"

ENGINE_COMPONENT(GameplayCtrl);

using mygame::sdk::GameRes;

namespace {

constexpr int32_t kBannerWidth = 320;

template <class E>
std::string EnumName(E value) {
  // A value without a registered name gives an empty string instead of a null dereference.
  const std::string* name = DescribeEnum(value).NameOf(static_cast<int64_t>(value));
  return name ? *name : std::string();
}

}  // namespace

std::string GameplayCtrl::getNameMode(GameMode mode) {
  switch (mode) {
    case GameMode::ADVENTURE: return "campaign";
    case GameMode::SURVIVAL: return "survival";
    case GameMode::BOSSFIGHT: return "boss_mode";
    case GameMode::COMMANDER: return "commander_mode";
  }
  return "";
}

std::string GameplayCtrl::LevelEventName(int32_t level, GameMode mode, const char* what) {
  // The level is padded to three digits, so level 7 starts with level_007_, followed by the enum's
  // own name for the mode and not the one from getNameMode.
  return fmt::format("level_{:03}_{}_{}", level, EnumName(mode), what);
}

double GameplayCtrl::BattleTime() const { return GetTime().time; }

void GameplayCtrl::StartGame(int32_t level) {
  // Must come before InitLevel: it stops the old routines and empties currentMap, which would
  // otherwise discard the map just built.
  clearMapToNewGame();
  // Every battle's clock starts at the same head start, whenever the program started.
  GetScene().ResetGameTime(kBattleClockHeadStart);
  reviveOnResume_ = false;
  if (LevelManager* levels = LevelManager::TryInstance()) levels->InitLevel(level);
  isRevive = false;
  coinEarned = 0;
  enemyKill = 0;
  GameManager* manager = GameManager::Instance();
  const GameMode mode = manager ? manager->gameMode : GameMode::ADVENTURE;
  BattleScreens* screens = BattleScreens::Find();
  if (mode == GameMode::COMMANDER) {
    if (screens) screens->ShowBattleHud(true);
  } else {
    if (const Tank* tank = PlayerTank::GetCurrentTank()) FIRhelper::logEvent("play_" + EnumName(tank->rewardType));
    if (screens) screens->ShowBattleHud(false);
    AdsHelper::showBanner(AD_BANNER_POS::TOP, App_Open_ad_Orien::Orien_Landscape, kBannerWidth, 0.0f);
  }
  FIRhelper::logEvent(LevelEventName(level, mode, "play"));
  FIRhelper::logEvent("play_game");
  // Read after InitLevel, so the log carries the index the level manager holds; the requested
  // level serves only when there is no manager.
  const int32_t levelIndex = LevelManager::TryInstance() ? LevelManager::TryInstance()->levelIndex : level;
  LogEventApi::logLevel(levelIndex, getNameMode(mode), TypeDif::Easy, LevelPassStatus::Play, "");
  // Adventure, survival and boss fight run without music; the menus start it again.
  if (mode != GameMode::COMMANDER) {
    if (AudioManager* audio = AudioManager::TryInstance()) audio->StopMusicBackground();
  }
  GameManager::CheckTimeSync();
  GameRes::startLevel();
}

void GameplayCtrl::clearMapToNewGame() {
  // A pending revive offer or end screen belongs to the battle that goes with the map.
  StopAllRoutines();
  reviveOnResume_ = false;
  LevelManager* levels = LevelManager::TryInstance();
  if (!levels) return;
  if (LevelData* map = levels->currentMap.Get()) GetScene().Destroy(&map->Obj());
  levels->currentMap.Reset();
}

void GameplayCtrl::EnemyBeKill() { ++enemyKill; }

void GameplayCtrl::OnGameWin() { EndGame(true); }

void GameplayCtrl::OnGameLose() { EndGame(false); }

void GameplayCtrl::EndGame(bool isWin) {
  GameManager* manager = GameManager::Instance();
  // If a win and a loss come together, the first call decides and the second does nothing.
  if (!manager || manager->gameState == GameState::GAMEOVER) return;
  manager->gameState = GameState::GAMEOVER;
  reviveOnResume_ = false;
  AdsHelper::hideBanner(0);
  StartRoutine(EndRoutine(isWin ? kWinDelay : kLoseDelay, isWin));
  const int32_t levelIndex = LevelManager::TryInstance() ? LevelManager::TryInstance()->levelIndex : 0;
  FIRhelper::logEvent(LevelEventName(levelIndex, manager->gameMode, isWin ? "win" : "lose"));
}

engine::Routine GameplayCtrl::EndRoutine(float timeDelay, bool isWin) {
  if (BattleScreens* screens = BattleScreens::Find()) screens->HideBattleHud();
  GameRes::endLevel();
  GameManager* manager = GameManager::Instance();
  if (!manager) co_return;
  // The mode is kept from before the wait, so the ending matches the battle that was played even
  // if the manager's mode changes meanwhile.
  const GameMode mode = manager->gameMode;
  // Survival waits longer whatever the result, and so does a win outside the boss fight; a boss
  // fight or an ordinary loss uses the plain delay.
  const bool extra = mode == GameMode::SURVIVAL || (mode != GameMode::BOSSFIGHT && isWin);
  co_await engine::Seconds(extra ? timeDelay + kEndScreenExtraDelay : timeDelay);
  // The manager is fetched again because it may have gone during the wait.
  manager = GameManager::Instance();
  if (!manager) co_return;
  if (mode == GameMode::BOSSFIGHT)
    manager->EndBossMode();
  else if (mode == GameMode::SURVIVAL)
    manager->EndSurvival();
  else if (isWin)
    manager->GameWin(coinEarned);
  else
    manager->GameLose();
}

void GameplayCtrl::OnRevive() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  PlayerController* player = manager->Player.Get();
  if (!player) return;
  LevelManager* levels = LevelManager::TryInstance();
  LevelData* map = levels ? levels->currentMap.Get() : nullptr;
  const engine::Object* spawn = map ? map->PointSpawn.Get() : nullptr;
  // Progress runs along positive x: a player who died at or left of the spawn point gets no offer
  // unless the config setting allows it. A map without a spawn point counts as no progress.
  const bool pastSpawn = spawn && spawn->Position().x < player->Obj().Position().x;
  if (!isRevive && (pastSpawn || ConfigStats::cfUnlimitBackward())) {
    if (manager->gameState == GameState::PAUSE) {
      // Destroyed behind the pause screen: the offer is made once the battle resumes.
      reviveOnResume_ = true;
      return;
    }
    if (manager->gameState != GameState::PLAYING) return;
    // Only the state is paused here and the time scale is left alone, so the game-time delay of
    // the offer still runs out.
    manager->gameState = GameState::PAUSE;
    // Set when the offer is made, not when it is accepted, so a battle makes one offer at most and
    // a second death goes on to the loss.
    isRevive = true;
    StartRoutine(ReviveOffer());
    return;
  }
  // A death without an offer waits for the resume too, so the loss does not start behind the pause
  // screen.
  if (manager->gameState == GameState::PAUSE) {
    reviveOnResume_ = true;
    return;
  }
  OnGameLose();
}

engine::Routine GameplayCtrl::ReviveOffer() {
  co_await engine::Seconds(kReviveOfferDelay);
  if (GameManager* manager = GameManager::Instance()) manager->ShowRevive();
}

void GameplayCtrl::HandleSecondChance(float hpRate) {
  GameManager* manager = GameManager::Instance();
  // Only the open offer can be taken: a late ad reward after the loss changes nothing.
  if (!manager || manager->gameState != GameState::PAUSE || !isRevive) return;
  LevelManager* levels = LevelManager::TryInstance();
  // The player is set up at the revive point before the state returns to PLAYING. That state also
  // makes a repeated reward call fail the check above.
  if (LevelData* map = levels ? levels->currentMap.Get() : nullptr) map->InitPlayer(map->revivePoint, hpRate);
  manager->gameState = GameState::PLAYING;
  if (BattleScreens* screens = BattleScreens::Find()) screens->ContinueBattleHud();
}

void GameplayCtrl::OnEndModeCommander(bool isWin, bool isShowAds, bool onExitMatch) {
  (void)isWin;
  (void)isShowAds;
  (void)onExitMatch;
  GameManager* manager = GameManager::Instance();
  // Shares the GAMEOVER latch with EndGame, so whichever ending comes first shuts out the other.
  if (!manager || manager->gameState == GameState::GAMEOVER) return;
  manager->gameState = GameState::GAMEOVER;
  if (AudioManager* audio = AudioManager::TryInstance()) audio->StopMove(true);
  // Commander matches come later: no live match or replay can be running yet, so nothing follows.
}

void GameplayCtrl::OnFrame() {
  if (!reviveOnResume_) return;
  GameManager* manager = GameManager::Instance();
  if (!manager || manager->gameState != GameState::PLAYING) return;
  // Cleared before the call so that one death is handled once; OnRevive then makes the whole
  // decision between offer and loss afresh.
  reviveOnResume_ = false;
  OnRevive();
}
