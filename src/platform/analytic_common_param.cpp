/*
 * Keeps no counter in memory: each getter reads its setting and each setter overwrites it at once.
 * Adding up is left to the caller, who reads a value, adds to it and writes the sum back.
 */
#include "platform/analytic_common_param.h"

#include "engine/core/component_types.h"
#include "engine/storage/prefs.h"

ENGINE_COMPONENT(AnalyticCommonParam);

namespace {

// A counter never written reads as 0, so no first-run setup is needed.
int32_t Read(const char* key) { return engine::Prefs().GetInt(key, 0); }
void Write(const char* key, int32_t value) { engine::Prefs().SetInt(key, value); }

// These names are the stored keys themselves; changing one makes its counter start again from 0.
constexpr const char* kShowAdsFull = "analy_pr_countShowAdsFull";
constexpr const char* kShowAdsGift = "analy_pr_countShowAdsGift";
constexpr const char* kBuySkin = "analy_pr_spendMoneyBuySkin";
constexpr const char* kCurrentGun = "analy_pr_selectCurrentGun";
constexpr const char* kBuyGun = "analy_pr_spendMoneyBuyGun";
constexpr const char* kEarnMoney = "analy_pr_totalEarnMoney";

}  // namespace

void AnalyticCommonParam::OnCreate() {
  if (!instance_) instance_ = this;
}

void AnalyticCommonParam::OnDestroy() {
  // Only the registered object clears the pointer, so a later duplicate can be destroyed without
  // taking the working instance away.
  if (instance_ == this) instance_ = nullptr;
}

int32_t AnalyticCommonParam::countShowAdsFull() const { return Read(kShowAdsFull); }
void AnalyticCommonParam::SetCountShowAdsFull(int32_t value) { Write(kShowAdsFull, value); }
int32_t AnalyticCommonParam::countShowAdsGift() const { return Read(kShowAdsGift); }
void AnalyticCommonParam::SetCountShowAdsGift(int32_t value) { Write(kShowAdsGift, value); }
int32_t AnalyticCommonParam::spendMoneyBuySkin() const { return Read(kBuySkin); }
void AnalyticCommonParam::SetSpendMoneyBuySkin(int32_t value) { Write(kBuySkin, value); }
int32_t AnalyticCommonParam::selectCurrentGun() const { return Read(kCurrentGun); }
void AnalyticCommonParam::SetSelectCurrentGun(int32_t value) { Write(kCurrentGun, value); }
int32_t AnalyticCommonParam::spendMoneyBuyGun() const { return Read(kBuyGun); }
void AnalyticCommonParam::SetSpendMoneyBuyGun(int32_t value) { Write(kBuyGun, value); }
int32_t AnalyticCommonParam::totalEarnMoney() const { return Read(kEarnMoney); }
void AnalyticCommonParam::SetTotalEarnMoney(int32_t value) { Write(kEarnMoney, value); }
