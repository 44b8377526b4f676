#pragma once
// GameHelper: the facade through which the game reaches the device: its country and language, the
// advertising id, vibration, store pages and links, and the consent form. The device answers through
// platform::DeviceService; without one installed (tests, tools) every call does nothing and the
// facts keep their stored values.

#include <cstdint>
#include <string>

#include "engine/core/signal.h"

/// Kinds of vibration, each with its own strength and length.
enum class Type_vibreate { Vib_Max = 0, Vib_Error, Vib_Success, Vib_Waring, Vib_Light, Vib_Medium, Vib_Heavy, Vib_Min };

class GameHelper {
 public:
  static GameHelper& Instance();

  /// Start-up: the stored facts, then the device's language, and a request for its country.
  void Start();
  /// The device reported its country.
  void HandleGetCountryCode(const std::string& code);
  /// The device reported its advertising id; a zeroed one counts as none.
  void HandleGetAdsIdentify(const std::string& id);

  /// Vibrates unless the player switched vibration off in the settings.
  void Vibrate(Type_vibreate type);
  /// Opens an http, https or store link in the system's handler; false (and nothing opened) for
  /// any other text, so configuration from outside never reaches the system unchecked.
  bool gotoLink(const std::string& url);
  /// Opens the store page of an application id.
  bool gotoStore(const std::string& idapp);
  /// The store page of this game.
  static std::string getlinkStore();
  /// Asks for the consent form once per run; its answers go to GameAdsHelperBridge::CBRequestGDPR.
  void showCMP();
  /// Whether another application is installed; the game never asks the device.
  static bool checkPackageAppIsPresent(const std::string&) { return false; }
  /// A reminder at a moment the game chose: only written to the log.
  static void pushNotify(int64_t whenMs, const std::string& title, const std::string& msg);
  /// The tracking-permission prompt, which only iPhones ask: once the common level reaches
  /// lv_show_request_idfa the gate is passed for good (-1). Always false here.
  static bool requestIDFA();
  /// Tells the device what opens when a reminder is tapped, then hands it the reminders.
  static void setupEnviromentNotify(const std::string& mainActivity, const std::string& iconName);
  static void setupLocalNotifyNotify(const std::string& list);

  static constexpr const char* CountryDefault = "default";
  static constexpr const char* kStorePage = "market://details?id=";

  std::string countryCode;  // lower case; empty while the device gave none
  std::string AdsIdentify;  // empty while unknown
  static inline std::string languageCode = "en";
  static inline bool isShowCMP = false;
};

/// The receiver of the device's messages.
class GameAdsHelperBridge {
 public:
  /// Consent: stage 0 when the form shows, 1 with its result.
  static inline engine::Signal<int, std::string> CBRequestGDPR;
};
