#include "events/event_manager.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"

namespace {

constexpr uint32_t kSeed = 9;

EventData Running(EEventName name, RewardType item, EEventStatus status = EEventStatus::ACTION_EVENT) {
  EventData event;
  event.eventName = name;
  event.eventCollectionUse = item;
  event.status = status;
  return event;
}

// One battle's event items: the end of a survival run shows them and the adventure drops hand them
// out, both from this roll; it draws from the battle's generator whether or not events run.
TEST(EventManager, ABattleRollsOneItemForEachRunningEventButTheCommanders) {
  engine::Scene scene;
  scene.MakeCurrent();
  auto* events = scene.CreateObject("EventManager")->AddComponent<EventManager>();
  events->eventGameCache.listEvent = {
      Running(EEventName::EVENT_FILL, RewardType::EVENT_COLLECTION_FILL_PUMPKIN),
      Running(EEventName::EVENT_EXCHANGE, RewardType::EVENT_COLLECTION_EXCHANGE),
      Running(EEventName::EVENT_COMMANDER, RewardType::EVENT_COLLECTION_COMMANDER),
      Running(EEventName::EVENT_FILL, RewardType::EVENT_COLLECTION_FILL, EEventStatus::PREVIEW_EVENT),
      Running(EEventName::EVENT_TANKPASS, RewardType::EVENT_COLLECTION_TANKPASS),
  };
  events->cache = events->eventGameCache;

  engine::Random rng(kSeed);
  const std::vector<BattleCollection> items = EventManager::RollBattleCollection(events, rng);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].item, RewardType::EVENT_COLLECTION_FILL_PUMPKIN);
  EXPECT_GE(items[0].amount, 6);
  EXPECT_LE(items[0].amount, 10);
  EXPECT_EQ(items[1].item, RewardType::EVENT_COLLECTION_EXCHANGE);
  EXPECT_GE(items[1].amount, 3);
  EXPECT_LE(items[1].amount, 6);
  EXPECT_EQ(items[2].item, RewardType::EVENT_COLLECTION_TANKPASS);
  EXPECT_EQ(items[2].amount, 0);

  // Without events, or without the manager, the same two numbers are drawn.
  engine::Random withEvents(kSeed), without(kSeed), noManager(kSeed);
  EventManager::RollBattleCollection(events, withEvents);
  events->cache.reset();
  EXPECT_TRUE(EventManager::RollBattleCollection(events, without).empty());
  EXPECT_TRUE(EventManager::RollBattleCollection(nullptr, noManager).empty());
  const uint32_t next = withEvents.NextUint();
  EXPECT_EQ(without.NextUint(), next);
  EXPECT_EQ(noManager.NextUint(), next);
}

}  // namespace
