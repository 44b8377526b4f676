#pragma once
// The main-thread timer of delayed counter changes: the change is handed to the main thread, waits the
// given game seconds there, then runs. Its holder object is made on first use and survives scene reloads.

#include <functional>

#include "engine/core/component.h"

namespace mygame::sdk {

class ResChangeDispatcher : public engine::Component {
 public:
  /// Runs `change` on the main thread after `delaySeconds` of game time; without a scene, at once.
  static void Post(float delaySeconds, std::function<void()> change);
};

}  // namespace mygame::sdk
