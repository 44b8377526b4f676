/*
 * Plans what the enemies of a level leave behind and releases it one death at a time. Planning
 * fills a queue of items and, in adventure, a queue of event gifts; each death takes the front
 * entry of both, so the plan follows the order of deaths and not the identity of an enemy. Event
 * items are credited when they spawn, and their flight to the HUD counter only updates what the
 * player sees. Items that finish the flight are parked in a pool and used again before new ones
 * are made.
 */
#include "core/drops/item_manager.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/camera/camera_controller.h"
#include "core/drops/drop_item_mono.h"
#include "core/flow/battle_hud.h"
#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_manager.h"
#include "core/player/player_controller.h"
#include "core/unit/unit_math.h"
#include "data/catalogue/item_data.h"
#include "data/level/level.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/drawing/camera.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "events/event_manager.h"
#include "framework/random_utils.h"

ENGINE_COMPONENT(ItemManager);

namespace {

using data::item::drop::DropItem;
using data::item::drop::SetDropItem;

constexpr float kChestRise = 2.0f;  // a chest appears this far above the death point
constexpr float kItemDrop = 0.5f;   // an item this far below it
constexpr float kLandNear = 0.5f;   // landing offsets to the side, world units
constexpr float kLandFar = 2.0f;
constexpr float kEventItemGap = 0.1f;  // game seconds between two event items of one enemy
constexpr float kFlightWait = 0.15f;   // game seconds before an event item takes off
constexpr float kHeadingMin = 90.0f;   // degrees of its first heading
constexpr float kHeadingMax = 200.0f;
constexpr float kFlightScale = 0.6f;
constexpr float kArrive = 0.5f;  // world units from the counter at which it counts as arrived
constexpr float kRadToDeg = 57.29578f;

engine::Object* MapRoot() {
  LevelManager* levels = LevelManager::Instance();
  LevelData* map = levels ? levels->currentMap.Get() : nullptr;
  return map ? &map->Obj() : nullptr;
}

bool PlayerAlive() {
  GameManager* game = GameManager::Instance();
  PlayerController* player = game ? game->Player.Get() : nullptr;
  return player && !player->isDeath;
}

}  // namespace

ItemManager::ItemManager() {
  // The drop sets a scene gets unless it names its own: nothing on ordinary levels, a chest on the
  // chest levels, and weighted sets for levels without a number.
  using data::item::drop::EDropSetItem;
  // A chest chance of 0 leaves the set without items, so drawing from it gives an empty drop.
  const auto set = [](EDropSetItem kind, float change, float chestChance) {
    SetDropItem s;
    s.setItemType = kind;
    s.change = change;
    if (chestChance > 0.0f) {
      DropItem chest(RewardType::CHEST_DROP, 1);
      chest.chance = chestChance;
      s.dropItems.push_back(chest);
    }
    return s;
  };
  // The second number is a cumulative threshold, not a share. Sorted, they stand at 10, 30, 60 and
  // 100: a roll of 25 passes 10 and takes the rare set at 30. The weighted shares are therefore
  // 10% epic, 20% rare, 30% normal and 40% nothing. A changed threshold also changes the share of
  // the next higher one.
  dropItemCtrl.setDropItem = {
      set(EDropSetItem::SET_DROP_ITEM_NONE, 100.0f, 0.0f), set(EDropSetItem::SET_DROP_ITEM_NORMAL, 60.0f, 15.0f),
      set(EDropSetItem::SET_DROP_ITEM_RARE, 30.0f, 35.0f), set(EDropSetItem::SET_DROP_ITEM_EPIC, 10.0f, 60.0f)};
}

void ItemManager::Describe(engine::Fields& fields) {
  fields("dropItemCtrl", dropItemCtrl)("dropItemPrefab", dropItemPrefab);
  fields("dropItemFlyIntoCharacterPrefab", dropItemFlyIntoCharacterPrefab)("durationMove", durationMove);
  fields("countJump", countJump)("angleChangingSpeed", angleChangingSpeed)("movementSpeed", movementSpeed);
  fields("aSpeed", aSpeed);
}

void ItemManager::OnCreate() { Master::SingletonPattern::Register(GetScene(), this); }

void ItemManager::SetListDropItem(const Level& _currentLevel) {
  listDropItem.clear();
  // The event queue is appended to later, and not at all outside adventure, so entries left from
  // the previous battle would go to the new enemies.
  collectionEvent.clear();
  clearItemMono();
  LevelManager* levels = LevelManager::Instance();
  listDropItem = dropItemCtrl.GetListDropItemOfEnemy(_currentLevel, levels ? levels->levelIndex : 0);
  getRandomEventCollection(data::item::drop::EnemySlotCount(_currentLevel));
}

