#pragma once
// GameplayCtrl runs one battle from its start to its end: it clears the previous map, has the level
// loaded, resets the battle counters, opens the battle screen, sends the start analytics, counts
// killed enemies, makes the one revive offer of a battle when the player's tank is destroyed, and
// turns a win, a loss or the end of a commander match into the right end path with the right delay.
// GameManager starts battles through it and receives its end calls.

#include <cstdint>
#include <string>

#include "data/game_mode.h"
#include "engine/core/routine.h"
#include "framework/singleton.h"

class GameplayCtrl : public Singleton<GameplayCtrl> {
 public:
  static constexpr float kWinDelay = 0.25f;
  static constexpr float kLoseDelay = 1.0f;
  static constexpr float kEndScreenExtraDelay = 0.2f;
  static constexpr float kReviveOfferDelay = 2.0f;

  GameplayCtrl() = default;
  GameplayCtrl(const GameplayCtrl& other) : Singleton<GameplayCtrl>(other) {}

  void OnFrame() override;

  /// Gold handed to GameWin; no battle code raises it.
  int32_t coinEarned = 0;
  int32_t enemyKill = 0;
  /// Enemy slots of all waves of the level, set by the level map once the level is ready.
  int32_t enemyCount = 0;
  /// True once this battle's revive offer was made.
  bool isRevive = false;

  /// Builds and starts a battle of GameManager's mode at `level`; only GameManager.PlayGame calls it.
  void StartGame(int32_t level);
  /// Destroys the current level map with everything on it.
  void clearMapToNewGame();
  void EnemyBeKill();
  void OnGameWin();
  void OnGameLose();
  /// The player's tank was destroyed: the one revive offer of the battle, or the end.
  void OnRevive();
  /// The revive was accepted; the new tank starts with hpRate of its maximum health.
  void HandleSecondChance(float hpRate);
  void OnEndModeCommander(bool isWin, bool isShowAds, bool onExitMatch);
  static std::string getNameMode(GameMode mode);
  /// "level_007_ADVENTURE_play" and the like: the level padded to at least three digits.
  static std::string LevelEventName(int32_t level, GameMode mode, const char* what);

  /// A battle clock: game seconds since the battle started, plus a constant head start so that
  /// cool-down stamps that start at 0 read as long past.
  static constexpr double kBattleClockHeadStart = 1000.0;
  double BattleTime() const;

 private:
  void EndGame(bool isWin);
  engine::Routine EndRoutine(float timeDelay, bool isWin);
  engine::Routine ReviveOffer();

  /// A tank destroyed during PAUSE: the offer (or the end) waits for the battle to resume.
  bool reviveOnResume_ = false;
};
