/*
 * Runs one promotion pack from display to payment. Activation writes the prices and the countdown,
 * and the countdown is then redrawn every frame until the window ends and the pack hides itself. A
 * buy tap sends a product to the store, and the answer takes one of two routes: through the pack
 * while it lives, or through GrantClosed once it is gone. The lists of products, prices, buttons
 * and gifts run in parallel, so one index picks the same option in all of them.
 */
#include "screens/promo/base_promo.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/game_manager.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/promo/promo_manager.h"
#include "screens/store/inapp_helper.h"
#include "screens/ui_extention.h"
#include "screens/widgets/reward_list_ui.h"

ENGINE_COMPONENT(BasePromo);

namespace {

constexpr int64_t kSecondMs = 1000;
constexpr int64_t kMinuteMs = 60 * kSecondMs;
constexpr int64_t kHourMs = 60 * kMinuteMs;
constexpr int64_t kDayMs = 24 * kHourMs;

// Compared with the configured ads setting after a completed purchase; SetRemoveAdsInterval runs
// on a match.
constexpr int kRemoveAdsAfterAnyPack = 2;

}  // namespace

void BasePromo::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("buyFirstOnly", buyFirstOnly)("hideIfEverBought", hideIfEverBought)("packType", packType);
  fields("timeText", timeText)("showTime", showTime)("sku", sku)("oldPriceSku", oldPriceSku);
  fields("txtPrice", txtPrice)("txtOldPrice", txtOldPrice)("buyButton", buyButton)("giftData", giftData);
  fields("rewardList", rewardList);
}

void BasePromo::SetUp() {
  UIBase::SetUp();
  // The index is captured by value, so each button keeps its own option after the loop ends.
  for (size_t i = 0; i < buyButton.size(); ++i)
    if (engine::Button* button = buyButton[i].Get())
      button->onClick.AddListener(*this, [this, i] { OnClickBuy(static_cast<int>(i)); });
  for (size_t i = 0; i < rewardList.size() && i < giftData.size(); ++i)
    if (RewardListUI* list = rewardList[i].Get()) list->Initialized(giftData[i].gift, false);
}

void BasePromo::OnEnable() {
  Initialized();
  // Initialized may just have hidden a pack that was bought before, so the countdown is skipped
  // unless the object is still active.
  if (Obj().ActiveInHierarchy()) UpdateCountdown();
}

void BasePromo::OnFrame() { UpdateCountdown(); }

void BasePromo::Initialized() {
  if (hideIfEverBought && PromoManager::IsEverBought(packType)) {
    Hide(false);
    return;
  }
  InappHelper* store = InappHelper::Instance();
  // Every option with a price label, which covers every buy button (a subscription's tabs are
  // options without one).
  for (size_t i = 0; i < std::max(buyButton.size(), txtPrice.size()); ++i) {
    // The lists may differ in length: an option without a product, or without a store to ask, gets
    // an empty price.
    const std::string price = store && i < sku.size() ? store->getPrice(sku[i]) : std::string();
    if (i < txtPrice.size()) UIExtention::SetValue(txtPrice[i].Get(), price);
    if (i < txtOldPrice.size()) {
      const std::string old = store && i < oldPriceSku.size() ? store->getPrice(oldPriceSku[i]) : std::string();
      UIExtention::SetValue(txtOldPrice[i].Get(), old);
    }
  }
}

std::string BasePromo::CountdownText(int64_t remainingMs) {
  const int64_t remaining = std::max<int64_t>(remainingMs, 0);
  if (remaining >= kDayMs) return fmt::format("{}d:{}h", remaining / kDayMs, remaining % kDayMs / kHourMs);
  if (remaining >= kHourMs) return fmt::format("{}h:{}m", remaining / kHourMs, remaining % kHourMs / kMinuteMs);
  // Numbers are not padded: 307,000 ms is 5 whole minutes with 7,000 ms left over, which gives
  // "5:7".
  return fmt::format("{}:{}", remaining / kMinuteMs, remaining % kMinuteMs / kSecondMs);
}

void BasePromo::SetCountdown(engine::Text* label, const std::string& text) {
  if (!label) return;
  UIExtention::SetValue(label, text);
  if (engine::Object* pill = label->Obj().Parent()) pill->SetActive(!text.empty());
}

