/*
 * Sells the gifts of one offer for gems. Describe reads the offer from the template, and
 * Initialized shows its price and only the first gift, while a purchase hands over the whole
 * allGift list. An offer of three gifts thus shows one and grants three.
 */
#include "screens/shop/buy_item_button.h"

#include <fmt/format.h>

#include <string>

#include "core/audio/audio_manager.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "data/tables/gift_fields.h"
#include "engine/core/component_types.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/ui_extention.h"

ENGINE_COMPONENT(BuyItemButton);

void BuyItemButton::Describe(engine::Fields& fields) {
  fields("buyButton", buyButton)("amount", amount)("icon", icon)("price", price);
  // The offer, as the template writes it.
  fields("itemPrice", itemInfo.price)("itemPriceType", itemInfo.priceType);
  data::tables::DescribeGifts(fields, "allGift", itemInfo.allGift);
}

void BuyItemButton::OnStart() {
  if (engine::Button* button = buyButton.Get()) button->onClick.AddListener(*this, [this] { OnClickBuy(); });
  Initialized();
}

void BuyItemButton::Initialized() {
  // Calling front() on an empty list is undefined, so an offer without gifts leaves the labels
  // untouched.
  if (itemInfo.allGift.empty()) return;
  GiftData& first = itemInfo.allGift.front();
  UIExtention::SetValue(amount.Get(), fmt::format("x{}", first.amount));
  UIExtention::SetValue(price.Get(), std::to_string(itemInfo.price));
  // A gift without an icon path keeps the picture already set.
  if (engine::Image* image = icon.Get(); image && !first.Icon().empty()) image->sprite.path = first.Icon();
}

void BuyItemButton::OnClickBuy() {
  if (mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0) < itemInfo.price) return;
  DataManager* hub = DataManager::Instance();
  // Checked before the charge, so that no gems are taken when the gifts cannot be handed over.
  if (!hub) return;
  hub->AddGem(-itemInfo.price, 0.0f, "buy_booster", true);
  hub->ReceiveGift(true, false, "chest", nullptr, itemInfo.allGift);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(audio->upgradeTank);
}
