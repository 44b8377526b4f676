#pragma once
// Small helpers of the platform layer: the clock, Unix-time conversions, device-class tests, number
// and time formatters, a player-name generator and debug-log entries that write nothing.

#include <cstdint>
#include <string>
#include <string_view>

namespace mygame::sdk {

/// A calendar time: milliseconds since 1970-01-01 00:00 UTC and the local offset it is shown in.
struct DateTime {
  int64_t utcMs = 0;
  int offsetMinutes = 0;

  int Year() const;
  int DayOfYear() const;  // 1..366
};

/// What the device reports about itself; the host sets it at start-up.
struct DeviceFacts {
  int systemMemoryMb = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  float dpi = 0.0f;
  int androidSdk = 0;  // 0 when not on Android
};

class SdkUtil {
 public:
  static void SetDeviceFacts(const DeviceFacts& facts);
  /// The device's memory in MB; 0 when unknown.
  static int SystemMemoryMb();
  /// The screen's width in pixels; 0 before the host told it.
  static int ScreenWidth();

  /// The clock's range, 1970-01-01 to the end of 9999 (UTC): within it every sum and difference of two
  /// times, days and weeks fits 64 bits, and a calendar date has four digits.
  static constexpr int64_t kEarliestClockMs = 0;
  static constexpr int64_t kLatestClockMs = 253'402'300'799'999;
  /// `utcMs` held to the clock's range.
  static constexpr int64_t ClampClockMs(int64_t utcMs) {
    return utcMs < kEarliestClockMs ? kEarliestClockMs : utcMs > kLatestClockMs ? kLatestClockMs : utcMs;
  }
  /// The device clock, in whole milliseconds since 1970-01-01 UTC (the scene's injected clock), held
  /// to the clock's range.
  static int64_t systemCurrentMiliseconds();
  static DateTime DateTimeFromTimeStamp(int64_t seconds);
  static int64_t TimeStampFromDateTime(const DateTime& time);
  /// Day of year difference + 365 per year difference, both counts taken as local times.
  static int SubDay(int64_t a, int64_t b);
  /// Whole days between two times (truncated).
  static int SubDay(const DateTime& a, const DateTime& b);

  static bool isiPad();
  static bool isDevicesStrong();
  static int getAndroidBuildVersion();
  static float ScreenDpi();
  static float getHeighBanner();

  static std::string converMoney(int64_t value);
  static std::string formatNumber(int value) { return converMoney(value); }
  static std::string converMoneyK(int value);
  static std::string convertMoneyToString(int64_t value);
  static std::string getMoney(int value);
  static std::string int2TimeString(int seconds);
  static std::string genPlayerName();

  static void logd(std::string_view) {}
  static void logW(std::string_view) {}
  static void logE(std::string_view) {}

  static inline int levelLog = 0;
  static inline int screenWith = -1;
  static inline int screenHight = -1;
  static inline int verSdk = 0;
};

}  // namespace mygame::sdk
