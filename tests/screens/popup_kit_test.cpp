// Every popup a player can meet in the first battle and on the home screen, over the shipped
// canvas: it grows in when shown, nothing under it takes a finger, and each of its buttons shows
// that it is held while a finger is on it. The home screen and the battle HUD answer a finger the
// same way.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/flow/gameplay_ctrl.h"
#include "core/level/level_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "screens_fixture.h"

namespace {

struct PopupCase {
  UIName id;
  bool topBar;        // shown with the currency bar, as the game shows it
  const char* root;   // the popup's object under the canvas
  const char* panel;  // the part that grows in, under the root
};

constexpr PopupCase kPopups[] = {
    {UIName::SETTING, false, "SettingMenu/SettingMenu", "Panel"},
    {UIName::PAUSE, false, "Pause/Pause", "Panel"},
    {UIName::MILITARYRANK, true, "MilitaryRank/MilitaryRank", "Panel"},
    {UIName::NOTIFICATION, true, "Notification/Notification", "Panel"},
    {UIName::SECOND_CHANCE, true, "Revive/UIRevive", "Blocker/Panel"},
    {UIName::WIN, true, "Win/UIWin", "Blocker/Panel"},
    {UIName::LOSE, true, "Lose/UILose", "Blocker/Panel"},
    {UIName::ENDSURVIVAl, true, "EndSurvival/UIEndSurvival", "Blocker/Panel"},
    {UIName::BOSSMODE, true, "EndBossFight/UIEndBossFight", "Blocker/Panel"},
    {UIName::INGAME_GIFT, false, "InGameGift/UIInGameGift", "Blocker/Panel"},
    {UIName::BUY_BOOSTER_POPUP, true, "BuyBooster/BuyBoosterPopup", "Blocker/Panel"},
};

constexpr std::string_view kCanvasPrefix = "MainCanvas/";

class PopupKitTest : public ScreensTest, public ::testing::WithParamInterface<PopupCase> {
 protected:
  engine::Object* Find(std::string_view path) {
    if (path.starts_with(kCanvasPrefix)) path.remove_prefix(kCanvasPrefix.size());
    return canvas->Find(std::string(path));
  }

  /// What a held button changes: its size or its picture.
  struct Look {
    float scale;
    std::string sprite;
    bool operator==(const Look&) const = default;
  };
  Look LookOf(engine::Object& control) {
    const engine::Image* image = control.GetComponent<engine::Image>();
    return {control.LocalScale().x, image ? image->sprite.path : std::string()};
  }

  /// Each control a finger can reach under `prefix` answers a finger at once; the finger then
  /// slides off, so nothing is clicked.
  void ExpectEveryPressShows(const std::string& prefix) {
    engine::UiSystem& ui = scene.System<engine::UiSystem>();
    ui.Layout();
    int pressed = 0;
    for (const auto& control : ui.Controls()) {
      if (!control.Reachable() || !control.path.starts_with(prefix)) continue;
      engine::Object* object = Find(control.path);
      ASSERT_NE(object, nullptr) << control.path;
      const Look before = LookOf(*object);
      ui.PushPointer({1, control.tapPoint, engine::UiPointerPhase::Down, engine::UiPointerKind::Finger});
      Tick(6);
      EXPECT_NE(LookOf(*object), before) << control.path << " shows no press";
      ui.PushPointer({1, control.tapPoint, engine::UiPointerPhase::Cancel, engine::UiPointerKind::Finger});
      Tick(30);
      ++pressed;
    }
    EXPECT_GT(pressed, 0) << "no control under " << prefix;
  }
};

TEST_P(PopupKitTest, GrowsInBlocksWhatLiesUnderItAndShowsEveryPress) {
  const PopupCase& popup = GetParam();
  // The result screens read the battle's level and counters.
  scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
  scene.CreateObject("GameplayCtrl")->AddComponent<GameplayCtrl>();
  Start();
  engine::UiSystem& ui = scene.System<engine::UiSystem>();
  ui.Layout();
  const auto homePlay = [&] {
    for (const auto& control : ui.Controls())
      if (control.path.ends_with("Home/playBtn")) return control;
    return engine::UiSystem::ControlInfo{};
  };
  ASSERT_TRUE(homePlay().Reachable());

  Manager().ShowUI(popup.id, popup.topBar);
  Tick();
  engine::Object* root = Find(popup.root);
  ASSERT_NE(root, nullptr) << popup.root;
  engine::Object* panel = root->Find(popup.panel);
  ASSERT_NE(panel, nullptr) << popup.panel;
  EXPECT_LT(panel->LocalScale().x, 0.95f) << "the panel should still be growing";
  Run(0.5f);
  EXPECT_NEAR(panel->LocalScale().x, 1.0f, 0.01f);

  // A finger on the home screen's battle button lands on the popup.
  const auto play = homePlay();
  EXPECT_TRUE(play.covered);
  EXPECT_EQ(ui.ControlAt(play.tapPoint), nullptr) << "the popup's backing should take the finger";
  const std::string rootPath = root->Path() + "/";
  const std::vector<std::string> reachable = Reachable();
  ASSERT_FALSE(reachable.empty());
  for (const std::string& path : reachable) {
    if (path.starts_with("MainCanvas/TopBar/TopBar/")) continue;  // the bar stands above every screen
    EXPECT_TRUE(path.starts_with(rootPath)) << path << " can be reached through the popup";
  }

  ExpectEveryPressShows(rootPath);
}

// The home screen's buttons and the battle HUD's controls answer a finger the same way.
TEST_F(PopupKitTest, TheHomeScreenAndTheBattleHudShowEveryPress) {
  scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
  scene.CreateObject("GameplayCtrl")->AddComponent<GameplayCtrl>();
  Start();
  ExpectEveryPressShows("MainCanvas/Home/Home/");
  Manager().GetUI(UIName::MAIN)->Obj().SetActive(false);
  Manager().ShowUI(UIName::GAMEPLAY, false);
  Tick();
  ExpectEveryPressShows("MainCanvas/Gameplay/");
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupKitTest, ::testing::ValuesIn(kPopups),
                         [](const ::testing::TestParamInfo<PopupCase>& param) {
                           std::string name = param.param.root;
                           std::erase(name, '/');
                           return name;
                         });

}  // namespace
