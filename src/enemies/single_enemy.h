#pragma once
// SingleEnemy: the ordinary enemy tank of the battle waves.
//
// It drives on its own wheel joints like every tank; what it adds is the decision of each physics
// step: advance on the player (leftwards), queue behind another enemy, hold at its stop circle,
// back off when too close or when the slope would make it shoot over the player, and attack when
// the player is in reach. It also plays its part in the first battle's tutorial, can be a suicide
// tank that blows itself up at the player, and keeps the books of its death (the map's enemy list,
// the kill count, the battle drop, the kill quests).
//
// IDropItem is the interface of enemies that leave a battle drop where they die.

#include <glm/vec3.hpp>

#include "core/level/base_enemy.h"
#include "core/unit/base_tank.h"
#include "core/unit/enemy_faces.h"
#include "data/level/level.h"
#include "engine/core/layers.h"

namespace engine {
class Collider;
}

/// An enemy that leaves the battle drop due at its position when it dies.
class IDropItem {
 public:
  virtual ~IDropItem() = default;
  virtual void DropItem() = 0;
};

class SingleEnemy : public BaseTank, public BaseEnemy, public IDropItem, public WaveTankFace {
 public:
  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnFrame() override;
  void OnStep() override;

  void GunRecoil() override;
  void TakeStun() override;
  void Death(bool destroyOndeath) override;

  void InitializedStarts(int hp, int dmg) override;
  void DropItem() override;

  /// The decision of one physics step.
  void AIBot();
  /// Throws the tank and its barrel up and back; nothing in a battle calls it.
  void ThrownAway();
  /// A developer control: attack on the T key.
  void KeyBoardControl();

  TypeEnemy typeEnemy{};
  bool isKeyBoardMove = false;
  float detectRadius = 0.0f;  // the attack circle has 1.15 times this radius
  engine::LayerMask layerEnemy;
  engine::LayerMask layerPlayer;
  glm::vec3 offset{0.0f};   // player ray origin from the fire point
  glm::vec3 offset2{0.0f};  // blocker ray origin from the fire point
  float rayLen = 0.0f;
  float rayLen2 = 0.0f;
  bool lastHitGround = false;
  bool isTutorialEnemy = false;
  TypeEnemy WaveKind() const override { return typeEnemy; }
  void MarkTutorialEnemy() override { isTutorialEnemy = true; }
  float moveRadius = 0.0f;  // radius of the stop circle, chosen once at set-up
  bool isSuicide = false;

 protected:
  void Advance();
  /// Backs off; a suicide tank never does and keeps driving at the player.
  void Retreat();
  /// The player is within reach: attack, or with isSuicide blow up.
  virtual void OnPlayerInReach(engine::Collider* found);
  /// Each physics step of the spawn cooldown.
  virtual void WhileSpawning(float /*step*/) {}
  /// What the death adds to the wreck: the kill count and the kill quests.
  virtual void CountDeath();
  void SelfDestruct(engine::Collider* hit);

  bool setUp = false;
};
