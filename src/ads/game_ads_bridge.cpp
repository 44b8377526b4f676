/*
 * Turns the device's ad and consent messages into calls on AdsHelper, saved preferences and
 * signals. App-open messages are queued through AdsProcessCB, and the requests for the game's own
 * ad meet in RequestOpenAd, which checks the gates, tries one ad kind after the other and calls
 * FreezeForAd if one shows. The two background messages work as a pair through the status fields
 * of AdsHelper. Consent messages come in through PlatformHooks and go out through CBRequestGDPR.
 */
#include "ads/game_ads_bridge.h"

#include "ads/ads_helper.h"
#include "ads/ads_process_cb.h"
#include "engine/storage/binary_string.h"
#include "engine/storage/prefs.h"
#include "engine/text/utf8.h"
#include "platform/fir_helper.h"
#include "platform/game_helper.h"
#include "platform/platform_hooks.h"
#include "platform/sdk_manager.h"

namespace {

constexpr int32_t kGameAdsStandIn = 2;
constexpr const char* kTrackingAllowed = "3";

/// Text from the device in UTF-8. Devices of today speak UTF-8; the bytes of one that does not are
/// read as Latin-1, the encoding of older systems, so that listeners never get broken text.
std::string FromDeviceEncoding(const std::string& text) {
  if (engine::IsValidUtf8(text)) return text;
  std::string out;
  // Latin-1 byte values equal their code points, so byte 0xE9 becomes U+00E9, written as C3 A9.
  // Without the unsigned cast, bytes above 0x7F would be negative where char is signed.
  for (char c : text) engine::AppendUtf8(out, static_cast<unsigned char>(c));
  return out;
}

}  // namespace

// --- Messages from the device --------------------------------------------------------------------

void GameAdsHelperBridge::RequestOpenAd() {
  AdsHelper* ads = AdsHelper::Instance();
  GameHelper& helper = GameHelper::Instance();
  // A false flag blocks one request only: it is read and set back to true before any early return,
  // so the next request is judged afresh.
  const bool allowed = helper.isAlowShowOpen;
  helper.isAlowShowOpen = true;
  if (!allowed || !ads || ads->isAdsShowing || ads->isShowOpenAds(false) <= 0) return;
  // showFull runs only if showOpenAd returns false, so at most one of the two starts.
  const bool shows = ads->showOpenAd([](AD_State state) {
    if (state == AD_State::AD_CLOSE) GameHelper::EndGameOpenAd();
  }) || AdsHelper::showFull(isFirst, GameHelper::kOpenAdLevel, false, false, "OpenAds", true, false,
                            [](AD_State state) {
                              if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE)
                                GameHelper::EndGameOpenAd();
                            });
  // Cleared after showFull has received it, and even if nothing was shown; a request stopped by
  // the gates above leaves it true.
  isFirst = false;
  if (!shows) {
    if (GameHelper::OpenAdType() == GameHelper::kDeviceAfterInterstitial) GameHelper::showDeviceOpenAd(false);
    return;
  }
  if (SDKManager* root = SDKManager::Instance()) root->FreezeForAd();
}

void GameAdsHelperBridge::showOpenAd(const std::string&) {
  AdsProcessCB::Enqueue([] { RequestOpenAd(); });
}

void GameAdsHelperBridge::showOpenAdsRe(const std::string&) {
  AdsProcessCB::Enqueue([] {
    // Without an AdsHelper the request shows nothing, but it still sets isAlowShowOpen back to
    // true.
    if (!AdsHelper::Instance() || GameHelper::OpenAdType() == kGameAdsStandIn) RequestOpenAd();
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
  // An empty answer leaves the saved choice alone, and initAds is called whatever the answer was.
  if (!text.empty())
    engine::Prefs().SetInt("user_allow_track_ads", text.find(kTrackingAllowed) != std::string::npos ? 1 : -1);
  if (AdsHelper* ads = AdsHelper::Instance()) ads->initAds();
}

void GameAdsHelperBridge::gameIsResignActive(const std::string&) {
  AdsHelper* ads = AdsHelper::Instance();
  if (!ads) return;
  // The loop goes over pointers so that the change reaches the helper's own fields. Only 1 becomes
  // 2, the value that gameIsBecomeActive looks for.
  for (int32_t* state : {&ads->statuschekAdsFullErr, &ads->statuschekAdsGiftErr})
    if (*state == 1) *state = 2;
}

void GameAdsHelperBridge::gameIsBecomeActive(const std::string&) {
  AdsHelper* ads = AdsHelper::Instance();
  if (!ads || !AdsProcessCB::Exists()) return;
  for (int32_t state : {ads->statuschekAdsFullErr, ads->statuschekAdsGiftErr}) {
    if (state != 2) continue;
    // The check runs after a delay in which the helper may go away, so the task holds a Ref and
    // tests it when it runs. If both states are 2, two checks are queued.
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

// The consent form's answers come from the device through the device helper.
const bool kFillsPlatformHooks = [] {
  // Assigned while the constant is initialized, so no start-up code has to call anything to
  // connect the hooks.
  PlatformHooks::Installed().consentShown = [](const std::string& text) {
    GameAdsHelperBridge::AndroidCBOnShowCMP(text);
  };
  PlatformHooks::Installed().consentResult = [](const std::string& text) { GameAdsHelperBridge::AndroidCBCMP(text); };
  return true;
}();

}  // namespace
