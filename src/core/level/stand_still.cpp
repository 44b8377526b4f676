#include "core/level/stand_still.h"

#include "core/player/player_controller.h"
#include "core/unit/base_tank.h"
#include "core/unit/enemy_faces.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"

namespace {

constexpr float kLookEvery = 1.0f;  // seconds of play

struct Foes {
  int64_t health = 0;
  int standing = 0;
};

// The units under the map's root: the waves' foes, and the player's tank, which is no foe.
Foes LookAtFoes(const engine::Object& spawner) {
  Foes foes;
  for (const engine::Object* unit : spawner.Children()) {
    for (const auto& component : unit->Components()) {
      if (const auto* tank = engine::ComponentAs<BaseTank>(component.get())) {
        // The player's own tank stands on the map beside its foes.
        if (!tank->isDeath && !engine::ComponentAs<PlayerController>(component.get())) {
          foes.health += tank->currentHealth;
          ++foes.standing;
        }
        break;
      }
      if (const auto* aircraft = engine::ComponentAs<AircraftFace>(component.get())) {
        if (!aircraft->IsShotDown()) {
          foes.health += aircraft->Health();
          ++foes.standing;
        }
        break;
      }
    }
  }
  return foes;
}

}  // namespace

bool StandStill::Update(const engine::Object& spawner, int32_t kills, float deltaTime) {
  sinceLook_ += deltaTime;
  if (sinceLook_ < kLookEvery) return false;
  const float looked = sinceLook_;
  sinceLook_ = 0.0f;
  const Foes foes = LookAtFoes(spawner);
  // Nobody to fight (between waves) is no standing still, and neither is a foe harmed or killed.
  // A newcomer adds its health, so only a fall counts.
  const bool harmed = kills != kills_ || (health_ >= 0 && foes.health < health_);
  kills_ = kills;
  health_ = foes.standing > 0 ? foes.health : -1;
  if (foes.standing == 0 || harmed) {
    still_ = 0.0f;
    return false;
  }
  still_ += looked;
  return still_ >= kStandStillSeconds;
}
