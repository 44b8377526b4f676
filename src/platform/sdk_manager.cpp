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

void SDKManager::showUpdate(int verup, int status, const std::string&, const std::string&, const std::string&,
                            const std::string&) {
  onShowUpdate.Emit(verup, status);
}

std::string MoreGameOb::ToString() const {
  std::string text = "name:" + gameName + ",icon:" + icon + ",gid:" + gameId + ",play:" + std::to_string(playOnClient) +
                     ",stic:" + std::to_string(isStatic) + ",ads:" + playAbleAds;
  if (!linkStore.empty()) text += ",link:" + linkStore;
  return text;
}

void SDKManager::saveMoreGame() {
  std::string data;
  for (size_t i = 0; i < listMoreGame.size(); ++i) {
    if (i > 0) data += ';';
    data += listMoreGame[i].ToString();
  }
  engine::Prefs().SetString("my_more_game_data_mem", data);
}
