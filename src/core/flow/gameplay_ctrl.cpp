#include "core/flow/gameplay_ctrl.h"

#include <fmt/format.h>

#include "ads/ads_helper.h"
#include "core/game_manager.h"
#include "data/player/game_res.h"
#include "engine/core/component_types.h"
#include "engine/core/time.h"
#include "online/log_event_api.h"
#include "platform/fir_helper.h"

ENGINE_COMPONENT(GameplayCtrl);

using mygame::sdk::GameRes;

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
  const std::string* name = DescribeEnum(mode).NameOf(static_cast<int64_t>(mode));
  return fmt::format("level_{:03}_{}_{}", level, name ? *name : std::string(), what);
}

double GameplayCtrl::BattleTime() const { return GetTime().time - battleStart_ + kBattleClockHeadStart; }

void GameplayCtrl::StartGame(int32_t level) {
  clearMapToNewGame();
  isRevive = false;
  coinEarned = 0;
  enemyKill = 0;
  reviveOnResume_ = false;
  battleStart_ = GetTime().time;
  GameManager* manager = GameManager::Instance();
  const GameMode mode = manager ? manager->gameMode : GameMode::ADVENTURE;
  FIRhelper::logEvent(LevelEventName(level, mode, "play"));
  FIRhelper::logEvent("play_game");
  LogEventApi::logLevel(level, getNameMode(mode), TypeDif::Easy, LevelPassStatus::Play, "");
  GameManager::CheckTimeSync();
  GameRes::startLevel();
}

void GameplayCtrl::clearMapToNewGame() {}

void GameplayCtrl::EnemyBeKill() { ++enemyKill; }

void GameplayCtrl::OnGameWin() { EndGame(true); }

void GameplayCtrl::OnGameLose() { EndGame(false); }

void GameplayCtrl::EndGame(bool isWin) {
  GameManager* manager = GameManager::Instance();
  if (!manager || manager->gameState == GameState::GAMEOVER) return;
  manager->gameState = GameState::GAMEOVER;
  AdsHelper::hideBanner(0);
  StartRoutine(EndRoutine(isWin ? kWinDelay : kLoseDelay, isWin));
}

engine::Routine GameplayCtrl::EndRoutine(float timeDelay, bool isWin) {
  GameRes::endLevel();
  GameManager* manager = GameManager::Instance();
  if (!manager) co_return;
  switch (manager->gameMode) {
    case GameMode::BOSSFIGHT:
      co_await engine::Seconds(timeDelay);
      if (GameManager* m = GameManager::Instance()) m->EndBossMode();
      break;
    case GameMode::SURVIVAL:
      co_await engine::Seconds(timeDelay + kEndScreenExtraDelay);
      if (GameManager* m = GameManager::Instance()) m->EndSurvival();
      break;
    default:
      if (isWin) {
        co_await engine::Seconds(timeDelay + kEndScreenExtraDelay);
        if (GameManager* m = GameManager::Instance()) m->GameWin(coinEarned);
      } else {
        co_await engine::Seconds(timeDelay);
        if (GameManager* m = GameManager::Instance()) m->GameLose();
      }
      break;
  }
}

void GameplayCtrl::OnRevive() {}

engine::Routine GameplayCtrl::ReviveOffer() {
  co_await engine::Seconds(kReviveOfferDelay);
  if (GameManager* manager = GameManager::Instance()) manager->ShowRevive();
}

void GameplayCtrl::HandleSecondChance(float) {
  if (GameManager* manager = GameManager::Instance()) manager->gameState = GameState::PLAYING;
}

void GameplayCtrl::OnEndModeCommander(bool, bool, bool) {
  GameManager* manager = GameManager::Instance();
  if (!manager || manager->gameState == GameState::GAMEOVER) return;
  manager->gameState = GameState::GAMEOVER;
}

void GameplayCtrl::OnFrame() {}
