#pragma once
// GameHelper: the facade through which the game reaches the device: its id, country and language,
// the advertising id, memory and screen, vibration, store pages and links, the store's review, the
// consent form and the device's own app-open ad, which it shares with the game's start-up ad. The
// device answers through platform::DeviceService; without one installed (tests, tools) every call
// does nothing and the facts keep their stored values.

#include <cstdint>
#include <string>

#include "engine/core/per_scene.h"
#include "engine/core/signal.h"

/// Kinds of vibration, each with its own strength and length.
enum class Type_vibreate { Vib_Max = 0, Vib_Error, Vib_Success, Vib_Waring, Vib_Light, Vib_Medium, Vib_Heavy, Vib_Min };

class GameHelper {
 public:
  static GameHelper& Instance();

  /// When the game is made: the facts the last run stored, the device's id and its language.
  void Create();
  /// When the game starts, after every manager of the scene was made: the ad policy of the country
  /// known so far, then the country and the advertising id, asked of the device when missing.
  void Start();
  /// The device's language, into languageCode and mem_languageCode.
  void getLanguageCode();
  /// Asks the device for its country; it comes back through HandleGetCountryCode.
  void getCountryCode();
  /// Asks the device for its advertising id; it comes back through HandleGetAdsIdentify.
  void getAdsIdentify();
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
  /// Opens the game's page of that id on the social network, through the same check as any link.
  bool openFanpage(const std::string& pageid);
  /// The store's link and the store's web page of this game.
  static std::string getlinkStore();
  static std::string getlinkHttpStore();
  /// Asks the store for its in-app review: true when the device took the request. The rate
  /// popup's way in.
  bool rate() { return appReview(); }
  bool appReview();
  /// The screen's width in pixels; 0 before the window has one.
  static float getScreenWidth();
  /// Memory free for the game in MB; -1 when the device cannot tell.
  static int getFreeMem();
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

  // App-open ads. The policy's open-ad type (cf_open_ad_type) says whose ad opens the game: the
  // device's own (types 0, 2 and 4), or the game's house ad, else an interstitial (types 1 and 3;
  // 3 then falls back to the device's).
  /// The first app-open ad of a launch. True when an ad of the game's own shows; it holds the
  /// game's time still until it ends. The device's ad runs by itself, so asking it answers false.
  bool showAppOpenAdFirst();
  /// Whether the device has its app-open ad loaded.
  static bool isOpenAdLoaded();
  /// Hands the policy's app-open rules to the device.
  static void configAppOpenAd(int typeShow, int showat, int isShowFirstOpen, int deltime, const std::string& adid);
  /// 1 stops the device's app-open ad once ads were removed.
  static void setRemoveAds4OpenAds(int isRemove);
  /// Preloads the interstitial that a game-side first app-open ad would show.
  static void loadAppOpenAdFull4First();
  /// Tells the device whether its app-open ad may come up now: not over an ad of the game's.
  void setFlagAdShowing();
  static void setAllowShowOpenAd(bool isShowopen);
  /// The device's app-open ad, asked to show.
  static void showDeviceOpenAd(bool isShowFirst);
  /// Whether an open-ad type is the device's own ad.
  static bool IsDeviceOpenAdType(int32_t type) { return type == 0 || type == 2 || type == 4; }
  /// The placement level of app-open interstitials.
  static constexpr int32_t kOpenAdLevel = 99;
  /// The open-ad type whose interstitial falls back to the device's own ad.
  static constexpr int32_t kDeviceAfterInterstitial = 3;
  /// The policy's open-ad type (cf_open_ad_type).
  static int32_t OpenAdType();
  /// A game-side app-open ad ended: the game's time runs again.
  static void EndGameOpenAd();
  /// The next app-open request of the game's may show; one that finds it false only sets it back.
  bool isAlowShowOpen = true;

  static constexpr const char* CountryDefault = "default";
  static constexpr const char* kLanguageDefault = "default";

  std::string deviceid;     // the same on every start on this device; empty when it cannot tell
  std::string countryCode;  // lower case; empty while the device gave none
  std::string AdsIdentify;  // empty while unknown
  /// Lower case; "default" when the device has none, which leaves the choice to the localisation.
  /// English until the helper is made. What the device said in one game: the scene keeps it.
  static inline engine::PerScene<std::string> languageCode{"en"};
  static inline engine::PerScene<bool> isShowCMP{false};  // asked once in a running game
};
