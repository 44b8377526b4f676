#pragma once
// SettingUI serves two screens: the battle pause (PAUSE), which has a resume button, and the settings
// menu (SETTING), which has none. Both switch music, sound effects and vibration. The pause resumes
// the battle or leaves it for the home screen; the menu shows the home screen again when closed.

#include <string>
#include <vector>

#include "screens/ui_base.h"

namespace engine {
class Text;
}

class SettingUI : public UIBase {
 public:
  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void Show() override;
  void Hide(bool hasShowOutAnim) override;

  /// Draws the three switches.
  void CheckStatus();
  void OnClickMusic();
  void OnClickSound();
  void OnClickVibrate();
  void ClickRate();
  void ClickButtonResume();
  void ClickButtonHome();

  /// Present in the pause form only.
  engine::Ref<engine::Button> ButtonResume;
  engine::Ref<engine::Button> ButtonHome;
  engine::Ref<engine::Button> ButtonRate;
  engine::Ref<engine::Button> musicBtn, soundBtn, vibrateBtn;
  /// 0 off, 1 on.
  std::vector<std::string> btnSprite;
  engine::Ref<engine::Text> versionText;
  /// The application's version, which the program hands to the screens at start.
  static inline std::string appVersion;

 private:
  void DrawSwitch(engine::Button* button, bool on);
};
