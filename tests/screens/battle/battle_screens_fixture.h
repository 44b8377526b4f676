#pragma once
// The battle screens on a canvas, with the managers they talk to and the game's texts and assets.
// The managers stand in an inactive holder until everything is placed, as the main scene has them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../ads/scripted_adapter.h"
#include "../../framework/save/temp_data_folder.h"
#include "ads/ads_helper.h"
#include "ads/ads_process_cb.h"
#include "core/audio/audio_manager.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/lang/mutil_language.h"
#include "engine/core/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/storage/prefs.h"
#include "engine/text/text_key.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "events/event_manager.h"
#include "screens/ui_manager.h"
#include "test_assets.h"

class BattleScreensTest : public ::testing::Test {
 protected:
  BattleScreensTest() {
    engine::Prefs().DeleteAll();
    engine::Assets::SetRoots(test_assets::GameRoots());
    scene.MakeCurrent();
    scene.SetClock(clock);
    holder = scene.CreateObject("Holder");
    holder->SetActive(false);
    hub = scene.CreateObject("DataManager")->AddComponent<DataManager>();
    // Rewarded ads come through the controller from a network that the tests answer.
    Add<AdsProcessCB>("AdsProcessCB");
    engine::Object* adsObject = scene.CreateObject("AdsHelper", holder);
    network = scene.CreateObject("Network", adsObject)->AddComponent<ScriptedAdapter>();
    ads = adsObject->AddComponent<AdsHelper>();
    ads->adsIron = network;
    Add<ConfigStats>("ConfigStats");
    events = Add<EventManager>("EventManager");
    Add<AudioManager>("AudioManager");
    MutilLanguage::Reset();
    MutilLanguage::Instance()->initRes();
    engine::Texts::SetLookup(&MutilLanguage::TextOfKey);
    game = Add<GameManager>("GameManager");
    battle = Add<GameplayCtrl>("GameplayCtrl");
    levels = Add<LevelManager>("LevelManager");
    canvas = scene.CreateObject("Canvas", holder);
    canvas->AddComponent<engine::Canvas>();
    engine::Object* home = scene.CreateObject("Home", canvas);
    home->AddComponent<UIBase>()->uiName = UIName::MAIN;
    ui = Add<UIManager>("UIManager");
    ui->listScreen.emplace_back(home->GetComponent<UIBase>());
  }
  ~BattleScreensTest() override {
    engine::Texts::SetLookup({});
    engine::Assets::SetRoots({});
    engine::Assets::ClearCache();
    engine::Prefs().DeleteAll();
  }

  template <class T>
  T* Add(const std::string& name) {
    return scene.CreateObject(name, holder)->AddComponent<T>();
  }

  /// Places a screen's layout on the canvas and hands it to the screen manager.
  template <class T>
  T* Place(const std::string& layout) {
    auto prototype = engine::Assets::Load<engine::Template>(layout);
    EXPECT_TRUE(prototype) << layout;
    engine::Object* made = engine::Instantiate(*prototype->Root(), canvas);
    made->SetActive(false);
    T* screen = made->GetComponent<T>();
    ui->listScreen.emplace_back(screen);
    return screen;
  }

  /// Brings the scene alive: the managers start and the home screen shows.
  void Start() {
    holder->SetActive(true);
    scene.Tick();
  }

  void Run(float seconds) {
    const int ticks = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < ticks; ++i) scene.Tick();
  }

  static std::string TextOf(const engine::Ref<engine::Text>& text) { return text.Get() ? text->text : "<none>"; }

  /// The rewarded ad on screen ends with `state` before its close; the next frame delivers it.
  void AdsAnswer(AD_State state) {
    network->AnswerGift({AD_State::AD_SHOW, state, AD_State::AD_CLOSE});
    scene.Tick();
    // Rewarded ads are spaced apart: the next one may come a little later.
    clock->Advance(kAdSpacingMs);
  }
  static constexpr int64_t kAdSpacingMs = 6000;

  TempDataFolder folder;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(1772409600000);
  engine::Scene scene;
  engine::Object* holder = nullptr;
  engine::Object* canvas = nullptr;
  DataManager* hub = nullptr;
  EventManager* events = nullptr;
  GameManager* game = nullptr;
  GameplayCtrl* battle = nullptr;
  LevelManager* levels = nullptr;
  UIManager* ui = nullptr;
  AdsHelper* ads = nullptr;
  ScriptedAdapter* network = nullptr;
};
