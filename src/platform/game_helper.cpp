#include "platform/game_helper.h"

#include "ads/ads_helper.h"
#include "data/player/game_res.h"
#include "data/store/player_prefs_base.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "platform/device_service.h"
#include "platform/fir_helper.h"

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

}  // namespace

GameHelper& GameHelper::Instance() {
  static GameHelper helper;
  return helper;
}

void GameHelper::Start() {
  engine::SettingsStore& prefs = engine::Prefs();
  countryCode = prefs.GetString("mem_countryCode", "");
  platform::DeviceService* device = platform::DeviceService::Installed();
  if (!device) return;
  const std::string language = Lower(device->LanguageCode());
  prefs.SetString("mem_languageCode", language);
  if (!language.empty()) languageCode = language;
  if (countryCode.empty() || countryCode == CountryDefault)
    device->RequestCountryCode([](const std::string& code) { Instance().HandleGetCountryCode(code); });
  AdsIdentify = prefs.GetString("key_ads_identify", "");
  if (AdsIdentify.starts_with(kZeroedId)) AdsIdentify.clear();
  if (AdsIdentify.size() < kShortestKnownId)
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

bool GameHelper::gotoStore(const std::string& idapp) { return gotoLink(kStorePage + idapp); }

std::string GameHelper::getlinkStore() { return std::string(kStorePage) + FIRhelper::kOwnGameId; }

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
  device->ShowConsent([](int stage, const std::string& text) { GameAdsHelperBridge::CBRequestGDPR.Emit(stage, text); });
}
