#pragma once
// What a unit asks of the weapon that an attack slot fires (SkillConfig::attackType). Every weapon
// skill is a BaseAttack, which stands above the units with the other weapons and shows this face;
// the units, the player's controller and the attack cycle arm it, fire it and read its aim through
// it alone.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/layers.h"

namespace engine {
class Object;
}

/// The owner's hit report: (true, point) per target that took damage, (false, point) per struck
/// collider that took none, and (false, own position) once when a bullet or weapon goes away.
using ProjectileReport = std::function<void(bool hit, glm::vec3 point)>;

class AttackFace : public engine::Component {
 public:
  /// Arms the weapon for its owner: the facing (+1 or -1), the bullet layer and what it may hit.
  virtual void Init(int dicMove, int bulletLayer, engine::LayerMask _layerTarget) = 0;
  /// The owner's hit report, for the weapon and the bullets it fires.
  virtual void InitCB(ProjectileReport cbResult1) = 0;
  /// Chooses the bullet template for a 1-based evolution level.
  virtual void ChangeLvBullet(int _evLevel) = 0;
  /// One use of the skill: starts the burst and returns at once.
  virtual void OnShoot(int _damage, float _bulletSpeed, bool autoCalculateFireDir, engine::LayerMask _layerTarget) = 0;
  /// The weapon's damage weight.
  virtual float TotalRateDame() = 0;
  /// A melee skill, which its owner fights at close range.
  virtual bool IsNearSkill() const = 0;
  /// The weapon's aim point minus its shoot origin, not normalised; zero when either is unset.
  virtual glm::vec3 FireVector() const = 0;
  /// The weapon's own barrel, which its unit turns to aim; none when it has none to turn.
  virtual engine::Object* TargetBarrel() const = 0;
};
