#pragma once
// Events with owned listeners. A listener belongs to an owner (a component or object) and is
// dropped once its owner is gone, so a static event can outlive a scene reload while its
// listeners do not. A listener connected without an owner belongs to the current scene, and goes
// with it: a second scene never hears the listeners of the first.
//
//   DataManager::onGoldChanged.Connect(this, [this](int gold) { Refresh(gold); });

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  /// Adds a listener that lives as long as `owner` (the current scene, when null and there is one);
  /// returns an id for Disconnect.
  uint64_t Connect(const Lifetime* owner, Listener listener) {
    if (!owner) owner = CurrentSceneLife();
    listeners_.push_back({++nextId_, owner ? owner->Handle() : LifeHandle{}, owner != nullptr, std::move(listener)});
    return nextId_;
  }
  void Disconnect(uint64_t id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  /// Removes every listener of this owner.
  void DisconnectOwner(const Lifetime* owner) {
    if (!owner) return;
    const LifeHandle handle = owner->Handle();
    std::erase_if(listeners_, [handle](const Entry& e) { return e.owned && e.owner == handle; });
  }
  void Clear() { listeners_.clear(); }

  /// Calls the live listeners in the order they connected; listeners added meanwhile wait for the
  /// next emit.
  void Emit(Args... args) {
    std::erase_if(listeners_, [](const Entry& e) { return e.owned && !e.owner.Alive(); });
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) {
      if (e.owned && !e.owner.Alive()) continue;
      if (std::none_of(listeners_.begin(), listeners_.end(), [&](const Entry& l) { return l.id == e.id; })) continue;
      e.listener(args...);
    }
  }
  size_t ListenerCount() const {
    return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                             [](const Entry& e) { return !e.owned || e.owner.Alive(); }));
  }

 private:
  struct Entry {
    uint64_t id;
    LifeHandle owner;
    bool owned;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  uint64_t nextId_ = 0;
};

}  // namespace engine
