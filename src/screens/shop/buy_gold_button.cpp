/*
 * Shows a gem price with its gold amount and trades one for the other on a tap. Both numbers come
 * in through Describe, and the labels are written once in OnStart.
 */
#include "screens/shop/buy_gold_button.h"

#include <string>

#include "core/audio/audio_manager.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/fir_helper.h"
#include "screens/ui_extention.h"

ENGINE_COMPONENT(BuyGoldButton);

void BuyGoldButton::Describe(engine::Fields& fields) {
  fields("giftAmount", giftAmount)("price", price)("priceText", priceText)("amount", amount);
}

void BuyGoldButton::OnStart() {
  UIExtention::SetValue(priceText.Get(), std::to_string(price), kSizeRate);
  // An amount of 0 leaves the label with the text it already has.
  if (giftAmount != 0) UIExtention::SetValue(amount.Get(), std::to_string(giftAmount), kSizeRate);
  if (engine::Button* button = Obj().GetComponent<engine::Button>())
    button->onClick.AddListener(*this, [this] { ClickBuy(); });
}

void BuyGoldButton::ClickBuy() {
  if (mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0) < price) return;
  DataManager* hub = DataManager::Instance();
  // The hub is looked up before anything is charged, so without it neither half of the trade
  // happens.
  if (!hub) return;
  hub->AddGem(-price, 0.0f, "buy_gold", true);
  hub->AddCoin(giftAmount, 0.0f, "buy_gold", true);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(audio->upgradeTank);
  FIRhelper::logEvent("buy_gold");
}
