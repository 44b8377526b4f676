/*
 * Sells the ad-removal pack from a popup: Show displays its price, and BuyClick hands the purchase
 * to InappHelper and grants the extras when it completes.
 */
#include "screens/store/remove_ads_popup.h"

#include "data/hub/data_manager.h"
#include "engine/core/component_types.h"
#include "engine/core/fields.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/home/main_ui.h"
#include "screens/store/inapp_helper.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"

[[maybe_unused]] static const engine::ComponentType& kRemoveAdsPopupType =
    engine::ComponentTypes::Register<RemoveAdsPopup>("RemoveAdsPopup");

void RemoveAdsPopup::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("buyButton", buyButton)("price", price);
}

void RemoveAdsPopup::SetUp() {
  UIBase::SetUp();
  if (engine::Button* buy = buyButton.Get()) buy->onClick.AddListener(*this, [this] { BuyClick(); });
}

void RemoveAdsPopup::Show() {
  UIBase::Show();
  InappHelper* helper = InappHelper::Instance();
  // Asked again at each Show, so a store price that arrived since then is used; without a store
  // front the text is empty.
  UIExtention::SetValue(price.Get(), helper ? helper->getPrice(kPack) : std::string());
}

void RemoveAdsPopup::BuyClick() {
  InappHelper* helper = InappHelper::Instance();
  if (!helper) return;
  // The answer comes on a later frame, when the popup may be gone. The callback therefore holds a
  // Ref and checks it before hiding; gems and VIP points do not depend on it.
  engine::Ref<RemoveAdsPopup> self(this);
  helper->BuyPackage(kPack, "main", [self](const PurchaseCallback& result) {
    // A failed purchase leaves the popup open for another try.
    if (result.status != 1) return;
    if (DataManager* data = DataManager::TryInstance()) data->AddGem(kBonusGems, 0.0f, "remove_ads", true);
    if (UIManager* ui = UIManager::TryInstance()) {
      if (auto* home = ui->GetUI<MainUI>(UIName::MAIN)) home->SetRemoveAdsButton();
    }
    InappHelper::PayVip(kPack);
    if (RemoveAdsPopup* popup = self.Get()) popup->Hide(false);
  });
}
