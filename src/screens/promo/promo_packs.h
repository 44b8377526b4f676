#pragma once
// The kinds of promotion pack. Most behave exactly like BasePromo and differ only in their
// template (contents, prices, texts, art); the starter pack, the flash sale and the subscription
// offer change parts of it. MaturePack is a list of reward steps that a template may hold.

#include <vector>

#include "screens/promo/base_promo.h"

namespace engine {
class Image;
class Object;
class RectTransform;
class Sprite;
}  // namespace engine

class MatureObject;
class RewardListUI;

class PromotionPack : public BasePromo {};
class GemTicket : public BasePromo {};
class DestroyerPack : public BasePromo {};
class SpyPack : public BasePromo {};
class StarsPack : public BasePromo {};
class FinalBossPack : public BasePromo {};

/// The first pack a player is offered; with remote mode 1 its purchase also removes ads for a time.
class StarterPack : public BasePromo {
 public:
  void OnBuySuccess(std::vector<GiftData> gift) override;
};

/// A gem sale that pays double the first time it is bought.
class FlashSell : public BasePromo {
 public:
  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void OnBuySuccess(std::vector<GiftData> gift) override;

  engine::Ref<engine::Text> gemText;
  engine::Ref<engine::Text> saleText;
};

/// The subscription offer: three lengths on three tabs; a tap on the chosen tab buys it.
class SubPack : public BasePromo {
 public:
  static constexpr int kDailyGold = 5000;
  static constexpr int kDailyGem = 50;
  static constexpr int kDailyTicket = 1;

  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void OnClickBuy(int index) override;
  void OnBuySuccess(std::vector<GiftData> gift) override;

  void OnSelectTab(int index);
  void OnChangeTab(int index);
  /// Days of tab index: 7, 30, then 90.
  static int TabDays(int index);

  std::vector<engine::Ref<engine::Button>> tabButton;
  engine::Ref<engine::Button> turnOfUse;
  engine::Ref<engine::Button> policy;
  std::vector<std::string> tabIc;  // [0] a tab's normal face, [1] the chosen tab's
  engine::Ref<engine::RectTransform> groupButton, groupGift, dailyRcvText;
  engine::Ref<engine::Object> allReward;
  engine::Ref<engine::Text> policyText, subText, totalGold, totalGem, totalTicket, dailyGold, dailyGem, dailyTicket;
  int currentTab = -1;
};

/// A list of reward steps, one row per step.
class MaturePack : public engine::Component {
 public:
  struct MatureData {
    std::vector<GiftData> giftData;
    int32_t require = 0;
    void Describe(engine::Fields& fields);
  };

  void Describe(engine::Fields& fields) override;
  void Initialized();

  std::vector<MatureData> matureData;
  engine::Ref<MatureObject> uiItem;
  std::vector<engine::Ref<MatureObject>> allItems;
};

/// One row of a MaturePack.
class MatureObject : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Initialized(const MaturePack::MatureData& data);

  engine::Ref<engine::Button> claim;
  engine::Ref<RewardListUI> rewardListUI;
  engine::Ref<engine::Text> require;
};
