/*
 * Keeps the device's facts and forwards the game's requests to the installed DeviceService,
 * checking first that there is one. Create must run before Start: it loads the stored facts, and
 * Start asks the device for the country and advertising id still missing. The answers come back
 * through the HandleGet methods, which store them; a country also goes on to FIRhelper and
 * AdsFace. The start-up ad chooses between the device's ad and the game's own by the stored
 * open-ad type, and the callbacks of the game's ads let the game's time run again.
 */
#include "platform/game_helper.h"

#include "data/data_hooks.h"
#include "data/player/game_res.h"
#include "data/player/sdk_util.h"
#include "data/store/player_prefs_base.h"
#include "engine/base/log.h"
#include "engine/storage/binary_string.h"
#include "engine/storage/prefs.h"
#include "platform/ads_face.h"
#include "platform/app_config.h"
#include "platform/device_service.h"
#include "platform/fir_helper.h"
#include "platform/platform_hooks.h"
#include "platform/sdk_manager.h"

namespace {

struct Buzz {
  int amplitude;  // -1: the device's own
  int lengthMs;
};

// Each pair is amplitude, then milliseconds: Vib_Max gives strength 100 for 200 ms. The default
// branch serves Vib_Min and any value outside the enumeration.
Buzz BuzzOf(Type_vibreate type) {
  switch (type) {
    case Type_vibreate::Vib_Max: return {100, 200};
    case Type_vibreate::Vib_Error: return {-1, 70};
    case Type_vibreate::Vib_Success: return {-1, 60};
    case Type_vibreate::Vib_Waring: return {-1, 50};
    case Type_vibreate::Vib_Light: return {70, 40};
    case Type_vibreate::Vib_Medium: return {85, 55};
    case Type_vibreate::Vib_Heavy: return {100, 70};
    default: return {60, 35};
  }
}

// A zeroed advertising id belongs to a player who limits tracking: it identifies nobody.
constexpr std::string_view kZeroedId = "00000000-0000";
// Start treats a stored id shorter than this, empty or a single character, as missing and asks the
// device again.
constexpr size_t kShortestKnownId = 2;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

void HideWait() {
  if (SDKManager* root = SDKManager::Instance()) root->HideWait();
}

}  // namespace

// Read from the settings on each call, so a newly stored policy counts at once; with nothing
// stored it is 0, the device's own ad.
int32_t GameHelper::OpenAdType() { return engine::Prefs().GetInt("cf_open_ad_type", 0); }

void GameHelper::EndGameOpenAd() {
  if (SDKManager* root = SDKManager::Instance()) root->ReleaseAdFreeze(true);
}

// Made on the first call and kept until the program ends. Its plain members therefore outlive a
// scene, unlike the PerScene languageCode and isShowCMP; the stored facts are loaded by Create,
// not here.
GameHelper& GameHelper::Instance() {
  static GameHelper helper;
  return helper;
}

void GameHelper::Create() {
  engine::SettingsStore& prefs = engine::Prefs();
  platform::DeviceService* device = platform::DeviceService::Installed();
  deviceid = device ? device->DeviceId() : std::string();
  countryCode = prefs.GetString("mem_countryCode", "");
  languageCode = prefs.GetString("mem_languageCode", kLanguageDefault);
  AdsIdentify = prefs.GetString("key_ads_identify", "");
  // Clearing a zeroed id that was read from the settings makes Start request it again.
  if (AdsIdentify.starts_with(kZeroedId)) AdsIdentify.clear();
  isAlowShowOpen = true;
  // Comes after the stored language was loaded, because the device's answer replaces it; if the
  // device gives none, the stored one remains.
  getLanguageCode();
  // A device without a language leaves the choice to the localisation; its empty answer stays stored.
  if (languageCode.Get().empty()) languageCode = kLanguageDefault;
}

void GameHelper::Start() {
  // Applies the policy with the country known so far. When the device answers later,
  // HandleGetCountryCode applies it again for the new one.
  if (AdsFace* ads = AdsFace::Current()) ads->configWithRegion();
  if (countryCode.empty() || countryCode == CountryDefault) getCountryCode();
  if (AdsIdentify.size() < kShortestKnownId) getAdsIdentify();
}

void GameHelper::getLanguageCode() {
  platform::DeviceService* device = platform::DeviceService::Installed();
  if (!device) return;
  const std::optional<std::string> language = device->LanguageCode();
  // No value means the device could not tell, and nothing changes. An empty string is an answer:
  // it is stored, and Create then turns the value in memory into "default".
  if (!language) {
    engine::Log::Warn("the device did not tell its language; the last one stays");
    return;
  }
  languageCode = Lower(*language);
  engine::Prefs().SetString("mem_languageCode", languageCode.Get());
}

