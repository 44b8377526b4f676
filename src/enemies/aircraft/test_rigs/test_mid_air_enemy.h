#pragma once
// Test_Mid_air_Enemy: an earlier hovering aircraft, for trying aircraft out on a test map. It
// hovers as the gunship does and aims, at each point it reaches, as the hovering enemy does, at the
// player's tank itself. It takes no wave stats of its own: whoever places it sets it up.

#include "enemies/aircraft/hover_plane.h"

class Test_Mid_air_Enemy : public HoverPlane {
 protected:
  void LookAtPlayer() override;
};
