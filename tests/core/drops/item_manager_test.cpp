/*
 * Rolls drop plans for a level's enemy slots, then spends them death by death, and separately lets
 * a tank pick up a chest. SetListDropItem fills two lists on the item manager, listDropItem for
 * ordinary drops and collectionEvent for event items, and SpawnDropItem then uses them from the
 * front. The running events must be listed before the plan is rolled, because the roll decides
 * which of them get a column. The pickup tests skip the plan and call the chest's trigger methods
 * directly.
 */
#include "core/drops/item_manager.h"

#include <cmath>

#include "../../screens/battle/battle_screens_fixture.h"
#include "core/drops/drop_item_mono.h"
#include "core/player/player_controller.h"
#include "data/level/level.h"
#include "engine/physics/collider2d.h"
#include "screens/battle/ui_in_game_gift.h"

namespace {

using data::item::drop::DropItem;
using data::item::drop::EDropSetItem;
using data::item::drop::SetDropItem;

class ItemManagerTest : public BattleScreensTest {
 protected:
  ItemManagerTest() {
    items = Add<ItemManager>("ItemManager");
    items->dropItemPrefab.path = "Drops/DropItem";
    items->dropItemFlyIntoCharacterPrefab.path = "Drops/DropChest";
    Start();
    game->gameMode = GameMode::ADVENTURE;
    // The assignment gives the cache a value before the next line reaches through it.
    events->cache = EventGame{};
    events->cache->listEvent.push_back({});
  }
  // One wave with n default tanks and an empty second list, so the plan has exactly n slots to
  // fill.
  static Level Slots(int n) {
    Level level;
    level.listWave.push_back({std::vector<TankStats>(static_cast<size_t>(n)), {}});
    return level;
  }
  // Rows are enemy slots and columns are running events, so this adds up one event over the whole
  // battle: amounts 1, 0, 1 give 2. A row without that column makes at() throw instead of reading
  // past its end.
  static int Carrying(const std::vector<std::vector<GiftData>>& plan, size_t column) {
    int slots = 0;
    for (const auto& gifts : plan) slots += gifts.at(column).amount;
    return slots;
  }
  ItemManager* items = nullptr;
};

TEST_F(ItemManagerTest, EventItemsScatterOverTheEnemySlots) {
  // Only two of these four may get a column: the exchange event is still in preview, and the
  // commander event is running but has no item to drop here.
  events->eventGameCache.listEvent = {
      {1, EEventStatus::ACTION_EVENT, EEventName::EVENT_FILL, RewardType::EVENT_COLLECTION_FILL, 0},
      {2, EEventStatus::ACTION_EVENT, EEventName::EVENT_TANKPASS, RewardType::EVENT_COLLECTION_TANKPASS, 0},
      {3, EEventStatus::PREVIEW_EVENT, EEventName::EVENT_EXCHANGE, RewardType::EVENT_COLLECTION_EXCHANGE, 0},
      {4, EEventStatus::ACTION_EVENT, EEventName::EVENT_COMMANDER, RewardType::EVENT_COLLECTION_COMMANDER, 0}};
  items->SetListDropItem(Slots(20));
  ASSERT_EQ(items->collectionEvent.size(), 20u);
  ASSERT_EQ(items->collectionEvent[0].size(), 2u);  // the running fill and tank-pass events
  const int fill = Carrying(items->collectionEvent, 0);
  EXPECT_GE(fill, 7);  // one more than the fill count of 6 to 10
  EXPECT_LE(fill, 11);
  EXPECT_EQ(Carrying(items->collectionEvent, 1), 1);  // neither fill nor exchange: one a battle

  game->gameMode = GameMode::SURVIVAL;  // event items come in adventure only
  // The events are still listed, so an empty plan can only come from the mode, and the 20 rows of
  // the roll before must be gone too.
  items->SetListDropItem(Slots(20));
  EXPECT_TRUE(items->collectionEvent.empty());
}

TEST_F(ItemManagerTest, DeathsReleaseThePlanFrontFirstAndCountEventItems) {
  events->eventGameCache.listEvent = {
      {1, EEventStatus::ACTION_EVENT, EEventName::EVENT_FILL, RewardType::EVENT_COLLECTION_FILL, 0}};
  SetDropItem none;
  DropItem chest(RewardType::CHEST_DROP, 1);
  none.dropItems = {chest};
  items->dropItemCtrl.setDropItem = {none};
  items->SetListDropItem(Slots(3));
  ASSERT_EQ(items->listDropItem.size(), 3u);
  EXPECT_EQ(items->listDropItem[0].rewardType, RewardType::CHEST_DROP);  // the first roll always wins

  engine::Object* dead = scene.CreateObject("Dead");
  dead->SetPosition(glm::vec3(10.0f, 2.0f, 0.0f));
  int expected = 0;
  for (int i = 0; i < 4; ++i) {  // one death more than the plan
    // Read before the spawn, which takes the front row away. On the fourth pass the plan of three
    // is used up, and front() on an empty vector would be undefined.
    if (!items->collectionEvent.empty()) expected += items->collectionEvent.front().front().amount;
    items->SpawnDropItem(*dead);
    Run(0.2f);
  }
  EXPECT_EQ(events->GetAllEventCollection(RewardType::EVENT_COLLECTION_FILL), expected);
  int chests = 0;
  for (const auto& ref : items->listItemDropMono) {
    DropItemMono* item = ref.Get();
    ASSERT_NE(item, nullptr);
    // The list holds references to the base type, so the cast is what tells chests from the event
    // items.
    if (dynamic_cast<DropItemFlyIntoCharater*>(item)) {
      ++chests;
      // With the wreck at x 10, the chest has to lie between 8.0 and 9.5 or between 10.5 and 12.0.
      const float side = std::abs(item->Obj().Position().x - 10.0f);  // lands to one side of the wreck
      EXPECT_GE(side, 0.5f);
      EXPECT_LE(side, 2.0f);
    }
  }
  EXPECT_EQ(chests, 1);

  items->SetListDropItem(Slots(3));  // the next battle clears the last one's items
  Run(0.1f);
  EXPECT_TRUE(items->listItemDropMono.empty());
}

}  // namespace

