#pragma once
// The chest shop: one slot per chest kind. A slot opens a chest the player holds, or else buys one:
// the first four for gems (the balance must be above the price, not equal to it), the last three for
// rewarded ads, the last of them only after a number of ads set by remote configuration. An opened
// chest's contents are rolled, granted and then shown on the chest-opening screen. The panel is a
// plain component in the shop's chest tab; it refreshes its slots whenever it is enabled.

#include <string>
#include <vector>

#include "ads/ads_helper.h"
#include "data/gift_data.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ChestUI : public engine::Component {
 public:
  enum class EindexChest { common = 0, rare = 1, special = 2, supreme = 3, free_1 = 4, free_2 = 5, free_3 = 6 };
  static constexpr int kSlots = 7;
  static constexpr int kCommonPrice = 60, kRarePrice = 120, kSpecialPrice = 240, kSupremePrice = 1000;
  static constexpr const char* kWhere = "chest";
  static constexpr const char* kAdPlacement = "chest";
  /// Plain setting: rewarded ads watched towards the next free_3 chest.
  static constexpr const char* kCountAdsKey = "count_ads_free_chest";

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnEnable() override;

  // Gem slots.
  void OnClickFreeChest();
  void OnClickNormalChest();
  void OnClickEpicChest();
  void OnClickLegendChest();
  // Ad slots.
  void OnClickAdsNormalChest();
  void OnClickAdsEpicChest();
  void OnClickAdsLegendChest();

  /// Rolls one chest of this kind, grants it and shows it.
  static void onOpenChest(RewardType chest);
  /// Grants the rewards, then shows them one at a time on the chest-opening screen.
  static void OnShowChestOpenUI(const GiftList& receive, RewardType chest = RewardType::CHEST_COMMON);
  void updateUI();
  void updateStateOpentChestUI(int index);
  void setStateOpentChestUI(int index, bool active);
  static RewardType GettypeChest(int slot);
  /// The chest rig's skin of a chest kind.
  static std::string ChestSkin(RewardType chest);
  /// Whether the player holds a chest of any of the panel's kinds: something to open.
  static bool HasChestToOpen();

  static int countAdsFreeChest();
  static void SetCountAdsFreeChest(int value);

  /// `length` evolution-card rewards of distinct kinds, amount 0.
  static GiftList GetListReward(int length);
  // Fixed recipes over the template's `reward` records; each shows and grants its list.
  void onOpenChestCommon();
  void onOpenChestEpic();
  void onOpenChestSpecial();
  void onOpenChestSupper();
  void onOpenChestFree1();
  void onOpenChestFree2();
  void onOpenChestFree3();

  engine::Ref<engine::Button> freeChestBtn, normalChestBtn, epicChestBtn, legendChestBtn;
  engine::Ref<engine::Button> normalAdsChestBtn, epicAdsChestBtn, legendAdsChestBtn;
  engine::Ref<engine::Text> countAdsText;
  std::vector<engine::Ref<engine::Button>> openChestBtn;
  std::vector<engine::Ref<engine::Text>> opentChestTxt;
  std::vector<engine::Ref<engine::Text>> priceChestTxt;
  std::vector<GiftData> reward;

 private:
  void OpenForGems(RewardType chest, int price);
  void OpenForAd(RewardType chest);
  void WriteAdCount();
  /// After a paying ad: the free_3 count, the chest when it is due, and the label.
  static void CountLegendAd(const engine::Ref<ChestUI>& panel);
  void OpenCardRecipe(int cardMin, int cardMax, int genericMin, int genericMax, int goldMin, int goldMax);
};
