/*
 * Fills the drone panel from the shared roster and turns its button presses into purchases,
 * level-ups and equipping. The first enable builds the cells and binds the buttons, and Setup then
 * names the tank and slot to work on. Unlocking, upgrading and equipping change the model first
 * and then call Refresh, which redraws the panel from curDrone. curDrone points straight into the
 * roster's vector, so the panel relies on that vector keeping its storage while a drone is shown.
 * Refresh and the click handlers look prices up with the same arguments, so the price shown is the
 * price charged.
 */
#include "screens/garage/drone_ui.h"

#include <algorithm>
#include <string>

#include "core/audio/audio_manager.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "data/roster/drone.h"
#include "data/roster/player_drone.h"
#include "data/roster/player_tank.h"
#include "data/roster/tank.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/small_components.h"
#include "platform/fir_helper.h"
#include "screens/garage/upgrade_ui.h"
#include "screens/shop_link.h"
#include "screens/ui_extention.h"
#include "screens/widgets/skeleton_graphic.h"

ENGINE_COMPONENT(DroneUIItem);
ENGINE_COMPONENT(DroneUI);

namespace {

constexpr float kFxSeconds = 0.6f;  // the upgrade burst's swell and fade
constexpr float kFxPunch = 0.35f;

/// The gem upgrade comes on every fifth level: from 4 to 5, 9 to 10 ...
bool GemStep(int level) { return level % 5 == 4; }

// The pointer aims into the hub's vector, so the panel keeps the index and looks the tank up anew
// at each use. With 3 tanks, 0 to 2 give a tank, while -1 and 3 give null, which callers must
// test.
Tank* TankAt(int index) {
  std::vector<Tank>& roster = PlayerTank::Hub().playerTank;
  if (index < 0 || index >= static_cast<int>(roster.size())) return nullptr;
  return &roster[static_cast<size_t>(index)];
}

void SetShown(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void DroneUIItem::Describe(engine::Fields& fields) {
  fields("lockObj", lockObj)("sel", sel)("avatar", avatar)("imageChange", imageChange);
}

// Runs when the list is built and again from Refresh, so it sets everything from the model and
// binds nothing.
void DroneUIItem::Initialized(const Drone& drone) {
  SetShown(lockObj.Get(), !drone.isUnlock());
  if (engine::Image* image = avatar.Get()) image->sprite.path = drone.avatar;
  const int rarity = static_cast<int>(drone.rality);
  // Star i gets face 1 when the rarity number is at least i: rarity 2 lights stars 0, 1 and 2 and
  // leaves star 3 on face 0. Rarity 0 still lights star 0.
  for (size_t i = 0; i < imageChange.size(); ++i)
    if (ImageChange* star = imageChange[i].Get()) star->ChangeImageUI(rarity >= static_cast<int>(i) ? 1 : 0, false);
}

void DroneUI::Describe(engine::Fields& fields) {
  fields("iconBt", iconBt)("upgradeFx", upgradeFx)("upgradeGem", upgradeGem)("upgradeGold", upgradeGold);
  fields("closeButton", closeButton)("unlockBtn", unlockBtn)("selectBtn", selectBtn)("upgradeBtn", upgradeBtn);
  fields("droneName", droneName)("level", level)("hp", hp)("damage", damage);
  fields("gemUpgrade", gemUpgrade)("goldUpgrade", goldUpgrade)("priceUnlock", priceUnlock);
  fields("iconUnlockRes", iconUnlockRes)("tankRality", tankRality)("maxOb", maxOb)("previewDrone", previewDrone);
  fields("uiItem", uiItem)("selectLabel", selectLabel);
}

void DroneUI::OnEnable() {
  // Closing and reopening switches the object off and on, which brings OnEnable round again.
  // Without the flag the listeners would pile up and one press would upgrade twice.
  if (bound_) return;
  bound_ = true;
  // Loading the list also chooses drone 0, so a later Setup has a drone to draw.
  LoadListDrone();
  if (engine::Button* bt = unlockBtn.Get()) bt->onClick.AddListener(*this, [this] { OnClickUnlock(); });
  if (engine::Button* bt = upgradeBtn.Get()) bt->onClick.AddListener(*this, [this] { OnClickUpgrade(); });
  if (engine::Button* bt = selectBtn.Get()) bt->onClick.AddListener(*this, [this] { OnClickSelect(); });
  if (engine::Button* bt = closeButton.Get()) bt->onClick.AddListener(*this, [this] { OnClickClose(); });
}

// Only the target changes here. The drone looked at last stays chosen when the panel opens for
// another tank or slot, and Refresh works out anew whether it sits there.
void DroneUI::Setup(int tank, int dir) {
  dirDrone = dir;
  selectTankIndex = tank;
  Refresh();
}

// Brings the cells in line with the roster and can be called again. With 5 drones and 3 cells,
// cells 0 to 2 are refilled and 3 and 4 are created; with 2 drones and 3 cells, cell 2 is hidden
// but kept for reuse.
void DroneUI::LoadListDrone() {
  DroneUIItem* cellTemplate = uiItem.Get();
  if (!cellTemplate) return;
  // The template shares its parent with the copies, so it is hidden to keep it from showing as an
  // extra cell.
  cellTemplate->Obj().SetActive(false);
  std::vector<Drone>& roster = PlayerDrone::Hub().playerDrone;
  const size_t n = std::max(roster.size(), allItems.size());
  for (size_t b = 0; b < n; ++b) {
    if (b >= roster.size()) {
      if (DroneUIItem* cell = allItems[b].Get()) cell->Obj().SetActive(false);
      continue;
    }
    if (b >= allItems.size()) {
      DroneUIItem* cell = engine::Instantiate(*cellTemplate, cellTemplate->Obj().Parent());
      cell->Obj().SetName(roster[b].keyData);  // the player's finger finds a drone by its key
      // The listener captures the roster place and not a Drone pointer; OnChangeDrone checks the
      // range and takes the address at each press.
      const int index = static_cast<int>(b);
      if (engine::Button* bt = cell->Obj().GetComponent<engine::Button>())
        bt->onClick.AddListener(*this, [this, index] { OnChangeDrone(index); });
      // Cells are appended in roster order, so allItems[b] belongs to roster[b]. Refresh counts on
      // this when it redraws the cell at doneIndex.
      allItems.emplace_back(cell);
    }
    if (DroneUIItem* cell = allItems[b].Get()) {
      cell->Initialized(roster[b]);
      cell->Obj().SetActive(true);
    }
  }
  // Each load goes back to drone 0 and drops an earlier choice. With an empty roster the call
  // stops at its range check.
  OnChangeDrone(0);
}

// Switches the shown drone. curDrone and doneIndex must both be set before Refresh, which takes
// the stats from the one and the cell to redraw from the other. An index outside the roster
// changes nothing.
void DroneUI::OnChangeDrone(int droneID) {
  std::vector<Drone>& roster = PlayerDrone::Hub().playerDrone;
  if (droneID < 0 || droneID >= static_cast<int>(roster.size())) return;
  curDrone = &roster[static_cast<size_t>(droneID)];
  if (SkeletonGraphic* preview = previewDrone.Get()) {
    preview->skeleton.path = curDrone->skeletonData;
    preview->Initialize();
  }
  doneIndex = droneID;
  Refresh();
}

// Compares pointers, so it holds only when GetDrone returns the very roster element that curDrone
// points to; a copy with the same key would count as another drone. Without a chosen drone or a
// valid tank the answer is false.
bool DroneUI::ShownIsEquippedHere() const {
  const Tank* tank = TankAt(selectTankIndex);
  return curDrone && tank && tank->GetDrone(dirDrone) == curDrone;
}

// Redraws from the model and changes nothing in it, so it can follow any action. It returns at
// once while no drone is chosen.
void DroneUI::Refresh() {
  Drone* drone = curDrone;
  if (!drone) return;
  const int lv = drone->level();
  const bool owned = drone->isUnlock();
  UIExtention::SetValue(hp.Get(), drone->GetHp());
  UIExtention::SetValue(damage.Get(), drone->GetDamage());
  UIExtention::SetValue(droneName.Get(), drone->name);
  if (ImageChange* icon = iconUnlockRes.Get()) icon->ChangeImageUI(drone->unlockType == UnlockType::GEM ? 1 : 0, false);
  if (owned)
    UIExtention::SetText(level.Get(), "Level_x", UIExtention::StateCapText::None, UIExtention::FormatText::F_Int, lv);
  else
    UIExtention::SetValue(level.Get(), "");
  UIExtention::SetValue(priceUnlock.Get(), drone->price);
  // Both prices are filled in, and the gem step decides which face shows. Gold is looked up by the
  // current level and gems by the next one: at level 4 the gem price is that of level 5.
  // OnClickUpgrade uses the same arguments, so change the two together.
  UIExtention::SetValue(goldUpgrade.Get(), ConfigStats::GetDroneUpgradeGold(lv, drone->rality));
  UIExtention::SetValue(gemUpgrade.Get(), ConfigStats::GetDroneUpgradeGem(lv + 1, drone->rality));
  SetShown(upgradeGem.Get(), GemStep(lv));
  SetShown(upgradeGold.Get(), !GemStep(lv));
  for (size_t i = 0; i < tankRality.size(); ++i)
    SetShown(tankRality[i].Get(), static_cast<int>(i) == static_cast<int>(drone->rality));
  if (engine::Button* bt = unlockBtn.Get()) bt->Obj().SetActive(!owned);
  if (engine::Button* bt = selectBtn.Get()) bt->Obj().SetActive(owned);
  // The list cell is redrawn as well, so that its lock disappears right after an unlock.
  if (doneIndex >= 0 && doneIndex < static_cast<int>(allItems.size()))
    if (DroneUIItem* cell = allItems[static_cast<size_t>(doneIndex)].Get()) cell->Initialized(*drone);
  const bool here = ShownIsEquippedHere();
  if (engine::Button* bt = selectBtn.Get()) {
    const size_t face = here ? 0 : 1;
    if (engine::Image* image = bt->Obj().GetComponent<engine::Image>(); image && face < iconBt.size())
      image->sprite.path = iconBt[face];
  }
  UIExtention::SetText(selectLabel.Get(), here ? "Selected" : "Select");
  // The cap depends on the rarity, and a level above it counts as capped too.
  const bool atCap = lv >= ConfigStats::GetMaxLevelDroneUpgrade(drone->rality);
  SetShown(maxOb.Get(), atCap);
  // At the cap the mark takes the upgrade button's place; a locked drone has no upgrade to offer.
  if (engine::Button* bt = upgradeBtn.Get()) bt->Obj().SetActive(owned && !atCap);
}

// Buys the shown drone in the currency of its unlock type. All checks come before the first
// change, so a short balance or a missing hub leaves the drone locked and nothing spent. Types
// other than gems and coins do nothing.
void DroneUI::OnClickUnlock() {
  Drone* drone = curDrone;
  if (!drone || drone->isUnlock()) return;
  DataManager* hub = DataManager::Instance();
  if (!hub) return;
  if (drone->unlockType == UnlockType::GEM) {
    // A balance equal to the price is enough: 100 gems buy a drone priced at 100, while 99 lead to
    // ShortOf.
    if (mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0) < drone->price)
      return shop_link::ShortOf(RewardType::GEM);
    drone->SetIsUnlock(true);
    hub->AddGem(-drone->price, 0.0f, "unlock_drone", true);
  } else if (drone->unlockType == UnlockType::COIN) {
    if (mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::GOLD, 0) < drone->price)
      return shop_link::ShortOf(RewardType::GOLD);
    drone->SetIsUnlock(true);
    hub->AddCoin(-drone->price, 0.0f, "unlock_drone", true);
  } else {
    return;
  }
  Refresh();
  FIRhelper::logEvent("upgrade_click_unlock_drone_" + drone->name);
}

