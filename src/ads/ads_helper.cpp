#include "ads/ads_helper.h"

void AdsHelper::removeAdsWithTimeInterval(int timeIntervalInHour, const std::function<void(bool)>& result) {
  onRemoveAdsRequest.Emit(timeIntervalInHour);
  // No online time can be asked for here, so the removal cannot start.
  if (result) result(false);
}
