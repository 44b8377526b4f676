#pragma once
// The shop's promotion packs and the tank-pass level packs: editor data that the shop and the
// tank-pass screens list.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/gift_data.h"
#include "engine/core/fields.h"

ENGINE_ENUM(PromoType, int32_t, StarsPack = 0, DestroyerPack = 1, FinalBossPack = 2, GemTicket = 3, PromotionPack1 = 4,
            PromotionPack2 = 5, PromotionPack3 = 6, SpyPack = 7, StarterPack = 8, SubPack = 9, FlashSell = 10,
            RemoveAds = 11, PackageWarning = 12, TankSuperSSS = 13, TankSuperS = 14, ConquestPack = 15, DoraPack = 16)

/// One buy option of a pack: what it gives. The pack screens know it as BasePromo::PromoGift.
struct PromoGift {
  std::vector<GiftData> gift;
  void Describe(engine::Fields& fields);
};

class ShopPackData {
 public:
  static constexpr std::string_view kPath = "tables/shop_packs.json";

  struct PackageData {
    int32_t typePack = 0;
    std::string name;
    std::string namePack;
    bool buyFirstOnly = false;
    bool hideIfEverBought = false;
    PromoType packType = PromoType::StarsPack;
    int64_t showTime = 0;  // seconds
    std::vector<std::string> sku;
    std::vector<std::string> oldPriceSku;
    std::vector<PromoGift> giftData;
    std::string iconBg;
    std::string coinIcon;
    std::string gemIcon;
    std::string skelPreview;  // skeleton resource path

    void Describe(engine::Fields& fields);
  };

  void Describe(engine::Fields& fields) { fields("packageData", packageData); }

  std::vector<PackageData> packageData;
};

struct DataPurchaseLevel {
  std::string skuId;
  int32_t amount = 0;  // tank-pass levels bought

  void Describe(engine::Fields& fields) { fields("skuId", skuId)("amount", amount); }
};

class PurchaseLevelBattlePassSO {
 public:
  static constexpr std::string_view kPath = "tables/tank_pass_levels.json";

  void Describe(engine::Fields& fields) { fields("data", data); }

  std::vector<DataPurchaseLevel> data;
};
