/*
 * Flies a bomber along a straight timed run. Initialized places it and resets the clock and bomb
 * count; until then OnFrame does nothing. Each frame moves it, releases at most one bomb when the
 * next is due, and destroys the bomber when its time is up.
 */
#include "enemies/plane_bomber.h"

#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "weapons/projectile.h"

ENGINE_COMPONENT(PlaneBomber);

namespace {
// Bombs leave the bomber with a little of its speed and fall from there.
constexpr float kBombCarry = 0.25f;
}  // namespace

void PlaneBomber::Describe(engine::Fields& fields) {
  fields("bomb", bomb);
  fields("layerTarget", layerTarget);
  fields("bombDamage", bombDamage);
  fields("bombCount", bombCount);
  fields("flySpeed", flySpeed);
  fields("firstDrop", firstDrop);
  fields("dropEvery", dropEvery);
  fields("runSeconds", runSeconds);
}

void PlaneBomber::Initialized(glm::vec3 _posSpawn, bool) {
  Obj().SetPosition(_posSpawn);
  Obj().SetActive(true);
  flying = true;
  clock = 0.0f;
  dropped = 0;
}

void PlaneBomber::OnFrame() {
  if (!flying) return;
  const float dt = GetTime().deltaTime;
  clock += dt;
  glm::vec3 p = Obj().Position();
  p.x += flySpeed * dt;
  Obj().SetPosition(p);
  // With the defaults the first bomb is due at 0.6 s and the sixth at 0.6 + 0.35 × 5 = 2.35 s,
  // well within the 4 s run. After a long frame, overdue bombs follow one a frame.
  const float due = firstDrop + dropEvery * static_cast<float>(dropped);
  if (dropped < bombCount && clock >= due) {
    ++dropped;
    if (engine::Object* prototype = bomb.Get()) {
      engine::Object* parent = nullptr;
      if (LevelManager* levels = LevelManager::Instance()) {
        // Bombs hang under the map, not the bomber, so they outlast its removal.
        if (LevelData* map = levels->currentMap.Get()) parent = &map->Obj();
      }
      engine::Object* made = engine::Instantiate(*prototype, p, 0.0f, parent);
      if (Projectile* shell = made->GetComponent<Projectile>()) {
        // At the default flySpeed a bomb starts at 0.25 × 16 = 4 units a second.
        shell->Init(glm::vec3(kBombCarry * flySpeed, 0.0f, 0.0f), bombDamage, 1.0f, layerTarget, made->Layer(),
                    nullptr);
      }
    }
  }
  if (clock >= runSeconds) {
    flying = false;
    GetScene().Destroy(&Obj());
  }
}