namespace {

// A battle with one chest, the popup it opens and a tank to touch it. The collider passed to the
// trigger methods belongs to a wheel, a child of the object with the PlayerController, so the
// chest never gets the tank object itself.
class ChestPickupTest : public BattleScreensTest {
 protected:
  ChestPickupTest() {
    gift = Place<UIInGameGift>("UI/Battle/UIInGameGift");
    Start();
    auto prototype = engine::Assets::Load<engine::Template>("Drops/DropChest");
    chest = engine::Instantiate(*prototype->Root())->GetComponent<DropItemFlyIntoCharater>();
    chest->Init(GiftData("", RewardType::CHEST_DROP, 1));
    engine::Object* tank = scene.CreateObject("Tank");
    tank->AddComponent<PlayerController>();
    wheel = scene.CreateObject("Wheel", tank)->AddComponent<engine::CircleCollider2D>();
  }
  UIInGameGift* gift = nullptr;
  DropItemFlyIntoCharater* chest = nullptr;
  engine::CircleCollider2D* wheel = nullptr;
};

TEST_F(ChestPickupTest, AChestPausesAPlayingBattleForItsPopupOnly) {
  game->gameState = GameState::PLAYING;
  chest->OnTriggerEnter(*wheel);  // too soon after it appeared
  EXPECT_TRUE(chest->Obj().ActiveSelf());
  // Long enough to end the wait after appearing, so the next refusal can only come from the game
  // state.
  Run(0.6f);
  game->gameState = GameState::GAMEOVER;  // the battle ended before the tank reached it
  chest->OnTriggerEnter(*wheel);
  EXPECT_TRUE(chest->Obj().ActiveSelf());
  EXPECT_EQ(game->gameState, GameState::GAMEOVER);

  game->gameState = GameState::PLAYING;
  // A wheel that was refused on entering and stays in contact gets no second enter call, so
  // staying has to collect the chest as well.
  chest->OnTriggerStay(*wheel);
  EXPECT_FALSE(chest->Obj().ActiveSelf());
  EXPECT_EQ(game->gameState, GameState::PAUSE);
  EXPECT_FLOAT_EQ(scene.GetTime().timeScale, 0.0f);
  ASSERT_TRUE(gift->Obj().ActiveSelf());
  ASSERT_FALSE(gift->defGiftData.empty());
  ASSERT_EQ(gift->defGiftData.size(), gift->adsGiftData.size());
  for (size_t i = 0; i < gift->defGiftData.size(); ++i) {
    // Only gold and gems double for the ad: 50 gold becomes 100, while one booster stays one.
    const bool doubled =
        gift->defGiftData[i].rewardType == RewardType::GOLD || gift->defGiftData[i].rewardType == RewardType::GEM;
    EXPECT_EQ(gift->adsGiftData[i].amount, gift->defGiftData[i].amount * (doubled ? 2 : 1));
  }
  scene.Tick();
  gift->OnClickClaim();
  // Opening the popup changed both the state and the time scale, so claiming has to restore both
  // for the battle to move again.
  EXPECT_EQ(game->gameState, GameState::PLAYING);
  EXPECT_FLOAT_EQ(scene.GetTime().timeScale, 1.0f);
}

}  // namespace
