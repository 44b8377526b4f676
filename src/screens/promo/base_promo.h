#pragma once
// BasePromo is a promotion pack: one or more store packs with fixed contents, often for a limited
// time. A pack shows as a popup, which the promo scheduler makes from the kind's template and which
// destroys itself when it is closed or bought, or as a row of the shop's packs tab (ShopPack). It
// hands a purchase to the store with the where tag "promo" and grants its contents only once the
// purchase completes.

#include <cstdint>
#include <string>
#include <vector>

#include "data/catalogue/shop_pack_data.h"
#include "data/gift_data.h"
#include "screens/ui_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class RewardListUI;

class BasePromo : public UIBase {
 public:
  using PromoGift = ::PromoGift;

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnFrame() override;

  /// Binds every buy button to OnClickBuy with its index, and shows each option's gifts, once.
  void SetUp() override;
  /// Destroys the pack's object: a pack is never shown twice.
  void Hide(bool hasShowOutAnim) override;
  /// Starts the purchase of buy option index.
  virtual void OnClickBuy(int index);
  /// What a completed purchase does: grants the option's gifts, marks the kind bought, closes.
  virtual void OnBuySuccess(std::vector<GiftData> gift);

  /// Hides the pack when its kind was ever bought and hideIfEverBought is set, and writes the
  /// prices. Runs on every activation and from the shop row's set-up.
  void Initialized();
  /// The countdown label for a remaining time: "1d:3h", "4h:20m", "5:7".
  static std::string CountdownText(int64_t remainingMs);
  /// Writes a countdown label; the pill that holds it (its parent) shows only while there is one.
  static void SetCountdown(engine::Text* label, const std::string& text);

  bool buyFirstOnly = false;
  bool hideIfEverBought = false;
  PromoType packType = PromoType::StarsPack;
  engine::Ref<engine::Text> timeText;
  int64_t showTime = 0;  // seconds; 0 or less: no countdown and no expiry
  std::vector<std::string> sku;
  std::vector<std::string> oldPriceSku;
  std::vector<engine::Ref<engine::Text>> txtPrice;
  std::vector<engine::Ref<engine::Text>> txtOldPrice;
  std::vector<engine::Ref<engine::Button>> buyButton;
  std::vector<PromoGift> giftData;
  /// Optional: the list that shows each option's gifts (the shop row and the popups show them).
  std::vector<engine::Ref<RewardListUI>> rewardList;

 protected:
  /// What one purchase hands over, kept apart from the pack in case the pack is gone when it completes.
  struct Purchase {
    PromoType packType;
    bool buyFirstOnly;
    std::string packId;
    std::vector<GiftData> gift;
  };
  static void GrantClosed(const Purchase& purchase);
  /// Called by the store when option index's purchase ends.
  void OnPurchaseResult(int index, int status);
  /// The countdown of one frame; the pack closes once its window has run out.
  void UpdateCountdown();
};