// Raises the shown drone by one level. Refresh hides the button for a locked or capped drone, but
// both conditions are tested again here, so a direct call cannot pass the cap.
void DroneUI::OnClickUpgrade() {
  Drone* drone = curDrone;
  if (!drone || !drone->isUnlock()) return;
  // Read once, so that the currency, the price and the new level rest on the same number. At level
  // 9 the gem price of level 10 is paid and the level becomes 10; at level 8 the gold price of
  // level 8 is paid and it becomes 9.
  const int lv = drone->level();
  if (lv >= ConfigStats::GetMaxLevelDroneUpgrade(drone->rality)) return;
  DataManager* hub = DataManager::Instance();
  if (!hub) return;
  if (GemStep(lv)) {
    const int price = ConfigStats::GetDroneUpgradeGem(lv + 1, drone->rality);
    if (mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0) < price)
      return shop_link::ShortOf(RewardType::GEM);
    hub->AddGem(-price, 0.0f, "unlock_tank", true);
  } else {
    const int price = ConfigStats::GetDroneUpgradeGold(lv, drone->rality);
    if (mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::GOLD, 0) < price)
      return shop_link::ShortOf(RewardType::GOLD);
    hub->AddCoin(-price, 0.0f, "unlock_tank", true);
  }
  drone->SetLevel(lv + 1);
  PlayUpgradeFx();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(audio->upgradeTank);
  Refresh();
  FIRhelper::logEvent("upgrade_click_upgrade_drone_" + drone->name);
}

