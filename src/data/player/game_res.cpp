/*
 * Keeps the player's identity, levels, ranking positions and resource counters in the settings
 * store under keys built from lower-case names. The overloads taking an enum turn it into such a
 * name and pass it to the string versions, except that the common level has a key and a cache of
 * its own. AddRes runs a change at once or hands it to ResChangeDispatcher, and both ways end in
 * doAddRes, which logs, stores and then signals. Battle timing is held in memory only.
 */
#include "data/player/game_res.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <random>

#include "data/data_hooks.h"
#include "data/player/res_change_dispatcher.h"
#include "data/player/sdk_util.h"
#include "data/store/player_prefs_base.h"
#include "engine/storage/prefs.h"

namespace mygame::sdk {
namespace {

constexpr std::string_view kPlayerId = "PlayerId";
constexpr std::string_view kPlayerName = "PlayerName";
constexpr std::string_view kTopLevel = "PlayerTopLevelGlobal";
constexpr std::string_view kTopPower = "PlayerTopPowerGlobal";
constexpr std::string_view kTopBoss = "playerTopBossModeGlobal";
constexpr std::string_view kSurvival = "playerSurvivalGlobal";
constexpr std::string_view kLevelCommon = "game_res_lv_cm";
constexpr std::string_view kLevelPrefix = "game_res_lv_";
constexpr std::string_view kOldLevel = "game_res_level";
constexpr std::string_view kResPrefix = "game_res_";
constexpr int32_t kUnknownRank = -1;
constexpr int32_t kFirstLevel = 1;

PlayerPrefsBase& Store() { return PlayerPrefsBase::Instance(); }

std::string Lower(std::string_view name) {
  std::string lower(name);
  // std::tolower is undefined for negative values, so each char passes through unsigned char
  // first.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Expects a name already in lower case: "normal" gives game_res_lv_normal. Passing "Normal" would
// address a different key.
std::string LevelKey(std::string_view lowerName) { return std::string(kLevelPrefix) + std::string(lowerName); }
std::string ResKey(std::string_view lowerName) { return std::string(kResPrefix) + std::string(lowerName); }

std::string NewGuid() {
  std::random_device device;
  // Two draws from the device fill the upper and lower half of the 64-bit seed.
  std::mt19937_64 random((static_cast<uint64_t>(device()) << 32) ^ device());
  uint64_t high = random(), low = random();
  high = (high & ~0xF000ull) | 0x4000ull;                       // version 4
  low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 1
  // Prints the 128 bits as groups of 8, 4, 4, 4 and 12 hex digits. The version digit leads the
  // third group and the variant bits lead the fourth.
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF, low >> 48,
                     low & 0xFFFFFFFFFFFFull);
}

}  // namespace

std::string_view ResTypeName(RES_type type) {
  // Indexed by the enum's value, so the order must match RES_type. The lower-case form is part of
  // the saved key, so renaming an entry would cut players off from their stored balance.
  static constexpr std::string_view kNames[] = {"GOLD",
                                                "CRYSTAL",
                                                "HEART",
                                                "SPINTICKET",
                                                "SPINTICKET_SLOTMACHINE",
                                                "EVOLUTION_CARD_TANK",
                                                "EVOLUTION_CARD_TANK_1",
                                                "EVOLUTION_CARD_TANK_2",
                                                "EVOLUTION_CARD_TANK_3",
                                                "EVOLUTION_CARD_TANK_4",
                                                "EVOLUTION_CARD_TANK_5",
                                                "EVOLUTION_CARD_TANK_6",
                                                "EVOLUTION_CARD_TANK_7",
                                                "EVOLUTION_CARD_TANK_8",
                                                "EVOLUTION_CARD_TANK_9",
                                                "EVOLUTION_CARD_TANK_10"};
  auto index = static_cast<size_t>(type);
  // A value outside the table gives an empty name instead of reading past the end.
  return index < std::size(kNames) ? kNames[index] : std::string_view();
}

std::string_view LevelTypeName(Level_type type) {
  switch (type) {
    case Level_type::Common: return "Common";
    case Level_type::Normal: return "Normal";
    case Level_type::Survival: return "Survival";
    case Level_type::BossFight: return "BossFight";
  }
  return {};
}

GameRes& GameRes::Instance() {
  static GameRes instance;
  return instance;
}

std::string GameRes::PlayerId() {
  engine::SettingsStore& store = engine::Prefs();
  // The id is made on first read and stored at once, so later calls return the same one.
  if (!store.HasKey(kPlayerId)) store.SetString(kPlayerId, NewGuid());
  return store.GetString(kPlayerId, "");
}
void GameRes::SetPlayerId(std::string_view id) { engine::Prefs().SetString(kPlayerId, id); }
std::string GameRes::PlayerName() { return Store().getString(kPlayerName, ""); }
void GameRes::SetPlayerName(std::string_view name) { Store().setString(kPlayerName, name); }
// A ranking position that was never stored reads as -1, here and in the three getters below.
int32_t GameRes::PlayerTopLevelGlobal() { return Store().getInt(kTopLevel, kUnknownRank); }
void GameRes::SetPlayerTopLevelGlobal(int32_t value) { Store().setInt(kTopLevel, value); }
int32_t GameRes::PlayerTopPowerGlobal() { return Store().getInt(kTopPower, kUnknownRank); }
void GameRes::SetPlayerTopPowerGlobal(int32_t value) { Store().setInt(kTopPower, value); }
int32_t GameRes::PlayerTopBossModeGlobal() { return Store().getInt(kTopBoss, kUnknownRank); }
void GameRes::SetPlayerTopBossModeGlobal(int32_t value) { Store().setInt(kTopBoss, value); }
int32_t GameRes::PlayerSurvivalGlobal() { return Store().getInt(kSurvival, kUnknownRank); }
void GameRes::SetPlayerSurvivalGlobal(int32_t value) { Store().setInt(kSurvival, value); }

int32_t GameRes::LevelCommon() {
  // -1 marks the cache as not loaded; a player with nothing stored starts at level 1.
  if (lvCommon == -1) lvCommon = Store().getInt(kLevelCommon, kFirstLevel);
  return lvCommon;
}

int32_t GameRes::GetLevel(Level_type type) {
  if (type == Level_type::Common) return LevelCommon();
  return Store().getInt(LevelKey(Lower(LevelTypeName(type))), kFirstLevel);
}

void GameRes::SetLevel(Level_type type, int32_t lv) {
  if (type == Level_type::Common) {
    // Cache and store change together. Writing the common key directly would leave LevelCommon
    // returning the old level.
    lvCommon = lv;
    Store().setInt(kLevelCommon, lv);
    return;
  }
  Store().setInt(LevelKey(Lower(LevelTypeName(type))), lv);
}

void GameRes::IncreaseLevel(Level_type type) {
  // A win of any type also raises the common level. From a fresh start, one Normal win takes both
  // Common and Normal from 1 to 2, while a Common win raises Common once.
  SetLevel(Level_type::Common, LevelCommon() + 1);
  if (type != Level_type::Common) SetLevel(type, GetLevel(type) + 1);
}

int32_t GameRes::GetLevel(std::string_view name) {
  // Only the empty name selects the common level; the word "common" would read a separate key.
  if (name.empty()) return LevelCommon();
  return Store().getInt(LevelKey(name), kFirstLevel);
}

void GameRes::SetLevel(std::string_view name, int32_t lv) {
  if (name.empty()) return SetLevel(Level_type::Common, lv);
  Store().setInt(LevelKey(name), lv);
}

void GameRes::IncreaseLevel(std::string_view name) {
  SetLevel(Level_type::Common, LevelCommon() + 1);
  Store().setInt(LevelKey(name), Store().getInt(LevelKey(name), kFirstLevel) + 1);
}

void GameRes::transLevelOld2New() {
  int32_t old = Store().getInt(kOldLevel, kFirstLevel);
  // Carries the level over from the older key only when that raises it, so repeated calls are
  // harmless. An old 12 lifts 5 to 12 but leaves 20 alone, and a missing old key reads as 1.
  if (GetLevel(Level_type::Normal) < old) SetLevel(Level_type::Normal, old);
}

void GameRes::startLevel() {
  timeStartGame = SdkUtil::systemCurrentMiliseconds();
  timeEndGame = 0;
  duarationPlayLv = 0.0f;
}

// Without a preceding startLevel the end time stays 0, the mark for no time taken.
void GameRes::endLevel() { timeEndGame = timeStartGame >= 1 ? SdkUtil::systemCurrentMiliseconds() : 0; }

int32_t GameRes::getRes(RewardType type, int32_t defaultva) { return getRes(RewardTypeCounterName(type), defaultva); }
int32_t GameRes::getRes(RES_type type, int32_t defaultva) { return getRes(Lower(ResTypeName(type)), defaultva); }

int32_t GameRes::getRes(std::string_view nameRes, int32_t defaultva) {
  std::string key = ResKey(nameRes);
  // Reading with kAbsent tells a counter never stored from one that holds 0.
  int32_t stored = Store().getInt(key, kAbsent);
  if (stored != kAbsent) return stored;
  // A nonzero default becomes the saved balance: a first read with 50 stores 50, and a later read
  // with 0 still gives 50. A zero default writes nothing, so a later nonzero default can still
  // take effect.
  if (defaultva != 0) Store().setInt(key, defaultva);
  return defaultva;
}

bool GameRes::isAddRes(RES_type type, int32_t value) { return isAddRes(Lower(ResTypeName(type)), value); }
bool GameRes::isAddRes(std::string_view nameRes, int32_t value) {
  // Tells whether the balance covers a change, where spending is negative: a balance of 5 allows
  // -5 but not -7. Negating in 64 bits matters because the smallest 32-bit value has no positive
  // counterpart.
  return static_cast<int64_t>(getRes(nameRes, 0)) >= -static_cast<int64_t>(value);
}

bool GameRes::AddRes(RewardType type, int32_t value, std::string_view desUpdate, bool isLog, float delayTime,
                     AddResCallback cbAddRes) {
  return AddRes(RewardTypeCounterName(type), value, desUpdate, isLog, delayTime, std::move(cbAddRes));
}

bool GameRes::AddRes(RES_type type, int32_t value, std::string_view desUpdate, bool isLog, float delayTime,
                     AddResCallback cbAddRes) {
  return AddRes(Lower(ResTypeName(type)), value, desUpdate, isLog, delayTime, std::move(cbAddRes));
}

bool GameRes::AddRes(std::string_view nameRes, int32_t value, std::string_view desUpdate, bool isLog, float delayTime,
                     AddResCallback cbAddRes) {
  // Copied into strings because a delayed change can run after the caller's text behind the views
  // is gone.
  std::string name(nameRes), des(desUpdate);
  if (delayTime > 0.0f) {
    ResChangeDispatcher::Post(
        delayTime, [name, value, des, isLog, cb = std::move(cbAddRes)] { doAddRes(name, value, des, isLog, cb); });
    // True here means only that the change was queued; its outcome is known when doAddRes runs.
    return true;
  }
  // Only the delayed change calls back.
  return doAddRes(name, value, des, isLog, nullptr);
}

bool GameRes::doAddRes(const std::string& name, int32_t value, const std::string& desUpdate, bool isLog,
                       const AddResCallback& callback) {
  const int32_t old = getRes(name, 0);
  // Added in 64 bits, so that a large gain on a large balance cannot overflow before the limit is
  // applied.
  const int64_t sum = static_cast<int64_t>(old) + value;
  // A counter never passes what the store keeps: it stops at the top instead of wrapping.
  const int32_t after = static_cast<int32_t>(std::min<int64_t>(sum, PlayerPrefsBase::kMaxInt));
  // Runs before the store is written, so a callback that reads the counter still sees the old
  // balance.
  if (callback) callback(old, after);
  if (isLog) {
    // A change of zero is logged as spending.
    const bool spend = value <= 0;
    if (const DataHooks& hooks = DataHooks::Installed(); hooks.logResource)
      hooks.logResource(LevelCommon(), spend, name, value, old, after, desUpdate);
  }
  // Spending more than the balance empties the counter and returns false. With 30 held and -50
  // asked, callback and log receive -20, while the store and the signal get 0. Callers that must
  // not lose the rest ask isAddRes first.
  if (sum < 0) {
    Store().setInt(ResKey(name), 0);
    OnResChanged.Emit(name, old, 0);
    return false;
  }
  Store().setInt(ResKey(name), after);
  // Emitted after the write, so listeners that read the counter get the new balance.
  OnResChanged.Emit(name, old, after);
  return true;
}

}  // namespace mygame::sdk
