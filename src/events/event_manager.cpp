#include "events/event_manager.h"

#include "engine/core/component_types.h"
#include "engine/core/random.h"

ENGINE_COMPONENT(EventManager);

namespace {
constexpr int kFillMin = 6, kFillMax = 10;
constexpr int kExchangeMin = 3, kExchangeMax = 6;
}  // namespace

std::vector<BattleCollection> EventManager::RollBattleCollection(const EventManager* events, engine::Random& rng) {
  const int fill = rng.Range(kFillMin, kFillMax + 1);
  const int exchange = rng.Range(kExchangeMin, kExchangeMax + 1);
  std::vector<BattleCollection> items;
  if (!events || !events->IsEventAble()) return items;
  for (const EventData& event : events->eventGameCache.listEvent) {
    if (event.eventName == EEventName::EVENT_COMMANDER || event.status != EEventStatus::ACTION_EVENT) continue;
    BattleCollection item{event.eventCollectionUse, 0};
    if (RewardTypeHasPrefix(item.item, "EVENT_COLLECTION_FILL"))
      item.amount = fill;
    else if (RewardTypeHasPrefix(item.item, "EVENT_COLLECTION_EXCHANGE"))
      item.amount = exchange;
    items.push_back(item);
  }
  return items;
}

bool EventManager::HasEvent(int32_t eId) const {
  for (const EventData& event : eventGameCache.listEvent) {
    if (event.eventId == eId && event.status != EEventStatus::CLOSE_EVENT) return true;
  }
  return false;
}

void EventManager::AddEventCollection(RewardType collectionType, int32_t value, bool& isShowCollection) {
  isShowCollection = false;
  for (EventData& event : eventGameCache.listEvent) {
    if (event.status == EEventStatus::ACTION_EVENT && event.eventCollectionUse == collectionType) {
      event.collected += value;
      isShowCollection = true;
    }
  }
  totals[collectionType] += value;
}

int32_t EventManager::GetAllEventCollection(RewardType collectionType) const {
  auto it = totals.find(collectionType);
  return it == totals.end() ? 0 : it->second;
}

bool EventManager::HasEventActiveUseCollection(RewardType collectionType) const {
  for (const EventData& event : eventGameCache.listEvent) {
    if (event.status == EEventStatus::ACTION_EVENT && event.eventCollectionUse == collectionType) return true;
  }
  return false;
}

void EventManager::AddCollectionToEvent(int32_t eventId, RewardType collectionType, int32_t value) {
  for (EventData& event : eventGameCache.listEvent) {
    if (event.eventId == eventId && event.eventCollectionUse == collectionType) event.collected += value;
  }
  totals[collectionType] += value;
}