void BasePromo::UpdateCountdown() {
  engine::Text* label = timeText.Get();
  // The expiry below depends on the label too: a pack without one neither counts down nor closes
  // by time.
  if (!label || Discarded()) return;
  if (showTime <= 0) {
    SetCountdown(label, "");
    return;
  }
  // GetTimeRemain gives the window's start, not what is left. With a start of 1,000,000 ms, a
  // showTime of 3600 and a clock at 2,800,000, there are 1,800,000 ms left, shown as "30:0".
  const int64_t remaining =
      PromoManager::GetTimeRemain(packType) + showTime * kSecondMs - GameManager::GetCurrentUtcTime();
  SetCountdown(label, CountdownText(remaining));
  // An offer whose window has run out goes for good; the scheduler makes a new one for the next offer.
  if (remaining <= 0) Hide(false);
}

void BasePromo::OnClickBuy(int index) {
  InappHelper* store = InappHelper::Instance();
  if (!store || index < 0 || static_cast<size_t>(index) >= sku.size()) return;
  // The Ref and the copied Purchase let the callback work without the pack, which can expire while
  // the store is open.
  const engine::Ref<BasePromo> self(this);
  Purchase purchase{packType, buyFirstOnly, sku[index], {}};
  if (static_cast<size_t>(index) < giftData.size()) purchase.gift = giftData[index].gift;
  store->BuyPackage(sku[index], "promo", [self, index, purchase](const PurchaseCallback& result) {
    if (BasePromo* pack = self.Get(); pack && !pack->Discarded())
      pack->OnPurchaseResult(index, result.status);
    else if (result.status == 1)
      GrantClosed(purchase);
  });
}

// Repeats the bookkeeping of OnBuySuccess without the sound and the closing, so a change to what a
// purchase grants belongs in both.
void BasePromo::GrantClosed(const Purchase& purchase) {
  // The pack closed (its window ran out) while the store was answering: what was paid is still granted.
  if (!purchase.gift.empty())
    if (DataManager* hub = DataManager::Instance()) hub->ReceiveGift(true, false, "promo", nullptr, purchase.gift);
  PromoManager::SetEverBought(purchase.packType);
  if (purchase.buyFirstOnly) PromoManager::RemovePack(purchase.packType);
  if (PromoManager* promo = PromoManager::TryInstance()) promo->Initialized();
  if (ConfigStats::cfRemoveAdsInterval() == kRemoveAdsAfterAnyPack)
    if (ConfigStats* stats = ConfigStats::Instance()) stats->SetRemoveAdsInterval();
  InappHelper::PayVip(purchase.packId);
}

void BasePromo::OnPurchaseResult(int index, int status) {
  if (status != 1) return;
  std::vector<GiftData> gift;
  if (static_cast<size_t>(index) < giftData.size()) gift = giftData[index].gift;
  // Copied out first because OnBuySuccess ends in Hide, which destroys the pack's object, while
  // PayVip still needs the id.
  const std::string packId = sku[index];
  OnBuySuccess(std::move(gift));
  InappHelper::PayVip(packId);
}

void BasePromo::OnBuySuccess(std::vector<GiftData> gift) {
  if (!gift.empty())
    if (DataManager* hub = DataManager::Instance()) hub->ReceiveGift(true, false, "promo", nullptr, gift);
  // The bought mark and the cleared window must be stored before Initialized, which reads them to
  // decide which promo buttons remain.
  PromoManager::SetEverBought(packType);
  if (buyFirstOnly) PromoManager::RemovePack(packType);
  if (PromoManager* promo = PromoManager::TryInstance()) promo->Initialized();
  if (ConfigStats::cfRemoveAdsInterval() == kRemoveAdsAfterAnyPack)
    if (ConfigStats* stats = ConfigStats::Instance()) stats->SetRemoveAdsInterval();
  if (AudioManager* audio = AudioManager::TryInstance()) audio->PlaySFX(audio->upgradeTank);
  Hide(false);
}

// Once the pack is discarded, further calls do nothing, so an expiry and a close tap may overlap.
void BasePromo::Hide(bool hasShowOutAnim) {
  if (Discarded()) return;
  isCache = false;
  UIBase::Hide(hasShowOutAnim);
}
