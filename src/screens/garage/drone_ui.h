#pragma once
// DroneUI is the garage's drone panel, opened from one of the two drone slots of the tank shown
// (slot 0 left, 1 right). It lists every drone of the roster, shows the chosen one with its stats,
// and lets the player unlock it (gold or gems), upgrade it (gold, and gems on every fifth level) and
// equip it in the slot it was opened for. A drone sits in at most one slot of one tank at a time.
// DroneUIItem is one cell of its list.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "screens/garage/garage_drone_panel.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine
class Drone;
class ImageChange;
class SkeletonGraphic;

class DroneUIItem : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  /// The lock while the drone is not owned, its picture and a star per rarity step.
  void Initialized(const Drone& drone);

  engine::Ref<engine::Object> lockObj;
  engine::Ref<engine::Object> sel;  // not used
  engine::Ref<engine::Image> avatar;
  std::vector<engine::Ref<ImageChange>> imageChange;  // the rarity stars
};

class DroneUI : public engine::Component, public GarageDronePanel {
 public:
  void Describe(engine::Fields& fields) override;
  void OnEnable() override;

  /// The garage opens the panel for a tank (roster index) and one of its slots.
  void Setup(int tank, int dir) override;
  void LoadListDrone();
  void OnChangeDrone(int droneID);
  void Refresh();
  void OnClickUnlock();
  void OnClickUpgrade();
  void OnClickSelect();
  void OnClickClose();

  /// Whether the drone shown sits in the slot the panel was opened for.
  bool ShownIsEquippedHere() const;

  std::vector<std::string> iconBt;  // select face: 0 equipped here, 1 not
  engine::Ref<engine::Object> upgradeFx;
  engine::Ref<engine::Object> upgradeGem;
  engine::Ref<engine::Object> upgradeGold;  // the gold-price face, in place of the gem face
  engine::Ref<engine::Button> closeButton, unlockBtn, selectBtn, upgradeBtn;
  engine::Ref<engine::Text> droneName, level, hp, damage;
  engine::Ref<engine::Text> gemUpgrade, goldUpgrade, priceUnlock;
  engine::Ref<ImageChange> iconUnlockRes;  // 1 gems, 0 gold
  std::vector<engine::Ref<engine::Object>> tankRality;
  engine::Ref<engine::Object> maxOb;
  engine::Ref<SkeletonGraphic> previewDrone;
  engine::Ref<DroneUIItem> uiItem;
  engine::Ref<engine::Text> selectLabel;  // the select button's label

  std::vector<engine::Ref<DroneUIItem>> allItems;
  Drone* curDrone = nullptr;
  int doneIndex = 0;
  int dirDrone = 0;
  int selectTankIndex = 0;

 private:
  void PlayUpgradeFx();

  bool bound_ = false;
};
