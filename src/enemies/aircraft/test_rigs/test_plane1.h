#pragma once
// Test_Plane1: the first form of the bomber's drop and attack, kept for a test map. It neither
// flies nor runs by itself: whoever holds it calls Action, which looks straight down and, the first
// time it finds the player's tank there, fires the next attack slot at once (no clips here), then
// counts the drop as done once its bombs have had time to leave, a quarter second each and one
// more.

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

#include "core/unit/skill_config.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/lifetime.h"

class Test_Plane1 : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// The look down: over the player's tank, one attack, and the drop done after the bombs.
  void Action();
  /// One try of the attack loop: the slot fires at once when the cooldown allows.
  void NewAttack();
  /// Back to the first slot.
  void AttackInitialized();
  /// Only slots without a requirement fire.
  bool IsAttack(RequireAttack type) const;
  /// The cooldown's progress, 0..1.
  float BulletReloadRate() const;

  bool drop = false;
  bool dropDone = false;
  glm::vec3 offset{0.0f};  // where the look down starts, from the rig
  int bomNum = 3;          // bombs of one drop

  std::vector<SkillConfig> skillCf;
  bool isRandom = false;
  int indexAttack = 0;
  std::optional<SkillConfig> currentSkill;
  float lastTimeAttack = 0.0f;  // game seconds
  float delayAttack = 0.0f;
  int countRandomDuplicate = 0;
  int damage = 0;
  float speedBullet = 0.0f;
  engine::LayerMask layerTarget;

 private:
  engine::RoutineHandle dropDoneRoutine;
};
