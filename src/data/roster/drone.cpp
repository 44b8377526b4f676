/*
 * Keeps a drone's saved state and works out its battle figures. Level, unlock and ad views go
 * through PlayerPrefsBase, while the equip text goes through engine::Prefs, both under keys that
 * start with keyData. Figures start from the table's stats, and Commander mode, reported by an
 * optional hook, scales some of them.
 */
#include "data/roster/drone.h"

#include "data/data_hooks.h"
#include "data/numbers.h"
#include "data/roster/player_drone.h"
#include "data/roster/player_tank.h"
#include "data/store/player_prefs_base.h"
#include "data/tables/gift_fields.h"
#include "engine/core/template.h"
#include "engine/storage/prefs.h"

namespace {

using mygame::sdk::PlayerPrefsBase;

bool InCommanderMode() {
  const DataHooks& hooks = DataHooks::Installed();
  // The hook may be unset, for instance before it is installed; that counts as not being in the
  // mode.
  return hooks.playedMode && hooks.playedMode() == GameMode::COMMANDER;
}

bool KeepsLoadedTemplates() {
  const DataHooks& hooks = DataHooks::Installed();
  return hooks.keepsLoadedTemplates && hooks.keepsLoadedTemplates();
}

}  // namespace

std::shared_ptr<engine::Template> Drone::prefabDrone() {
  const bool keep = KeepsLoadedTemplates();
  // Only a loaded template is reused. A null result is not remembered as missing, so the next call
  // looks again.
  if (keep && cachePrefabDrone) return cachePrefabDrone;
  std::shared_ptr<engine::Template> loaded = engine::Assets::Exists<engine::Template>(prefabDroneDir)
                                                 ? engine::Assets::Load<engine::Template>(prefabDroneDir)
                                                 : nullptr;
  if (keep) cachePrefabDrone = loaded;
  return loaded;
}

int Drone::level() const { return PlayerPrefsBase::Instance().getInt(keyData + "_Level", 1); }
void Drone::SetLevel(int value) { PlayerPrefsBase::Instance().setInt(keyData + "_Level", value); }
bool Drone::isUnlock() const {
  // A model with unlock type NONE is open whatever is saved, so SetIsUnlock(false) cannot lock it.
  return PlayerPrefsBase::Instance().getInt(keyData + "_Unlock", 0) == 1 || unlockType == UnlockType::NONE;
}
void Drone::SetIsUnlock(bool unlocked) { PlayerPrefsBase::Instance().setInt(keyData + "_Unlock", unlocked ? 1 : 0); }
int Drone::NumberOfAdsView() const { return PlayerPrefsBase::Instance().getInt(keyData + "_count_ads_views", 0); }
std::string Drone::EquipPosition() const {
  return engine::Prefs().GetString(keyData + "DroneEquipPosition", kNotEquipped);
}
void Drone::SetEquipPosition(std::string_view position) {
  engine::Prefs().SetString(keyData + "DroneEquipPosition", position);
}

void Drone::UnLock() { SetIsUnlock(true); }
void Drone::Upgrade() { SetLevel(level() + 1); }
void Drone::AddViews() { PlayerPrefsBase::Instance().setInt(keyData + "_count_ads_views", NumberOfAdsView() + 1); }
// For this check the price is a number of ad views; a price of 0 passes at once.
bool Drone::CheckAdsView() const { return NumberOfAdsView() >= price; }

void Drone::DefaultValue() {
  SetIsUnlock(false);
  SetLevel(1);
  SetEquipPosition("");
}

void Drone::EquipOn(const Tank& tank, int side) {
  SetEquipPosition(kNotEquipped);
  const std::string place = tank.keyData + "," + std::to_string(side);
  for (Drone& other : PlayerDrone::Hub().playerDrone) {
    // The place must be free before it is taken, so one side of a tank holds one drone. Writing
    // this drone's place before the loop would make the loop clear it again.
    if (other.EquipPosition() == place) other.SetEquipPosition(kNotEquipped);
  }
  SetEquipPosition(place);
}

// No Commander rate is applied here, so in that mode GetDamage() and GetDamage(level()) can
// differ.
int Drone::GetDamage() const { return stats.CalculatorDmg(level() + levelStart, rality); }
int Drone::GetHp() const { return stats.CalculatorHp(level() + levelStart, rality); }

int Drone::GetDamage(int lv) const {
  // The saved level is counted on top of the model's start: level 3 with levelStart 2 reads the
  // stats at 5.
  const int damage = stats.CalculatorDmg(lv + levelStart, rality);
  return InCommanderMode() ? data::TruncToInt(data::AsFloat(damage) * statsCM.rateDamage) : damage;
}

int Drone::GetHp(int lv) const {
  const int hp = stats.CalculatorHp(lv + levelStart, rality);
  return InCommanderMode() ? data::TruncToInt(data::AsFloat(hp) * statsCM.rateHp) : hp;
}

int Drone::CalculatorDmg(int tankDmg, int atLevel, Rality atRality) const {
  // The drone's own stats, level and rarity are not consulted; the caller supplies all three
  // inputs.
  return BandFormula(tankDmg, atLevel, atRality);
}

float Drone::GetSpeed(float dfSpeed) const { return InCommanderMode() ? dfSpeed * statsCM.rateSpeed : dfSpeed; }

float Drone::GetRateDelaySkill() const { return InCommanderMode() ? statsCM.ratedelayAttack : 1.0f; }

Tank* Drone::GetOwner(const Drone& drone) {
  const std::string equip = drone.EquipPosition();
  // "Tank_1,0" yields "Tank_1"; both "," and an empty text yield an empty key, so the two forms of
  // not being equipped read alike.
  const std::string owner = equip.substr(0, equip.find(','));
  for (Tank& tank : PlayerTank::Hub().playerTank) {
    if (tank.keyData == owner) return &tank;
  }
  return nullptr;
}

void Drone::Describe(engine::Fields& fields) {
  fields("name", name)("keyData", keyData)("skeletonData", skeletonData)("avatar", avatar)("unlockType", unlockType);
  fields("rality", rality)("price", price)("levelStart", levelStart)("stats", stats)("statsCM", statsCM);
  fields("prefabDroneDir", prefabDroneDir)("rewardType", rewardType);
}
