#pragma once
// The player's identity, level per level type, cached ranking positions, the current battle's timing,
// and the resource counters: one saved integer per currency or item kind, changed only through AddRes,
// which reports every change to analytics. A counter saturates at the largest integer the settings
// store keeps rather than wrapping round.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/reward_type.h"
#include "engine/core/per_scene.h"
#include "engine/core/signal.h"

namespace mygame::sdk {

enum class Level_type { Common = 0, Normal = 1, Survival = 2, BossFight = 3 };

/// The basic counters; their lower-case names are their settings keys, after "game_res_".
enum class RES_type {
  GOLD = 0,
  CRYSTAL = 1,  // gems: always through this member, never RewardType::GEM
  HEART = 2,
  SPINTICKET = 3,
  SPINTICKET_SLOTMACHINE = 4,
  EVOLUTION_CARD_TANK = 5,
  EVOLUTION_CARD_TANK_1 = 6,
  EVOLUTION_CARD_TANK_2 = 7,
  EVOLUTION_CARD_TANK_3 = 8,
  EVOLUTION_CARD_TANK_4 = 9,
  EVOLUTION_CARD_TANK_5 = 10,
  EVOLUTION_CARD_TANK_6 = 11,
  EVOLUTION_CARD_TANK_7 = 12,
  EVOLUTION_CARD_TANK_8 = 13,
  EVOLUTION_CARD_TANK_9 = 14,
  EVOLUTION_CARD_TANK_10 = 15,
};

std::string_view ResTypeName(RES_type type);
std::string_view LevelTypeName(Level_type type);

class GameRes {
 public:
  /// Read with this default, a counter that was never stored.
  static constexpr int32_t kAbsent = -100000234;

  static GameRes& Instance();

  // Identity and rankings.
  static std::string PlayerId();
  static void SetPlayerId(std::string_view id);
  static std::string PlayerName();
  static void SetPlayerName(std::string_view name);
  static int32_t PlayerTopLevelGlobal();
  static void SetPlayerTopLevelGlobal(int32_t value);
  static int32_t PlayerTopPowerGlobal();
  static void SetPlayerTopPowerGlobal(int32_t value);
  static int32_t PlayerTopBossModeGlobal();
  static void SetPlayerTopBossModeGlobal(int32_t value);
  static int32_t PlayerSurvivalGlobal();
  static void SetPlayerSurvivalGlobal(int32_t value);

  // Levels.
  static int32_t LevelCommon();
  static int32_t GetLevel(Level_type type);
  static void SetLevel(Level_type type, int32_t lv);
  static void IncreaseLevel(Level_type type);
  /// By lower-case type name; an empty name means Common for Get and Set.
  static int32_t GetLevel(std::string_view name);
  static void SetLevel(std::string_view name, int32_t lv);
  static void IncreaseLevel(std::string_view name);
  static void transLevelOld2New();

  // Battle timing.
  static void startLevel();
  static void endLevel();

  // Resource counters.
  static int32_t getRes(RewardType type, int32_t defaultva);
  static int32_t getRes(RES_type type, int32_t defaultva);
  static int32_t getRes(std::string_view nameRes, int32_t defaultva);
  static bool isAddRes(RES_type type, int32_t value);
  static bool isAddRes(std::string_view nameRes, int32_t value);
  using AddResCallback = std::function<void(int32_t before, int32_t after)>;
  static bool AddRes(RewardType type, int32_t value, std::string_view desUpdate, bool isLog = true,
                     float delayTime = 0.0f, AddResCallback cbAddRes = nullptr);
  static bool AddRes(RES_type type, int32_t value, std::string_view desUpdate, bool isLog = true,
                     float delayTime = 0.0f, AddResCallback cbAddRes = nullptr);
  static bool AddRes(std::string_view nameRes, int32_t value, std::string_view desUpdate, bool isLog = true,
                     float delayTime = 0.0f, AddResCallback cbAddRes = nullptr);

  /// Every stored change of a counter, by its lower-case name, with the balance before and after,
  /// whichever path made it: what shows a counter follows this.
  static inline engine::Signal<const std::string&, int32_t, int32_t> OnResChanged;

  static inline engine::PerScene<int64_t> timeStartGame{0};  // ms since 1970 UTC; 0 when none
  static inline engine::PerScene<int64_t> timeEndGame{0};
  static inline engine::PerScene<float> duarationPlayLv{0.0f};
  static inline engine::PerScene<int32_t> lvCommon{-1};  // cache of the common level; -1 = not loaded

 private:
  static bool doAddRes(const std::string& name, int32_t value, const std::string& desUpdate, bool isLog,
                       const AddResCallback& callback);
};

}  // namespace mygame::sdk
