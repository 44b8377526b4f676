#pragma once
// Small helpers of the framework: a wait-then-act routine, the wiring of interface event triggers, and
// tag searches in the scene.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace Master {

class S_Helper {
 public:
  /// A routine for the caller to start on one of its components: waits `time` seconds (real seconds
  /// when `isUsingUnscaleTime`, so it runs on at time scale 0), then runs OnComplete. It ends without
  /// acting when its owner is deactivated first.
  static engine::Routine WaitAndDoIE(std::function<void()> OnComplete, float time, bool isUsingUnscaleTime);

  // Event triggers: any trigger with a list `triggers` of entries that have `eventID` and a callback
  // list `callback` (a vector of std::function) serves, so the interface kit's trigger plugs in as it is.

  template <class Trigger, class EventType, class Callback>
  static void AddEventTriggerListener(Trigger& trigger, EventType eventType, Callback callback) {
    for (auto& entry : trigger.triggers) {
      if (entry.eventID == eventType) {
        entry.callback.push_back(std::move(callback));
        return;
      }
    }
    typename std::decay_t<decltype(trigger.triggers)>::value_type entry;
    entry.eventID = eventType;
    entry.callback.push_back(std::move(callback));
    trigger.triggers.push_back(std::move(entry));
  }
  /// The same on the trigger of an object, which gets one when it has none.
  template <class Trigger, class EventType, class Callback>
  static void AddEventTriggerListener(engine::Object& object, EventType eventType, Callback callback) {
    Trigger* trigger = object.GetComponent<Trigger>();
    if (!trigger) trigger = object.AddComponent<Trigger>();
    AddEventTriggerListener(*trigger, eventType, std::move(callback));
  }
  /// Removes the callback from the first entry of that event; callbacks are compared by `same`.
  template <class Trigger, class EventType, class Same>
  static void RemoveEventTriggerListener(Trigger& trigger, EventType eventType, Same same) {
    for (auto& entry : trigger.triggers) {
      if (entry.eventID != eventType) continue;
      auto found = std::find_if(entry.callback.begin(), entry.callback.end(), same);
      if (found != entry.callback.end()) entry.callback.erase(found);
      return;
    }
  }
  template <class Trigger, class EventType>
  static void RemoveAllEventTriggerListener(Trigger& trigger, EventType eventType) {
    std::erase_if(trigger.triggers, [&](const auto& entry) { return entry.eventID == eventType; });
  }

  /// Appends the M component (null where there is none) of every active object with the tag.
  template <class M>
  static void AddGameObjectsWithTagIntoList(std::vector<M*>& listT, std::string_view tag) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    for (engine::Object* object : ObjectsWithTag(*scene, tag)) listT.push_back(object->GetComponent<M>());
  }

  /// The M component of the first direct child with the tag; null when no child has it.
  template <class M>
  static M* FindComponentInChildWithTag(const engine::Object& parent, std::string_view tag) {
    for (engine::Object* child : parent.Children()) {
      if (child->Tag() == tag) return child->GetComponent<M>();
    }
    return nullptr;
  }

  /// The M components of `parent` and everything under it (inactive ones too with forceActive) whose
  /// object has the tag, in hierarchy order; nullopt when there are no M components at all.
  template <class M>
  static std::optional<std::vector<M*>> FindComponentsInChildrenWithTag(const engine::Object* parent,
                                                                        std::string_view tag, bool forceActive) {
    if (!parent || tag.empty()) throw std::invalid_argument("FindComponentsInChildrenWithTag: no parent or tag");
    std::vector<M*> all = parent->GetComponentsInChildren<M>(forceActive);
    if (all.empty()) return std::nullopt;
    std::vector<M*> tagged;
    for (M* component : all) {
      if (component->Obj().Tag() == tag) tagged.push_back(component);
    }
    return tagged;
  }
  template <class M>
  static std::vector<M*> FindComponentsInChildrenWithTagToList(const engine::Object* parent, std::string_view tag,
                                                               bool forceActive) {
    return FindComponentsInChildrenWithTag<M>(parent, tag, forceActive).value_or(std::vector<M*>{});
  }

  /// position + (shortHand rotated by the quaternion) × distance.
  static glm::vec3 GetPositionWithQuaternion(const glm::quat& quaternion, const glm::vec3& position, float distance,
                                             const glm::vec3& vetor3ShortHand);

 private:
  static std::vector<engine::Object*> ObjectsWithTag(const engine::Scene& scene, std::string_view tag);
};

}  // namespace Master
