#pragma once
// What the battle tells its heads-up display, which stands with the screens above it: the controls on
// or off, the boss warning, the boss's health bar and chest counter, and where the pause button is.
// GameplayUI is the one; the battle finds it in the scene as a component of this kind, shown or
// hidden, and a scene without one (a test scene of a single part) goes without.

#include "engine/core/scene.h"

namespace engine {
class Button;
}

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

  /// The HUD of the scene; only an active one when includeInactive is false.
  static BattleHud* Of(const engine::Scene& scene, bool includeInactive = true) {
    return scene.FindComponent<BattleHud>(includeInactive);
  }
};
