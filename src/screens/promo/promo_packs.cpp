/*
 * Carries the purchase and display rules in which the starter pack, the flash sale and the
 * subscription differ from BasePromo, and fills the rows of a reward-step list. The flash sale and
 * the subscription run the base SetUp first and then write their own texts. A successful purchase
 * ends in OnBuySuccess: two of the packs change shared settings and pass the gifts on to the base,
 * while the subscription skips the base, refreshes PromoManager's home buttons and closes.
 */
#include "screens/promo/promo_packs.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/tables/gift_fields.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/promo/promo_manager.h"
#include "screens/store/inapp_helper.h"
#include "screens/ui_extention.h"
#include "screens/widgets/reward_list_ui.h"

ENGINE_COMPONENT(PromotionPack);
ENGINE_COMPONENT(GemTicket);
ENGINE_COMPONENT(DestroyerPack);
ENGINE_COMPONENT(SpyPack);
ENGINE_COMPONENT(StarsPack);
ENGINE_COMPONENT(FinalBossPack);
ENGINE_COMPONENT(StarterPack);
ENGINE_COMPONENT(FlashSell);
ENGINE_COMPONENT(SubPack);
ENGINE_COMPONENT(MaturePack);
ENGINE_COMPONENT(MatureObject);

namespace {

constexpr int kRemoveAdsAfterStarter = 1;

void Bind(engine::Component& owner, const engine::Ref<engine::Button>& button, std::function<void()> action) {
  if (engine::Button* b = button.Get()) b->onClick.AddListener(owner, std::move(action));
}

void Place(const engine::Ref<engine::RectTransform>& rect, glm::vec2 position) {
  if (engine::RectTransform* r = rect.Get()) r->SetAnchoredPosition(position);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// StarterPack

void StarterPack::OnBuySuccess(std::vector<GiftData> gift) {
  // Any other configured value leaves the ad setting alone. The base handles the purchase in
  // either case, and gift is moved into it, so it must not be read afterwards.
  if (ConfigStats::cfRemoveAdsInterval() == kRemoveAdsAfterStarter)
    if (ConfigStats* stats = ConfigStats::Instance()) stats->SetRemoveAdsInterval();
  BasePromo::OnBuySuccess(std::move(gift));
}

// ---------------------------------------------------------------------------------------------
// FlashSell

void FlashSell::Describe(engine::Fields& fields) {
  BasePromo::Describe(fields);
  fields("gemText", gemText)("saleText", saleText);
}

void FlashSell::SetUp() {
  BasePromo::SetUp();
  // Only the first gift of the first entry is displayed; the checks make an empty offer read 0
  // instead of indexing past the end. An amount of 500 shows as 1000 while the first-purchase flag
  // is set.
  const int amount = !giftData.empty() && !giftData[0].gift.empty() ? giftData[0].gift[0].amount : 0;
  // Fixed labels, the same in every language.
  if (DataManager::isFirstBuyFlashSell()) {
    UIExtention::SetValue(gemText.Get(), std::to_string(2 * amount));
    UIExtention::SetValue(saleText.Get(), "x400%");
  } else {
    UIExtention::SetValue(gemText.Get(), std::to_string(amount));
    UIExtention::SetValue(saleText.Get(), "50% Off");
  }
}

void FlashSell::OnBuySuccess(std::vector<GiftData> gift) {
  // The flag is cleared before the base runs, so a SetUp after that shows the plain amount and a
  // later purchase is not doubled. gift is this method's own copy, so doubling it leaves giftData
  // as it was: 500 pays 1000, then 500 the next time.
  if (DataManager::isFirstBuyFlashSell()) {
    for (GiftData& entry : gift) entry.amount *= 2;
    DataManager::SetIsFirstBuyFlashSell(false);
  }
  BasePromo::OnBuySuccess(std::move(gift));
  if (PromoManager* promo = PromoManager::TryInstance()) promo->Initialized();
  Hide(false);
}

// ---------------------------------------------------------------------------------------------
// SubPack

void SubPack::Describe(engine::Fields& fields) {
  BasePromo::Describe(fields);
  fields("tabButton", tabButton)("turnOfUse", turnOfUse)("policy", policy)("tabIc", tabIc);
  fields("groupButton", groupButton)("groupGift", groupGift)("dailyRcvText", dailyRcvText)("allReward", allReward);
  fields("policyText", policyText)("subText", subText)("totalGold", totalGold)("totalGem", totalGem);
  fields("totalTicket", totalTicket)("dailyGold", dailyGold)("dailyGem", dailyGem)("dailyTicket", dailyTicket);
}

void SubPack::SetUp() {
  BasePromo::SetUp();
  for (size_t i = 0; i < tabButton.size(); ++i) Bind(*this, tabButton[i], [this, i] { OnSelectTab(int(i)); });
  // Opens on the 90-day tab. On a new popup currentTab is still -1, so this call selects the tab;
  // with 2 already current it would go to OnClickBuy.
  OnChangeTab(2);
  Bind(*this, turnOfUse, [] {
    if (InappHelper* store = InappHelper::Instance()) store->onclickTermsofuse();
  });
  Bind(*this, policy, [] {
    if (InappHelper* store = InappHelper::Instance()) store->onclickPolicy();
  });
  Place(groupButton, {0.0f, -295.0f});
  Place(groupGift, {0.0f, -110.0f});
  Place(dailyRcvText, {0.0f, 72.0f});
  if (engine::Text* text = policyText.Get()) text->Obj().SetActive(false);
  if (engine::Object* all = allReward.Get()) all->SetActive(true);
}

int SubPack::TabDays(int index) { return index == 0 ? 7 : index == 1 ? 30 : 90; }

void SubPack::OnSelectTab(int index) { OnChangeTab(index); }

void SubPack::OnChangeTab(int index) {
  // currentTab decides what a tap means: the first tap on a tab stores it and rewrites the texts,
  // a second one buys. The same index picks the sku, so sku must be ordered as 7, 30 and 90 days.
  if (index == currentTab) {
    OnClickBuy(index);
    return;
  }
  currentTab = index;
  const int days = TabDays(index);
  // These texts describe what the subscription grants; they are the same in every language.
  UIExtention::SetValue(subText.Get(), fmt::format("Premium for {} days", days));
  // Totals are the days times the daily constants: the 7-day tab shows 35000 gold, 350 gems and 7
  // tickets, the 90-day tab 450000, 4500 and 90.
  UIExtention::SetValue(totalGold.Get(), fmt::format("{}<color=orange> Golds</color> In total", days * kDailyGold));
  UIExtention::SetValue(totalGem.Get(), fmt::format("{}<color=magenta> Gems</color> In total", days * kDailyGem));
  UIExtention::SetValue(totalTicket.Get(),
                        fmt::format("{}<color=cyan> Spin ticket</color> In total", days * kDailyTicket));
  UIExtention::SetValue(dailyGold.Get(), std::to_string(kDailyGold));
  UIExtention::SetValue(dailyGem.Get(), std::to_string(kDailyGem));
  UIExtention::SetValue(dailyTicket.Get(), std::to_string(kDailyTicket));
  for (size_t i = 0; i < tabButton.size(); ++i) {
    engine::Button* button = tabButton[i].Get();
    engine::Image* face = button ? button->Obj().GetComponent<engine::Image>() : nullptr;
    const size_t look = int(i) == index ? 1 : 0;
    if (face && look < tabIc.size()) face->sprite.path = tabIc[look];
  }
}

void SubPack::OnClickBuy(int index) {
  InappHelper* store = InappHelper::Instance();
  if (!store || index < 0 || static_cast<size_t>(index) >= sku.size()) return;
  // A subscription that is running is not bought again; an id the store does not know reads 0 and
  // the store then refuses it.
  if (store->GetPurchaseDate(sku[index]) >= 1) return;
  // The result may arrive after the popup has closed, so the callback holds a reference and checks
  // it, and Discarded(), instead of capturing this. The gift list is empty because this class's
  // OnBuySuccess ignores it.
  const engine::Ref<SubPack> self(this);
  store->BuySubscription(sku[index], "sub", [self](const PurchaseCallback& result) {
    if (result.status != 1) return;
    if (SubPack* pack = self.Get(); pack && !pack->Discarded()) pack->OnBuySuccess({});
  });
}

void SubPack::OnBuySuccess(std::vector<GiftData>) {
  // The store pays the subscription's gifts; the offer only closes.
  if (PromoManager* promo = PromoManager::TryInstance()) promo->Initialized();
  if (AudioManager* audio = AudioManager::TryInstance()) audio->PlaySFX(audio->upgradeTank);
  Hide(false);
}

// ---------------------------------------------------------------------------------------------
// MaturePack

void MaturePack::MatureData::Describe(engine::Fields& fields) {
  data::tables::DescribeGifts(fields, "giftData", giftData);
  fields("require", require);
}

void MaturePack::Describe(engine::Fields& fields) { fields("matureData", matureData)("uiItem", uiItem); }

void MaturePack::Initialized() {
  MatureObject* prototype = uiItem.Get();
  if (!prototype) return;
  prototype->Obj().SetActive(false);
  for (size_t i = 0; i < matureData.size(); ++i) {
    // Rows are kept between calls, and one is created only when i reaches the end of allItems, so
    // it lands at index i. Each row is switched on explicitly because the prototype it copies was
    // switched off above.
    if (i >= allItems.size()) allItems.emplace_back(engine::Instantiate(*prototype, prototype->Obj().Parent()));
    if (MatureObject* row = allItems[i].Get()) {
      row->Obj().SetActive(true);
      row->Initialized(matureData[i]);
    }
  }
  // Rows left from a longer list are hidden, not destroyed: going from 5 steps to 3 hides rows 3
  // and 4, ready for reuse.
  for (size_t i = matureData.size(); i < allItems.size(); ++i)
    if (MatureObject* row = allItems[i].Get()) row->Obj().SetActive(false);
}

void MatureObject::Describe(engine::Fields& fields) {
  fields("claim", claim)("rewardListUI", rewardListUI)("require", require);
}

void MatureObject::Initialized(const MaturePack::MatureData& data) {
  UIExtention::SetValue(require.Get(), std::to_string(data.require));
  if (RewardListUI* list = rewardListUI.Get()) list->Initialized(data.giftData, false);
}
