#pragma once
// What the player data asks of the folders above it: the game flow's mode, the analytics and
// attribution services, the device's language and the player's country, the server facade, the ads'
// remove-ads timer and the live events' collections in the synced profile. The data stands below all
// of them, so it reaches them only through these hooks. Each is filled once, when the program starts,
// by a static object in the folder that answers it, the way components register themselves; the
// answers go on to find their own scene objects as before, so a test or a second scene starts clean.
// A hook that nobody filled does nothing, and a question to it gets the answer written beside it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/game_mode.h"
#include "data/reward_type.h"

class DataPlayerPrefs;

struct DataHooks {
  /// The hooks of the running program.
  static DataHooks& Installed();

  // The game flow (core, GameManager): the mode played, none without a game manager; and whether tank
  // and drone models keep the templates they load (false without one).
  std::function<std::optional<GameMode>()> playedMode;
  std::function<bool()> keepsLoadedTemplates;

  // Analytics (platform, FIRhelper.logEvent).
  std::function<void(const std::string& name)> logEvent;
  // A resource counter moved, for attribution and the analytics log line (online, AdjustHelper and
  // LogEventApi.logResource): spend is true for a change of 0 or less.
  std::function<void(int level, bool spend, const std::string& name, int value, int before, int after,
                     const std::string& des)>
      logResource;

  // The device (platform, GameHelper): its language ("en" without one), the player's country (empty).
  std::function<std::string()> deviceLanguage;
  std::function<std::string()> countryCode;
  std::function<void(const std::string&)> setCountryCode;

  // The server facade (online, DataBaseCtrl.postDataUser without a time check or an error callback).
  std::function<void(std::function<void()> onSaved)> postDataUser;

  // The ads (ads, AdsHelper.removeAdsWithTimeInterval): hours, then the result.
  std::function<void(int hours, std::function<void(bool)> result)> removeAdsWithTimeInterval;

  // The live events (events, EventManager): their collections into a profile record, and back.
  std::function<void(DataPlayerPrefs& prefs)> packEventCollections;
  std::function<void(const std::vector<int32_t>& values, const std::vector<RewardType>& kinds,
                     const std::vector<int32_t>& ids)>
      unpackEventCollections;
};
