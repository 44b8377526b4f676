#include "platform/game_helper.h"

#include "ads/ads_helper.h"
#include "ads/ads_process_cb.h"
#include "data/data_hooks.h"
#include "data/player/game_res.h"
#include "data/player/sdk_util.h"
#include "data/store/player_prefs_base.h"
#include "engine/base/log.h"
#include "engine/storage/binary_string.h"
#include "engine/storage/prefs.h"
#include "engine/text/utf8.h"
#include "platform/app_config.h"
#include "platform/device_service.h"
#include "platform/fir_helper.h"
#include "platform/sdk_manager.h"

namespace {

struct Buzz {
  int amplitude;  // -1: the device's own
  int lengthMs;
};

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
constexpr size_t kShortestKnownId = 2;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

constexpr int32_t kDeviceAfterInterstitial = 3;
constexpr int32_t kGameAdsStandIn = 2;
constexpr const char* kTrackingAllowed = "3";

int32_t OpenAdType() { return engine::Prefs().GetInt("cf_open_ad_type", 0); }

/// A game-side app-open ad ended: the game's time runs again.
void LetGo() {
  if (SDKManager* root = SDKManager::Instance()) root->ReleaseAdFreeze(true);
}

void HideWait() {
  if (SDKManager* root = SDKManager::Instance()) root->HideWait();
}

/// Text from the device in UTF-8. Devices of today speak UTF-8; the bytes of one that does not are
/// read as Latin-1, the encoding of older systems, so that listeners never get broken text.
std::string FromDeviceEncoding(const std::string& text) {
  if (engine::IsValidUtf8(text)) return text;
  std::string out;
  for (char c : text) engine::AppendUtf8(out, static_cast<unsigned char>(c));
  return out;
}

}  // namespace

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
  if (AdsIdentify.starts_with(kZeroedId)) AdsIdentify.clear();
  isAlowShowOpen = true;
  getLanguageCode();
  // A device without a language leaves the choice to the localisation; its empty answer stays stored.
  if (languageCode.Get().empty()) languageCode = kLanguageDefault;
}

void GameHelper::Start() {
  if (AdsHelper* ads = AdsHelper::Instance()) ads->configWithRegion();
  if (countryCode.empty() || countryCode == CountryDefault) getCountryCode();
  if (AdsIdentify.size() < kShortestKnownId) getAdsIdentify();
}

void GameHelper::getLanguageCode() {
  platform::DeviceService* device = platform::DeviceService::Installed();
  if (!device) return;
  const std::optional<std::string> language = device->LanguageCode();
  if (!language) {
    engine::Log::Warn("the device did not tell its language; the last one stays");
    return;
  }
  languageCode = Lower(*language);
  engine::Prefs().SetString("mem_languageCode", languageCode.Get());
}

void GameHelper::getCountryCode() {
  if (platform::DeviceService* device = platform::DeviceService::Installed())
    device->RequestCountryCode([](const std::string& code) { Instance().HandleGetCountryCode(code); });
}

void GameHelper::getAdsIdentify() {
  if (platform::DeviceService* device = platform::DeviceService::Installed())
    device->RequestAdvertisingId([](const std::string& id) { Instance().HandleGetAdsIdentify(id); });
}

void GameHelper::HandleGetAdsIdentify(const std::string& id) {
  AdsIdentify = id.starts_with(kZeroedId) ? std::string() : id;
  engine::Prefs().SetString("key_ads_identify", AdsIdentify);
}

void GameHelper::HandleGetCountryCode(const std::string& code) {
  countryCode = Lower(code);
  engine::Prefs().SetString("mem_countryCode", countryCode);
  if (FIRhelper* helper = FIRhelper::Instance()) helper->checkcounty();
  if (AdsHelper* ads = AdsHelper::Instance()) ads->configWithRegion();
}

void GameHelper::Vibrate(Type_vibreate type) {
  // The settings switch writes the scrambled store; this is the key it writes.
  if (mygame::sdk::PlayerPrefsUtil::VibrateSetting() == 0) return;
  platform::DeviceService* device = platform::DeviceService::Installed();
  if (!device) return;
  const Buzz buzz = BuzzOf(type);
  device->Vibrate(buzz.amplitude, buzz.lengthMs);
}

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
  isShowCMP = true;
  platform::DeviceService* device = platform::DeviceService::Installed();
  if (!device) return;
  device->ShowConsent(false, GameAdsHelperBridge::AndroidCBOnShowCMP, GameAdsHelperBridge::AndroidCBCMP);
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
  const AdsHelper* ads = AdsHelper::Instance();
  setAllowShowOpenAd(!ads || (!ads->isAdsShowing && isAlowShowOpen));
}

void GameHelper::loadAppOpenAdFull4First() {
  AdsHelper* ads = AdsHelper::Instance();
  if (!ads || ads->isShowOpenAds(true) < 1 || OpenAdType() == 0) return;
  ads->loadFull4ThisTurn(true, kOpenAdLevel, false, nullptr);
}

