#pragma once
// TankSuicide: the little suicide tank that a boss keeps sending out (SuicideTankAttack). It grows
// to full size in its first second, drives at the player's tank like any foe but never backs off,
// and once the tank is in reach it stops and blows itself up with the self-destruct attack of its
// first skill. It is no wave enemy: its death counts no kill and feeds no quest; it tells the boss
// skill that a place is free for the next one, and it still leaves the level's next drop.
//
// It comes out of a gate or hatch inside its boss's hull, so it rolls out through the boss: while
// its hull still overlaps the boss's it stands on the wrecks' layer, which meets only the ground,
// and it takes its own layer back once it is clear.

#include "enemies/single_enemy.h"

class SuicideTankAttack;

class TankSuicide : public SingleEnemy, public SuicideFace {
 public:
  TankSuicide() { isSuicide = true; }

  /// What the spawning skill gives a new tank: itself, health and damage, a second to grow.
  void InitSuicide(SuicideTankAttack* _suicideTank, int _hp, int _dmg);
  void InitSuicideFrom(AttackFace* skill, int _hp, int _dmg) override;
  void OnStep() override;

  /// Still inside the boss that sent it.
  bool Leaving() const { return leaving; }

  engine::Ref<SuicideTankAttack> suicideTank;  // the skill that sent it; none when placed otherwise

 protected:
  /// Grows toward full size (scale 0.5 to 1, facing kept) while the spawn second runs.
  void WhileSpawning(float step) override;
  void CountDeath() override;

 private:
  /// Takes its own layer back once no collider of its hull overlaps one of the boss's.
  void StepOutOfBoss();

  engine::Ref<BaseTank> sender;  // the boss it is rolling out of
  bool leaving = false;
  int ownLayer = 0;
};
