#pragma once
// TankSuicide: the little suicide tank that a boss keeps sending out (SuicideTankAttack). It grows
// to full size in its first second, drives at the player's tank like any foe but never backs off,
// and once the tank is in reach it stops and blows itself up with the self-destruct attack of its
// first skill. It is no wave enemy: its death counts no kill and feeds no quest; it tells the boss
// skill that a place is free for the next one, and it still leaves the level's next drop.

#include "enemies/single_enemy.h"

class SuicideTankAttack;

class TankSuicide : public SingleEnemy {
 public:
  TankSuicide() { isSuicide = true; }

  /// What the spawning skill gives a new tank: itself, health and damage, a second to grow.
  void InitSuicide(SuicideTankAttack* _suicideTank, int _hp, int _dmg);

  engine::Ref<SuicideTankAttack> suicideTank;  // the skill that sent it; none when placed otherwise

 protected:
  /// Grows toward full size (scale 0.5 to 1, facing kept) while the spawn second runs.
  void WhileSpawning(float step) override;
  void CountDeath() override;
};
