/*
 * Fills the info panel for one tech and sells that tech. Initialized stores a copy of the tech
 * with its index, and Upgrade works from these, so the panel has to be filled before its button is
 * pressed. A purchase takes the gold, marks the tech active and then has UITech redraw the tree.
 */
#include "screens/tech/tech_info.h"

#include "core/audio/audio_manager.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/shop_link.h"
#include "screens/tech/ui_tech.h"
#include "screens/ui_extention.h"

ENGINE_COMPONENT(TechInfo);

void TechInfo::Describe(engine::Fields& fields) {
  fields("tileText", tileText)("descText", descText)("priceText", priceText)("unlockButton", unlockButton);
}

void TechInfo::OnEnable() {
  // The panel is switched off and on for each showing; the flag keeps one press from running
  // Upgrade several times.
  if (bound_) return;
  bound_ = true;
  if (engine::Button* bt = unlockButton.Get()) bt->onClick.AddListener(*this, [this] { Upgrade(); });
}

void TechInfo::Initialized(int index, const TechData::TechDataInfo& data, const std::string& tile,
                           const std::string& desc, int price) {
  techData = data;
  techIndex = index;
  UIExtention::SetText(tileText.Get(), tile, kTextRate);
  UIExtention::SetText(descText.Get(), desc, kTextRate, UIExtention::StateCapText::None,
                       UIExtention::FormatText::F_Float, ConfigStats::GetTechInf(data.level, data.typeTech));
  UIExtention::SetValue(priceText.Get(), price);
  // With a last active index of 3, index 4 alone can show the button, and only if its rank is
  // reached.
  const bool buyable = data.isUnlock() && index == TechData::lastActiveTechIndex() + 1;
  if (engine::Button* bt = unlockButton.Get()) bt->Obj().SetActive(buyable);
}

void TechInfo::Upgrade() {
  // The button shows only for the next tech; a second press after a purchase finds it bought.
  if (techIndex != TechData::lastActiveTechIndex() + 1 || !techData.isUnlock()) return;
  DataManager* hub = DataManager::Instance();
  if (!hub) return;
  // Gold equal to the price is enough.
  if (mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::GOLD, 0) < techData.price)
    return shop_link::ShortOf(RewardType::GOLD);
  hub->AddCoin(-techData.price, 0.0f, "buy_tech", true);
  techData.SetIsActive(1);
  if (UITech* screen = UITech::Cached()) screen->ActiveNewItem();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(audio->upgradeTank);
  // The tap-catcher stays until the next tap.
  Obj().SetActive(false);
}
