#pragma once
// The screen canvas with a clock the test sets, for the login gifts, the lucky spin and the home
// screen's badges and news.

#include <memory>
#include <string>

#include "engine/core/time.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens_fixture.h"

class RewardsTest : public ScreensTest {
 protected:
  static constexpr int64_t kMinute = 60'000;
  static constexpr int64_t kHour = 3'600'000;
  static constexpr int64_t kDay = 86'400'000;
  // Monday 2026-03-02 00:00 UTC.
  static constexpr int64_t kMonday = 1772409600000;

  RewardsTest() {
    scene.SetClock(clock);
    clock->Set(kMonday + 8 * kHour);
  }

  /// A returning player on login day `day` of the calendar, whose new day rolls over at the start.
  void ReturnOnDay(int day) {
    DataManager::SetFirstLogin(false);
    DataManager::SetTotalDayLogin(day - 1);
    DataManager::SetLastDayLogin(clock->NowUtcMs() - kDay);
  }

  bool ActiveAt(const std::string& path) {
    engine::Object* object = canvas->Find(path);
    return object && object->ActiveInHierarchy();
  }
  std::string TextAt(const std::string& path) {
    engine::Object* object = canvas->Find(path);
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->PlainText() : std::string("<none>");
  }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
};
