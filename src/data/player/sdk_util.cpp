/*
 * Gathers helpers for time, calendar days, device facts, and text for money and durations. Time
 * comes from the current scene's clock, or from the system clock when there is no scene, and the
 * calendar methods turn it into years and days of the year. The device answers rest on one shared
 * record, so SetDeviceFacts has to run before they mean anything.
 */
#include "data/player/sdk_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "framework/random_utils.h"

namespace mygame::sdk {
namespace {

constexpr int64_t kMsPerDay = 86'400'000;
constexpr int64_t kMsPerMinute = 60'000;
constexpr int kStrongDeviceMb = 3999;
constexpr float kTabletAspect = 1.65f;
constexpr float kFallbackDpi = 264.0f;
constexpr float kLowDpiScale = 1.5f;
constexpr float kBannerTablet = 90.0f, kBannerPhone = 50.0f, kBaseDpi = 160.0f;
constexpr int kNameSuffixModulo = 10000;

DeviceFacts device;

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void CivilFromDays(int64_t days, int& year, int& dayOfYear) {
  // Shifts the count so that years begin on 1 March, which puts the leap day at the end of a year,
  // and then splits it into 400-year eras of 146097 days. Day 0 becomes 719468: era 4, year 369 of
  // the era, day 306 from March. That is January, so the year moves from 1969 to 1970 and the day
  // of the year is 1.
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = yoe + era * 400;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  if (m <= 2) ++y;
  year = static_cast<int>(y);
  // Day of year from the start of January.
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  const int64_t marchBased = doy;  // 0 = 1 March
  const int64_t janFebDays = leap ? 60 : 59;
  dayOfYear = static_cast<int>(m <= 2 ? marchBased - 306 + 1 : marchBased + janFebDays + 1);
}

// Rounds down where plain division rounds toward zero: one millisecond before 1970 falls on day
// -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::string Grouped(int64_t value, char separator) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  int count = 0;
  // Works from the last digit so that groups of three count from the right, then reverses:
  // -1234567 with a dot gives -1.234.567.
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (count > 0 && count % 3 == 0) out.push_back(separator);
    out.push_back(*it);
    ++count;
  }
  if (value < 0) out.push_back('-');
  std::reverse(out.begin(), out.end());
  return out;
}

int LocalOffsetMinutes() {
  engine::Scene* scene = engine::Scene::Current();
  // Prefers the scene's clock, as systemCurrentMiliseconds does, so that time and offset come from
  // the same source.
  return scene ? scene->Clock().UtcOffsetMinutes() : engine::SystemClock().UtcOffsetMinutes();
}

}  // namespace

int DateTime::Year() const {
  int year = 0, day = 0;
  CivilFromDays(FloorDiv(utcMs + offsetMinutes * kMsPerMinute, kMsPerDay), year, day);
  return year;
}

int DateTime::DayOfYear() const {
  int year = 0, day = 0;
  CivilFromDays(FloorDiv(utcMs + offsetMinutes * kMsPerMinute, kMsPerDay), year, day);
  return day;
}

void SdkUtil::SetDeviceFacts(const DeviceFacts& facts) { device = facts; }

int SdkUtil::SystemMemoryMb() { return device.systemMemoryMb; }

int SdkUtil::ScreenWidth() { return device.screenWidth; }

int64_t SdkUtil::systemCurrentMiliseconds() {
  // Held to the clock's range, so that a clock set to the ends of 64 bits never overflows the
  // calendar's arithmetic.
  if (engine::Scene* scene = engine::Scene::Current()) return ClampClockMs(scene->Clock().NowUtcMs());
  return ClampClockMs(engine::SystemClock().NowUtcMs());
}

DateTime SdkUtil::DateTimeFromTimeStamp(int64_t seconds) {
  // Negative timestamps are held at 1970. The offset is the clock's at the time of the call.
  return DateTime{std::max<int64_t>(seconds, 0) * 1000, LocalOffsetMinutes()};
}

