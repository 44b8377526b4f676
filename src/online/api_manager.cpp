/*
 * Answers time requests from timeSource when one is set, otherwise with failure inside the call.
 */
#include "online/api_manager.h"

ApiManager& ApiManager::Instance() {
  static ApiManager manager;
  return manager;
}

void ApiManager::getTimeOnline(const std::function<void(bool, int64_t)>& callback) {
  if (timeSource) {
    timeSource(callback);
    return;
  }
  if (callback) callback(false, -1);
}
