// The login calendar (day, week, month cycle of gift days), the spin timer and the boss of the day.
#include <algorithm>

#include "data/hub/data_manager.h"
#include "data/hub/hub_tables.h"
#include "data/hub/plain_time.h"
#include "data/store/player_prefs_base.h"
#include "engine/storage/prefs.h"
#include "framework/parse_string.h"
#include "framework/random_utils.h"

using mygame::sdk::PlayerPrefsBase;

namespace {

constexpr int64_t kDayMs = 86'400'000;
constexpr int64_t kWeekMs = 7 * kDayMs;
constexpr int64_t kSpinWaitMs = 72'000'000;  // 20 hours
constexpr int kMonday = 1;
// Day 0 of the clock was a Thursday, so this is the offset that GetWeekDays adds to a day number.
constexpr int kThursday = 4;  // 1970-01-01
// Gift days count from 0, so 27 is the last of the 28 days in a cycle.
constexpr int kLastGiftDay = 27;
constexpr int kBossKillIds = 30;
constexpr int kBossPoolTop = 17;  // ids below this can be drawn

// C++ division rounds toward zero, which would put times just before 1970 into day 0. Rounding
// down gives -1 / 86400000 = -1, and FloorMod stays in 0 .. b - 1 for a positive b.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }
int64_t TodayStart(int64_t now) { return FloorDiv(now, kDayMs) * kDayMs; }
bool MonthByTime() { return HubTables::Installed().cfResetMonthGiftByTime(); }

std::string BossKillKey(int32_t id) { return "boss_" + std::to_string(id) + "_kill_in_day"; }

}  // namespace

int32_t DataManager::totalDayLogin() { return PlayerPrefsBase::Instance().getInt("total_day_login", 0); }
void DataManager::SetTotalDayLogin(int32_t v) { PlayerPrefsBase::Instance().setInt("total_day_login", v); }
int64_t DataManager::lastDayLogin() { return ReadPlainTime("last_day_login", 0); }
void DataManager::SetLastDayLogin(int64_t v) { WritePlainTime("last_day_login", v); }
int64_t DataManager::lastWeekLogin() { return ReadPlainTime("last_week_login", 0); }
void DataManager::SetLastWeekLogin(int64_t v) { WritePlainTime("last_week_login", v); }
int64_t DataManager::lastMonthLogin() { return ReadPlainTime("last_month_login", 0); }
void DataManager::SetLastMonthLogin(int64_t v) { WritePlainTime("last_month_login", v); }
int32_t DataManager::lastMonthLoginCount() { return engine::Prefs().GetInt("last_month_login_count", 0); }
void DataManager::SetLastMonthLoginCount(int32_t v) { engine::Prefs().SetInt("last_month_login_count", v); }
// With nothing saved the last spin reads as 20 hours ago, so a new player has practically no wait.
int64_t DataManager::lastSpinTime() { return ReadPlainTime("last_spin_time", Now() - kSpinWaitMs); }
void DataManager::SetLastSpinTime(int64_t v) { WritePlainTime("last_spin_time", v); }
int32_t DataManager::spinSpecialGiftIndex() { return PlayerPrefsBase::Instance().getInt("spin_special_gift_index", 0); }
void DataManager::SetSpinSpecialGiftIndex(int32_t v) {
  PlayerPrefsBase::Instance().setInt("spin_special_gift_index", v);
}

// Compares day numbers for difference, not order, so a clock set back to an earlier day also
// counts as a new day.
bool DataManager::IsNewDay() { return FloorDiv(lastDayLogin(), kDayMs) != FloorDiv(Now(), kDayMs); }

void DataManager::SetNewDay() {
  // This total also sets how many bosses GenBossData can draw from, so it should be raised before
  // the day's bosses are drawn.
  SetTotalDayLogin(totalDayLogin() + 1);
  SetLastDayLogin(Now());
}

int DataManager::GetWeekDays(int64_t ms) { return static_cast<int>(FloorMod(FloorDiv(ms, kDayMs) + kThursday, 7)); }

// Steps back whole days and keeps the time of day, so callers who need midnight pass a midnight.
// With Monday as the start, a Sunday goes back (0 - 1 + 7) % 7 = 6 days and a Wednesday 2.
int64_t DataManager::StartOfWeek(int64_t ms, int dayOfWeekStart) {
  return ms - ((GetWeekDays(ms) - dayOfWeekStart + 7) % 7) * kDayMs;
}

bool DataManager::IsNewWeek() {
  // True from a full week's difference upward. A clock set back gives a negative difference and no
  // new week.
  return StartOfWeek(TodayStart(Now()), kMonday) - StartOfWeek(lastWeekLogin(), kMonday) > kWeekMs - 1;
}

