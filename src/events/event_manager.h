#pragma once
// The live events as the rest of the game sees them: the cached event list and the collection
// counters. Offline, with no event ever fetched, the cache is absent and nothing counts.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/reward_type.h"
#include "framework/singleton.h"

namespace engine {
class Random;
}

enum class EEventStatus { CLOSE_EVENT = -1, PREVIEW_EVENT = 0, ACTION_EVENT = 1, END_EVENT = 2, END_PREVIEW_EVENT = 3 };
enum class EEventName { NONE = -1, EVENT_FILL = 0, EVENT_EXCHANGE = 1, EVENT_TANKPASS = 2, EVENT_COMMANDER = 3 };

struct EventData {
  int32_t eventId = 0;
  EEventStatus status = EEventStatus::CLOSE_EVENT;
  EEventName eventName = EEventName::NONE;
  RewardType eventCollectionUse = RewardType::NONE;
  int32_t collected = 0;  // this event's counter of its item
  /// The event's own texts: language code to a table of text key to text.
  std::map<std::string, std::map<std::string, std::string>> langData;
};

struct EventGame {
  std::vector<EventData> listEvent;
};

/// A running event's item as one battle hands it out.
struct BattleCollection {
  RewardType item = RewardType::NONE;
  int32_t amount = 0;
};

class EventManager : public Master::SingletonPattern::T_Singleton<EventManager> {
 public:
  /// The cached event list; nullopt when none was ever fetched.
  std::optional<EventGame> LoadEventCache() const { return cache; }
  void SetEventGame(const EventGame& game) { eventGameCache = game; }
  bool IsEventAble() const { return cache && !cache->listEvent.empty(); }
  bool HasEvent(int32_t eId) const;
  /// The events of this kind in the current list; empty when none runs.
  std::vector<EventData> GetEventData(EEventName name) const;
  /// Adds to every running event counting the item and once to the item's total.
  void AddEventCollection(RewardType collectionType, int32_t value, bool& isShowCollection);
  int32_t GetAllEventCollection(RewardType collectionType) const;
  /// Lowers the item's total by value (a trade's price), not below 0.
  void MinusEventCollection(RewardType collectionType, int32_t value);
  /// Whether some running event counts this item.
  bool HasEventActiveUseCollection(RewardType collectionType) const;
  /// The items that one battle hands out, one for each running event but the commander's, in list
  /// order: a fill event's 6 to 10, an exchange event's 3 to 6, any other's none. Both amounts are
  /// drawn at every call, with no manager or no events too, so that a battle's draws do not depend
  /// on the events. Empty without events.
  static std::vector<BattleCollection> RollBattleCollection(const EventManager* events, engine::Random& rng);
  /// Adds to one event's counter of its item and to the item's total (a restored profile's amounts).
  void AddCollectionToEvent(int32_t eventId, RewardType collectionType, int32_t value);

  std::optional<EventGame> cache;  // as read from the event cache file
  EventGame eventGameCache;        // the current list
  std::map<RewardType, int32_t> totals;
};
