#pragma once
// PlaneGunFire: the enemy gunship. It hovers in the upper right of the view and, at each point it
// reaches, turns toward the player's tank and walks its aim point onto it.

#include "enemies/aircraft/hover_plane.h"

class PlaneGunFire : public HoverPlane {
 public:
  /// Half of the wave's health; then set up where it stands.
  void InitializedStarts(int hp, int dmg) override;

 protected:
  void LookAtPlayer() override;
};
