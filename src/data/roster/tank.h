#pragma once
// One tank model the player can own. The model's editor data (names, pictures, rarity, price, base
// stats, evolution costs) comes from the roster table; the player's state of it (level, evolution
// level, unlock, chosen skin, ad views) lives in the settings store under keys that begin with the
// model's keyData ("Tank_3_Level").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/config/rality.h"
#include "data/reward_type.h"
#include "data/roster/tank_stats.h"
#include "data/roster/unlock_type.h"
#include "engine/core/fields.h"

namespace engine {
class Template;
}
class Drone;

/// What a model's special-skill button sets off: nothing (the model has none), a shot of its own
/// bullet, an electric pulse along the ground, or a strike at close quarters (a ram or a flame).
ENGINE_ENUM(SpecialKind, int32_t, NONE = 0, SHOT = 1, PULSE = 2, CLOSE = 3)

class Tank {
 public:
  /// The unit template at prefabTankDir, and the second form at prefabTankDir + "_v2" (none when
  /// missing). Kept after the first load while the game manager's IsCacheLoad is on.
  std::shared_ptr<engine::Template> prefabTank();
  std::shared_ptr<engine::Template> prefabTankV2();

  // Saved state.
  int level() const;
  void SetLevel(int value);
  int evolveLevel() const;
  void SetEvolveLevel(int value);
  /// True when 1 is stored or the model is owned from the start (unlockType NONE).
  bool isUnlock() const;
  void SetIsUnlock(bool unlocked);
  int skinSelected() const;
  void SetSkinSelected(int skin);
  int NumberOfAdsView() const;

  void AddViews();
  bool CheckAdsView() const;
  /// Level + 1; the garage checks the cap and charges the price.
  void Upgrade();
  void UnLock();
  /// Locked, level 1, evolution level 1 (before a cloud record is applied).
  void DefaultValue();

  /// The evolution level bounded to the model's levels 1..evolveResource.size().
  int BoundedEvolveLevel(int evolution) const;
  /// The last evolution level: the length of evolveResource.
  int EvolutionLevels() const { return static_cast<int>(evolveResource.size()); }
  /// Cards for the step from evolution level e to e + 1; 0 for a level without a step.
  int EvolveCost(int e) const;

  Drone* GetDrone(int dir) const;
  Drone* GetLeftDrone() const { return GetDrone(0); }
  Drone* GetRightDrone() const { return GetDrone(1); }

  /// The player's own tank at its saved level and evolution, with VIP and tech bonuses.
  int GetDamage() const;
  int GetHp() const;
  /// GetDamage() for another level and evolution level (another player's tank in the rankings).
  int GetDamageTank(int level, int evolveLevel) const;
  /// A commander-mode unit from a sync record; levelStart is not added.
  int GetDamage(int lv, int lvEvo) const;
  int GetHp(int lv, int lvEvo) const;
  float GetSpeed(float dfSpeed) const;
  float GetSpeed() const { return stats.tankAtkSpeed; }
  float GetRateDelaySkill() const;

  void Describe(engine::Fields& fields);

  std::string name;
  std::string keyData;
  std::string skeletonData;      // skeleton of evolution level 1 (and all levels without a second)
  std::string skeletonDataVer2;  // second skeleton, from evolution level 2; empty for none
  std::vector<std::string> avatars;
  UnlockType unlockType = UnlockType::NONE;
  Rality rality = Rality::D;
  int32_t price = 0;  // in the currency of unlockType; ad views for WATCH_ADS
  int32_t levelStart = 0;
  TankStats stats;
  TankStatsCommander statsCM;
  std::string prefabTankDir;
  std::vector<int32_t> evolveResource;  // entry e − 1: cards to leave evolution level e
  std::string AudioMove;
  RewardType rewardType = RewardType::NONE;
  RewardType evoCardType = RewardType::NONE;
  std::vector<std::string> avatarsSkins;
  SpecialKind special = SpecialKind::NONE;  // the battle tests hold the unit template to it

 private:
  int DamageAt(int level, int evolution) const;
  std::shared_ptr<engine::Template> LoadTemplate(const std::string& path,
                                                 std::shared_ptr<engine::Template>& cache) const;

  std::shared_ptr<engine::Template> cachePrefabTank;
  std::shared_ptr<engine::Template> cachePrefabTankV2;
};
