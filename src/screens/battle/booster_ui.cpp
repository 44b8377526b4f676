#include "screens/battle/booster_ui.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace ui::booster {

ENGINE_COMPONENT(BoosterObjectUI);
ENGINE_COMPONENT(BoosterCtrlUI);
ENGINE_COMPONENT(BuyBoosterPopup);
ENGINE_COMPONENT(BoosterButtonUI);
ENGINE_COMPONENT(InGameBoosterUI);

void BoosterObjectUI::Describe(engine::Fields& fields) {
  fields("boosterImage", boosterImage)("chooseBoosterImage", chooseBoosterImage)("boosterText", boosterText);
  fields("btnBooster", btnBooster)("icBuyBooster", icBuyBooster);
}
void BoosterObjectUI::OnStart() {}
void BoosterObjectUI::SetUpBoosterUI(const data::item::booster::BaseBoosterData& data) { boosterData = data; }
void BoosterObjectUI::onChooseBooster() {}
void BoosterObjectUI::ShowCount(int32_t, bool) {}

void BoosterCtrlUI::Describe(engine::Fields& fields) { fields("boosters", boosters); }
void BoosterCtrlUI::SetUpBooster() {}

void BuyBoosterPopup::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("tileText", tileText)("descText", descText)("priceText", priceText)("getAdsButton", getAdsButton);
  fields("buyButton", buyButton)("priceItem", priceItem);
}
void BuyBoosterPopup::SetUp() { UIBase::SetUp(); }
void BuyBoosterPopup::Hide(bool hasShowOutAnim) {
  if (hideCallback) hideCallback();
  UIBase::Hide(hasShowOutAnim);
}
void BuyBoosterPopup::Initialized(const ItemBuy& giftData, const std::string&, const std::string&,
                                  std::function<void()> hideCb) {
  currentItem = giftData;
  hideCallback = std::move(hideCb);
}
void BuyBoosterPopup::BuyItemClick() {}
void BuyBoosterPopup::GetBuyAdsButtonClick() {}
void BuyBoosterPopup::Grant() {}

void BoosterButtonUI::Describe(engine::Fields& fields) {
  fields("boosterType", boosterType)("boosterButton", boosterButton)("fillBar", fillBar);
}
void BoosterButtonUI::OnStart() {}
void BoosterButtonUI::OnEnable() {
  if (engine::Image* bar = fillBar.Get()) bar->Obj().SetActive(false);
}
void BoosterButtonUI::OnClickBooster() {}

}  // namespace ui::booster
