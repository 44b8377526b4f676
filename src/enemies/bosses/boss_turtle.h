#pragma once
// BossTurtle: the armoured turtle with three bodies.
//
// It starts as a rolling ball whose shell has a red side and a blue side. Hits on the shell move a
// two-sided shield bar instead of its health, so a ball cannot die; whichever side gives way
// decides what it opens into: the red form (the blue side broke) or the blue form (the red side
// broke), each a driving boss with its own skeleton, collider and share of the skill list. It never
// closes again, also not after a boss-fight comeback. The spin and jump skills work only in the
// ball: the spin stuns the turtle and ends its stun through TurtleShell.

#include <vector>

#include "enemies/bosses/boss_base.h"
#include "weapons/mace_turtle_skills.h"

namespace engine {
class Collider;
}

class BossTurtle : public BossBase, public TurtleShell {
 public:
  /// Index of each form's body in the three form lists.
  static constexpr int kBallIndex = 0;
  static constexpr int kRedIndex = 1;
  static constexpr int kBlueIndex = 2;

  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

  void TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) override;
  void TakeDamgeFlame(int _damage) override;
  void Initialized() override;
  void RbMovement() override;
  void TakeStun() override;
  void Death(bool destroyOndeath) override;
  void OnIdle() override;
  void NewAttack(int _evLevel) override;

  BossForms GetBossForm() const override { return bossForms; }
  void StunDone() override;

  void InitForms(BossForms form);
  void SetIndexSkills();
  void UpdateBallHealth(int damage, float t1, float t2);
  /// Whether a point lies on the red side of the shell (ties count as red).
  bool IsRedShield(glm::vec3 hit) const;
  void HealthBarBall(int damage, float duration);
  void ResetHealthBarBall();
  void OnTransform();
  void BallRotation();
  void BallStopRotation();

  // Developer controls; nothing in a battle calls them.
  /// A hit on the shell, whatever the form.
  void TakeDamageOnBall(int _damage, glm::vec2 _direc, float _knockBack);
  /// Opens the turtle straight into a form, without the shield's break.
  void OnRedForm();
  void OnBlueForm();
  /// Sets the form after some seconds.
  engine::Routine IE_ChangeForms(BossForms form, float seconds);
  int GetIndexAttack() const { return indexAttack; }

  std::vector<engine::Ref<engine::SkeletonAnimation>> skeForms;
  std::vector<engine::Ref<engine::Collider>> colForms;
  std::vector<engine::Ref<engine::Object>> ObjForm;
  engine::Ref<engine::Object> PointRed;
  engine::Ref<engine::Object> PointBlue;
  engine::Ref<PlayerDeath> FXBreakRedShield;
  engine::Ref<PlayerDeath> FXBreakBlueShield;
  BossForms bossForms = BossForms::Ball;
  int currentIndexStart = 0;
  int currentIndexEnd = 0;   // excluded
  int indexSkillSplit1 = 0;  // the red form's skills begin here
  int indexSkillSplit2 = 0;  // the blue form's skills begin here
  float SpeedRot = 10.0f;    // share of the ball's spin step taken each frame, in tenths
  engine::Ref<engine::Object> ObjHealthBallBar;
  engine::Ref<engine::SpriteRenderer> sprBallHealth;  // width 0..200
  float ballHealth = 0.0f;
  float currentBallHealth = 0.0f;
  engine::TweenHandle tw_BallHealth;

  static constexpr float kBallBarWidth = 200.0f;

 protected:
  void FirstRun() override;

 private:
  static int IndexOf(BossForms form);
  void SetBallBarWidth(float width);

  std::optional<float> ballBarRestX_;
};