bool GameHelper::showAppOpenAdFirst() {
  AdsHelper* ads = AdsHelper::Instance();
  if (!isAlowShowOpen || !ads || ads->isShowOpenAds(true) < 1) {
    isAlowShowOpen = true;
    return false;
  }
  const int32_t type = OpenAdType();
  if (IsDeviceOpenAdType(type)) {
    showDeviceOpenAd(true);
    return false;
  }
  if (ads->showOpenAd([](AD_State state) {
        if (state == AD_State::AD_CLOSE) LetGo();
      }))
    return true;
  const bool shows =
      AdsHelper::showFull(true, kOpenAdLevel, false, true, "OpenAds_first", false, false, [](AD_State state) {
        if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE)
          LetGo();
        else if (state == AD_State::AD_SHOW)
          HideWait();
      });
  if (!shows && type == kDeviceAfterInterstitial) showDeviceOpenAd(true);
  return shows;
}

// --- Messages from the device --------------------------------------------------------------------

void GameAdsHelperBridge::RequestOpenAd() {
  AdsHelper* ads = AdsHelper::Instance();
  GameHelper& helper = GameHelper::Instance();
  const bool allowed = helper.isAlowShowOpen;
  helper.isAlowShowOpen = true;
  if (!allowed || !ads || ads->isAdsShowing || ads->isShowOpenAds(false) <= 0) return;
  const bool shows = ads->showOpenAd([](AD_State state) {
    if (state == AD_State::AD_CLOSE) LetGo();
  }) || AdsHelper::showFull(isFirst, GameHelper::kOpenAdLevel, false, false, "OpenAds", true, false,
                            [](AD_State state) {
                              if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE) LetGo();
                            });
  isFirst = false;
  if (!shows) {
    if (OpenAdType() == kDeviceAfterInterstitial) GameHelper::showDeviceOpenAd(false);
    return;
  }
  if (SDKManager* root = SDKManager::Instance()) root->FreezeForAd();
}

void GameAdsHelperBridge::showOpenAd(const std::string&) {
  AdsProcessCB::Enqueue([] { RequestOpenAd(); });
}

void GameAdsHelperBridge::showOpenAdsRe(const std::string&) {
  AdsProcessCB::Enqueue([] {
    if (!AdsHelper::Instance() || OpenAdType() == kGameAdsStandIn) RequestOpenAd();
  });
}

void GameAdsHelperBridge::onShowOpenNative(const std::string& text) {
  AdsProcessCB::Enqueue([text] {
    if (text == "onAdClose") {
      FIRhelper::logEvent("show_ads_open_" + text);
    } else if (text == "onFirstAdOpen") {
      if (SDKManager* root = SDKManager::Instance()) root->onFirstAdShow();
    }
  });
}

void GameAdsHelperBridge::requestIDFACallBack(const std::string& text) {
  if (!text.empty())
    engine::Prefs().SetInt("user_allow_track_ads", text.find(kTrackingAllowed) != std::string::npos ? 1 : -1);
  if (AdsHelper* ads = AdsHelper::Instance()) ads->initAds();
}

void GameAdsHelperBridge::gameIsResignActive(const std::string&) {
  AdsHelper* ads = AdsHelper::Instance();
  if (!ads) return;
  for (int32_t* state : {&ads->statuschekAdsFullErr, &ads->statuschekAdsGiftErr})
    if (*state == 1) *state = 2;
}

void GameAdsHelperBridge::gameIsBecomeActive(const std::string&) {
  AdsHelper* ads = AdsHelper::Instance();
  if (!ads || !AdsProcessCB::Exists()) return;
  for (int32_t state : {ads->statuschekAdsFullErr, ads->statuschekAdsGiftErr}) {
    if (state != 2) continue;
    AdsProcessCB::Enqueue(
        [ref = engine::Ref<AdsHelper>(ads)] {
          if (AdsHelper* helper = ref.Get()) helper->waitStatusAdsCloseErr();
        },
        kResumeCheckSeconds);
  }
}

void GameAdsHelperBridge::AndroidCBOnShowCMP(const std::string& text) { CBRequestGDPR.Emit(kConsentShown, text); }

void GameAdsHelperBridge::AndroidCBCMP(const std::string& text) {
  CBRequestGDPR.Emit(kConsentResult, FromDeviceEncoding(text));
}

namespace {

// The player data reads the device's language and keeps the player's country through these.
const bool kFillsDataHooks = [] {
  DataHooks& hooks = DataHooks::Installed();
  hooks.deviceLanguage = [] { return GameHelper::languageCode.Get(); };
  hooks.countryCode = [] { return GameHelper::Instance().countryCode; };
  hooks.setCountryCode = [](const std::string& country) { GameHelper::Instance().countryCode = country; };
  return true;
}();

}  // namespace
