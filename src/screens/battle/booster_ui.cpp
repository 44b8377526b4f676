/*
 * Lets the player pick, buy and fire boosters. The choice lives in DataManager's listUseBooster,
 * which the slots edit and read back through Choose and IsChosen, so a slot set up again shows the
 * same mark. A tap on a slot without stock opens the purchase popup and passes it a callback that
 * repeats the tap when the popup hides. In battle a button maps its booster kind to a helper
 * skill, presses that skill on the current player and follows its cooldown in a routine.
 */
#include "screens/battle/booster_ui.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/player/helper_skills.h"
#include "core/player/player_controller.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/battle/result_screen.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"
#include "screens/widgets/reward_list_ui.h"

namespace ui::booster {

ENGINE_COMPONENT(BoosterObjectUI);
ENGINE_COMPONENT(BoosterCtrlUI);
ENGINE_COMPONENT(BuyBoosterPopup);
ENGINE_COMPONENT(BoosterButtonUI);
ENGINE_COMPONENT(InGameBoosterUI);

namespace {

using data::item::booster::BaseBoosterData;
using data::item::booster::BoosterDataSO;

bool IsChosen(EBoosterType type) {
  DataManager* hub = DataManager::Instance();
  return hub && std::find(hub->listUseBooster.begin(), hub->listUseBooster.end(), type) != hub->listUseBooster.end();
}

void Choose(EBoosterType type, bool chosen) {
  DataManager* hub = DataManager::Instance();
  if (!hub) return;
  auto& list = hub->listUseBooster;
  // Every copy of the type is removed before one is added, so choosing twice still leaves a single
  // entry. Without a DataManager nothing changes.
  list.erase(std::remove(list.begin(), list.end(), type), list.end());
  if (chosen) list.push_back(type);
}

/// The helper skill that fires a booster kind; nullopt for NONE.
std::optional<SkillHelp> SkillOf(EBoosterType type) {
  switch (type) {
    case EBoosterType::HP: return SkillHelp::RepairKit;
    case EBoosterType::SHIELD: return SkillHelp::Shield;
    case EBoosterType::BOOM_PLANE: return SkillHelp::AirStrike;
    case EBoosterType::NONE: break;
  }
  return std::nullopt;
}

HelperSkills* PlayerSkills() {
  // The chain is walked anew on each call, so a replaced player is picked up; a missing link gives
  // null, which the callers check.
  GameManager* game = GameManager::Instance();
  PlayerController* player = game ? game->Player.Get() : nullptr;
  return player ? player->helperSkills.Get() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The booster row of the level popup.

void BoosterObjectUI::Describe(engine::Fields& fields) {
  fields("boosterImage", boosterImage)("chooseBoosterImage", chooseBoosterImage)("boosterText", boosterText);
  fields("btnBooster", btnBooster)("icBuyBooster", icBuyBooster);
}

void BoosterObjectUI::OnStart() {
  battle_screens::Bind(*this, btnBooster, [this] { onChooseBooster(); });
}

void BoosterObjectUI::ShowCount(int32_t count, bool visible) {
  // The number is written even when it is hidden, so the label is current once it is made visible.
  UIExtention::SetValue(boosterText.Get(), count);
  battle_screens::SetActive(boosterText, visible);
}

void BoosterObjectUI::SetUpBoosterUI(const BaseBoosterData& data) {
  boosterData = data;
  // The first gift supplies the picture. An empty gift list leaves the picture the slot already
  // has.
  if (!boosterData.itemInfo.allGift.empty())
    battle_screens::SetSpriteIfExists(boosterImage.Get(), boosterData.itemInfo.allGift.front().Icon());
  const int32_t stock = boosterData.GetBooster();
  ShowCount(stock, stock > 0);
  if (stock > 0) {
    if (IsChosen(boosterData.dataType)) {
      battle_screens::SetActive(chooseBoosterImage.Get(), true);
      // A chosen booster is shown as already taken from the stock: with 3 owned the label reads 2,
      // and with 1 owned the label is hidden instead of reading 0. The stock itself is not changed
      // here.
      ShowCount(stock - 1, stock > 1);
    } else {
      battle_screens::SetActive(chooseBoosterImage.Get(), false);
      ShowCount(stock, true);
    }
    battle_screens::SetActive(icBuyBooster.Get(), false);
  } else {
    battle_screens::SetActive(icBuyBooster.Get(), true);
    battle_screens::SetActive(chooseBoosterImage.Get(), false);
    // A booster that has run out is also dropped from the choice, so it does not stay selected
    // with nothing behind it.
    Choose(boosterData.dataType, false);
  }
}

// Toggles the choice when there is stock, otherwise offers the booster for sale. The stock is read
// afresh on each call, which is what lets the popup's callback call this method again after a
// purchase and land in the toggling branch.
void BoosterObjectUI::onChooseBooster() {
  const int32_t stock = boosterData.GetBooster();
  if (stock <= 0) {
    UIManager* ui = UIManager::Instance();
    if (auto* popup = ui ? ui->ShowUI<BuyBoosterPopup>(UIName::BUY_BOOSTER_POPUP, true, false) : nullptr) {
      // The callback holds a Ref rather than a bare pointer, because the slot may be gone by the
      // time the popup hides.
      popup->Initialized(boosterData.itemInfo, "", "", [ref = engine::Ref<BoosterObjectUI>(this)] {
        if (BoosterObjectUI* self = ref.Get()) self->onChooseBooster();
      });
    }
    return;
  }
  if (IsChosen(boosterData.dataType)) {
    battle_screens::SetActive(chooseBoosterImage.Get(), false);
    ShowCount(stock, stock > 0);
    Choose(boosterData.dataType, false);
  } else {
    battle_screens::SetActive(chooseBoosterImage.Get(), true);
    Choose(boosterData.dataType, true);
    ShowCount(stock - 1, stock > 1);
  }
  // The list is saved after the toggle, so the stored choice includes this tap.
  if (DataManager* hub = DataManager::Instance()) hub->SaveListUseBooster();
  // Stock is above zero at this point, so this hides the buy mark that a slot still carries after
  // its first purchase.
  battle_screens::SetActive(icBuyBooster.Get(), stock == 0);
}

void BoosterCtrlUI::Describe(engine::Fields& fields) { fields("boosters", boosters); }

void BoosterCtrlUI::SetUpBooster() {
  const std::vector<BaseBoosterData>& records = BoosterDataSO::Hub().DataBooster;
  // The shorter list sets the limit: with 5 slots and 3 records, slots 3 and 4 are left as they
  // are.
  for (size_t i = 0; i < boosters.size() && i < records.size(); ++i) {
    if (BoosterObjectUI* slot = boosters[i].Get()) slot->SetUpBoosterUI(records[i]);
  }
}

// ---------------------------------------------------------------------------------------------
// The purchase popup.

void BuyBoosterPopup::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("item", item)("tileText", tileText)("descText", descText)("priceText", priceText);
  fields("getAdsButton", getAdsButton)("buyButton", buyButton)("priceItem", priceItem);
}

void BuyBoosterPopup::SetUp() {
  UIBase::SetUp();
  battle_screens::Bind(*this, getAdsButton, [this] { GetBuyAdsButtonClick(); });
  battle_screens::Bind(*this, buyButton, [this] { BuyItemClick(); });
}

void BuyBoosterPopup::Initialized(const ItemBuy& giftData, const std::string&, const std::string&,
                                  std::function<void()> hideCb) {
  hideCallback = std::move(hideCb);
  currentItem = giftData;
  // The cell shows the first gift alone, while Grant hands over the whole list.
  if (!currentItem.allGift.empty()) {
    GiftData& first = currentItem.allGift.front();
    if (UIItem* cell = item.Get()) cell->Initialized(first.rewardType, first.Icon(), first.amount);
  }
  UIExtention::SetValue(priceText.Get(), priceItem);
}

void BuyBoosterPopup::Grant() {
  // The gift must be received before Hide, since the hide callback retries the choice and has to
  // find the new stock.
  if (DataManager* hub = DataManager::Instance()) hub->ReceiveGift(false, false, "chest", nullptr, currentItem.allGift);
  Hide(false);
}

void BuyBoosterPopup::BuyItemClick() {
  // A balance equal to the price is enough: with a price of 20, 19 gems return without any change
  // and 20 go through.
  if (mygame::sdk::GameRes::getRes(mygame::sdk::RES_type::CRYSTAL, 0) < priceItem) return;
  if (DataManager* hub = DataManager::Instance()) hub->AddGem(-priceItem, 0.0f, "buy_booster", true);
  Grant();
}

void BuyBoosterPopup::GetBuyAdsButtonClick() {
  // The ad answers later, when the popup may be destroyed or closed. The gift is granted only for
  // a completed reward and while the popup is still active in the scene.
  AdsHelper::showGift(mygame::sdk::GameRes::LevelCommon(), "buy_booster",
                      [ref = engine::Ref<BuyBoosterPopup>(this)](AD_State state) {
                        BuyBoosterPopup* self = ref.Get();
                        if (self && state == AD_State::AD_REWARD_OK && self->Obj().ActiveInHierarchy()) self->Grant();
                      });
}

void BuyBoosterPopup::Hide(bool hasShowOutAnim) {
  // The callback runs before the base class hides the popup, and it stays stored until the next
  // Initialized replaces it.
  if (hideCallback) hideCallback();
  UIBase::Hide(hasShowOutAnim);
}

// ---------------------------------------------------------------------------------------------
// The battle HUD's booster buttons.

void BoosterButtonUI::Describe(engine::Fields& fields) {
  fields("boosterType", boosterType)("boosterButton", boosterButton)("fillBar", fillBar);
}

void BoosterButtonUI::OnStart() {
  battle_screens::Bind(*this, boosterButton, [this] { OnClickBooster(); });
}

// A button that is enabled again starts with its bar hidden, whatever an earlier use left on it.
void BoosterButtonUI::OnEnable() { battle_screens::SetActive(fillBar, false); }

void BoosterButtonUI::OnClickBooster() {
  const std::optional<SkillHelp> skill = SkillOf(boosterType);
  if (HelperSkills* skills = PlayerSkills(); skills && skill) skills->PressSkill(*skill);
  StartRoutine(CooldownDisplay());
}

engine::Routine BoosterButtonUI::CooldownDisplay() {
  battle_screens::SetActive(fillBar, true);
  const std::optional<SkillHelp> skill = SkillOf(boosterType);
  // A button of kind NONE has no skill, so the loop is skipped and the bar goes off again at once.
  while (skill) {
    co_await engine::EndOfFrame();
    HelperSkills* skills = PlayerSkills();
    // The bar drains as GetTimeRemain rises: 0.25 gives a fill of 0.75, and 1 gives 0, which ends
    // the loop. Losing the player also yields 0, so the routine cannot wait on a skill that no
    // longer exists.
    const float fill = skills ? 1.0f - skills->GetTimeRemain(*skill) : 0.0f;
    if (engine::Image* bar = fillBar.Get()) bar->SetFillAmount(fill);
    if (fill <= 0.0f) break;
  }
  battle_screens::SetActive(fillBar, false);
}

}  // namespace ui::booster
