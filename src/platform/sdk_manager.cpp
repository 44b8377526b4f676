#include "platform/sdk_manager.h"

#include "engine/storage/prefs.h"

bool SDKManager::isShowRate(int32_t level) {
  if (engine::Prefs().GetInt(kRatedKey, 0) == 1) return false;
  const std::string levels = engine::Prefs().GetString(kRateLevelsKey, kDefaultRateLevels);
  return levels.find("," + std::to_string(level) + ",") != std::string::npos;
}

void SDKManager::showRate() {
  if (engine::Prefs().GetInt(kRatedKey, 0) == 1) return;
  onShowRate.Emit();
}