// Stores Monday 00:00 rather than the current time. A saved Wednesday 15:00 would lead back to
// Monday 15:00, and the next Monday 00:00 would then be less than a week later and go unnoticed.
void DataManager::SetNewWeek() { SetLastWeekLogin(StartOfWeek(TodayStart(Now()), kMonday)); }

// The gift day counted from 0: either the days since the cycle began or the saved counter, as the
// month setting chooses.
int DataManager::GetIndexDayInMonth() {
  if (!MonthByTime()) return lastMonthLoginCount();
  // A clock set back before the cycle's start must not give a negative gift day.
  int64_t days = FloorDiv(TodayStart(Now()) - lastMonthLogin(), kDayMs);
  return static_cast<int>(std::clamp<int64_t>(days, 0, INT32_MAX));
}

bool DataManager::IsNewMonth() {
  return MonthByTime() ? GetIndexDayInMonth() > kLastGiftDay : lastMonthLoginCount() > kLastGiftDay;
}

void DataManager::SetNewMonth() {
  if (MonthByTime())
    SetLastMonthLogin(TodayStart(Now()));
  else
    SetLastMonthLoginCount(0);
}

// In counter mode the day moves on only once its gift is claimed, so days away from the game skip
// no gift. Claiming day 27 leads to 28, which IsNewMonth takes as the end of the cycle.
void DataManager::SetNewDayInMonth() {
  if (MonthByTime()) return;
  int32_t index = lastMonthLoginCount();
  if (HubTables::Installed().IsMonthlyGiftClaimed(index)) SetLastMonthLoginCount(index + 1);
}

int64_t DataManager::GetWaitTimeReceiveGiftMonth() {
  // A new gift day opens at every 00:00 UTC, whenever the cycle began.
  return kDayMs - FloorMod(Now(), kDayMs);
}

void DataManager::SetLastSpin() { SetLastSpinTime(Now()); }
bool DataManager::IsFreeSpin() { return Now() - lastSpinTime() >= kSpinWaitMs; }
int64_t DataManager::GetWaitTimeSpin() { return kSpinWaitMs - (Now() - lastSpinTime()); }

// Boss of the day (2.107).

std::vector<int32_t> DataManager::listBossActive() {
  // The first pass may find no usable list and draw one; the second reads it back from the
  // settings. If that fails too, the fixed pair is answered without being saved.
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::string text = engine::Prefs().GetString("boss_active", "");
    std::vector<int32_t> ids;
    bool readable = !text.empty();
    size_t start = 0;
    while (readable) {
      size_t end = text.find(',', start);
      int value = 0;
      std::string_view part = std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
      // An id that does not read (an edited list) counts like an empty list: the day's bosses are drawn.
      if (!Master::StringUtils::S_ParseString::ParseInt(part, value)) {
        readable = false;
        break;
      }
      ids.push_back(value);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    if (readable) return ids;
    GenBossData();
  }
  return {1, 2};
}

// Writes the form listBossActive reads: {3, 7} becomes "3,7". An empty list becomes an empty text,
// which makes the next read draw new bosses.
void DataManager::SetListBossActive(const std::vector<int32_t>& ids) {
  std::string text;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(ids[i]);
  }
  engine::Prefs().SetString("boss_active", text);
}

void DataManager::GenBossData() {
  int32_t n = totalDayLogin();
  std::vector<int32_t> ids;
  if (n <= 1) {
    ids = {1, 2};
  } else {
    engine::Random& random = Master::Random::S_RandomU::Generator();
    // The pool grows with the login days: day 2 gives a top of 4 and ids 1 to 3, and from day 15
    // the top stays at 17 with ids 1 to 16.
    int top = std::min(std::max(n + 2, 1), kBossPoolTop);
    ids.push_back(random.Range(1, top));
    // Drawn again until it differs from the first. This ends because the pool holds at least three
    // ids in this branch.
    int second = random.Range(1, top);
    while (second == ids[0]) second = random.Range(1, top);
    ids.push_back(second);
    std::sort(ids.begin(), ids.end());
  }
  SetListBossActive(ids);
}

int32_t DataManager::GetCountKillBossInDay(int32_t id) {
  return PlayerPrefsBase::Instance().getInt(BossKillKey(id), 0);
}
void DataManager::AddCountKillBossInDay(int32_t id) {
  PlayerPrefsBase::Instance().setInt(BossKillKey(id), GetCountKillBossInDay(id) + 1);
}

void DataManager::ResetCountKillBossInDay() {
  PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
  // Covers ids 0 to 29; a boss with a higher id would keep its count into the next day.
  for (int id = 0; id < kBossKillIds; ++id) {
    std::string key = BossKillKey(id);
    // The counter is deleted from the plain settings but set to 0 in PlayerPrefsBase, and only
    // where the key exists, so the reset creates no entries for bosses never fought.
    if (engine::Prefs().HasKey(key)) engine::Prefs().DeleteKey(key);
    if (prefs.HasKey(key)) prefs.setInt(key, 0);
  }
}
