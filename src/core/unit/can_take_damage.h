#pragma once
// CanTakeDamage: what every object that weapons can hurt answers to. Attackers look for it on the
// struck collider's object or one of its parents, ask CheckCanTakeDamage with the physics layer of
// their own object, and then deal one of the two kinds of damage.

#include <glm/vec2.hpp>

namespace engine {
class Collider;
}

class CanTakeDamage {
 public:
  virtual ~CanTakeDamage() = default;

  /// Whether a hit from an object on physics layer `fromLayer` may hurt this object now.
  virtual bool CheckCanTakeDamage(int fromLayer) = 0;
  /// A hit with knock-back: a positive `_knockBack` pushes against the facing, a negative one along it.
  virtual void TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) = 0;
  /// Damage without knock-back: flame, lightning, poison and other damage over time.
  virtual void TakeDamgeFlame(int _damage) = 0;
};

/// The first enabled damage interface on the collider's object or one of its parents; one that is
/// switched off is passed over.
CanTakeDamage* EnabledDamageInterfaceOf(engine::Collider& collider);
