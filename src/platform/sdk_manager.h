#pragma once
// The platform start-up's rate-the-game prompt as the result screens see it. The prompt is due at
// the configured levels; showing it asks the store's review flow, which a desktop does not have, so
// offline a request goes only to the listeners of onShowRate (tools and tests).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/signal.h"

/// One other game of the maker, from remote configuration's more-games list.
struct MoreGameOb {
  std::string gameName;
  std::string icon;
  std::string gameId;
  int32_t playOnClient = 0;
  int32_t isStatic = 0;
  std::string playAbleAds;
  std::string linkStore;

  std::string ToString() const;
};

class SDKManager {
 public:
  /// Plain setting of the levels at which the prompt is due, as ",6,10,30,".
  static constexpr const char* kRateLevelsKey = "mem_lv_showrate";
  static constexpr const char* kDefaultRateLevels = ",6,10,30,35,40,";
  /// Plain setting set once the player has rated.
  static constexpr const char* kRatedKey = "mem_is_rated";

  /// Whether the prompt is due at this level: it is in the list and the player has not rated.
  static bool isShowRate(int32_t level);
  /// Shows the prompt unless the player already rated.
  static void showRate();
  static inline engine::Signal<> onShowRate;

  /// Offers the update to version `verup`; status 2 is an update that cannot be declined. Until the
  /// update popup is built, a request goes only to the listeners of onShowUpdate.
  static void showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                         const std::string& title, const std::string& des);
  static inline engine::Signal<int, int> onShowUpdate;

  /// The other games to promote, from remote configuration.
  static inline std::vector<MoreGameOb> listMoreGame;
  /// Writes listMoreGame to the plain setting my_more_game_data_mem, the entries joined by ";".
  static void saveMoreGame();
};
