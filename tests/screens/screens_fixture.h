#pragma once
// A scene with the game's managers and the screen canvas, as the game starts it: the game manager,
// the data hub, the quests and the sound, then the language's table, then the canvas. Taps go through
// the interface's hit testing at 1280x720, as a finger's would.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/audio/audio_manager.h"
#include "core/game_manager.h"
#include "data/hub/data_manager.h"
#include "data/lang/mutil_language.h"
#include "data/player/game_res.h"
#include "data/quests/quest_manager.h"
#include "data/tables/game_tables.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/storage/prefs.h"
#include "engine/text/text_key.h"
#include "engine/ui/ui_system.h"
#include "framework/save/temp_data_folder.h"
#include "screens/ui_manager.h"
#include "test_assets.h"

class ScreensTest : public ::testing::Test {
 protected:
  static constexpr float kWidth = 1280.0f, kHeight = 720.0f;

  ScreensTest() {
    engine::Prefs().DeleteAll();
    engine::Assets::SetRoots(test_assets::FixtureRoots());
    std::vector<std::string> errors;
    data::tables::GameTables::Use(data::tables::GameTables::Load(errors));
    for (const std::string& error : errors) ADD_FAILURE() << error;
    data::tables::GameTables::Get().SetupTables();
    scene.MakeCurrent();
    scene.System<engine::UiSystem>().SetScreenSize({kWidth, kHeight});
  }
  ~ScreensTest() override {
    engine::Texts::SetLookup({});
    MutilLanguage::Reset();
    data::tables::GameTables::Use(nullptr);
    engine::Assets::SetRoots({});
    engine::Assets::ClearCache();
    engine::Prefs().DeleteAll();
  }

  /// The managers and the canvas, in the language given ("default", "es", "vi").
  void Start(std::string_view language = "default") {
    engine::Prefs().SetString(MutilLanguage::kLanguageSetting, language);
    // A returning player: the age question of a first start would cover the home screen.
    engine::Prefs().SetInt(UIManager::kAgeAskedKey, 1);
    engine::Object* managers = scene.CreateObject("Managers");
    game = scene.CreateObject("GameManager", managers)->AddComponent<GameManager>();
    hub = scene.CreateObject("DataManager", managers)->AddComponent<DataManager>();
    quests = scene.CreateObject("QuestManager", managers)->AddComponent<QuestManager>();
    audio = scene.CreateObject("AudioManager", managers)->AddComponent<AudioManager>();
    MutilLanguage::Reset();
    MutilLanguage::Instance()->initRes();
    engine::Texts::SetLookup(&MutilLanguage::TextOfKey);
    auto canvasTemplate = engine::Assets::Load<engine::Template>("UI/MainCanvas");
    ASSERT_TRUE(canvasTemplate);
    canvas = engine::Instantiate(*canvasTemplate);
    Tick();
  }

  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) scene.Tick();
  }
  void Run(float seconds) { Tick(static_cast<int>(seconds * 60.0f + 0.5f)); }

  UIManager& Manager() { return *UIManager::Instance(); }
  template <class T>
  T* Screen(UIName id) {
    return Manager().GetUI<T>(id);
  }
  bool Shown(UIName id) {
    UIBase* screen = Manager().GetUI(id);
    return screen && screen->Obj().ActiveInHierarchy();
  }
  bool TopBarShown() { return canvas->Find("TopBar/TopBar")->ActiveInHierarchy(); }

  /// A finger down and up on the control whose path ends with `path`; false when no finger can
  /// reach it.
  bool Tap(std::string_view path) {
    engine::UiSystem& ui = scene.System<engine::UiSystem>();
    ui.Layout();
    for (const auto& control : ui.Controls()) {
      if (!control.path.ends_with(path) || !control.Reachable()) continue;
      ui.PushPointer({1, control.tapPoint, engine::UiPointerPhase::Down, engine::UiPointerKind::Finger});
      Tick();
      ui.PushPointer({1, control.tapPoint, engine::UiPointerPhase::Up, engine::UiPointerKind::Finger});
      Tick();
      return true;
    }
    return false;
  }
  std::vector<std::string> Reachable() {
    engine::UiSystem& ui = scene.System<engine::UiSystem>();
    ui.Layout();
    return ui.ReachableControls();
  }

  TempDataFolder dataFolder;
  engine::Scene scene;
  GameManager* game = nullptr;
  DataManager* hub = nullptr;
  QuestManager* quests = nullptr;
  AudioManager* audio = nullptr;
  engine::Object* canvas = nullptr;
};
