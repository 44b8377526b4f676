/*
 * Keeps an aircraft's health and carries out its death. Both damage calls lead to UpdateHealth,
 * which calls Death once nothing is left. Death leaves the drop, hides the children and, if asked
 * to destroy, takes the aircraft off the level's list and removes it later. The isDeath flag
 * guards the whole path until InitializedStarts clears it.
 */
#include "enemies/base_plane.h"

#include <algorithm>

#include "core/drops/item_manager.h"
#include "core/flow/layer_tag_ctrl.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

ENGINE_COMPONENT(BasePlane);

namespace {
constexpr float kRemoveAfter = 3.5f;  // seconds from death to removal
}

void BasePlane::Describe(engine::Fields& fields) {
  fields("typeEnemy", typeEnemy);
  fields("maxHealth", maxHealth);
  fields("damage", damage);
}

void BasePlane::InitializedStarts(int hp, int dmg) {
  maxHealth = hp;
  currentHealth = hp;
  damage = dmg;
  isDeath = false;
}

bool BasePlane::CheckCanTakeDamage(int) { return !isDeath; }

void BasePlane::TakeDamage(int _damage, glm::vec2, float) { UpdateHealth(_damage, 0.0f, 1.0f); }

void BasePlane::TakeDamgeFlame(int _damage) { UpdateHealth(_damage, 0.0f, 0.0f); }

void BasePlane::UpdateHealth(int _damage, float, float) {
  if (isDeath) return;
  // A hit of 15 on 10 health leaves 0, not -5, and a negative amount cannot lift health above
  // maxHealth.
  currentHealth = std::clamp(currentHealth - _damage, 0, maxHealth);
  if (currentHealth <= 0) Death(true);
}

void BasePlane::DropItem() {
  if (ItemManager* drops = ItemManager::Instance()) drops->SpawnDropItem(Obj());
}

void BasePlane::Death(bool destroyOndeath) {
  // Makes death happen once; a second call would leave another drop and remove the aircraft from
  // the list again.
  if (isDeath) return;
  isDeath = true;
  DropItem();
  for (engine::Object* child : Obj().Children()) child->SetActive(false);
  // The object itself lives on for a while, so it and its children move to the ignore layer.
  Obj().SetLayerRecursively(layertag::LayerTagCtrl::NameToLayer(layertag::LayerTagCtrl::L_Ignore));
  // Without destruction the aircraft stays in the scene and on the level's list.
  if (!destroyOndeath) return;
  if (LevelManager* levels = LevelManager::Instance()) {
    // It leaves the list at once, so the level need not wait the 3.5 seconds until the object is
    // removed.
    if (LevelData* map = levels->currentMap.Get()) map->RemoveToList(this, typeEnemy);
  }
  GetScene().Destroy(&Obj(), kRemoveAfter);
}
