#pragma once
// The scene: every live object, the clock, the two generators and the tick.
//
// One Tick is 1/60 s of real time: the clock advances by that much at the time scale, physics
// steps catch up with it (one step a tick at scale 1, none at scale 0), then one frame runs.
// Order within a tick: main-thread queue, pending starts, per step {OnStep, systems' Step,
// step waits}, systems' BeforeFrame (input), OnFrame, delayed calls, routines, systems' Frame,
// OnLateFrame, systems' LateFrame, end-of-frame routines, destruction, systems' EndFrame. Every
// list runs in creation order. Drawing is separate (Draw on the systems) and changes nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/lifetime.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {

class RoutineScheduler;
class MainThreadQueue;

/// A part of the engine that runs with the scene: physics, animation, tweens, input, drawing.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  /// Lower runs first within each phase.
  virtual int Order() const { return 0; }
  virtual void Step() {}
  virtual void BeforeFrame() {}
  virtual void Frame() {}
  virtual void LateFrame() {}
  virtual void EndFrame() {}
  /// Called for every object about to be destroyed, before its components' OnDestroy.
  virtual void ObjectDestroyed(Object&) {}
  /// Called when a component is destroyed.
  virtual void ComponentDestroyed(Component&) {}

 protected:
  friend class Scene;
  Scene* scene = nullptr;
};

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// The scene that game code's look-ups go to (the one being ticked, or the last made).
  static Scene* Current();
  void MakeCurrent();
  /// Ends with the scene, for what belongs to the scene as a whole.
  const Lifetime& Life() const { return life_; }

  // Objects.
  Object* CreateObject(std::string name, Object* parent = nullptr);
  /// Destroys the object and everything under it at the end of the frame, or after `delay`
  /// game seconds; the earliest request wins.
  void Destroy(Object* object, float delay = 0.0f);
  void Destroy(Component* component);
  /// Destroys at once; not from inside a handler of the object itself.
  void DestroyImmediate(Object* object);
  /// Destroys every root object not marked KeepOnReload, at once.
  void ClearForReload();
  const std::vector<Object*>& Roots() const { return roots_; }
  /// The first active object with this name, in creation order.
  Object* FindObject(std::string_view name) const;
  /// An object by absolute path "Root/Child".
  Object* FindPath(std::string_view path) const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const;
  size_t ObjectCount() const { return liveObjects_; }

  // Time and chance.
  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale < 0.0f ? 0.0f : scale; }
  /// Sets game time, keeping every pending wait, delayed call and destruction the same distance
  /// away. The battle clock starts with a head start so that cool-downs stamped 0 read long past.
  void ResetGameTime(double time);
  Random& Rng() { return random_; }
  Random& FxRng() { return fxRandom_; }
  const WallClock& Clock() const { return *clock_; }
  void SetClock(std::shared_ptr<WallClock> clock) { clock_ = std::move(clock); }

  // The tick.
  void Tick();
  /// Delivers the application-pause notice to every component that listens.
  void SetApplicationPaused(bool paused);

  // Systems.
  template <class T>
  T& System();
  template <class T>
  T* FindSystem() const;
  const std::vector<std::unique_ptr<SceneSystem>>& Systems() const { return systems_; }

  // What belongs to the scene and not to the process, so that a second scene starts clean: the
  // registrations of its managers, its layer names, and stand-ins for services nobody installed.

  /// The registration of one class's manager in this scene. Each class takes its slot number
  /// once from NewManagerSlot.
  Ref<Component>& ManagerSlot(size_t slot) {
    if (slot >= managerSlots_.size()) managerSlots_.resize(slot + 1);
    return managerSlots_[slot];
  }
  static size_t NewManagerSlot();
  /// The names of the layers; a new scene starts with the process's defaults (Layers::Define
  /// before any scene exists).
  std::array<std::string, kLayerCount>& LayerNames() { return layerNames_; }
  /// An object of type T that the scene makes on first use and owns until it is destroyed, after
  /// every object of the scene is gone.
  template <class T>
  T& Own();

  /// Queues a call for the start of the next frame; safe from any thread.
  void PostToMainThread(std::function<void()> call);
  /// Calls every message handler of the first active object with this name, at once.
  bool SendMessage(std::string_view objectName, std::string_view message, const std::string& argument);

  /// Runs a handler and reports what it throws with the object's path; the game goes on.
  template <class F>
  void Guard(const Object* object, const char* what, F&& call);
  static void ReportFailure(const Object* object, const char* what, const char* message);

  // Used by Object and Component.
  void Register(Component* component, uint8_t lists);
  void Unregister(Component* component, uint8_t lists);
  void QueueStart(Component* component);
  RoutineScheduler& Routines() { return *routines_; }
  uint64_t NextCreationId() { return ++creationCounter_; }
  /// Objects under Object::WatchMoves that moved or changed layer since the last call, each once.
  std::vector<Object*> TakeMoved();
  void NoteMoved(Object* object) { moved_.push_back(object); }
  void ForgetMoved(Object* object);
  void AdoptRoot(Object* object, int siblingIndex = -1);
  void DropRoot(Object* object);
  Object* NewObject();
  void ObjectBecameLive() { ++liveObjects_; }

  struct Invocation {
    Component* owner;
    LifeHandle ownerHandle;
    std::string name;
    double due;
    float every;  // <= 0: once
    uint64_t order;
    std::function<void()> call;
  };
  std::vector<Invocation>& Invocations() { return invocations_; }
  uint64_t NextOrder() { return ++orderCounter_; }

 private:
  struct HandlerList {
    std::vector<Component*> items;
    std::vector<Component*> pending;
    bool dirty = false;
  };
  static bool ByCreation(const Component* a, const Component* b);
  void RunList(HandlerList& list, uint8_t bit);
  void Flush(HandlerList& list, uint8_t bit);
  void RunStarts();
  void RunInvocations();
  void ProcessDestroyQueue();
  void DestroyNow(Object* object);
  void SortSystems();
  // A hook may make a system that did not exist yet (System<T>()); walking a copy keeps the
  // phase safe, and the new system joins from the next phase on.
  std::vector<SceneSystem*> SystemSnapshot() const;

  struct Owned {
    std::type_index type;
    std::shared_ptr<void> value;
  };
  // First, so that it is destroyed last: objects' handlers may reach these to the end.
  std::vector<Owned> owned_;
  std::vector<Ref<Component>> managerSlots_;
  std::array<std::string, kLayerCount> layerNames_;
  // What is bound to the scene as a whole (listeners connected without an owner).
  Lifetime life_;
  Time time_;
  Random random_;
  Random fxRandom_{0x5EED};
  std::shared_ptr<WallClock> clock_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  size_t liveObjects_ = 0;
  uint64_t creationCounter_ = 0;
  uint64_t orderCounter_ = 0;

  HandlerList stepList_, frameList_, lateList_, pauseList_;
  std::vector<Component*> startQueue_;
  std::vector<Invocation> invocations_;
  struct PendingDestroy {
    Object* object = nullptr;
    Component* component = nullptr;
    LifeHandle handle;
    double due;
  };
  std::vector<PendingDestroy> destroyQueue_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<MainThreadQueue> mainThread_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::vector<std::type_index> systemTypes_;
  std::vector<SceneSystem*> systemsBySlot_;  // by SystemSlot<T>(), for lookups without type names
  std::vector<Object*> moved_;
  bool inTick_ = false;
};

