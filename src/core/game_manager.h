#pragma once
// GameManager holds the game mode, the game state and the sub-state that every battle component
// polls, and runs the transitions between the menus and a battle: starting one, the end screens of
// each mode, next level, retry and back to the menu. It also runs the game's start-up (data set-up,
// frame rate, the mail cache, the first server fetch, the online time), the process-wide time
// helpers, the device-clock check against the online time, and three cached leaderboards that
// survive restarts in cache files. The battle itself is GameplayCtrl's and LevelManager's.
//
// Battle code acts only while gameState is PLAYING; GAMEOVER is the latch that makes every end path
// run once; PAUSE also covers the open revive offer.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/game_mode.h"
#include "engine/core/per_scene.h"
#include "framework/singleton.h"

class PlayerController;
class BaseDroneNew;
class DataBaseCtrl;
class MailData;
class GiftCodeGame;
class PlayerDataRank;
class Fac_AICharacter;

class GameManager : public Singleton<GameManager> {
 public:
  static constexpr int64_t kMailLifeSeconds = 604800;  // seven days
  static constexpr float kTimeServerRetrySeconds = 60.0f;
  static constexpr int32_t kTimeServerRetries = 4;       // after the first attempt
  static constexpr float kFakeTimeLimitMs = 3600000.0f;  // one hour
  static constexpr float kShowFullWinDelay = 0.9f;
  static constexpr int32_t kBossModeExp = 5000;  // boss-mode experience of one fight
  static constexpr int kTargetFrameRate = 60;
  static constexpr const char* kRankLevelFile = "file_cache_rank_level.berty";
  static constexpr const char* kRankPowerFile = "file_cache_rank_power.asdf";
  static constexpr const char* kRankBossModeFile = "file_cache_rank_boss_mode.atsdf";

  GameManager();
  GameManager(const GameManager& other);
  ~GameManager() override;

  void OnCreate() override;
  void OnStart() override;
  void Describe(engine::Fields& fields) override;

  // --- State -----------------------------------------------------------------------------------
  GameMode gameMode = GameMode::ADVENTURE;
  GameState gameState = GameState::MENU;
  SubState subState = SubState::NONE;
  /// The player's tank of the current battle, set by the level map when it places the player.
  engine::Ref<PlayerController> Player;
  /// A drone of the player's tank, destroyed by the level map when it places the tank anew.
  engine::Ref<BaseDroneNew> Drone;
  int32_t countTryCheckTimeServer = 0;
  /// Step of the first-battle tutorial; -1 when no tutorial runs.
  int32_t stepTutorial = -1;
  /// When true, tank and drone models keep the templates they load and reuse them; nothing in the
  /// game sets it, so it is off unless the scene sets it.
  bool IsCacheLoad = false;

  std::unique_ptr<DataBaseCtrl> databaseCtrl;
  std::unique_ptr<MailData> mailData;
  /// The gift-code catalogue, stored here by the server facade; null until fetched.
  std::unique_ptr<GiftCodeGame> giftCodeData;
  /// A survival leaderboard held in memory only, never filled or saved.
  std::unique_ptr<PlayerDataRank> rankSurvival;
  Fac_AICharacter& fac_AICharacter() { return *m_fac_character; }

  // --- The game's time (kept by the scene) -----------------------------------------------------
  /// Milliseconds since the Unix epoch of the online time; -1 until known.
  static inline engine::PerScene<int64_t> loginServerTime{-1};
  /// The device's UTC milliseconds when the online time arrived.
  static inline engine::PerScene<int64_t> loginClientTime{0};
  /// Set once the clock check has fired.
  static inline engine::PerScene<bool> isFakeTime{false};

  static int64_t GetCurrentUtcTime();
  /// Calendar ticks (100 ns since 0001-01-01) to milliseconds since the Unix epoch.
  static int64_t GetTimestamp(int64_t ticks);
  /// Local wall time in milliseconds: the zone's base offset plus GetCurrentUtcTime.
  static int64_t GetCurrentTime();
  /// Compares the device clock with the online time carried forward; fires "user_fake_time" once.
  static void CheckTimeSync();
  /// Runs callBack after `duration` seconds of game time, on the manager.
  static void DelayStartLauncher(std::function<void()> callBack, float duration);

  // --- Leaderboards and mail -------------------------------------------------------------------
  PlayerDataRank& rankLevelGlobal();
  void SetRankLevelGlobal(const PlayerDataRank& value);
  PlayerDataRank& rankPowerGlobal();
  void SetRankPowerGlobal(const PlayerDataRank& value);
  PlayerDataRank& rankBossMode();
  void SetRankBossMode(const PlayerDataRank& value);

  /// The player's current level of the mode being played.
  int32_t CurrLevel() const;
  bool CheckMailIsRead() const;
  void SaveMailData();

  // --- Battle flow -----------------------------------------------------------------------------
  /// Starts a battle of the current gameMode at `level` (0 or less: the current normal level).
  void PlayGame(int32_t level, bool showAd);
  void StartGame();
  /// An adventure battle's boosters: one of each chosen kind is taken from the stock; a chosen
  /// kind that is out of stock is dropped from the choice.
  void TakeBoostersForBattle();
  void GameWin(int32_t coinEarn);
  void EndBossMode();
  void EndSurvival();
  void GameLose();
  /// A lost adventure battle still pays a share of the level's gold, so a player stuck on a level
  /// gathers gold for upgrades; the lose screen shows it and offers four times it for an ad.
  static constexpr float kLostBattleShare = 0.2f;
  static int32_t LostBattleGold();
  void ShowFullWin();
  void ShowRevive();
  void NextLevel();
  void Retry();
  void BackMenu(bool isShowAds);

 private:
  void getTimeServer();
  /// Drops mails older than seven days; true when any went.
  bool DropExpiredMails();
  PlayerDataRank& CachedRank(std::unique_ptr<PlayerDataRank>& slot, const char* file);
  void SaveRank(std::unique_ptr<PlayerDataRank>& slot, const PlayerDataRank& value, const char* file);

  std::unique_ptr<PlayerDataRank> m_rankCacheLV;
  std::unique_ptr<PlayerDataRank> m_rankCachePower;
  std::unique_ptr<PlayerDataRank> m_rankBossMode;
  std::unique_ptr<Fac_AICharacter> m_fac_character;
};
