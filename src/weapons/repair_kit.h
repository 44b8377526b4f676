#pragma once
// RepairKit: the supply crate dropped into a battle. The player collects it by shooting it, and it
// heals the tank by half its health. The first two kits of an installation are free; from the
// third on, a hit offers a rewarded ad, and only an ad that pays out heals.

#include "core/level/supply_faces.h"
#include "core/unit/can_take_damage.h"
#include "engine/core/component.h"

class RepairKit : public engine::Component, public CanTakeDamage, public SupplyCrateFace {
 public:
  static constexpr int MaxFreeGet = 2;

  void Describe(engine::Fields& fields) override;

  bool CheckCanTakeDamage(int) override { return true; }
  void TakeDamage(int, glm::vec2, float) override { OnActive(); }
  void TakeDamgeFlame(int) override { OnActive(); }

  void OnActive();

  /// Free kits used so far, over the whole life of the installation (settings "free_repair_kit").
  static int freeCount();
  static void freeCount(int value);

  int healPercent = 50;

 private:
  void Heal();
};
