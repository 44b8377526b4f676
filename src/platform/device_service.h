#pragma once
// The device as the platform layer asks it: its identity, language and country, memory,
// vibration, links, the store's review and the consent form. A phone port implements it anew; the
// desktop's version lives in the host. Answers come on a later frame, never inside the call.

#include <functional>
#include <optional>
#include <string>

namespace platform {

class DeviceService {
 public:
  virtual ~DeviceService() = default;
  /// The device's own identifier, the same on every start of the game on this device; empty when
  /// it cannot tell.
  virtual std::string DeviceId() = 0;
  /// The device's language, lower case ("en"); empty when it has none, nothing when asking failed.
  virtual std::optional<std::string> LanguageCode() = 0;
  /// Asks for the device's country; `done` gets its lower-case code later.
  virtual void RequestCountryCode(std::function<void(const std::string& code)> done) = 0;
  /// Asks for the advertising id; `done` gets it later, all zeros when the player limits tracking.
  virtual void RequestAdvertisingId(std::function<void(const std::string& id)> done) = 0;
  /// Names the program's main entry and the icon that local reminders open and show.
  virtual void SetupNotifications(const std::string& mainActivity, const std::string& iconName) = 0;
  /// Hands over the local reminders, a JSON list of {id, hour, minus, repeat, titleNoti, msgNoti};
  /// they replace the ones handed over before.
  virtual void ScheduleNotifications(const std::string& list) = 0;
  /// Amplitude 1..100, or -1 for the device's own; length in ms.
  virtual void Vibrate(int amplitude, int lengthMs) = 0;
  /// Opens a link that the game has checked (see IsOpenableLink) in the system's handler.
  virtual void OpenLink(const std::string& url) = 0;
  /// Asks the store for its in-app review; false when the device has none or asking failed. The
  /// review itself is the store's business: nothing comes back.
  virtual bool RequestReview() = 0;
  /// Memory free for the game in MB; -1 when the device cannot tell.
  virtual int FreeMemoryMb() = 0;
  /// Shows the consent form (a test form when `isTest`): `shown` hears when it is on screen,
  /// then `result` gets the player's choice as the form words it, in the device's own encoding.
  virtual void ShowConsent(bool isTest, std::function<void(const std::string& text)> shown,
                           std::function<void(const std::string& text)> result) = 0;
  // The device's own app-open ad, shown over the game when it opens or comes back.
  /// Its rules: the kind, the launches before it may show, whether it may show at the first open,
  /// the seconds between two of them and the ad unit.
  virtual void ConfigAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow,
                               const std::string& adUnit) = 0;
  /// 1 stops the device's app-open ad for good once ads were removed.
  virtual void SetRemoveAds4OpenAds(int isRemove) = 0;
  /// Shows the device's app-open ad if it has one loaded; it runs by itself, outside the game.
  virtual void ShowAppOpenAd(bool isShowFirst) = 0;
  virtual bool IsOpenAdLoaded() = 0;
  /// Whether the device may put up its app-open ad by itself now.
  virtual void SetAllowShowOpen(bool allow) = 0;
  /// Moves pending answers on; the loop calls it once a frame.
  virtual void Update() {}

  static DeviceService* Installed();
  static void Install(DeviceService* device);
};

/// Whether a link may be handed to the system: http, https, or the store's page of an application.
bool IsOpenableLink(const std::string& url);

}  // namespace platform
