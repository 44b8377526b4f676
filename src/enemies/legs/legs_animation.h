#pragma once
// The legs of the scorpion boss, and a leg end that settles on the ground.
//
// LegsAnimation steps the scorpion form's legs. It follows the boss's form: nothing while the boss
// is a tank; when the change begins it lays each leg target, over two seconds, on the ground under
// its marker in `legsInit`; once the boss walks, it steps (LegStepper) from wherever the targets
// stand, and finds each new foothold with one probe straight down through the aim point.
//
// LegAboveSurface, when it starts, puts its leg end on the ground below it (or below its hip, when
// the ground under it is out of the leg's reach), held offset2Surface above it and turned to the
// slope; it can then give the leg a collision edge through PointEdge.

#include <vector>

#include "enemies/legs/leg_stepper.h"
#include "enemies/legs/scorpion_form.h"

class LegsAnimation : public LegStepper {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnStep() override;

  /// Each frame: lays out the changing pose, then begins stepping, as the boss's form allows.
  void InitFirst();
  /// Tweens every leg target to the ground under its marker, once, while the boss is changing.
  void SetupLegs();

  engine::Ref<engine::Object> _Scorpion;  // the boss; a component of it tells its form
  std::vector<engine::Ref<engine::Object>> legsInit;
  bool initFirstTimes = false;
  bool startingSetup = false;
  glm::vec3 targetPointTest{0.0f};

 protected:
  glm::vec2 FindFoothold(glm::vec3 aim) override;

 private:
  StateBoss Form() const;
};

class LegAboveSurface : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

  /// A ray 100 units straight down from the point: the ground (z 0), or the leg end's own position.
  glm::vec3 Hit(glm::vec3 point) const;
  /// Gives EdCol an edge collider through the PointEdge points, the last one on the leg end.
  void AddEdgeCol();

  float offset2Surface = 0.0f;
  engine::Ref<engine::Object> RootLeg;
  float maxLegStretch = 0.0f;
  float anglePlus = 90.0f;
  engine::Ref<engine::Object> EdCol;
  std::vector<engine::Ref<engine::Object>> PointEdge;
};