// Builds one column of n gifts per counting event, shuffles each column by itself, then turns
// columns into rows so that row p holds one gift of every event. With 2 events and 5 slots, two
// columns of 5 become five rows of 2. Slots without an item keep a gift of amount 0, which holds
// the rows in line and is skipped at spawn.
void ItemManager::getRandomEventCollection(int n) {
  GameManager* game = GameManager::Instance();
  if (!game || game->gameMode != GameMode::ADVENTURE) return;
  std::vector<std::vector<GiftData>> columns;
  for (const BattleCollection& item : EventManager::RollBattleCollection(EventManager::Instance(), Rng())) {
    std::vector<GiftData> column;
    // A negative n would become a huge unsigned size, hence the lower bound.
    column.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int p = 0; p < n; ++p) column.emplace_back("", item.item, p <= item.amount ? 1 : 0);
    Master::Random::S_RandomU::Shuffle(column);
    columns.push_back(std::move(column));
  }
  if (columns.empty() || n < 1) return;
  for (int p = 0; p < n; ++p) {
    std::vector<GiftData> gifts;
    for (const auto& column : columns) gifts.push_back(column[static_cast<size_t>(p)]);
    collectionEvent.push_back(std::move(gifts));
  }
}

DropItem ItemManager::getDropItem() {
  // More deaths than planned slots are harmless to the queue: the default item is empty and spawns
  // nothing.
  if (listDropItem.empty()) return {};
  DropItem item = listDropItem.front();
  listDropItem.erase(listDropItem.begin());
  return item;
}

std::vector<GiftData> ItemManager::getEventCollection() {
  if (collectionEvent.empty()) return {};
  std::vector<GiftData> gifts = std::move(collectionEvent.front());
  collectionEvent.erase(collectionEvent.begin());
  return gifts;
}

// A parked item also stays in listItemDropMono, so one object can stand in both lists. The lookup
// through the Ref passes over objects that are already gone, such as those that went with the old
// map.
void ItemManager::clearItemMono() {
  for (auto* list : {&listItemDropMono, &listPoolGift}) {
    while (!list->empty()) {
      if (DropItemMono* item = list->front().Get()) GetScene().Destroy(&item->Obj());
      list->erase(list->begin());
    }
  }
}

// The position is copied now because the dead enemy's object may be gone when the routine
// continues after a wait.
void ItemManager::SpawnDropItem(const engine::Object& _tf) { StartRoutine(SpawnRoutine(_tf.Position())); }

engine::Routine ItemManager::SpawnRoutine(glm::vec3 position) {
  // Both entries are taken before the first wait, so another enemy dying meanwhile gets the next
  // entries and the two queues advance together. Three event items appear after about 0.1, 0.2 and
  // 0.3 seconds, and the planned item follows the last without a further gap.
  const DropItem item = getDropItem();
  const std::vector<GiftData> gifts = getEventCollection();
  for (const GiftData& gift : gifts) {
    if (gift.amount <= 0) continue;
    co_await engine::Seconds(kEventItemGap);
    SpawnEventItem(gift, position);
  }
  SpawnItemMono(item, position);
}

float ItemManager::NextLandingOffset() {
  // An odd count lands to the right and an even one to the left, at least 0.5 units from the death
  // point. The count is advanced by SpawnEventItem, not here.
  return countJump % 2 != 0 ? Rng().Range(kLandNear, kLandFar) : Rng().Range(-kLandFar, -kLandNear);
}

void ItemManager::SpawnItemMono(const DropItem& _item, glm::vec3 position) {
  if (_item.IsEmpty()) return;
  engine::Object* map = MapRoot();
  DropItemMono* item = nullptr;
  float rise = -kItemDrop;
  // Chests have their own template and are always newly made; the pool holds items that flew to a
  // counter and is used for the other kinds.
  if (RewardTypeHasPrefix(_item.rewardType, "CHEST_")) {
    engine::Template* chest = dropItemFlyIntoCharacterPrefab.Get();
    if (!chest) return;
    item = engine::Instantiate(*chest, map)->GetComponent<DropItemMono>();
    rise = kChestRise;
  } else if (!listPoolGift.empty() && listPoolGift.front().Get()) {
    item = listPoolGift.front().Get();
    listPoolGift.erase(listPoolGift.begin());
  } else if (engine::Template* prefab = dropItemPrefab.Get()) {
    item = engine::Instantiate(*prefab, map)->GetComponent<DropItemMono>();
  }
  if (!item) return;
  listItemDropMono.emplace_back(item);
  item->Obj().SetActive(true);
  item->Obj().SetPosition(glm::vec3(position.x + NextLandingOffset(), position.y + rise, 0.0f));
  item->Init(GiftData("", _item.rewardType, _item.amount));
}

