#pragma once
// Earlier tries at walking legs, kept for test scenes: nothing in a battle uses them.
//
// Test_LegAnimation steps like the stepping legs but from the start, from the body itself, with
// probes of a fixed length, and turns the body to the line of its first two feet; it walks only
// while its scorpion does. Test_MoveLegs is the same over stretchy single legs, always walking.
// Test_SingleLeg pulls a leg end back within reach of its anchor. Test_LegsMove is a keyboard-driven
// body that holds itself above the ground and swings one leg ahead; Test_MyLeg a one-leg walker
// that steps when its hip gets too far ahead; Test_BodyMove a body pushed by the arrow keys; and
// Test_Angle logs the rotation its Euler angles make.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "enemies/legs/leg_stepper.h"
#include "enemies/legs/scorpion_form.h"
#include "engine/drawing/value_fields.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine
class BaseTank;

class Test_LegAnimation : public LegStepper {
 public:
  Test_LegAnimation() { offsetUp = 0.0f; }  // it steps from the body itself
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnStep() override;

  /// A ray from above the point along -up, 2 x halfRange long: [hit, normal] or [point, (0, 0)].
  std::array<glm::vec2, 2> MatchToSurfaceFromAbove(glm::vec2 point, float halfRange, glm::vec2 up) const;

  engine::Ref<engine::Object> _Scorpion;  // the boss; a component of it tells its form
  bool bodyOrientation = true;
  glm::vec2 lastBodyUp{0.0f, 1.0f};

 protected:
  /// Its step settings, shared with the kinds built on it.
  void DescribeSteps(engine::Fields& fields);
  /// Whether it walks this physics step.
  virtual bool Walking() const;
  /// Rest spots and planted points from the legs as they stand.
  virtual void BeginWalking();
  glm::vec2 FindFoothold(glm::vec3 aim) override;
  float StepShare(int i) const override;

 private:
  void TurnBody();
};

class Test_SingleLeg : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnLateFrame() override;

  engine::Ref<engine::Object> AnchorPoint;
  float maxDistance = 1.0f;
  engine::Ref<engine::Object> LowestPoint;  // the foot
  float maxFootDistance = 2.0f;
  glm::vec3 dir{0.0f};
  glm::vec3 maxPointPos{0.0f};
  bool stopDebug = false;
  float radius = 0.25f;
};

class Test_MoveLegs : public Test_LegAnimation {
 public:
  void Describe(engine::Fields& fields) override;

  std::vector<engine::Ref<Test_SingleLeg>> singleLegs;  // "legTargets" in data

 protected:
  bool Walking() const override { return true; }
  void BeginWalking() override;
};

class Test_LegsMove : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnStep() override;

  /// Where a foot goes next: a double step ahead, on the ground, held its reach above it.
  glm::vec3 NextStep(const Test_SingleLeg& foot, bool isHaftStep) const;

  engine::Ref<engine::Rigidbody2D> rbTank;
  float moveSpeed = 10.0f;
  float offsetGround = 2.0f;
  float hoz = 0.0f;
  std::vector<engine::Ref<Test_SingleLeg>> SingleLegs;
  float stepDistance = 0.5f;
  float stepHighest = 0.5f;
  float smooth = 0.1f;
  float rayDistance = 5.0f;
};

struct FootInfor {
  void Describe(engine::Fields& fields);

  float stepDistance = 1.0f;
  float stepHeight = 1.0f;
  float smooth = 1.0f;
  engine::CurveField forwardCurve;
  engine::CurveField backwardCurve;
};

class Test_MyLeg : public engine::Component {
 public:
  enum class LegType { BackWard = 0, Forward = 1 };

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  glm::vec3 NextStep(const engine::Object& _hip, float _hoz);
  glm::vec3 Hit(glm::vec3 point) const;

  LegType legType = LegType::BackWard;
  engine::Ref<BaseTank> baseTank;
  FootInfor footInfors;
  engine::Ref<engine::Object> hip;
  float rayDis = 5.0f;
  float hoz = 0.0f;
  engine::Ref<engine::Object> currentStep;
  bool walking = false;
  bool debug = false;
  int horizontal = 0;
};

class Test_BodyMove : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnStep() override;

  float _speed = 1.0f;
  engine::Ref<engine::Rigidbody2D> _rb;
};

class Test_Angle : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  glm::vec3 ang{0.0f};  // Euler angles, degrees
};
