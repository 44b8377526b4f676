#pragma once
// PassingPlane: an aircraft that crosses the view in a straight line, the enemy bomber and the
// player's air-strike bomber. It flies at moveSpeed × (endPoint − startPoint), nose first, looks
// straight down on its way, and the first time it sees the player's own tank below it makes one
// attack; a second later it may leave, and once it is past either edge of the view the kind
// decides what leaving means (a new pass, or the end).

#include <glm/vec3.hpp>

#include "enemies/aircraft/base_plane.h"

class PassingPlane : public BasePlane {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  /// BasePlane's set-up, a fresh pass, the incoming warning and the velocity.
  void Initialized(glm::vec3 _posSpawn, bool _resetHealBar) override;
  /// The look down: over the player's tank, one attack, and leave may be taken a second later.
  void Action();
  void PlaneMovement();

  glm::vec3 offset{0.0f};  // where the look down starts, from the aircraft
  bool drop = false;       // this pass's attack has been tried
  bool dropDone = false;   // and a second has passed since
  bool deactive = false;   // gone from the view, waiting for the next pass

 protected:
  /// Past an edge of the view with the pass's attack done.
  virtual void LeftView() = 0;

 private:
  engine::RoutineHandle dropDoneRoutine;
};
