#pragma once
// A scene with the game manager and the battle session on a fresh store, a clock the test sets,
// and the analytics events and ad requests they send.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../framework/save/temp_data_folder.h"
#include "ads/ads_helper.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/game_manager.h"
#include "data/hub/data_manager.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "online/api_manager.h"
#include "platform/fir_helper.h"
#include "test_assets.h"

class FlowTest : public ::testing::Test {
 protected:
  // Monday 2026-03-02 08:00 UTC.
  static constexpr int64_t kNow = 1772438400000;

  FlowTest() {
    engine::Prefs().DeleteAll();
    // The game's own content: the level manager reads its enemies and terrain from it.
    engine::Assets::SetRoots(test_assets::GameRoots());
    scene.MakeCurrent();
    scene.SetClock(clock);
    FIRhelper::onEvent.Connect(&listener, [this](const std::string& name) { events.push_back(name); });
    AdsHelper::onShowFullRequest.Connect(&listener, [this](const std::string& where) { ads.push_back(where); });
  }
  ~FlowTest() override {
    ApiManager::Instance().timeSource = nullptr;
    engine::Assets::SetRoots({});
    engine::Assets::ClearCache();
    engine::Prefs().DeleteAll();
  }

  /// Makes the managers and runs the first tick, in which they start.
  void Start() {
    scene.CreateObject("DataManager")->AddComponent<DataManager>();
    manager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    gameplay = scene.CreateObject("GameplayCtrl")->AddComponent<GameplayCtrl>();
    scene.Tick();
  }
  void RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
      clock->Advance(1000 / 60);
      scene.Tick();
    }
  }
  int Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

  TempDataFolder folder;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(kNow);
  engine::Scene scene;
  engine::Lifetime listener;
  std::vector<std::string> events;
  std::vector<std::string> ads;
  GameManager* manager = nullptr;
  GameplayCtrl* gameplay = nullptr;
};
