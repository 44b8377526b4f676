/*
 * Resolves a network's ad ids and supplies the fallback for each request it does not serve. The
 * loads of banners, full ads and gifts park the caller's callback in a member, then call a virtual
 * try method; an adapter overrides that, while the base version takes the callback out and reports
 * AD_LOAD_FAIL. OnCreate has to run first, since it fills the ids in use and resets the loading
 * flags that loadFull and loadGift test. Reloads after a show go through the AdsProcessCB queue to
 * the controller, not straight back to this adapter.
 */
#include "ads/ads_base.h"

#include <fmt/format.h>

#include <utility>

#include "ads/ads_helper.h"
#include "ads/ads_process_cb.h"
#include "engine/core/fields.h"
#include "engine/storage/prefs.h"

namespace {
// The braces take adsType, so each network stores its own ids: type 3 uses "mem_df3_bn_id".
// Changing a pattern orphans the ids already stored.
constexpr const char* kBannerKey = "mem_df{}_bn_id";
constexpr const char* kSplashKey = "mem_df{}_spl_id";
constexpr const char* kFullKey = "mem_df{}_full_id";
constexpr const char* kGiftKey = "mem_df{}_gift_id";
}  // namespace

void AdsBase::Describe(engine::Fields& fields) {
  fields("adsType", adsType)("android_app_id", android_app_id)("android_bn_id", android_bn_id);
  fields("android_native_id", android_native_id)("android_splash_id", android_splash_id);
  fields("android_full_id", android_full_id)("android_gift_id", android_gift_id);
  fields("ios_app_id", ios_app_id)("ios_bn_id", ios_bn_id)("ios_native_id", ios_native_id);
  fields("ios_splash_id", ios_splash_id)("ios_full_id", ios_full_id)("ios_gift_id", ios_gift_id);
}

void AdsBase::OnCreate() {
  toTryLoad = 1;
  tLoadGiftErr = 15;
  const engine::SettingsStore& prefs = engine::Prefs();
  appId = android_app_id;
  // A stored id wins over the one from the fields, which serves as the default. The app and native
  // ids have no stored form.
  bannerId = prefs.GetString(fmt::format(fmt::runtime(kBannerKey), adsType), android_bn_id);
  nativeId = android_native_id;
  splashId = prefs.GetString(fmt::format(fmt::runtime(kSplashKey), adsType), android_splash_id);
  fullId = prefs.GetString(fmt::format(fmt::runtime(kFullKey), adsType), android_full_id);
  giftId = prefs.GetString(fmt::format(fmt::runtime(kGiftKey), adsType), android_gift_id);
  timeLoadBN = timeLoadFull = timeLoadGift = 0;
  isFullLoading = isFullLoaded = isGiftLoading = isGiftLoaded = isNTLoading = isNTloaded = false;
  dicBanner = {{0, BannerType{}}, {1, BannerType{}}};
  isEnable = false;
  adsFullSubType = adsType;
  // Runs last, so that the adapter's set-up sees the resolved ids and can change the defaults
  // above.
  AdsAwake();
}

AdsHelper* AdsBase::advhelper() { return AdsHelper::Instance(); }

void AdsBase::SetStoredId(std::string& id, const char* keyPattern, std::string_view value) {
  // An empty or very short value leaves both the current and the stored id as they were.
  if (value.size() < kMinIdLength) return;
  id = value;
  engine::Prefs().SetString(fmt::format(fmt::runtime(keyPattern), adsType), id);
}

void AdsBase::setBannerId(std::string_view id) { SetStoredId(bannerId, kBannerKey, id); }
void AdsBase::setSplashId(std::string_view id) { SetStoredId(splashId, kSplashKey, id); }
void AdsBase::setFullId(std::string_view id) { SetStoredId(fullId, kFullKey, id); }
void AdsBase::setGiftId(std::string_view id) { SetStoredId(giftId, kGiftKey, id); }

// A network without a kind: every request of it fails, so the controller walks on.

void AdsBase::tryLoadBanner(int32_t) { Report(std::exchange(cbBanner, nullptr), AD_State::AD_LOAD_FAIL); }

// Has no check for a load under way: a second call replaces the waiting callback and tries again.
void AdsBase::loadBanner(int32_t type, AdCallBack cb) {
  cbBanner = std::move(cb);
  tryLoadBanner(type);
}

// False means nothing is on screen yet; the outcome of the load arrives through the callback.
bool AdsBase::showBanner(int32_t type, int32_t, int32_t, AdCallBack cb, float) {
  loadBanner(type, std::move(cb));
  return false;
}

bool AdsBase::showBanner(int32_t, AdRect, AdCallBack cb) {
  Report(cb, AD_State::AD_LOAD_FAIL);
  return false;
}

void AdsBase::loadNative(AdCallBack cb) { Report(cb, AD_State::AD_LOAD_FAIL); }

bool AdsBase::showNative(AdRect, AdCallBack cb) {
  Report(cb, AD_State::AD_LOAD_FAIL);
  return false;
}

// The member is emptied before the report, so a callback that starts another load does not have
// its new callback wiped afterwards.
void AdsBase::tryLoadFull(bool) { Report(std::exchange(cbFullLoad, nullptr), AD_State::AD_LOAD_FAIL); }

void AdsBase::loadFull(bool isSplashAds, AdCallBack cb) {
  cbFullLoad = std::move(cb);
  // The callback is replaced before this test, so a load under way reports to the latest caller.
  // The try counter and splash flag change only for a fresh load.
  if (isFullLoading || isFullLoaded) return;
  FullTryLoad = 0;
  isSplash = isSplashAds;
  tryLoadFull(isSplashAds);
}

// The callback is not called here, so the caller must go by the returned false.
bool AdsBase::showFull(bool, AdCallBack) { return false; }

void AdsBase::tryloadGift() { Report(std::exchange(cbGiftLoad, nullptr), AD_State::AD_LOAD_FAIL); }

void AdsBase::loadGift(AdCallBack cb) {
  cbGiftLoad = std::move(cb);
  if (isGiftLoading || isGiftLoaded) return;
  GiftTryLoad = 0;
  tryloadGift();
}

bool AdsBase::showGift(AdCallBack) { return false; }

void AdsBase::onFullClose() {
  AdsHelper* helper = advhelper();
  if (!helper || !helper->isFullLoadWhenClose) return;
  // The task captures nothing and looks the controller up again when it runs, because the
  // controller may be gone after the delay.
  AdsProcessCB::Enqueue(
      [] {
        if (AdsHelper* controller = AdsHelper::Instance())
          controller->loadFull4ThisTurn(false, controller->levelCurr4Full, false, nullptr);
      },
      kReloadAfterCloseSeconds);
}

// Follows the same path as onFullClose, with the gift's own flag and level.
void AdsBase::onGiftClose() {
  AdsHelper* helper = advhelper();
  if (!helper || !helper->isGiftLoadWhenClose) return;
  AdsProcessCB::Enqueue(
      [] {
        if (AdsHelper* controller = AdsHelper::Instance())
          controller->loadGift4ThisTurn(controller->levelCurr4Gift, nullptr);
      },
      kReloadAfterCloseSeconds);
}
