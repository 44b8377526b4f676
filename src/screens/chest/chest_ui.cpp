/*
 * Runs the chest slots: each click handler first spends a held chest of its kind, and otherwise
 * charges gems or shows a rewarded ad. These paths meet in onOpenChest, which rolls the contents,
 * and OnShowChestOpenUI, which grants them and then presents them. The slot index ties the chest
 * kinds, the skins and the label vectors together, so their orders must agree. The ad count for
 * CHEST_FREE_3 lives in the preferences, not in the panel, and the fixed recipes at the end roll
 * amounts into the shared reward records.
 */
#include "screens/chest/chest_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/lang/mutil_language.h"
#include "data/player/game_res.h"
#include "data/rewards/reward_data.h"
#include "data/roster/player_tank.h"
#include "data/tables/gift_fields.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/storage/prefs.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/random_utils.h"
#include "screens/battle/result_screen.h"
#include "screens/chest/chest_open_ui.h"
#include "screens/ui_extention.h"

ENGINE_COMPONENT(ChestUI);

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

// Indexed by slot, in step with kSlotSkins below and with the label vectors: a kind moved here
// must move in all of them.
constexpr std::array<RewardType, ChestUI::kSlots> kSlotChests = {
    RewardType::CHEST_COMMON, RewardType::CHEST_EPIC,   RewardType::CHEST_SPECIAL, RewardType::CHEST_SUPPER,
    RewardType::CHEST_FREE_1, RewardType::CHEST_FREE_2, RewardType::CHEST_FREE_3};
constexpr std::array<const char*, ChestUI::kSlots> kSlotSkins = {"common", "rare",   "special", "supreme",
                                                                 "free_1", "free_2", "free_3"};

constexpr int kRosterCards = 14;  // card kinds are drawn from the first fourteen tanks
constexpr int kRecipeCardKinds = 5;
constexpr int kDrawLimit = 1000;  // draws before a roster short of kinds gives what it has

// Both ends can come up: Roll(3, 5) passes 6 as the upper bound and gives 3, 4 or 5.
int Roll(int low, int highIncluded) { return Master::Random::S_RandomU::Generator().Range(low, highIncluded + 1); }

}  // namespace

void ChestUI::Describe(engine::Fields& fields) {
  fields("freeChestBtn", freeChestBtn)("normalChestBtn", normalChestBtn)("epicChestBtn", epicChestBtn);
  fields("legendChestBtn", legendChestBtn)("normalAdsChestBtn", normalAdsChestBtn)("epicAdsChestBtn", epicAdsChestBtn);
  fields("legendAdsChestBtn", legendAdsChestBtn)("countAdsText", countAdsText)("openChestBtn", openChestBtn);
  fields("opentChestTxt", opentChestTxt)("priceChestTxt", priceChestTxt);
  data::tables::DescribeGifts(fields, "reward", reward);
}

void ChestUI::OnStart() {
  battle_screens::Bind(*this, freeChestBtn, [this] { OnClickFreeChest(); });
  battle_screens::Bind(*this, normalChestBtn, [this] { OnClickNormalChest(); });
  battle_screens::Bind(*this, epicChestBtn, [this] { OnClickEpicChest(); });
  battle_screens::Bind(*this, legendChestBtn, [this] { OnClickLegendChest(); });
  battle_screens::Bind(*this, normalAdsChestBtn, [this] { OnClickAdsNormalChest(); });
  battle_screens::Bind(*this, epicAdsChestBtn, [this] { OnClickAdsEpicChest(); });
  battle_screens::Bind(*this, legendAdsChestBtn, [this] { OnClickAdsLegendChest(); });
  WriteAdCount();
}

void ChestUI::OnEnable() { updateUI(); }

// A slot outside 0..6 reads as the common chest, so a longer button list cannot index past the
// table.
RewardType ChestUI::GettypeChest(int slot) {
  if (slot < 0 || slot >= kSlots) return RewardType::CHEST_COMMON;
  return kSlotChests[static_cast<size_t>(slot)];
}

// The reverse lookup, from kind to slot to skin. A kind without a slot wears the first skin,
// "common".
std::string ChestUI::ChestSkin(RewardType chest) {
  for (int slot = 0; slot < kSlots; ++slot)
    if (kSlotChests[static_cast<size_t>(slot)] == chest) return kSlotSkins[static_cast<size_t>(slot)];
  return kSlotSkins[0];
}

bool ChestUI::HasChestToOpen() {
  return std::any_of(kSlotChests.begin(), kSlotChests.end(),
                     [](RewardType chest) { return DataManager::GetChestData(chest) > 0; });
}

// A player with no stored count starts at 0.
int ChestUI::countAdsFreeChest() { return engine::Prefs().GetInt(kCountAdsKey, 0); }
void ChestUI::SetCountAdsFreeChest(int value) { engine::Prefs().SetInt(kCountAdsKey, value); }

