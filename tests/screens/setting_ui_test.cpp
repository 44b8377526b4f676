// The settings menu and the battle pause: the switches, resuming and closing.

#include "screens/settings/setting_ui.h"

#include <gtest/gtest.h>

#include "data/store/player_prefs_base.h"
#include "engine/ui/image.h"
#include "screens_fixture.h"

namespace {

using mygame::sdk::PlayerPrefsUtil;

class SettingUITest : public ScreensTest {
 protected:
  engine::Object* Switch(const char* screen, const char* name) {
    return canvas->Find(std::string(screen) + "/Panel/" + name);
  }
  std::string Sprite(engine::Object* button) { return button->GetComponent<engine::Image>()->sprite.path; }
  bool OffMarkShown(engine::Object* button) { return button->Child(2)->ActiveSelf(); }
};

TEST_F(SettingUITest, VibrationCountsAsOnForAnyValueButZeroAndAClickSwitchesIt) {
  PlayerPrefsUtil::SetVibrateSetting(2);
  Start();
  ASSERT_TRUE(Tap("Home/Right/Settings"));
  engine::Object* vibration = Switch("SettingMenu", "Vibration");
  auto* settings = Screen<SettingUI>(UIName::SETTING);
  EXPECT_EQ(Sprite(vibration), settings->btnSprite[1]);
  EXPECT_FALSE(OffMarkShown(vibration));
  ASSERT_TRUE(Tap("SettingMenu/Panel/Vibration"));
  EXPECT_EQ(PlayerPrefsUtil::VibrateSetting(), 0);
  EXPECT_EQ(Sprite(vibration), settings->btnSprite[0]);
  EXPECT_TRUE(OffMarkShown(vibration));
  ASSERT_TRUE(Tap("SettingMenu/Panel/Vibration"));
  EXPECT_EQ(PlayerPrefsUtil::VibrateSetting(), 1);
}

TEST_F(SettingUITest, ResumingThePauseGoesBackToPlayingAtFullSpeed) {
  Start();
  game->gameState = GameState::PAUSE;
  scene.SetTimeScale(0.0f);
  Manager().ShowUI(UIName::PAUSE, false);
  Tick();
  // The pause covers everything: only its own controls take a finger.
  for (const std::string& path : Reachable()) EXPECT_TRUE(path.starts_with("MainCanvas/Pause/")) << path;
  ASSERT_TRUE(Tap("Pause/Panel/Resume"));
  EXPECT_FALSE(Shown(UIName::PAUSE));
  EXPECT_EQ(game->gameState, GameState::PLAYING);
  EXPECT_FLOAT_EQ(scene.GetTime().timeScale, 1.0f);
}

}  // namespace
