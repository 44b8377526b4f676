#pragma once
// PlaneBomber: the bomber of the player's air-strike skill. It crosses the screen from its start
// point and drops a row of bombs on whatever is below.

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/lifetime.h"

namespace engine {
class Object;
}

class PlaneBomber : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  /// Sends the bomber on its run from _posSpawn.
  virtual void Initialized(glm::vec3 _posSpawn, bool _resetHealBar);

  engine::Ref<engine::Object> bomb;  // the bomb template
  engine::LayerMask layerTarget;
  int bombDamage = 300;
  int bombCount = 6;
  float flySpeed = 16.0f;   // world units a second, rightwards
  float firstDrop = 0.6f;   // seconds from the start of the run to the first bomb
  float dropEvery = 0.35f;  // seconds between bombs
  float runSeconds = 4.0f;  // then the bomber is removed

 private:
  bool flying = false;
  float clock = 0.0f;
  int dropped = 0;
};
