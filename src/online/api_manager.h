#pragma once
// The game's web requests, as far as the game flow calls them. No server is reached from this
// build's online layer: the online time is never known and every request fails at once.

#include <cstdint>
#include <functional>

class ApiManager {
 public:
  static ApiManager& Instance();
  /// The online time: (true, ms since the Unix epoch) or (false, -1).
  void getTimeOnline(const std::function<void(bool status, int64_t time)>& callback);
  /// Test hook: when set, answers getTimeOnline in place of the network.
  std::function<void(const std::function<void(bool, int64_t)>&)> timeSource;
};
