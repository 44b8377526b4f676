#pragma once
// Scene singletons: a manager is one component on a scene object, reached from anywhere through the
// static Instance of its own class. T is the class that derives from the base
// (class GameManager : public Singleton<GameManager>), so every manager has its own registration.
//
// The registration belongs to the scene that holds the manager (engine::Scene::ManagerSlot), and
// Instance reads the current scene's: a second scene, a test or a replay starts with none, and
// never sees a manager of another scene.
//
// Singleton<T> serves the game's own managers: it registers when created, clears the registration
// when destroyed, and falls back to a scene search that logs "Instance doesn't exist" when nothing
// is found. T_Singleton<T> serves the framework's and the later features' managers: it registers
// when created and never searches nor clears.
//
// Instance is for a caller to whom the manager must be there. A caller that does without it (a
// part tried out in a scene of its own, a manager that only some scenes hold) says so with
// TryInstance, which answers null quietly.

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/scene.h"

namespace Master::SingletonPattern {

/// The slot of T's registration in every scene, numbered on first use.
template <class T>
size_t ManagerSlotOf() {
  static const size_t slot = engine::Scene::NewManagerSlot();
  return slot;
}

/// The manager registered in the current scene, or null.
template <class T>
T* Registered() {
  engine::Scene* scene = engine::Scene::Current();
  return scene ? static_cast<T*>(scene->ManagerSlot(ManagerSlotOf<T>()).Get()) : nullptr;
}

template <class T>
void Register(engine::Scene& scene, T* manager) {
  scene.ManagerSlot(ManagerSlotOf<T>()).Reset(manager);
}

}  // namespace Master::SingletonPattern

/// Base of the game's scene managers (GameManager, DataManager, ConfigStats, UIManager, ...).
template <class T>
class Singleton : public engine::Component {
 public:
  /// The registered manager; otherwise the first active one in the current scene, remembered; null
  /// (with an error in the log, on every such read) when the scene holds none.
  static T* Instance() {
    if (T* found = TryInstance()) return found;
    engine::Log::Error("Instance doesn't exist");
    return nullptr;
  }
  /// The same, for a caller that does without the manager: null, and nothing logged, when the
  /// current scene holds none.
  static T* TryInstance() {
    if (T* live = Master::SingletonPattern::Registered<T>()) return live;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    T* found = scene->FindComponent<T>();
    Master::SingletonPattern::Register(*scene, found);
    return found;
  }

  /// Registers this object, replacing whatever was registered. Subclasses call it first.
  void OnCreate() override { Master::SingletonPattern::Register(GetScene(), static_cast<T*>(this)); }
  /// Clears the registration without looking at what is registered: destroying any copy clears it.
  void OnDestroy() override { Master::SingletonPattern::Register<T>(GetScene(), nullptr); }
};

namespace Master::SingletonPattern {

/// Base of the framework's managers (PoolMG, EventManager, DataMG_ModeCommander, ...).
template <class T>
class T_Singleton : public engine::Component {
 public:
  /// What was registered last in the current scene, without a search: null before any object
  /// registered, and null again once that object is gone (a destroyed object is never handed out).
  static T* Instance() { return Registered<T>(); }
  /// The same: this base never complains. Callers to whom the manager may be absent say so with it.
  static T* TryInstance() { return Registered<T>(); }

  void OnCreate() override { Register(GetScene(), static_cast<T*>(this)); }
};

}  // namespace Master::SingletonPattern
