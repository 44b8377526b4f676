#pragma once
// MidAirEnemy: the hovering enemy aircraft. It hovers like the gunship, but it aims every frame,
// at a point above the player's tank (where enemies aim at a tank), and it can lay several guns
// at once. It takes the wave's health whole.

#include "enemies/aircraft/hover_plane.h"

class MidAirEnemy : public HoverPlane {
 public:
  void InitializedStarts(int hp, int dmg) override;
  void Initialized(glm::vec3 _posSpawn, bool _resetHealBar) override;

  engine::Ref<PlayerController> playerController;  // the tank it aims at; taken again after a revive

 protected:
  void AimEveryFrame() override;
};