// The offset plays no part, since utcMs is already UTC.
int64_t SdkUtil::TimeStampFromDateTime(const DateTime& time) { return FloorDiv(time.utcMs, 1000); }

int SdkUtil::SubDay(int64_t a, int64_t b) {
  // Both counts are seconds from 1970-01-01 taken as a local time: no offset is applied.
  DateTime first{a * 1000, 0}, second{b * 1000, 0};
  return (first.DayOfYear() - second.DayOfYear()) + 365 * (first.Year() - second.Year());
}

// Counts full 24-hour spans, not calendar dates: two times 23 hours apart give 0 even across
// midnight.
int SdkUtil::SubDay(const DateTime& a, const DateTime& b) { return static_cast<int>((a.utcMs - b.utcMs) / kMsPerDay); }

bool SdkUtil::isiPad() {
  int w = device.screenWidth, h = device.screenHeight;
  if (w <= 0 || h <= 0) return false;
  // Comparing longer with shorter makes the answer independent of orientation. 2048 by 1536 gives
  // 1.33 and counts as a tablet; 1920 by 1080 gives 1.78 and does not.
  float longer = static_cast<float>(std::max(w, h)), shorter = static_cast<float>(std::min(w, h));
  return longer / shorter < kTabletAspect;
}

bool SdkUtil::isDevicesStrong() { return device.systemMemoryMb > kStrongDeviceMb; }

int SdkUtil::getAndroidBuildVersion() {
  if (verSdk > 0) return verSdk;
  // Read anew on every call until a value is known, as the bridge does.
  return device.androidSdk > 0 ? device.androidSdk : verSdk;
}

float SdkUtil::ScreenDpi() {
  float dpi = device.dpi;
  engine::Log::Debug("screen dpi reported {}", dpi);
  if (dpi <= 0.0f)
    dpi = kFallbackDpi;
  else if (dpi <= 1.0f)
    dpi *= kLowDpiScale;
  engine::Log::Debug("screen dpi used {}", dpi);
  return dpi;
}

// At 320 dpi a phone gets 320 * 50 / 160 = 100 pixels and a tablet 180.
float SdkUtil::getHeighBanner() { return ScreenDpi() * (isiPad() ? kBannerTablet : kBannerPhone) / kBaseDpi; }

std::string SdkUtil::converMoney(int64_t value) { return Grouped(value, '.'); }

// Drops the remainder and adds no unit: 1234567 gives 1.234, and 999 stays 999.
std::string SdkUtil::converMoneyK(int value) { return converMoney(value >= 1000 ? value / 1000 : value); }

std::string SdkUtil::convertMoneyToString(int64_t value) {
  // Tested from the largest unit down, and each division truncates: 1999999 gives 1M, 12500 gives
  // 12K, and 9999 is still written in full.
  if (value >= 1'000'000'000) return fmt::format("{}B", value / 1'000'000'000);
  if (value >= 1'000'000) return fmt::format("{}M", value / 1'000'000);
  if (value >= 10'000) return fmt::format("{}K", value / 1000);
  return fmt::format("{}", value);
}

std::string SdkUtil::getMoney(int value) { return value <= 0 ? std::string() : Grouped(value, ','); }

std::string SdkUtil::int2TimeString(int seconds) {
  // Hours are neither padded nor wrapped at a day: 3725 gives 1:02:05 and 90000 gives 25:00:00.
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

std::string SdkUtil::genPlayerName() {
  std::string stored = engine::Prefs().GetString("mem_name_player", "");
  // A stored name wins. One made below is not saved here, so the caller must store it to keep it.
  if (!stored.empty()) return stored;
  engine::Random& random = Master::Random::S_RandomU::Generator();
  std::string name = "Player_";
  for (int i = 0; i < 2; ++i) name.push_back(static_cast<char>('a' + random.Range(0, 26)));
  return name + std::to_string((systemCurrentMiliseconds() / 1000) % kNameSuffixModulo);
}

}  // namespace mygame::sdk
