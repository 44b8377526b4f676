/*
 * Shows a store product with its price and gift, and pays the gift when the purchase succeeds. A
 * first-buy flag kept per pack in the player prefs drives both the doubled label and the doubled
 * payment, so the two agree. PayPurchase works from its arguments alone and closes the flag, after
 * which Initialized draws the single amount.
 */
#include "screens/store/inapp_button.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "data/hub/data_manager.h"
#include "data/store/player_prefs_base.h"
#include "engine/core/component_types.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/store/inapp_helper.h"
#include "screens/ui_extention.h"

[[maybe_unused]] static const engine::ComponentType& kInappButtonType =
    engine::ComponentTypes::Register<InappButton>("InappButton");

using mygame::sdk::PlayerPrefsBase;

namespace {
constexpr float kSizeRate = 0.9f;
std::string FirstBuyKey(const std::string& packId) { return "first_buy_" + packId; }
}  // namespace

void InappButton::Describe(engine::Fields& fields) {
  fields("sku", sku)("giftAmount", giftAmount)("resType", resType)("isX2IfFirst", isX2IfFirst);
  fields("price", price)("amount", amount)("firstObject", firstObject)("firstAmount", firstAmount);
}

void InappButton::OnStart() {
  Initialized();
  if (auto* button = Obj().GetComponent<engine::Button>()) button->onClick.AddListener(*this, [this] { ClickBuy(); });
}

bool InappButton::IsFirstBuy(const std::string& packId) {
  // A pack with no stored value reads as 1, so one that was never bought counts as a first buy.
  return PlayerPrefsBase::Instance().getInt(FirstBuyKey(packId), 1) == 1;
}

void InappButton::SetFirstBuy(const std::string& packId, bool open) {
  PlayerPrefsBase::Instance().setInt(FirstBuyKey(packId), open ? 1 : 0);
}

void InappButton::Initialized() {
  InappHelper* helper = InappHelper::Instance();
  UIExtention::SetValue(price.Get(), helper ? helper->getPrice(sku) : std::string());
  const bool doubled = isX2IfFirst && isFirstBuy();
  // The badge is switched only when a firstAmount label is set, since both sit under this check.
  if (firstAmount) {
    if (doubled) UIExtention::SetValue(firstAmount.Get(), fmt::format("+{}", 2 * giftAmount), kSizeRate);
    if (engine::Object* badge = firstObject.Get()) badge->SetActive(doubled);
  }
  // A gift of 0 leaves the amount text as the template has it. A gift of 80 shows "80", or "80+80"
  // with the first number in white while doubling is open.
  if (giftAmount != 0) {
    const std::string text =
        doubled ? fmt::format("<color=white>{0}</color>+{0}", giftAmount) : fmt::format("{}", giftAmount);
    UIExtention::SetValue(amount.Get(), text, kSizeRate);
  }
}

void InappButton::ClickBuy() {
  InappHelper* helper = InappHelper::Instance();
  if (!helper) return;
  // The result may come after the button is gone, so the purchase data is copied and only the
  // redraw needs the button.
  engine::Ref<InappButton> self(this);
  const std::string packId = sku;
  const int gift = giftAmount;
  const int kind = resType;
  const bool x2 = isX2IfFirst;
  helper->BuyPackage(packId, "shop", [self, packId, gift, kind, x2](const PurchaseCallback& result) {
    // Only status 1 pays; any other result leaves the first-buy flag open.
    if (result.status != 1) return;
    PayPurchase(packId, gift, kind, x2);
    if (InappButton* button = self.Get()) button->Initialized();
  });
}

void InappButton::PayPurchase(const std::string& packId, int giftAmount, int resType, bool isX2IfFirst) {
  // Read before the flag is closed at the end: a gift of 80 pays 160 on the first buy and 80 from
  // then on.
  const int multiplier = isX2IfFirst && IsFirstBuy(packId) ? 2 : 1;
  if (DataManager* data = DataManager::TryInstance()) {
    // A kind other than these two adds no currency, yet the steps after this block still run.
    if (resType == kGold) data->AddCoin(giftAmount * multiplier, 0.0f, "inapp", true);
    if (resType == kGems) data->AddGem(giftAmount * multiplier, 0.0f, "inapp", true);
  }
  InappHelper::PayVip(packId);
  if (AudioManager* audio = AudioManager::TryInstance()) audio->PlaySFX(audio->upgradeTank);
  SetFirstBuy(packId, false);
}
