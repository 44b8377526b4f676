#pragma once
// A player who wants to get on with the game: a full-screen ad on the screen is closed as soon as
// it may be (a rewarded one skipped, so it pays nothing).

#include <nlohmann/json.hpp>

#include "drive/driver.h"

namespace ad_player {

/// Closes the full-screen ad that shows, if one does; answers whether one did.
inline bool CloseAnAd(drive::Driver& driver) {
  const auto answer = driver.Execute("ad");
  if (!answer || !answer->contains("ad")) return false;
  const drive::Json& showing = (*answer)["ad"]["showing"];
  if (showing.is_null()) return false;
  driver.Execute("wait 2.1");
  driver.Execute(showing == "rewarded" ? "tap adSkip" : "tap adClose");
  driver.Execute("wait 0.1");
  return true;
}

}  // namespace ad_player
