#pragma once
// Test_Boss11_Scorpion: the scorpion as the leg prototypes are tried on. No level sends it.
//
// It differs from the battle's scorpion where a leg rig needs it to: it changes at a third of its
// health rather than half, and on legs every later hit below that third sets the change off again,
// so the legs can be watched planting and rising over and over. It keeps its working range, folds
// each leg bone's object to −95° as the legs come out, walks at twice moveSpeed, stays put when
// the change ends, and logs its velocity every frame.

#include "enemies/bosses/boss_scorpion.h"

class Test_Boss11_Scorpion : public BossScorpion {
 public:
  using StateBoss = BossScorpion::StateBoss;

  void OnFrame() override;

  void TakeDamage(int _damage, glm::vec2 _direc, float _knockBack) override;
  void TakeDamgeFlame(int _damage) override;
  bool CheckCanTakeDamage(int fromLayer) override { return BaseTank::CheckCanTakeDamage(fromLayer); }
  void RbMovement() override;
  void UpdateHealth(int _damage, float _t1, float t2) override;
  void InitForms(StateBoss form) override;
  void TransformDone() override;

  static constexpr float kLegFold = -95.0f;  // degrees of each leg bone's object on legs
  static constexpr float kLegFoldSeconds = 2.0f;
  static constexpr float kWalkFactor = 2.0f;  // of moveSpeed
};

/// The first boss's stand-in on the test bench; it does nothing.
class Test_Boss1 : public engine::Component {};