void GameHelper::getCountryCode() {
  // The callback finds the helper through Instance() and captures nothing, so it stays valid
  // however late the answer comes.
  if (platform::DeviceService* device = platform::DeviceService::Installed())
    device->RequestCountryCode([](const std::string& code) { Instance().HandleGetCountryCode(code); });
}

void GameHelper::getAdsIdentify() {
  if (platform::DeviceService* device = platform::DeviceService::Installed())
    device->RequestAdvertisingId([](const std::string& id) { Instance().HandleGetAdsIdentify(id); });
}

void GameHelper::HandleGetAdsIdentify(const std::string& id) {
  // A zeroed id is stored as empty text, so the next Start asks once more.
  AdsIdentify = id.starts_with(kZeroedId) ? std::string() : id;
  engine::Prefs().SetString("key_ads_identify", AdsIdentify);
}

void GameHelper::HandleGetCountryCode(const std::string& code) {
  // Set and stored before the calls below, so that anything they read of the country is already
  // the new code. An empty answer is stored too, and the next Start asks again.
  countryCode = Lower(code);
  engine::Prefs().SetString("mem_countryCode", countryCode);
  if (FIRhelper* helper = FIRhelper::Instance()) helper->checkcounty();
  if (AdsFace* ads = AdsFace::Current()) ads->configWithRegion();
}

void GameHelper::Vibrate(Type_vibreate type) {
  // The settings switch writes the scrambled store; this is the key it writes.
  if (mygame::sdk::PlayerPrefsUtil::VibrateSetting() == 0) return;
  platform::DeviceService* device = platform::DeviceService::Installed();
  if (!device) return;
  const Buzz buzz = BuzzOf(type);
  device->Vibrate(buzz.amplitude, buzz.lengthMs);
}

// True means the link was handed to the device, not that a page opened. Store and fan pages come
// through here as well, so a link filled from a template meets the same check.
bool GameHelper::gotoLink(const std::string& url) {
  if (!platform::IsOpenableLink(url)) {
    engine::Log::Warn("refused to open a link that is not http, https or a store page");
    return false;
  }
  platform::DeviceService* device = platform::DeviceService::Installed();
  if (!device) return false;
  device->OpenLink(url);
  return true;
}

bool GameHelper::gotoStore(const std::string& idapp) { return gotoLink(AppConfig::Fill(AppConfig::urlstore, idapp)); }

bool GameHelper::openFanpage(const std::string& pageid) {
  if (AppConfig::urlfanpage.empty()) {
    engine::Log::Info("this build has no page on a social network to open");
    return false;
  }
  return gotoLink(AppConfig::Fill(AppConfig::urlfanpage, pageid));
}

std::string GameHelper::getlinkStore() { return AppConfig::Fill(AppConfig::urlstore, AppConfig::appid); }

std::string GameHelper::getlinkHttpStore() { return AppConfig::Fill(AppConfig::urlstorehttp, AppConfig::appid); }

bool GameHelper::appReview() {
  platform::DeviceService* device = platform::DeviceService::Installed();
  return device && device->RequestReview();
}

float GameHelper::getScreenWidth() { return static_cast<float>(mygame::sdk::SdkUtil::ScreenWidth()); }

int GameHelper::getFreeMem() {
  platform::DeviceService* device = platform::DeviceService::Installed();
  return device ? device->FreeMemoryMb() : -1;
}

void GameHelper::pushNotify(int64_t whenMs, const std::string& title, const std::string& msg) {
  engine::Log::Info("reminder at {}: {}: {}", whenMs, title, msg);
}

bool GameHelper::requestIDFA() {
  engine::SettingsStore& prefs = engine::Prefs();
  const int32_t from = prefs.GetInt("lv_show_request_idfa", 0);
  // With a stored threshold of 5, level 7 writes -1, and from then on the first test fails and
  // nothing more is written. Without a stored threshold it is 0, which any level from 0 up
  // reaches.
  if (from >= 0 && mygame::sdk::GameRes::LevelCommon() >= from) prefs.SetInt("lv_show_request_idfa", -1);
  return false;
}

void GameHelper::setupEnviromentNotify(const std::string& mainActivity, const std::string& iconName) {
  if (platform::DeviceService* device = platform::DeviceService::Installed())
    device->SetupNotifications(mainActivity, iconName);
}

void GameHelper::setupLocalNotifyNotify(const std::string& list) {
  if (platform::DeviceService* device = platform::DeviceService::Installed()) device->ScheduleNotifications(list);
}

