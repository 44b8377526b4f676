#pragma once
// The roster of tank models, in display order: a model's position is its roster index, and the
// reward kind TANK_n names roster index n − 1. The static helpers act on the roster of the game's
// tables. Remote configuration may override each model's unlock way, rarity, price and start level
// (UpdateTankData); the change lives in memory and is made again at every start from the cached
// table.

#include <string_view>
#include <vector>

#include "data/roster/tank.h"
#include "data/roster/tank_look.h"

class PlayerTank {
 public:
  static constexpr std::string_view kPath = "tables/tanks.json";

  /// The roster of the game's tables.
  static PlayerTank& Hub();

  /// The one model whose keyData is the saved current tank; nullptr (with an error logged) when
  /// none or more than one matches.
  static Tank* GetCurrentTank();
  /// The one model that this reward kind grants; nullptr (with an error logged) otherwise.
  static Tank* GetTank(RewardType tankType);
  /// The sum of GetDamage() over owned models: the player's power figure.
  static int SumPower();
  /// The player's own evolution cards of roster index id (0 for an index outside the roster).
  static int GetEvoCard(int id);
  static RewardType GetEvoCardType(int id);
  static void AddEvoCard(int id, int value, std::string_view where);

  /// Applies the cached remote tank table: element i overrides roster entry i's unlockType,
  /// rality, price and levelStart (a missing field copies its zero value). A table that is not a
  /// clean JSON array of such records is ignored whole, so a damaged one cannot break a start;
  /// elements past the roster's end are ignored.
  static void UpdateTankData();

  /// Shows model `id` at evolution evolv (−1: the saved one) on a screen skeleton.
  static void SetTankGraphicPreview(SkeletonTarget& skeletonGraphic, int id, int evolv);
  /// The same by reward kind.
  static void SetTankGraphicPreview(SkeletonTarget& skeletonGraphic, RewardType tankType, int elv);
  /// Dresses the battle tank's skeleton.
  static void SetSkinTank(SkeletonTarget& skeletonAnimation, RewardType tankType, int evolv, bool isSkeInit);

  /// The look of a model at an evolution level within its levels, as the three operations show it.
  static TankLook LookOf(const Tank& tank, int evolution, bool initialiseWithoutSecond, bool playIdle);

  void Describe(engine::Fields& fields) { fields("playerTank", playerTank); }

  std::vector<Tank> playerTank;
};
