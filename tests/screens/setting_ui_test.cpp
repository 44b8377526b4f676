// The settings menu and the battle pause: the switches, resuming and closing.

#include "screens/settings/setting_ui.h"

#include <gtest/gtest.h>

#include "data/store/player_prefs_base.h"
#include "engine/ui/image.h"
#include "screens_fixture.h"

namespace {

using mygame::sdk::PlayerPrefsUtil;

// Checks the settings popup and the battle pause through taps on the real canvas, comparing the
// stored setting with what the button shows. The switch tests write their setting before Start, so
// the screen has to pick it up when it opens. The pause test sets the paused state by hand and
// leaves the resume button to undo it.
class SettingUITest : public ScreensTest {
 protected:
  engine::Object* Switch(const char* screen, const char* name) {
    return canvas->Find(std::string(screen) + "/" + screen + "/Panel/" + name);  // the slot, then its screen
  }
  std::string Sprite(engine::Object* button) { return button->GetComponent<engine::Image>()->sprite.path; }
  // The mark is found by position, as the button's third child, so reordering the children in the
  // canvas breaks this check.
  bool OffMarkShown(engine::Object* button) { return button->Child(2)->ActiveSelf(); }
};

TEST_F(SettingUITest, VibrationCountsAsOnForAnyValueButZeroAndAClickSwitchesIt) {
  // Neither 0 nor 1, so it shows that any non-zero value reads as on; the two taps then store 0
  // and 1, and the 2 does not come back.
  PlayerPrefsUtil::SetVibrateSetting(2);
  Start();
  ASSERT_TRUE(Tap("settingTbn"));
  engine::Object* vibration = Switch("SettingMenu", "vibrateBtn");
  auto* settings = Screen<SettingUI>(UIName::SETTING);
  EXPECT_EQ(Sprite(vibration), settings->btnSprite[1]);
  EXPECT_FALSE(OffMarkShown(vibration));
  ASSERT_TRUE(Tap("SettingMenu/Panel/vibrateBtn"));
  EXPECT_EQ(PlayerPrefsUtil::VibrateSetting(), 0);
  EXPECT_EQ(Sprite(vibration), settings->btnSprite[0]);
  EXPECT_TRUE(OffMarkShown(vibration));
  ASSERT_TRUE(Tap("SettingMenu/Panel/vibrateBtn"));
  EXPECT_EQ(PlayerPrefsUtil::VibrateSetting(), 1);
}

TEST_F(SettingUITest, MusicOffShowsTheOffFaceAndItsMarkAndAClickTurnsItOn) {
  AudioManager::musicEnable(false);
  Start();
  ASSERT_TRUE(Tap("settingTbn"));
  engine::Object* music = Switch("SettingMenu", "musicBtn");
  auto* settings = Screen<SettingUI>(UIName::SETTING);
  EXPECT_EQ(Sprite(music), settings->btnSprite[0]);
  EXPECT_TRUE(OffMarkShown(music));
  EXPECT_FALSE(OffMarkShown(Switch("SettingMenu", "soundBtn")));
  ASSERT_TRUE(Tap("SettingMenu/Panel/musicBtn"));
  EXPECT_TRUE(AudioManager::musicEnable());
  EXPECT_EQ(Sprite(music), settings->btnSprite[1]);
  EXPECT_FALSE(OffMarkShown(music));
}

TEST_F(SettingUITest, ResumingThePauseGoesBackToPlayingAtFullSpeed) {
  Start();
  game->gameState = GameState::PAUSE;
  // Resuming has to undo both the state and the stopped clock, so both are set here.
  scene.SetTimeScale(0.0f);
  Manager().ShowUI(UIName::PAUSE, false);
  Tick();
  // The pause covers everything: only its own controls take a finger.
  for (const std::string& path : Reachable()) EXPECT_TRUE(path.starts_with("MainCanvas/Pause/Pause/")) << path;
  ASSERT_TRUE(Tap("ButtonResume"));
  EXPECT_FALSE(Shown(UIName::PAUSE));
  EXPECT_EQ(game->gameState, GameState::PLAYING);
  EXPECT_FLOAT_EQ(scene.GetTime().timeScale, 1.0f);
}

TEST_F(SettingUITest, APopupSwellsInAndOpensWholeAgainAfterBeingCutShort) {
  Start();
  engine::Object* panel = canvas->Find("SettingMenu/SettingMenu/Panel");
  Manager().ShowUI(UIName::SETTING, false);
  Tick();
  EXPECT_LT(panel->LocalScale().x, 1.0f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 1.0f);
  Manager().GetUI(UIName::SETTING)->Hide(false);
  // No tick runs between this show and the hide after it, so the swell is cut at its start and the
  // panel must still end at full scale.
  Manager().ShowUI(UIName::SETTING, false);
  Manager().GetUI(UIName::SETTING)->Hide(false);
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 1.0f);
}

}  // namespace