void GameHelper::showCMP() {
  if (isShowCMP) return;
  // Set before the device is looked up, so a call without a device also uses up the one request of
  // this running game.
  isShowCMP = true;
  platform::DeviceService* device = platform::DeviceService::Installed();
  if (!device) return;
  device->ShowConsent(
      false,
      [](const std::string& text) {
        // The hook is looked up when the answer arrives, not when the form is requested, and an
        // unset one is skipped.
        if (PlatformHooks::Installed().consentShown) PlatformHooks::Installed().consentShown(text);
      },
      [](const std::string& text) {
        if (PlatformHooks::Installed().consentResult) PlatformHooks::Installed().consentResult(text);
      });
}

// --- App-open ads --------------------------------------------------------------------------------

bool GameHelper::isOpenAdLoaded() {
  platform::DeviceService* device = platform::DeviceService::Installed();
  return device && device->IsOpenAdLoaded();
}

void GameHelper::showDeviceOpenAd(bool isShowFirst) {
  if (platform::DeviceService* device = platform::DeviceService::Installed()) device->ShowAppOpenAd(isShowFirst);
}

void GameHelper::configAppOpenAd(int typeShow, int showat, int isShowFirstOpen, int deltime, const std::string& adid) {
  if (platform::DeviceService* device = platform::DeviceService::Installed())
    device->ConfigAppOpenAd(typeShow, showat, isShowFirstOpen, deltime, adid);
}

void GameHelper::setRemoveAds4OpenAds(int isRemove) {
  if (platform::DeviceService* device = platform::DeviceService::Installed()) device->SetRemoveAds4OpenAds(isRemove);
}

void GameHelper::setAllowShowOpenAd(bool isShowopen) {
  if (platform::DeviceService* device = platform::DeviceService::Installed()) device->SetAllowShowOpen(isShowopen);
}

void GameHelper::setFlagAdShowing() {
  const AdsFace* ads = AdsFace::Current();
  // Without an ads controller the device's ad is allowed. With one, it needs both no ad showing
  // and isAlowShowOpen true: an interstitial on screen gives false, whatever the flag says.
  setAllowShowOpenAd(!ads || (!ads->AdShowing() && isAlowShowOpen));
}

void GameHelper::loadAppOpenAdFull4First() {
  AdsFace* ads = AdsFace::Current();
  if (!ads || ads->isShowOpenAds(true) < 1 || OpenAdType() == 0) return;
  ads->loadFull4ThisTurn(true, kOpenAdLevel, false, nullptr);
}

bool GameHelper::showAppOpenAdFirst() {
  AdsFace* ads = AdsFace::Current();
  // A false isAlowShowOpen blocks just one request: this branch sets it back to true, so the next
  // call gets past that test.
  if (!isAlowShowOpen || !ads || ads->isShowOpenAds(true) < 1) {
    isAlowShowOpen = true;
    return false;
  }
  const int32_t type = OpenAdType();
  if (IsDeviceOpenAdType(type)) {
    showDeviceOpenAd(true);
    return false;
  }
  // The game's own open ad is tried first, and the interstitial below only when this one does not
  // show. Closing it releases the time freeze.
  if (ads->showOpenAd([](AD_State state) {
        if (state == AD_State::AD_CLOSE) EndGameOpenAd();
      }))
    return true;
  // Failure and closing both end the freeze, since either may be the last state reported; without
  // the failure case the game could stay frozen. The wait display goes only once the ad is really
  // on screen.
  const bool shows =
      ads->ShowInterstitial(true, kOpenAdLevel, false, true, "OpenAds_first", false, false, [](AD_State state) {
        if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE)
          EndGameOpenAd();
        else if (state == AD_State::AD_SHOW)
          HideWait();
      });
  // Only type 3 falls back to the device's ad. The result stays false even then, because no ad of
  // the game's own is showing.
  if (!shows && type == kDeviceAfterInterstitial) showDeviceOpenAd(true);
  return shows;
}

namespace {

// The player data reads the device's language and keeps the player's country through these.
const bool kFillsDataHooks = [] {
  // Runs while the program's static objects are initialised, so no explicit set-up call is needed.
  // The hooks read the helper at each call and so return the current language and country.
  DataHooks& hooks = DataHooks::Installed();
  hooks.deviceLanguage = [] { return GameHelper::languageCode.Get(); };
  hooks.countryCode = [] { return GameHelper::Instance().countryCode; };
  // Changes only the value in memory; mem_countryCode keeps the device's last answer, which Create
  // loads again.
  hooks.setCountryCode = [](const std::string& country) { GameHelper::Instance().countryCode = country; };
  return true;
}();

}  // namespace
