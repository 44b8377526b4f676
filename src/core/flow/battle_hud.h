#pragma once
// What the battle tells its heads-up display, which stands with the screens above it: the controls on
// or off, the boss warning, the boss's health bar and chest counter, where the pause button is, and
// where the counters of the items picked up stand.
// GameplayUI is the one; the battle finds it in the scene as a component of this kind, shown or
// hidden, and a scene without one (a test scene of a single part) goes without.

#include "data/reward_type.h"
#include "engine/core/scene.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

class BattleHud {
 public:
  virtual ~BattleHud() = default;

  virtual void ActiveHpBoss(bool isActive) = 0;
  virtual void ActiveInput(bool isActive) = 0;
  virtual void ActiveWarning(bool isActive) = 0;
  /// Health left, or in a boss fight the damage dealt to this boss.
  virtual void UpdateHpBoss(bool isLerp, int currentHealth, int maxHealth) = 0;
  virtual void UpdateBossChest() = 0;
  /// Null when the HUD has none.
  virtual engine::Button* PauseButton() const = 0;
  /// Whether the HUD keeps a counter for items of this kind; the counter of that kind, null when it
  /// has none or its counter is gone.
  virtual bool CountsCollection(RewardType type) const = 0;
  virtual engine::Object* CollectionCounter(RewardType type) const = 0;
  /// Adds to the battle's count of a collection item; ignored for an item without a counter.
  virtual void SetTextCollection(RewardType type, int value) = 0;

  /// The HUD of the scene; only an active one when includeInactive is false.
  static BattleHud* Of(const engine::Scene& scene, bool includeInactive = true) {
    return scene.FindComponent<BattleHud>(includeInactive);
  }
};