// The button names do not match the chest kinds: the "free" button opens CHEST_COMMON for 60 gems,
// the "normal" one CHEST_EPIC for 120, and so on up the table.
void ChestUI::OnClickFreeChest() { OpenForGems(RewardType::CHEST_COMMON, kCommonPrice); }
void ChestUI::OnClickNormalChest() { OpenForGems(RewardType::CHEST_EPIC, kRarePrice); }
void ChestUI::OnClickEpicChest() { OpenForGems(RewardType::CHEST_SPECIAL, kSpecialPrice); }
void ChestUI::OnClickLegendChest() { OpenForGems(RewardType::CHEST_SUPPER, kSupremePrice); }

// A held chest is spent before any gems are, whatever the balance. With neither a chest nor enough
// gems, the click changes nothing.
void ChestUI::OpenForGems(RewardType chest, int price) {
  if (DataManager::GetChestData(chest) >= 1) {
    DataManager::MinusChestData(chest, 1);
  } else if (GameRes::getRes(RES_type::CRYSTAL, 0) > price) {
    // Strictly above the price: a balance that only equals it buys no chest.
    DataManager* hub = DataManager::Instance();
    // Without the hub there is nobody to charge, so leave before the chest opens.
    if (!hub) return;
    hub->AddGem(-price, 0.0f, kWhere, true);
  } else {
    return;
  }
  onOpenChest(chest);
  updateUI();
}

void ChestUI::OnClickAdsNormalChest() { OpenForAd(RewardType::CHEST_FREE_1); }
void ChestUI::OnClickAdsEpicChest() { OpenForAd(RewardType::CHEST_FREE_2); }

void ChestUI::OpenForAd(RewardType chest) {
  if (DataManager::GetChestData(chest) >= 1) {
    DataManager::MinusChestData(chest, 1);
    onOpenChest(chest);
    updateUI();
    return;
  }
  // The chest is paid by the ad, so it opens even when the panel has gone meanwhile.
  AdsHelper::showGift(GameRes::LevelCommon(), kAdPlacement,
                      [panel = engine::Ref<ChestUI>(this), chest](AD_State state) {
                        // Any other ad result pays nothing and leaves the slot as it was.
                        if (state != AD_State::AD_REWARD_OK) return;
                        onOpenChest(chest);
                        if (ChestUI* self = panel.Get()) self->updateUI();
                      });
}

// A held chest opens at once and leaves the ad count alone; only a paying ad moves the count.
void ChestUI::OnClickAdsLegendChest() {
  const RewardType chest = RewardType::CHEST_FREE_3;
  if (DataManager::GetChestData(chest) >= 1) {
    DataManager::MinusChestData(chest, 1);
    onOpenChest(chest);
    updateUI();
    return;
  }
  AdsHelper::showGift(GameRes::LevelCommon(), kAdPlacement, [panel = engine::Ref<ChestUI>(this)](AD_State state) {
    if (state == AD_State::AD_REWARD_OK) CountLegendAd(panel);
  });
}

// With a threshold of 3, the first two ads store 1 and 2; the third reaches 3, resets the count to
// 0 and opens the chest. It is static because the ad may end after the panel is gone: the count
// and the chest do not need the panel, only the refreshes do.
void ChestUI::CountLegendAd(const engine::Ref<ChestUI>& panel) {
  SetCountAdsFreeChest(countAdsFreeChest() + 1);
  if (countAdsFreeChest() >= ConfigStats::cfAdsFreeChest()) {
    SetCountAdsFreeChest(0);
    onOpenChest(RewardType::CHEST_FREE_3);
    if (ChestUI* self = panel.Get()) self->updateUI();
  }
  // Written after the possible reset, so the label shows 0 of 3 rather than 3 of 3 once the chest
  // has opened.
  if (ChestUI* self = panel.Get()) self->WriteAdCount();
}

void ChestUI::WriteAdCount() {
  const std::string watch = MutilLanguage::getStringWithKeyNormal("watch", "");
  UIExtention::SetValue(countAdsText.Get(),
                        fmt::format("{} {}/{}", watch, countAdsFreeChest(), ConfigStats::cfAdsFreeChest()));
}

// When no contents come back for this kind, nothing is granted or shown.
void ChestUI::onOpenChest(RewardType chest) {
  std::optional<GiftList> rolled = RewardDataSO::Hub().GetGiftChest(chest);
  if (!rolled) return;
  OnShowChestOpenUI(*rolled, chest);
}

// The grant does not depend on the show: the result of Present is ignored, and the rewards are
// already handed over if the screen cannot open.
void ChestUI::OnShowChestOpenUI(const GiftList& receive, RewardType chest) {
  // Granted before anything shows: the frame that pays is the frame that saves.
  if (DataManager* hub = DataManager::Instance()) hub->ReceiveGift(false, false, kWhere, nullptr, receive);
  ChestOpenUI::Present(receive, nullptr, ChestSkin(chest));
}

void ChestUI::updateUI() {
  // The button list sets how many slots are refreshed. The text lists may be shorter, which is why
  // they are bounds-checked separately.
  for (int i = 0; i < static_cast<int>(openChestBtn.size()); ++i) updateStateOpentChestUI(i);
}

