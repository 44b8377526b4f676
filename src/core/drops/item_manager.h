#pragma once
// ItemManager plans and spawns what dying enemies leave behind in a battle. When a level starts it
// plans one item (a chest on some levels) over the enemy slots and, while live events count
// collection items, a scattering of event items; each enemy death releases the next planned entry
// at the death point. Event items count at once and fly to their counter on the battle HUD; a
// dropped chest waits for the player's tank to drive into it.
//
// Every item object belongs to the current level map and goes with it; the plan and the objects
// of the previous battle are dropped when the next level is planned.

#include <cstdint>
#include <vector>

#include "core/drops/drop_item_enemy_ctrl.h"
#include "data/gift_data.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/template.h"
#include "framework/singleton.h"

struct Level;
class GameplayUI;
class DropItemMono;

namespace engine {
class Object;
}

class ItemManager : public engine::Component {
 public:
  /// The last one created.
  static ItemManager* Instance() { return Master::SingletonPattern::Registered<ItemManager>(); }

  ItemManager();
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

  /// Plans the battle of this wave plan: called by the level loader once the level map is built.
  void SetListDropItem(const Level& _currentLevel);
  /// An enemy died here: spawns its planned item and its queued event items.
  void SpawnDropItem(const engine::Object& _tf);

  /// The next planned item, or an empty one when the plan is used up.
  data::item::drop::DropItem getDropItem();
  /// The next enemy's event gifts (one per counting event), or an empty list.
  std::vector<GiftData> getEventCollection();
  /// Destroys every item object still alive, first the spawned ones, then the parked ones.
  void clearItemMono();

  /// The heading from one object to another: atan2(dx, dy) in degrees, brought into 0..360 and
  /// negated (so 0 points up and the angle turns clockwise).
  static float GetZangleFromTwoPosition(const engine::Object& fromTrans, const engine::Object& toTrans);
  static float Get360Angle(float angle);

  // Set in the scene.
  data::item::drop::DropItemEnemyCtrl dropItemCtrl;
  engine::Asset<engine::Template> dropItemPrefab{"Drops/DropItem"};                   // ordinary and event items
  engine::Asset<engine::Template> dropItemFlyIntoCharacterPrefab{"Drops/DropChest"};  // chests
  float durationMove = 0.6f;         // seconds of the shrink while flying to the HUD
  int32_t countJump = 0;             // its parity picks the side the next item lands on
  float angleChangingSpeed = 12.0f;  // degrees a physics step
  float movementSpeed = 14.0f;       // world units a second at the start of the flight
  float aSpeed = 6.0f;               // world units a second lost each second

  // The plan of the current battle.
  std::vector<data::item::drop::DropItem> listDropItem;
  std::vector<std::vector<GiftData>> collectionEvent;
  std::vector<engine::Ref<DropItemMono>> listItemDropMono;
  std::vector<engine::Ref<DropItemMono>> listPoolGift;

 private:
  /// Builds the per-enemy event gifts over n enemy slots (adventure only).
  void getRandomEventCollection(int n);
  engine::Routine SpawnRoutine(glm::vec3 position);
  void SpawnItemMono(const data::item::drop::DropItem& _item, glm::vec3 position);
  void SpawnEventItem(const GiftData& giftData, glm::vec3 position);
  float NextLandingOffset();
  engine::Routine MoveItem(engine::Ref<DropItemMono> item, float duration, GiftData gift);
};
