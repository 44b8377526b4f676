#pragma once
// One support-drone model. It mirrors a tank model: editor data from the drone table, the player's
// state (level, unlock, ad views) in the settings store under keys that begin with its keyData,
// and where it is equipped as plain text "<tank keyData>,<side>" (side 0 left, 1 right; "," when
// not equipped). A drone's damage in battle comes from the player's tank damage through the band
// formula.

#include <cstdint>
#include <memory>
#include <string>

#include "data/config/rality.h"
#include "data/reward_type.h"
#include "data/roster/tank_stats.h"
#include "data/roster/unlock_type.h"
#include "engine/core/fields.h"

namespace engine {
class Template;
}
class Tank;

class Drone {
 public:
  /// The text of a drone on no tank.
  static constexpr const char* kNotEquipped = ",";

  std::shared_ptr<engine::Template> prefabDrone();

  int level() const;
  void SetLevel(int value);
  bool isUnlock() const;
  void SetIsUnlock(bool unlocked);
  int NumberOfAdsView() const;
  std::string EquipPosition() const;
  void SetEquipPosition(std::string_view position);

  void UnLock();
  void Upgrade();
  void AddViews();
  bool CheckAdsView() const;
  /// Locked, level 1, and on no tank (an empty equip text).
  void DefaultValue();

  /// The drone screen's equip: clears this drone and any drone already on (tank, side), then
  /// writes "<tank keyData>,<side>".
  void EquipOn(const Tank& tank, int side);

  int GetDamage() const;
  int GetHp() const;
  int GetDamage(int lv) const;
  int GetHp(int lv) const;
  /// The band formula with a base the caller gives: in battle, the player's tank damage / 10.
  int CalculatorDmg(int tankDmg, int level, Rality rality) const;
  float GetSpeed(float dfSpeed) const;
  float GetSpeed() const { return stats.tankAtkSpeed; }
  float GetRateDelaySkill() const;

  /// The first roster tank whose keyData is the first part of the drone's equip text.
  static Tank* GetOwner(const Drone& drone);

  void Describe(engine::Fields& fields);

  std::string name;  // also the tail of the analytics event of its unlock
  std::string keyData;
  std::string skeletonData;
  std::string avatar;
  UnlockType unlockType = UnlockType::NONE;
  Rality rality = Rality::D;
  int32_t price = 0;
  int32_t levelStart = 0;
  TankStats stats;
  TankStatsCommander statsCM;
  std::string prefabDroneDir;
  RewardType rewardType = RewardType::NONE;

 private:
  std::shared_ptr<engine::Template> cachePrefabDrone;
};
