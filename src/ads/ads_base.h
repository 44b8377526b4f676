#pragma once
// AdsBase: one ad network behind the mediation controller. Remote configuration hands each network
// its ad unit ids; loading and showing come on top of these.

#include <string>
#include <string_view>

class AdsBase {
 public:
  virtual ~AdsBase() = default;

  virtual void setBannerId(std::string_view id) { bannerId = id; }
  /// The unit of the interstitial shown at start-up.
  virtual void setSplashId(std::string_view id) { splashId = id; }
  virtual void setFullId(std::string_view id) { fullId = id; }
  virtual void setGiftId(std::string_view id) { giftId = id; }

  std::string bannerId;
  std::string splashId;
  std::string fullId;
  std::string giftId;
};
