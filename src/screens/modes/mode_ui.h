#pragma once
// ModeUI is the mode-selection screen: adventure, boss fight, commander and survival, each behind an
// adventure level (8, 12 and 20 for the last three), with a one-time pointer to the commander mode.
// It is loaded on first use and kept. A mode whose screen this build does not hold keeps its lock
// mark and reads "Coming soon", so no card leads nowhere.
//
// FeatureUnlockUI is the popup that announces a mode just opened after a won battle and leads to it.

#include <functional>
#include <string>

#include "data/unlock/unlock_data.h"
#include "screens/ui_base.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class ModeUI : public UIBase {
 public:
  static constexpr int kBossFightLevel = 8;
  static constexpr int kCommanderLevel = 12;
  static constexpr int kSurvivalLevel = 20;
  static constexpr int kLastLevelShown = 600;
  static constexpr const char* kBossMapTemplate = "UI/Screens/BossMapUI";

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void Show() override;
  void Hide(bool hasShowOutAnim) override;

  /// The three lock marks, by the player's level and by what this build holds.
  void UpdateUI();
  /// Shows or hides the commander pointer; showing it marks the pointer as seen.
  void Tutorial(bool isShow);

  void ClickButtonAdventure();
  void ClickButtonSurvival();
  void ClickButtonBossFight();
  void OnClickBtnModeCommander();

  /// Whether the boss-fight and commander screens are in this build.
  static bool HasBossMode();
  static bool HasCommander();

  engine::Ref<engine::Button> ButtonAdventure, ButtonSurvival, ButtonBossFight, ButtonCommander;
  engine::Ref<engine::Text> level;
  engine::Ref<engine::Object> lockBoss, lockSurvival, lockModeCommander;
  /// The lock marks' lines: the level that opens the mode, or "Coming soon".
  engine::Ref<engine::Text> lockBossText, lockSurvivalText, lockCommanderText;
  /// The dimming and hand of the commander pointer, drawn below the commander card only.
  engine::Ref<engine::Object> tutorialCommander;
  engine::Ref<engine::Button> tutorialDismiss;
  /// Template of the boss-mode screen, made anew under this screen at every visit.
  std::string bossMapUI = kBossMapTemplate;

 private:
  void SetLock(engine::Object* mark, engine::Text* line, bool locked, bool built, int fromLevel);
};

class FeatureUnlockUI : public UIBase {
 public:
  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void Hide(bool hasShowOutAnim) override;

  void Initialized(const UnlockData::UnlockObject& unlockOb, std::function<void()> confirm);
  void OnClickConfirm();

  engine::Ref<engine::Button> confirm;
  engine::Ref<engine::Image> iconImg;
  engine::Ref<engine::Text> tileText, descText;
  UnlockData::UnlockObject unlockObject;
  std::function<void()> confirmCb;
};
