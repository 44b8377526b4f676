#pragma once
// UIManager owns the screens: a cache keyed by screen id, filled from the screens placed with it and
// from the load table for the two screens that are loaded on first use. It shows a screen on request
// and switches the top bar with it, and passes short messages to the shared toast. It keeps no
// history: going back is each screen's own business. Sibling order under the canvas is the drawing
// order; showing a screen never raises it.

#include <glm/vec2.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/flow/battle_screens.h"
#include "engine/core/lifetime.h"
#include "framework/singleton.h"
#include "screens/ui_base.h"
#include "screens/ui_name.h"

namespace engine {
class Object;
}
class UIToast;
class TopUI;
class AgeConfirmPopup;

/// Holds the place of a screen that lives in a template of its own: the manager puts a copy of the
/// template under this object when it is created, so the screen takes this object's place in the
/// sibling order. The top bar, the toast and the age question come the same way.
class ScreenSlot : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  /// Copies the template under this object, once; the copy, or null when there is no template.
  engine::Object* Fill();

  /// Template path of the screen.
  std::string screen;

 private:
  engine::Ref<engine::Object> filled_;
};

class UIManager : public Singleton<UIManager>, public BattleScreens {
 public:
  /// Width-or-height match of the canvas on a tablet: the layout follows the width by 70 %.
  static constexpr float kTabletMatch = 0.3f;
  /// Plain setting that remembers the age question was asked.
  static constexpr const char* kAgeAskedKey = "show_mem_age_child";

  UIManager();
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

  /// Shows a screen (hiding every cached one first with hideAllScreen) and sets the top bar.
  void ShowUI(UIName uIScreen, bool hasTopUI = true, bool hideAllScreen = false);
  /// The same, answering the shown screen as a T, or null when it is not one.
  template <class T>
  T* ShowUI(UIName uIScreen, bool hasTopUI = true, bool hideAllScreen = false) {
    return dynamic_cast<T*>(ShowScreen(uIScreen, hasTopUI, hideAllScreen));
  }
  /// The cached screen, or null when absent or destroyed; never loads, never shows.
  UIBase* GetUI(UIName uIScreen) const;
  template <class T>
  T* GetUI(UIName uIScreen) const {
    return dynamic_cast<T*>(GetUI(uIScreen));
  }
  void SetTopUI(bool hasTopUI);

  // What the game flow asks of the screens (BattleScreens).
  void ShowBattleHud(bool commander) override;
  BattleHud* TankHud() const override;
  void HideBattleHud() override;
  void ContinueBattleHud() override;
  void ShowWin(int coin, int gem, int evolveCard, bool isLevelUp) override;
  void ShowBossFightEnd() override;
  void SetBossFightEarn(int coin, int gem) override;
  void ShowSurvivalEnd(int coin, int gem) override;
  void ShowLose(int coin) override;
  void ShowRevive() override;
  void ShowHome() override;
  bool ShowBattleGift(const std::vector<GiftData>& gifts, const std::vector<GiftData>& adsGifts,
                      std::function<void()> onHide) override;
  void ShowToast(const std::string& desc);
  void ShowToast(const std::string& desc, glm::vec2 anchored);

  /// The placed screens, in the order they are cached; the screens of the slots under the manager
  /// follow them.
  std::vector<engine::Ref<UIBase>> listScreen;
  engine::Ref<UIToast> uiToast;
  engine::Ref<engine::Object> rootOb;
  engine::Ref<TopUI> topUI;
  engine::Ref<AgeConfirmPopup> ageConfirmPopup;
  /// In insertion order: the hide-all step walks it so.
  std::vector<std::pair<UIName, engine::Ref<UIBase>>> cacheScreen;
  /// Load table: "sibling index-resource path" for the screens that are not placed in the scene.
  std::map<UIName, std::string> dir;

 private:
  UIBase* ShowScreen(UIName uIScreen, bool hasTopUI, bool hideAllScreen);
  UIBase* Load(UIName uIScreen);
  void Cache(UIName uIScreen, UIBase* screen);
};
