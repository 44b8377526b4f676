#pragma once
// BossBase: the tank at the end of every fourth adventure level and of the boss fight.
//
// A boss is a heavy tank with a health bar of its own on the battle screen. It waits out the
// camera's intro, then holds at a distance ahead of the player's tank and works through its skill
// rotation. Its death differs by mode: in adventure it counts a kill and feeds the boss quests; in
// a boss fight it never dies but wins the player a chest and comes straight back with the next
// turn's stats.

#include "core/level/base_enemy.h"
#include "core/unit/base_tank.h"
#include "enemies/single_enemy.h"

class BossBase : public BaseTank, public BaseEnemy, public IDropItem {
 public:
  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnFrame() override;
  void OnStep() override;

  void Initialized() override;
  void StopMove() override;
  void GunRecoil() override;
  void ResetHealthBar() override;
  void UpdateHealth(int _damage, float _t1, float t2) override;
  void HealthBar(int _damage, float _duration) override;
  void Death(bool destroyOndeath) override;

  void InitializedStarts(int hp, int dmg) override;
  void DropItem() override;

  void OnIntro();
  void HideHealthBar();
  /// The decision of one physics step.
  void AIBot();

  float introDuration = 0.0f;  // seconds of the boss's own intro; 0 for none
  int BossLevel = 3;
  float detectRadius = 0.0f;
  int turn = 0;  // revivals so far in a boss fight
  float lenLeft2Stop = 20.0f;
  float lenRight2Stop = 20.0f;
  float lenStop2Left = 20.0f;
  engine::LayerMask layerPlayer;
  int stateMove = -100;  // -100 not started, 0 standing, -1 approaching, 1 retreating
  float timeStop = 0.0f;
  float timeCheckStop2Move = -1.0f;  // seconds a standing boss waits before it may back off

 private:
  void Stand(bool fullHealth);

  bool setUp = false;
};