namespace detail {
size_t NextSystemSlot();
/// A small number for each system type, the same in every scene.
template <class T>
size_t SystemSlot() {
  static const size_t slot = NextSystemSlot();
  return slot;
}
}  // namespace detail

template <class T>
T& Scene::System() {
  if (T* found = FindSystem<T>()) return *found;
  auto system = std::make_unique<T>();
  T* raw = system.get();
  static_cast<SceneSystem*>(raw)->scene = this;
  systems_.push_back(std::move(system));
  systemTypes_.emplace_back(typeid(T));
  const size_t slot = detail::SystemSlot<T>();
  if (systemsBySlot_.size() <= slot) systemsBySlot_.resize(slot + 1, nullptr);
  systemsBySlot_[slot] = raw;
  SortSystems();
  return *raw;
}

template <class T>
T& Scene::Own() {
  for (const Owned& owned : owned_) {
    if (owned.type == std::type_index(typeid(T))) return *static_cast<T*>(owned.value.get());
  }
  auto value = std::make_shared<T>();
  T& raw = *value;
  owned_.push_back({std::type_index(typeid(T)), std::move(value)});
  return raw;
}

template <class T>
T* Scene::FindSystem() const {
  // Physics queries look their world up each time: comparing type names here was a hot spot.
  const size_t slot = detail::SystemSlot<T>();
  return slot < systemsBySlot_.size() ? static_cast<T*>(systemsBySlot_[slot]) : nullptr;
}

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
  for (const auto& object : objects_) {
    if (!object || object->destroyed_ || (!includeInactive && !object->ActiveInHierarchy())) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
  std::vector<T*> found;
  for (const auto& object : objects_) {
    if (!object || object->destroyed_ || (!includeInactive && !object->ActiveInHierarchy())) continue;
    for (T* c : object->GetComponents<T>()) found.push_back(c);
  }
  return found;
}

template <class F>
void Scene::Guard(const Object* object, const char* what, F&& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    ReportFailure(object, what, failure.what());
  }
}

}  // namespace engine
