// VIP levels and points, and the commander rating, deck and daily attacks.
#include <algorithm>
#include <cstdlib>

#include "data/hub/data_manager.h"
#include "data/hub/hub_tables.h"
#include "data/store/player_prefs_base.h"
#include "framework/parse_string.h"
#include "framework/random_utils.h"

using mygame::sdk::PlayerPrefsBase;

namespace {

constexpr int32_t kPointsPerStep = 250;  // VIP points per 3 units of purchase value
constexpr float kValuePerStep = 3.0f;
constexpr int32_t kLowRating = 1400;  // below it a win earns a random 80..99 and a loss costs 1
constexpr int32_t kRatingStep = 20;
constexpr int32_t kRatingFloor = 1000;
constexpr int32_t kSeasonDrop = 200;

PlayerPrefsBase& S() { return PlayerPrefsBase::Instance(); }
// The spelling of both keys is part of the save; changing it would make flags already stored read
// as 0.
std::string UnlockKey(int level) { return "key_unclock_data_vip" + std::to_string(level); }
std::string FirstGiftKey(int level) { return "key_receive_first_unlock_vip" + std::to_string(level); }

}  // namespace

int32_t DataManager::Vip() { return S().getInt("vip_idx", 0); }
void DataManager::SetVip(int32_t v) { S().setInt("vip_idx", v); }
int32_t DataManager::PointVip() { return S().getInt("point_vip", 0); }
void DataManager::SetPointVip(int32_t v) { S().setInt("point_vip", v); }
bool DataManager::IsUnclockVip(int vipLevel) { return S().getInt(UnlockKey(vipLevel), 0) == 1; }
void DataManager::UnclockVip(int vipLevel) { S().setInt(UnlockKey(vipLevel), 1); }
bool DataManager::IsReceiveFirstUnlockVip(int vipLevel) { return S().getInt(FirstGiftKey(vipLevel), 0) == 1; }
void DataManager::ReceiveFirstVip(int vipLevel) { S().setInt(FirstGiftKey(vipLevel), 1); }
void DataManager::NonReceiveFirstVip(int vipLevel) { S().setInt(FirstGiftKey(vipLevel), 0); }
// Clears both flags of this one level; the current level and the points stay as they are.
void DataManager::DefaultVip(int vipLevel) {
  S().setInt(UnlockKey(vipLevel), 0);
  S().setInt(FirstGiftKey(vipLevel), 0);
}

// Points are spent on levels and only the remainder is saved. From level 0 with no points, a price
// of 9.99 gives 3 full steps, or 750 points; if the first row requires 500, the result is level 1
// with 250 points left.
void DataManager::AddPointVip(float price) {
  const std::vector<DataVip>& table = m_dataVipSO.dataVip;
  const int count = static_cast<int>(table.size());
  // Only whole steps count, so a price of 2.99 adds nothing. The sum is 64-bit so that a large
  // stored value plus the new points does not overflow.
  int64_t points = static_cast<int64_t>(PointVip()) + static_cast<int64_t>(price / kValuePerStep) * kPointsPerStep;
  // The level is used as an index below, so a negative stored value is raised to 0.
  int level = std::max(Vip(), 0);
  // The level is both the one reached and the index of the row that leads to the next. One
  // purchase may pass several levels, and each one passed gets its own unlock flag.
  while (level < count && points >= table[static_cast<size_t>(level)].requirePoint) {
    points -= table[static_cast<size_t>(level)].requirePoint;
    ++level;
    UnclockVip(level);
  }
  SetVip(level);
  // Matters at the top level, where no row is left to spend on: with a last requirement of 2000, a
  // remainder of 3500 is saved as 2000. An empty table has no cap of its own. The inner max keeps
  // the upper bound from falling below 0.
  int64_t cap = count > 0 ? table[static_cast<size_t>(std::min(level, count - 1))].requirePoint : points;
  SetPointVip(static_cast<int32_t>(std::clamp<int64_t>(points, 0, std::max<int64_t>(cap, 0))));
}

float DataManager::GetRateBuffDame() const {
  const auto& table = m_dataVipSO.dataVip;
  int level = Vip();
  // A level restored from the server may lie past this build's table: the last row serves.
  if (level <= 0 || table.empty()) return 0.0f;
  // Level k reads row k - 1: level 3 uses index 2, and level 12 in a table of ten rows uses index
  // 9.
  return table[static_cast<size_t>(std::min<int>(level, static_cast<int>(table.size())) - 1)].buffDame;
}

int32_t DataManager::GetBonusAttackBoss() const {
  const auto& table = m_dataVipSO.dataVip;
  int level = Vip();
  if (level <= 0 || table.empty()) return 0;
  return table[static_cast<size_t>(std::min<int>(level, static_cast<int>(table.size())) - 1)].bonusTurnBoss;
}

