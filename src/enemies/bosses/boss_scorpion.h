#pragma once
// BossScorpion: the tracked scorpion that rises onto legs.
//
// It fights as a tank until its health is down to half. The first hit it takes after that still
// counts, and sets off the transformation: it stands for 7.4 seconds, immune to every hit, while
// its wheels give way to jointed legs; then it walks on as a scorpion, driven by velocity, with
// its own share of the skill list and a shorter working range. The legs read stateBoss every
// frame: they plant their feet while it is Changing and step while it is a Scorpion.

#include <string>
#include <vector>

#include "enemies/bosses/boss_base.h"
#include "enemies/legs/scorpion_form.h"
#include "engine/core/routine.h"

namespace engine {
class BoneDriver;
}

class BossScorpion : public BossBase, public ScorpionForm {
 public:
  using StateBoss = ::StateBoss;

  StateBoss LegsForm() const override { return stateBoss; }

  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  bool CheckCanTakeDamage(int fromLayer) override;
  void TakeDamgeFlame(int _damage) override;
  void Initialized() override;
  void MotorMovement() override;
  void RbMovement() override;
  void UpdateHealth(int _damage, float _t1, float t2) override;
  void OnIdle() override;
  void NewAttack(int _evLevel) override;

  virtual void InitForms(StateBoss form);
  void DeactiveWheels(bool visible);
  void ActiveLegs(bool visible);
  /// The leg bones follow their scene objects instead of the animation.
  void SetOverideLegs();
  void SetIndexSkills();
  void OnTransform();
  engine::Routine IE_WaitTransformDone(float transformDuration);
  /// The end of the change: on its legs, and off toward the player.
  virtual void TransformDone();
  /// The body's walk in scorpion form.
  void RbScorpionMove();
  void rbMove(float speed);
  void MortorScorpionMove() { moterSpeed = kScorpionMotorSpeed; }

  StateBoss stateBoss = StateBoss::Tank;
  float scorpionMoveSpeed = 150.0f;  // velocity per unit of drive, over a physics step
  int currentIndexStart = 0;
  int currentIndexEnd = 0;  // excluded
  int indexSkill = 0;       // the scorpion's skills begin here
  std::vector<engine::Ref<engine::Object>> ObjLegs;
  // The wheels as the rig draws them: slots of the boss's skeleton, emptied while it walks on legs.
  std::vector<std::string> SprWheels;
  std::vector<engine::Ref<engine::BoneDriver>> skeletonUtilityLegs;

  static constexpr float kTransformSeconds = 7.4f;
  static constexpr float kScorpionRadius = 15.0f;  // detectRadius once on legs
  static constexpr float kScorpionMotorSpeed = 1000.0f;
};