// A slot shows either the open label with the number held or the price, never both. The count is
// written only when it is above zero, since the label is hidden otherwise.
void ChestUI::updateStateOpentChestUI(int index) {
  const int held = DataManager::GetChestData(GettypeChest(index));
  if (held > 0 && index < static_cast<int>(opentChestTxt.size()))
    UIExtention::SetText(opentChestTxt[static_cast<size_t>(index)].Get(), "Open_x_chest", 0.85f,
                         UIExtention::StateCapText::None, UIExtention::FormatText::F_Int, held);
  setStateOpentChestUI(index, held > 0);
}

void ChestUI::setStateOpentChestUI(int index, bool active) {
  const auto at = static_cast<size_t>(index);
  if (index < 0) return;
  if (at < opentChestTxt.size()) battle_screens::SetActive(opentChestTxt[at], active);
  if (at < priceChestTxt.size()) battle_screens::SetActive(priceChestTxt[at], !active);
}

// Draws at random and rejects NONE and kinds already taken. Rejected draws count towards
// kDrawLimit too, so the loop ends even when fewer than `length` kinds exist, and the list may
// come back short. Callers fill in the amounts.
GiftList ChestUI::GetListReward(int length) {
  GiftList cards;
  for (int draws = 0; static_cast<int>(cards.size()) < length && draws < kDrawLimit; ++draws) {
    const RewardType kind = PlayerTank::GetEvoCardType(Roll(0, kRosterCards - 1));
    if (kind == RewardType::NONE ||
        std::any_of(cards.begin(), cards.end(), [&](const GiftData& card) { return card.rewardType == kind; }))
      continue;
    cards.emplace_back("", kind, 0);
  }
  return cards;
}

// Builds the reward[0] record, one EVOLUTION_CARD_TANK stack and up to five distinct card kinds,
// each with its own roll. The common recipe gives 3000 to 4999 of reward[0], 10 to 14 of
// EVOLUTION_CARD_TANK and 3 to 5 of each kind. The roll is written into the shared record first,
// and the list takes a copy.
void ChestUI::OpenCardRecipe(int cardMin, int cardMax, int genericMin, int genericMax, int goldMin, int goldMax) {
  if (reward.empty()) return;
  reward[0].amount = Roll(goldMin, goldMax);
  GiftList list{reward[0], GiftData("", RewardType::EVOLUTION_CARD_TANK, Roll(genericMin, genericMax))};
  for (GiftData card : GetListReward(kRecipeCardKinds)) {
    card.amount = Roll(cardMin, cardMax);
    list.push_back(card);
  }
  OnShowChestOpenUI(list);
}

void ChestUI::onOpenChestCommon() { OpenCardRecipe(3, 5, 10, 14, 3000, 4999); }
void ChestUI::onOpenChestEpic() { OpenCardRecipe(12, 17, 25, 29, 3000, 4999); }
void ChestUI::onOpenChestSpecial() { OpenCardRecipe(25, 34, 50, 59, 3000, 4999); }
void ChestUI::onOpenChestSupper() { OpenCardRecipe(50, 69, 300, 359, 30000, 49999); }

void ChestUI::onOpenChestFree1() {
  // Both records are indexed below, so a shorter template grants nothing.
  if (reward.size() < 2) return;
  reward[0].amount = Roll(1500, 2999);
  reward[1].amount = Roll(7, 14);
  OnShowChestOpenUI({reward[0], reward[1]}, RewardType::CHEST_FREE_1);
}

void ChestUI::onOpenChestFree2() {
  if (reward.size() < 5) return;
  reward[0].amount = Roll(1500, 2999);
  // One of records 2, 3 and 4 is picked, hence the need for five records above. It is a reference,
  // so the amount of 1 stays in the template as well as in the copied list.
  GiftData& extra = reward[static_cast<size_t>(Roll(2, 4))];
  extra.amount = 1;
  GiftList list{reward[0], extra};
  for (GiftData card : GetListReward(3)) {
    card.amount = Roll(2, 6);
    list.push_back(card);
  }
  OnShowChestOpenUI(list, RewardType::CHEST_FREE_2);
}

// Each call counts one step on the same stored count as CountLegendAd, and grants only on the call
// that reaches the threshold. With an empty template the count is kept, not reset.
void ChestUI::onOpenChestFree3() {
  SetCountAdsFreeChest(countAdsFreeChest() + 1);
  if (countAdsFreeChest() >= ConfigStats::cfAdsFreeChest() && !reward.empty()) {
    SetCountAdsFreeChest(0);
    reward[0].amount = Roll(3000, 4999);
    GiftList list{reward[0]};
    for (GiftData card : GetListReward(kRecipeCardKinds)) {
      card.amount = Roll(30, 49);
      list.push_back(card);
    }
    OnShowChestOpenUI(list, RewardType::CHEST_FREE_3);
  }
  WriteAdCount();
}