// Commander mode (2.109).
int32_t DataManager::eloRankCommander() { return S().getInt("key_elo_rank_commander", 1000); }
void DataManager::SetEloRankCommander(int32_t v) { S().setInt("key_elo_rank_commander", v); }
int32_t DataManager::winStreakCM() { return S().getInt("key_win_streak_cm", 0); }
void DataManager::SetWinStreakCM(int32_t v) { S().setInt("key_win_streak_cm", v); }
int32_t DataManager::loseStreakCM() { return S().getInt("key_lose_streak_cm", 0); }
void DataManager::SetLoseStreakCM(int32_t v) { S().setInt("key_lose_streak_cm", v); }
std::string DataManager::currentListCardTankPlayer() { return S().getString("key_current_list_card_tank", ""); }
void DataManager::SetCurrentListCardTankPlayer(std::string_view v) { S().setString("key_current_list_card_tank", v); }
// The 5 here and the 3 for ads below hold only until ResetTurnAttackCMOnNewDay first writes the
// table's numbers.
int32_t DataManager::CountTurnFreeAttackCMInDay() { return S().getInt("count_turn_attack_free_in_day", 5); }
void DataManager::SetCountTurnFreeAttackCMInDay(int32_t v) { S().setInt("count_turn_attack_free_in_day", v); }
int32_t DataManager::CountAdsWatchAttackCMInDay() { return S().getInt("count_ads_attack_cm_in_day", 3); }
void DataManager::SetCountAdsWatchAttackCMInDay(int32_t v) { S().setInt("count_ads_attack_cm_in_day", v); }
int32_t DataManager::CountTurnAttackByGemInDay() { return S().getInt("count_turn_attack_by_gem_in_day", 0); }
void DataManager::SetCountTurnAttackByGemInDay(int32_t v) { S().setInt("count_turn_attack_by_gem_in_day", v); }

// From 1400 up, a win is worth 20, shifted by one for each full 20 points of difference. At 1500,
// beating 1600 earns 25, beating 1400 earns 15 and beating 1100 earns the minimum of 5. There is
// no upper limit.
int32_t DataManager::GetAddEloCM(int32_t curElo, int32_t enemyElo) {
  if (curElo < kLowRating) return Master::Random::S_RandomU::Generator().Range(80, 100);
  int32_t d = std::abs(curElo - enemyElo) / kRatingStep;
  return std::max(enemyElo < curElo ? 20 - d : 20 + d, 5);
}

// Mirrors GetAddEloCM and returns the loss as a positive amount. At 1500, losing to 1600 costs 15
// and losing to 1400 costs 25; the result stays within 5 and 35.
int32_t DataManager::GetMinusEloCM(int32_t curElo, int32_t enemyElo) {
  if (curElo < kLowRating) return 1;
  int32_t d = std::abs(curElo - enemyElo) / kRatingStep;
  return std::clamp(enemyElo < curElo ? 20 + d : 20 - d, 5, 35);
}

// 1500 becomes 1300 and 1100 becomes 1000. A rating already below the floor is raised to it.
void DataManager::ResetElo() { SetEloRankCommander(std::max(eloRankCommander() - kSeasonDrop, kRatingFloor)); }

int32_t DataManager::GetBonusGoldCM() { return HubTables::Installed().cfBonusGoldCM(); }

std::vector<int32_t> DataManager::GetCurrentListCardTank() {
  std::vector<int32_t> deck = Master::StringUtils::S_ParseString::ParseStringToInt(currentListCardTankPlayer(), ',');
  // A saved deck wins. Otherwise the first unlocked tanks in table order stand in, up to the
  // table's limit, and this choice is not saved.
  if (!deck.empty()) return deck;
  int32_t most = HubTables::Installed().cfMaxChooseCardTank();
  for (const HubTank& tank : HubTables::Installed().Tanks()) {
    if (static_cast<int32_t>(deck.size()) >= most) break;
    if (tank.isUnlock) deck.push_back(static_cast<int32_t>(tank.rewardType));
  }
  return deck;
}

// Writes each tank's number followed by a comma, such as "3,7,". The numbers are the enum's
// values, so renumbering RewardType would change saved decks. An empty list saves empty text.
void DataManager::SetCurrentListCardTank(const std::vector<RewardType>& tanks) {
  std::string text;
  for (RewardType tank : tanks) text += std::to_string(static_cast<int32_t>(tank)) + ",";
  SetCurrentListCardTankPlayer(text);
}

// Does not check the date itself, so the caller must call it once per new day. The ad and free
// counters are set to the day's allowance, while the gem counter restarts at 0.
void DataManager::ResetTurnAttackCMOnNewDay() {
  SetCountAdsWatchAttackCMInDay(HubTables::Installed().cfTurnWatchAdsAttackCMInDay());
  SetCountTurnFreeAttackCMInDay(HubTables::Installed().cfTurnFreeAttackCMInDay());
  SetCountTurnAttackByGemInDay(0);
}
