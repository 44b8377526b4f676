/*
 * Keeps two counts for event items, one on each event and one total per item kind, and links them
 * to battles and to the synced profile. Gains raise the total once and also the matching events,
 * while spending lowers the total alone, so the two can drift apart. Packing a profile first
 * copies the cached list over the current one, then writes the totals; unpacking adds saved
 * amounts back for events that are still listed and not closed.
 */
#include "events/event_manager.h"

#include <algorithm>
#include <set>

#include "data/data_hooks.h"
#include "data/sync/data_user_infor.h"
#include "engine/core/component_types.h"
#include "engine/core/random.h"

ENGINE_COMPONENT(EventManager);

namespace {
constexpr int kFillMin = 6, kFillMax = 10;
constexpr int kExchangeMin = 3, kExchangeMax = 6;
}  // namespace

std::vector<BattleCollection> EventManager::RollBattleCollection(const EventManager* events, engine::Random& rng) {
  // The + 1 lets the maximum itself be drawn. Two fill events in one battle get the same amount,
  // since each kind is rolled once.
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
    // An item with neither prefix is still listed, with amount 0.
    items.push_back(item);
  }
  return items;
}

bool EventManager::HasEvent(int32_t eId) const {
  for (const EventData& event : eventGameCache.listEvent) {
    // Previewed and ended events count as present too; only closed ones do not.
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
  // Outside the loop, so with two running events on one item, a gain of 5 adds 5 to each event but
  // only 5 to the total. The total grows even when no event matches.
  totals[collectionType] += value;
}

int32_t EventManager::GetAllEventCollection(RewardType collectionType) const {
  auto it = totals.find(collectionType);
  return it == totals.end() ? 0 : it->second;
}

void EventManager::MinusEventCollection(RewardType collectionType, int32_t value) {
  auto it = totals.find(collectionType);
  if (it == totals.end() || value <= 0) return;
  // A total of 3 less 5 becomes 0. The events' own counters stay as they are.
  it->second = std::max(0, it->second - value);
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

namespace {

// The synced profile carries the collections of the running events, one entry per collection kind.
const bool kFillsDataHooks = [] {
  DataHooks& hooks = DataHooks::Installed();
  hooks.packEventCollections = [](DataPlayerPrefs& prefs) {
    EventManager* events = EventManager::Instance();
    if (!events) return;
    if (auto cache = events->LoadEventCache()) events->SetEventGame(*cache);
    if (!events->IsEventAble()) return;
    std::vector<int32_t> values, ids;
    std::vector<RewardType> kinds;
    std::set<RewardType> seen;
    for (const EventData& event : events->eventGameCache.listEvent) {
      // The closed check comes first, so a closed event does not claim its kind and a later open
      // event with the same item is still packed.
      if (event.status == EEventStatus::CLOSE_EVENT || !seen.insert(event.eventCollectionUse).second) continue;
      kinds.push_back(event.eventCollectionUse);
      values.push_back(events->GetAllEventCollection(event.eventCollectionUse));
      ids.push_back(event.eventId);
    }
    if (!kinds.empty()) {
      prefs.collectionValues = values;
      prefs.collectionType = kinds;
      prefs.idEvent = ids;
    }
  };
  hooks.unpackEventCollections = [](const std::vector<int32_t>& values, const std::vector<RewardType>& kinds,
                                    const std::vector<int32_t>& ids) {
    EventManager* events = EventManager::Instance();
    if (!events) return;
    // Lists of unequal length are read only up to the shortest.
    const size_t entries = std::min({values.size(), kinds.size(), ids.size()});
    for (size_t i = 0; i < entries; ++i) {
      if (events->HasEvent(ids[i])) events->AddCollectionToEvent(ids[i], kinds[i], values[i]);
    }
  };
  return true;
}();

}  // namespace

// Returns copies in list order, whatever their status.
std::vector<EventData> EventManager::GetEventData(EEventName name) const {
  std::vector<EventData> found;
  for (const EventData& event : eventGameCache.listEvent)
    if (event.eventName == name) found.push_back(event);
  return found;
}
