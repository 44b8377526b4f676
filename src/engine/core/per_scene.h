#pragma once
// A value that each scene keeps for itself: what a class of the game keeps as a static (a cache of
// a setting, the online time, the distance driven) but that belongs to one running game, so that a
// second scene, a test or a replay starts from the initial value. Outside any scene the process
// keeps one of its own.
//
//   static inline engine::PerScene<int32_t> lvCommon{-1};
//   lvCommon = 3;
//   if (lvCommon < 0) ...

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

namespace per_scene {

/// A scene's values, one slot for each PerScene of the program.
struct Values {
  std::vector<std::shared_ptr<void>> slots;
};

inline size_t NewSlot() {
  static size_t next = 0;
  return next++;
}

}  // namespace per_scene

template <class T>
class PerScene {
 public:
  PerScene() = default;
  explicit PerScene(T initial) : initial_(initial), outside_(std::move(initial)) {}
  PerScene(const PerScene&) = delete;
  PerScene& operator=(const PerScene&) = delete;

  /// The current scene's value, made from the initial one on first use. Reading a value makes it,
  /// so even a const PerScene hands out a reference that may be written.
  T& Get() const {
    Scene* scene = Scene::Current();
    if (!scene) return outside_;
    std::vector<std::shared_ptr<void>>& slots = scene->Own<per_scene::Values>().slots;
    if (slot_ >= slots.size()) slots.resize(slot_ + 1);
    if (!slots[slot_]) slots[slot_] = std::make_shared<T>(initial_);
    return *static_cast<T*>(slots[slot_].get());
  }
  operator T&() const { return Get(); }
  PerScene& operator=(T value) {
    Get() = std::move(value);
    return *this;
  }
  template <class U>
  PerScene& operator+=(const U& step) {
    Get() += step;
    return *this;
  }
  template <class U>
  PerScene& operator-=(const U& step) {
    Get() -= step;
    return *this;
  }
  T& operator++() { return ++Get(); }

 private:
  size_t slot_ = per_scene::NewSlot();
  T initial_{};
  mutable T outside_{};
};

}  // namespace engine
