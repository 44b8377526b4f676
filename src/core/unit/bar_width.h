#pragma once
// The health bars of every unit are sliced sprites 100 wide at full health and 0 when empty. They
// are drawn about their middle, so a bar that shrinks slides to keep its left end in place.

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/tween/tween.h"

namespace engine {
class Lifetime;
class SpriteRenderer;
}  // namespace engine

namespace unit_bars {

/// Full width of a health bar.
inline constexpr float kFullWidth = 100.0f;

/// Sets a bar's width (0..100) with its left end kept where the full bar's is; `restX` holds the
/// bar's local x at full width and is taken at first use.
void SetBarWidth(engine::SpriteRenderer* bar, std::optional<float>& restX, float width);

/// Moves a bar's width from `from` to `to` through `show`: at once for a duration of 0, else over
/// `duration` seconds after a quarter-second pause. A move still running on `handle` is stopped first.
void MoveBar(const engine::Lifetime* owner, float from, float to, float duration, engine::TweenHandle& handle,
             std::function<void(float)> show);
/// The same for a plain bar, from its present width.
void MoveBar(const engine::Lifetime* owner, engine::SpriteRenderer* bar, std::optional<float>& restX, float width,
             float duration, engine::TweenHandle& handle);

/// A change of a unit's health by `damage` (a negative one heals): the health stays within
/// [0, maxHealth]; at 0 the unit dies, else its bar moves over `barSeconds` and the trailing bar
/// over `trailSeconds`. For tanks, bosses and aircraft alike.
template <class Unit>
void ChangeHealth(Unit& unit, int damage, float barSeconds, float trailSeconds) {
  unit.currentHealth = std::clamp(unit.currentHealth - damage, 0, std::max(unit.maxHealth, 0));
  if (unit.currentHealth <= 0) {
    unit.Death(true);
    return;
  }
  unit.HealthBar(damage, barSeconds);
  unit.ShrinkBar(trailSeconds);
}

}  // namespace unit_bars
