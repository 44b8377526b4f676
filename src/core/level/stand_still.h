#pragma once
// The battle that stands still: foes are out and none of them has lost health, nor died, for
// kStandStillSeconds of play. Nothing then can change any more (the player's tank cannot reach
// them, or nobody fires), so the battle ends as lost: the foes held the field.

#include <cstdint>

namespace engine {
class Object;
}

/// Seconds of play with foes out and none of them harmed after which a battle stands still.
inline constexpr float kStandStillSeconds = 180.0f;

class StandStill {
 public:
  /// Looks at the foes under `spawner` (every unit the waves let out stands there) once a second
  /// of play; true once the battle has stood still. `kills` is the battle's kill count.
  bool Update(const engine::Object& spawner, int32_t kills, float deltaTime);

 private:
  float still_ = 0.0f;  // seconds of play since a foe was last harmed, while foes are out
  float sinceLook_ = 0.0f;
  int64_t health_ = -1;  // the standing foes' health at the last look; -1 when none stood
  int32_t kills_ = 0;
};
