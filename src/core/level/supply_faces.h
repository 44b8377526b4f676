#pragma once
// What the level map asks of the supplies it sends into a battle, which stand above it: the supply
// plane (PlaneHealer, with the aircraft) and the repair crate that the plane drops (RepairKit, with
// the weapons). The map finds them as components of these kinds.

#include <glm/vec3.hpp>

#include "engine/core/component.h"

/// The supply plane, which the map sends in from the right of the view: a template of it is a
/// field of the map.
class SupplyPlaneFace : public engine::Component {
 public:
  /// Sends the plane off from _posSpawn.
  virtual void Initialized(glm::vec3 _posSpawn) = 0;
};

/// A repair crate lying on the map: while one waits to be collected, the map sends no plane.
class SupplyCrateFace {
 public:
  virtual ~SupplyCrateFace() = default;
};
