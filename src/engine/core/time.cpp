/*
 * Asks the system for the time and the zone offset on every call and keeps nothing in between.
 */
#include "engine/core/time.h"

#include <chrono>
#include <ctime>

namespace engine {

int64_t SystemClock::NowUtcMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetMinutes() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff counts seconds east of UTC, so 19800 gives 330.
  return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace engine
