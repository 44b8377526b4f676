#pragma once
// The server-data facade, as far as the save-data hub and the game flow call it.
// Offline no server answers: the upload fails and only the error callback runs.

#include <functional>

class DataBaseCtrl {
 public:
  /// Builds the profile record and posts it; `cb` runs on success, `cbLoadErr(true)` on a failure.
  /// With isCheckTime, nothing happens while the last upload is more recent than the configured span.
  static void postDataUser(std::function<void()> cb, bool isCheckTime, std::function<void(bool)> cbLoadErr);
  /// Starts every fetch that is due; offline only the throttled profile upload is tried, and fails.
  void GetALLDataFromSever();
};
