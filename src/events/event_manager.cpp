#include "events/event_manager.h"

#include "engine/core/component_types.h"

ENGINE_COMPONENT(EventManager);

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
