#include "core/drops/item_manager.h"

#include <cmath>

#include "core/drops/drop_item_mono.h"
#include "core/level.h"
#include "engine/core/object.h"

ENGINE_COMPONENT(ItemManager);

void ItemManager::Describe(engine::Fields& fields) {
  fields("dropItemCtrl", dropItemCtrl)("dropItemPrefab", dropItemPrefab);
  fields("dropItemFlyIntoCharacterPrefab", dropItemFlyIntoCharacterPrefab)("durationMove", durationMove);
  fields("countJump", countJump)("angleChangingSpeed", angleChangingSpeed)("movementSpeed", movementSpeed);
  fields("aSpeed", aSpeed);
}

void ItemManager::OnCreate() { instance.Reset(this); }

void ItemManager::SetListDropItem(const Level&) {}
void ItemManager::SpawnDropItem(const engine::Object&) {}

data::item::drop::DropItem ItemManager::getDropItem() {
  if (listDropItem.empty()) return {};
  data::item::drop::DropItem item = listDropItem.front();
  listDropItem.erase(listDropItem.begin());
  return item;
}

std::vector<GiftData> ItemManager::getEventCollection() {
  if (collectionEvent.empty()) return {};
  std::vector<GiftData> gifts = std::move(collectionEvent.front());
  collectionEvent.erase(collectionEvent.begin());
  return gifts;
}

void ItemManager::clearItemMono() {}

float ItemManager::Get360Angle(float angle) {
  while (angle < 0.0f) angle += 360.0f;
  while (angle > 360.0f) angle -= 360.0f;
  return angle;
}

float ItemManager::GetZangleFromTwoPosition(const engine::Object& fromTrans, const engine::Object& toTrans) {
  constexpr float kRadToDeg = 57.29578f;
  const glm::vec3 d = toTrans.Position() - fromTrans.Position();
  return -Get360Angle(std::atan2(d.x, d.y) * kRadToDeg);
}
