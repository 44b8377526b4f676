#pragma once
// Scene singletons: a manager is one component on a scene object, reached from anywhere through the
// static Instance of its own class. T is the class that derives from the base
// (class GameManager : public Singleton<GameManager>), so every manager has its own registration.
//
// Singleton<T> serves the game's own managers: it registers when created, clears the registration
// when destroyed, and falls back to a scene search that logs "Instance doesn't exist" when nothing
// is found. T_Singleton<T> serves the framework's and the later features' managers: it registers
// when created and never searches nor clears.

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/scene.h"

/// Base of the game's scene managers (GameManager, DataManager, ConfigStats, UIManager, ...).
template <class T>
class Singleton : public engine::Component {
 public:
  /// The registered manager; otherwise the first active one in the current scene, remembered; null
  /// (with an error in the log, on every such read) when the scene holds none.
  static T* Instance() {
    if (T* live = instance.Get()) return live;
    engine::Scene* scene = engine::Scene::Current();
    instance.Reset(scene ? scene->FindComponent<T>() : nullptr);
    if (T* found = instance.Get()) return found;
    engine::Log::Error("Instance doesn't exist");
    return nullptr;
  }

  /// Registers this object, replacing whatever was registered. Subclasses call it first.
  void OnCreate() override { instance.Reset(static_cast<T*>(this)); }
  /// Clears the registration without looking at what is registered: destroying any copy clears it.
  void OnDestroy() override { instance.Reset(); }

 protected:
  static inline engine::Ref<T> instance;
};

namespace Master::SingletonPattern {

/// Base of the framework's managers (PoolMG, EventManager, DataMG_ModeCommander, ...).
template <class T>
class T_Singleton : public engine::Component {
 public:
  /// What was registered last, without a search: null before any object registered, and null again
  /// once that object is gone (a destroyed object is never handed out).
  static T* Instance() { return instance.Get(); }

  void OnCreate() override { instance.Reset(static_cast<T*>(this)); }

 protected:
  static inline engine::Ref<T> instance;
};

}  // namespace Master::SingletonPattern
