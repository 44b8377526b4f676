#pragma once
// UpgradeUI is the tank garage: every tank model of the roster as a page of a carousel, with its
// name, rarity, stars, level, damage, health and attack speed. A locked model offers its way to be
// unlocked (gold, gems, rewarded ads) or says where it comes from; an owned one offers the level
// upgrade, the choice as battle tank, its two drone slots, the skins panel and the evolution tab.
// The garage also takes the first steps of the upgrade and evolve tutorials that a win starts.
//
// The carousel's pages exist only while the garage shows: they are built when it opens and
// destroyed when it closes. The purchase actions (unlock, upgrade, choice) are in
// upgrade_ui_actions.cpp.

#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "ads/ads_helper.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "screens/ui_base.h"

namespace engine {
class Button;
class Object;
class Image;
class Text;
}  // namespace engine
class swipe;
class ImageChange;
class SkeletonGraphic;
class Tank;
class PlayerTank;
class TankEvolution;
class TankEvolutionView;
class SelectTank;
class UISkinsSlt;
class GarageDronePanel;

class UpgradeUI : public UIBase {
 public:
  static constexpr float kNameScale = 0.85f;
  static constexpr float kFxSeconds = 0.6f;  // the upgrade's flash
  static constexpr int kGemLevelEvery = 5;   // the upgrade from level L costs gems when L mod 5 is 4
  static constexpr int kTutorialGold = 100;
  static constexpr const char* kSkinTank = "Tank_1";
  static constexpr int kSkinEvolveLevel = 2;
  static constexpr const char* kSpendTag = "unlock_tank";

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void SetUp() override;
  void Show() override;
  void Hide(bool hasShowOutAnim) override;

  void Initialized();
  void loadListTank();
  /// Shows roster index id: the swiper's page-change handler.
  void SelectTank(int id);
  void UpdateSkin();
  void NextTankClick();
  void BackTankClick();
  /// Opens the garage on roster index i (the home screen's locked-tank button).
  void OnSetSelectTank(int i);

  // The purchase actions.
  void UnLockClick();
  void unlockTankWithWatchAds();
  void UpgradeClick();
  void SelectClick();

  /// Shows the drone of each slot of the model shown, looping "Idle"; hides empty slots.
  void SetupDrone();
  void OnClickSelectDrone(int dir);
  void OnClickUpgradeTab();
  void OnClickEvoTab();
  /// The evolution tab redrawn, when it shows (the shop calls it when it closes).
  void Refresh();
  /// After an evolution: back to the upgrade tab with the new look.
  void Evolution();
  void AbleSwip(bool enable);
  void OnClickSkins();
  /// The skins panel closed.
  void HideSkins();

  /// Too little gold or gems: the shop on its gold-and-gems tab; without a shop in this build, a
  /// toast that says which currency is short.
  static void OpenShop(bool gems);

  bool LockUpgradeAction() const { return lockUpgradeAction; }
  void SetLockUpgradeAction(bool value) { lockUpgradeAction = value; }

  /// What the level upgrade from `level` costs: gems every fifth level, else gold.
  struct UpgradePrice {
    bool gems = false;
    int amount = 0;
  };
  static UpgradePrice PriceOfUpgrade(int level, int rality);
  /// Stars of a page: state 0 empty, 1 star, 2 upgraded star, -1 not shown.
  static std::vector<int> StarStates(int starCount, int rality, int evolveLevel, int evolveSteps);
  /// A choice button's face (index 0 chosen, 1 not) on its first child and its label, "Selected"
  /// or "Select", on that child's first child.
  static void ShowChoiceFace(engine::Button* button, const std::vector<std::string>& faces, bool chosen);

  engine::Ref<SkeletonGraphic> tankPrefab;
  engine::Ref<engine::Text> otherUnlock;
  engine::Ref<TankEvolution> evolution;
  engine::Ref<engine::Object> droneUI;  // the slot of the drone panel
  engine::Ref<engine::Object> upgradeTutorial, evolveTutorial;
  engine::Ref<engine::Object> tankContent;
  engine::Ref<engine::Object> userText;
  engine::Ref<::swipe> swipe;
  std::vector<engine::Ref<ImageChange>> starImages;
  std::vector<std::string> iconBt;  // 0 selected, 1 not selected
  engine::Ref<engine::Button> upgrade;
  engine::Ref<engine::Object> notBuyOb, maxOb, upgradeGem, tankUpgrade, tankElvove;
  engine::Ref<engine::Object> drone, droneClone;
  engine::Ref<engine::Button> unlock, select, nextTank, backTank;
  engine::Ref<engine::Button> elvoveBtn, upgradeBtn;
  std::vector<engine::Ref<engine::Button>> droneBtn;
  std::vector<engine::Ref<SkeletonGraphic>> droneIcon;
  engine::Ref<engine::Text> tankName, level;
  std::vector<engine::Ref<engine::Object>> tankRality;
  engine::Ref<engine::Text> goldUpgrade, gemUpgrade, priceUnlock;
  engine::Ref<engine::Text> hp, damage, speed;
  PlayerTank* data = nullptr;
  engine::Ref<::SelectTank> selTank;
  Tank* currentTank = nullptr;
  int tankIndex = 0;
  std::vector<engine::Ref<SkeletonGraphic>> listTank;
  bool lockUpgradeAction = false;
  /// The flash of a level upgrade: a light that swells and fades behind the tank.
  engine::Ref<engine::Image> upgradeFx;
  int lastTankIndex = -1;
  bool isInitialized = false;
  engine::RoutineHandle introRoutine;
  engine::TweenHandle upgradeFxTween;
  engine::Ref<engine::Button> buttonSkins;
  engine::Ref<UISkinsSlt> iSkinsSlt;
  engine::Ref<SkeletonGraphic> skeletonGraphic;
  Tank* tank = nullptr;
  /// The stage of the carousel (name, stars, arrows, slots), put away while the evolution tab shows;
  /// the faces of the chosen tab and of the other.
  engine::Ref<engine::Object> stage;
  std::vector<std::string> tabFaces;
  /// Where the drone decoration stands on the last page.
  glm::vec2 droneAt{200.0f, 200.0f};

 private:
  engine::Routine PlayIntro(int idx);
  template <class T>
  void ClearList(std::vector<engine::Ref<T>>& list);
  Tank* RosterTank(int index) const;
  int RosterSize() const;
  int IndexOfCurrentTank() const;
  void JumpTo(int index);
  void ShowUpgradeFace(const Tank& model);
  void ShowOwnedStats(const Tank& model);
  void ShowSelectFace(const Tank& model);
  void ShowUnlocked(const Tank& model);
  void OnAdResult(AD_State state);
  void RefreshEvolutionView();
  void PlayUpgradeFx();
  void ShowTab(bool evolutionTab);
  GarageDronePanel* DronePanel() const;
};