void DroneUI::OnClickSelect() {
  Drone* drone = curDrone;
  const Tank* tank = TankAt(selectTankIndex);
  // Only an owned drone is offered the button; a stale press on a locked one equips nothing.
  if (!drone || !tank || !drone->isUnlock()) return;
  // The drone does the equipping, and Refresh reads the result back through Tank::GetDrone, so the
  // button's face follows what the model holds.
  drone->EquipOn(*tank, dirDrone);
  Refresh();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayPickItemFx();
}

void DroneUI::OnClickClose() {
  Obj().SetActive(false);
  // The garage is found by walking up the hierarchy. A panel placed outside one still closes, but
  // no slot icons are redrawn.
  if (UpgradeUI* garage = Obj().GetComponentInParent<UpgradeUI>()) garage->SetupDrone();
}

// Can be restarted while it plays: the running tweens are killed and the scale goes back to 1
// first, or a quick second upgrade would punch from a half-swollen size.
void DroneUI::PlayUpgradeFx() {
  engine::Object* fx = upgradeFx.Get();
  if (!fx) return;
  fx->SetActive(true);
  engine::Tweens::KillAll(fx);
  fx->SetLocalScale(glm::vec3(1.0f));
  // Real time keeps the burst independent of the game's time scale. The callback holds a Ref and
  // not the raw pointer, because the object may be gone before the tween ends; SetShown then gets
  // null and does nothing.
  engine::Tweens::PunchScale(fx, glm::vec3(kFxPunch, kFxPunch, 0.0f), kFxSeconds)
      .RealTime()
      .OnComplete([ref = engine::Ref<engine::Object>(fx)] { SetShown(ref.Get(), false); });
}