void ItemManager::SpawnEventItem(const GiftData& giftData, glm::vec3 position) {
  if (giftData.rewardType == RewardType::NONE || giftData.amount == 0) return;
  DropItemMono* item = nullptr;
  // Entries whose object has been destroyed are discarded until a live one turns up. A reused item
  // is already in listItemDropMono, so only a new one is added there below.
  while (!item && !listPoolGift.empty()) {
    item = listPoolGift.front().Get();
    listPoolGift.erase(listPoolGift.begin());
  }
  if (!item) {
    engine::Template* prefab = dropItemPrefab.Get();
    if (!prefab) return;
    item = engine::Instantiate(*prefab, MapRoot())->GetComponent<DropItemMono>();
    if (!item) return;
    listItemDropMono.emplace_back(item);
  }
  item->Obj().SetActive(true);
  const float offset = NextLandingOffset();
  ++countJump;
  item->Obj().SetPosition(glm::vec3(position.x + offset, position.y - kItemDrop, 0.0f));
  GiftData shown("", giftData.rewardType, giftData.amount);
  item->Init(shown);
  bool counted = false;
  // The event is credited before any flight, so the item counts even if the player is dead or the
  // HUD has no counter for it. In those cases the item stays lying where it fell.
  if (EventManager* events = EventManager::Instance())
    events->AddEventCollection(giftData.rewardType, giftData.amount, counted);
  if (!PlayerAlive()) return;
  BattleHud* hud = BattleHud::Of(GetScene());
  if (hud && hud->CountsCollection(giftData.rewardType))
    StartRoutine(MoveItem(engine::Ref<DropItemMono>(item), durationMove, shown));
}

// Steers the item like a homing missile: each step turns the heading a limited amount towards the
// counter and sets the velocity along it, which bends the path into a curve. The item, HUD and
// counter are looked up again each step because any of them can vanish during the flight; the
// routine then just ends.
engine::Routine ItemManager::MoveItem(engine::Ref<DropItemMono> item, float duration, GiftData gift) {
  float speed = movementSpeed;
  co_await engine::Seconds(kFlightWait);
  // Headings run counterclockwise from up: 90 flies left and 180 down, so the item first swings
  // away before it curves to the counter.
  float heading = Rng().Range(kHeadingMin, kHeadingMax);
  bool shrinking = false;
  while (true) {
    DropItemMono* flying = item.Get();
    BattleHud* hud = BattleHud::Of(GetScene());
    if (!flying || !hud) co_return;
    engine::Object* counter = hud->CollectionCounter(gift.rewardType);
    if (!counter) co_return;
    // The counter's place on the screen, turned into a world point of the battle camera.
    glm::vec2 target = flying->Obj().Position();
    CameraController* cameras = CameraController::Instance();
    engine::Camera* camera = cameras ? cameras->getCam(ECameraType::MAIN) : nullptr;
    // Without a rect or a camera the target remains the item's own position; the distance is then
    // 0 and the item counts as arrived in this step.
    if (auto* rect = counter->GetComponent<engine::RectTransform>(); rect && camera) {
      const auto corners = rect->WorldCorners();
      target = camera->ScreenToWorld((corners[0] + corners[2]) * 0.5f);
    }
    const glm::vec2 from = flying->Obj().Position();
    // atan2(x, y) grows clockwise from up, while the heading grows counterclockwise, hence the
    // minus. A counter straight to the right gives 90, so -90, and the up vector turned by that is
    // (1, 0).
    const float wanted = -Get360Angle(std::atan2(target.x - from.x, target.y - from.y) * kRadToDeg);
    heading = unit_math::MoveTowardsAngle(heading, wanted, angleChangingSpeed);
    const float rad = heading / kRadToDeg;
    const glm::vec2 up(-std::sin(rad), std::cos(rad));  // the up vector turned by the heading
    if (auto* body = flying->Obj().GetComponent<engine::Rigidbody2D>()) body->SetVelocity(up * speed);
    speed -= aSpeed * GetTime().fixedDeltaTime;
    // The tween is started once; starting it in every step would begin the shrink anew each time.
    if (!shrinking) {
      engine::Tweens::Scale(&flying->Obj(), glm::vec3(kFlightScale, kFlightScale, kFlightScale), duration)
          .Ease(engine::EaseKind::OutBack);
      shrinking = true;
    }
    if (glm::length(from - target) < kArrive) {
      flying->Obj().SetActive(false);
      // The item is hidden before it enters the pool, and whoever takes it out must activate it
      // again.
      listPoolGift.push_back(item);
      hud->SetTextCollection(gift.rewardType, gift.amount);
      co_return;
    }
    co_await engine::NextStep();
  }
}

// Corrects by one turn at most, which is enough for atan2 results of -180 to 180: -90 becomes 270.
// Exactly 360 is left as it is.
float ItemManager::Get360Angle(float angle) {
  if (angle < 0.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return angle;
}

float ItemManager::GetZangleFromTwoPosition(const engine::Object& fromTrans, const engine::Object& toTrans) {
  const glm::vec3 d = toTrans.Position() - fromTrans.Position();
  // A target to the right gives -90 and one to the left -270, the same convention as the wanted
  // heading in MoveItem.
  return -Get360Angle(std::atan2(d.x, d.y) * kRadToDeg);
}
