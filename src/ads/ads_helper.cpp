#include "ads/ads_helper.h"

#include "engine/core/component_types.h"
#include "platform/game_helper.h"

ENGINE_COMPONENT(AdsHelper);

void AdsHelper::OnCreate() {
  if (instance_) return;
  instance_ = this;
  currConfig.loadFromPlayerPrefs();
  adsConfigAllRegion.insert_or_assign("default", currConfig);
}

void AdsHelper::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void AdsHelper::configWithRegion() {
  auto found = adsConfigAllRegion.find(GameHelper::Instance().countryCode);
  if (found == adsConfigAllRegion.end()) found = adsConfigAllRegion.find("default");
  if (found == adsConfigAllRegion.end()) return;
  currConfig = found->second;
  currConfig.saveAllConfig();
}

void AdsHelper::removeAdsWithTimeInterval(int timeIntervalInHour, const std::function<void(bool)>& result) {
  onRemoveAdsRequest.Emit(timeIntervalInHour);
  // No online time can be asked for here, so the removal cannot start.
  if (result) result(false);
}

bool AdsHelper::showFull(bool, int32_t, bool, bool, const std::string& showWhere, bool, bool, const AdCallBack&) {
  onShowFullRequest.Emit(showWhere);
  return false;
}

void AdsHelper::showBanner(AD_BANNER_POS, App_Open_ad_Orien, int32_t, float) {}

void AdsHelper::hideBanner(int32_t) {}

int AdsHelper::showGift(int32_t lv, const std::string& showWhere, const AdCallBack& cb) {
  constexpr int kNoneReady = -2;
  onShowGiftRequest.Emit(showWhere);
  return giftProvider ? giftProvider(lv, showWhere, cb) : kNoneReady;
}
