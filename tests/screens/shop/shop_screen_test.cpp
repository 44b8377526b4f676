// The shop over the shipped canvas: the tab a caller asks for, the pack rows built from the pack
// table (and rebuilt when a bought row is gone), the gem trades of the other tabs, and its texts in
// the three languages and shapes.

#include "screens/shop/shop_ui.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../screens_fixture.h"
#include "../text_check.h"
#include "data/config/config_stats.h"
#include "data/player/game_res.h"
#include "data/tables/game_tables.h"
#include "engine/core/assets.h"
#include "engine/drawing/sprite_asset.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/shop/buy_gold_button.h"
#include "screens/shop/buy_item_button.h"
#include "screens/shop/shop_pack.h"
#include "screens/shop_link.h"
#include "screens/top_ui.h"
#include "screens/widgets/skeleton_graphic.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

// Opens the shop the way other screens do and checks its tabs, its pack rows and its gem trades
// against the pack table and the player's balances. Open starts the game on first use and then
// goes through the shop link; the helpers read back the panels, button faces and row titles.
// Expected titles come from the loaded table, so a change to its data needs no change here. Rows
// are held through engine references wherever a test must see them destroyed.
class ShopScreenTest : public ScreensTest {
 protected:
  /// The shop on a tab, as the other screens open it.
  ShopUI& Open(int tab, std::string_view language = "default") {
    // Only the first call in a test starts the game. Later calls reuse the running canvas, so
    // their language argument has no effect.
    if (!UIManager::TryInstance()) Start(language);
    EXPECT_TRUE(shop_link::OpenShop(tab));
    Tick(2);
    ShopUI* shop = Screen<ShopUI>(UIName::SHOP);
    EXPECT_NE(shop, nullptr);
    return *shop;
  }
  static int Gems() { return GameRes::getRes(RES_type::CRYSTAL, 0); }
  static int Gold() { return GameRes::getRes(RES_type::GOLD, 0); }
  // AddGem takes a change, not a total: holding 50 and wanting 19 adds -31. Start must have run,
  // since it creates the hub.
  void SetGems(int value) { hub->AddGem(value - Gems(), 0.0f, "test", false); }
  /// The shown panels' indices.
  static std::vector<int> ShownPanels(const ShopUI& shop) {
    // Returns a list rather than one index, so two panels left on together, or none at all, fail
    // the comparison.
    std::vector<int> shown;
    for (size_t i = 0; i < shop.rightPanel.size(); ++i)
      if (shop.rightPanel[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }
  static std::string Face(const ShopUI& shop, int tab) {
    return shop.leftBtn[static_cast<size_t>(tab)]->Obj().GetComponent<engine::Image>()->sprite.path;
  }
  static std::vector<std::string> KeptTitles() {
    std::vector<std::string> titles;
    // Only packs of type 0 are listed in the shop; the table's order is kept because the rows must
    // follow it.
    for (const auto& package : data::tables::GameTables::Get().shopPacks.packageData)
      if (package.typePack == 0) titles.push_back(package.namePack);
    return titles;
  }
  static std::vector<std::string> RowTitles(const ShopUI& shop) {
    std::vector<std::string> titles;
    for (const auto& row : shop.allItems) titles.push_back(row->tile->text);
    return titles;
  }
};

// leftBtn and rightPanel are parallel lists: one tab number picks the button and its panel, which
// is why their sizes are compared before any indexing.
TEST_F(ShopScreenTest, EachTabShowsItsPanelAloneAndTheBoosterPanelOpensEvenWithItsButtonHidden) {
  // Set before the shop first opens, because the booster button's visibility is decided when the
  // shop shows.
  ConfigStats::SetCfEnableBooster(false);
  ShopUI& shop = Open(shop_link::kPacksTab);
  ASSERT_EQ(shop.leftBtn.size(), shop.rightPanel.size());
  EXPECT_TRUE(TopBarShown());
  EXPECT_FALSE(shop.leftBtn[shop_link::kBoosterTab]->Obj().ActiveSelf());

  for (int tab : {shop_link::kCurrencyTab, shop_link::kEvoCardTab, shop_link::kBoosterTab, shop_link::kPacksTab}) {
    // The packs tab is already open, so the list begins with another tab and comes back to packs
    // last; each call is a real change of page.
    shop.Initialized(tab);
    EXPECT_EQ(ShownPanels(shop), std::vector<int>{tab}) << "tab " << tab;
    // Here face 0 is the chosen tab and face 1 the rest. With tab 2 chosen, button 2 must carry
    // btnSprite[0] and the others btnSprite[1].
    for (int other = 0; other < static_cast<int>(shop.leftBtn.size()); ++other)
      EXPECT_EQ(Face(shop, other), shop.btnSprite[other == tab ? 0 : 1]) << "tab " << tab << ", button " << other;
  }
  // The hidden booster button stays hidden when its panel is chosen.
  shop.Initialized(shop_link::kBoosterTab);
  EXPECT_FALSE(shop.leftBtn[shop_link::kBoosterTab]->Obj().ActiveSelf());

  // A tab the shop lacks keeps the page it shows; a finger on a tab button switches.
  shop.Initialized(99);
  shop.Initialized(-1);
  EXPECT_EQ(ShownPanels(shop), std::vector<int>{shop_link::kBoosterTab});
  ASSERT_TRUE(Tap("Tabs/cardsBtn"));
  EXPECT_EQ(ShownPanels(shop), std::vector<int>{shop_link::kEvoCardTab});

  // Showing again keeps the tab; with boosters switched on their button shows.
  ConfigStats::SetCfEnableBooster(true);
  // The shop is shown again through the manager and not through Open, so no tab is asked for and
  // the cards tab must survive from before.
  shop.Hide(false);
  Manager().ShowUI(UIName::SHOP);
  Tick();
  EXPECT_EQ(ShownPanels(shop), std::vector<int>{shop_link::kEvoCardTab});
  EXPECT_TRUE(shop.leftBtn[shop_link::kBoosterTab]->Obj().ActiveSelf());
}

TEST_F(ShopScreenTest, TheRoadsIntoTheShopOpenItOnTheirTab) {
  Start();
  TopUI* bar = Manager().topUI.Get();
  ASSERT_NE(bar, nullptr);
  struct Road {
    const char* what;
    std::function<void()> take;
    int tab;
  };
  // An ASSERT inside one of these lambdas leaves only the lambda. The ASSERT on the shop being
  // shown, after the road is taken, is what stops the test itself.
  const std::vector<Road> roads{
      {"the home screen's shop button", [&] { ASSERT_TRUE(Tap("Left/shopTbn")); }, shop_link::kPacksTab},
      {"the top bar's gold", [&] { bar->OnClickPlusCoin(); }, shop_link::kCurrencyTab},
      {"the top bar's cards", [&] { bar->OnClickPlusEvoCard(); }, shop_link::kEvoCardTab},
      {"too few gems for a purchase", [] { shop_link::ShortOf(RewardType::GEM); }, shop_link::kCurrencyTab},
  };
  for (const Road& road : roads) {
    road.take();
    Tick(2);
    ASSERT_TRUE(Shown(UIName::SHOP)) << road.what;
    EXPECT_EQ(ShownPanels(*Screen<ShopUI>(UIName::SHOP)), std::vector<int>{road.tab}) << road.what;
    // Closing the shop brings back the home screen, where the next road has to start.
    EXPECT_TRUE(Tap("Shop/Shop/closeBtn")) << road.what;
    EXPECT_FALSE(Shown(UIName::SHOP)) << road.what;
    EXPECT_TRUE(Shown(UIName::MAIN)) << road.what;
  }
}

TEST_F(ShopScreenTest, PackRowsFollowThePackTableAndLiveWhileTheShopShows) {
  ShopUI& shop = Open(shop_link::kPacksTab);
  const std::vector<std::string> titles = KeptTitles();
  ASSERT_GE(titles.size(), 2u);
  // A definition of another kind is never listed, and the rows after it close up.
  EXPECT_LT(titles.size(), data::tables::GameTables::Get().shopPacks.packageData.size());
  ASSERT_EQ(RowTitles(shop), titles);
  // The first row is compared with the table's first definition, so that definition must be of
  // type 0; otherwise the row would belong to a later one.
  const auto& first = data::tables::GameTables::Get().shopPacks.packageData.front();
  ShopPack& row = *shop.allItems.front();
  EXPECT_TRUE(row.Obj().ActiveInHierarchy());
  // uiItem is the pattern the rows are made from and must stay hidden, or it would show as an
  // extra row.
  EXPECT_FALSE(shop.uiItem->Obj().ActiveSelf());
  EXPECT_EQ(row.sku, first.sku);
  EXPECT_EQ(row.bgIcon->sprite.path, first.iconBg);
  EXPECT_EQ(row.tankPreview->skeleton.path, first.skelPreview);
  EXPECT_TRUE(row.tankPreview->Valid());
  // Only gold and gem gifts have a label checked here. That every pack really has one of each is
  // proved by the test of the pack table below.
  for (const GiftData& gift : first.giftData.front().gift) {
    if (gift.rewardType == RewardType::GOLD) {
      EXPECT_EQ(row.coinText->text, std::to_string(gift.amount));
    }
    if (gift.rewardType == RewardType::GEM) {
      EXPECT_EQ(row.gemText->text, std::to_string(gift.amount));
    }
  }

  // Opened again while open: the same rows. Closed: every row goes; the next opening builds anew.
  std::vector<ShopPack*> before;
  // Plain pointers are enough here because the rows must stay alive; a rebuild while the shop is
  // open would give different addresses.
  for (const auto& item : shop.allItems) before.push_back(item.Get());
  Open(shop_link::kCurrencyTab);
  Open(shop_link::kPacksTab);
  ASSERT_EQ(shop.allItems.size(), before.size());
  for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(shop.allItems[k].Get(), before[k]);
  // An engine reference reads null once its object is destroyed. The list is emptied at once by
  // Hide, while the row itself is only required to be gone after the next tick.
  const engine::Ref<ShopPack> old = shop.allItems.front();
  shop.Hide(false);
  EXPECT_TRUE(shop.allItems.empty());
  Tick();
  EXPECT_EQ(old.Get(), nullptr);
  Open(shop_link::kPacksTab);
  EXPECT_EQ(RowTitles(shop), titles);
}

TEST_F(ShopScreenTest, ARowThatWasBoughtAndDestroyedIsMadeAgainWhenTheOpenShopShowsAgain) {
  ShopUI& shop = Open(shop_link::kPacksTab);
  ASSERT_GE(shop.allItems.size(), 2u);
  engine::Object* content = shop.uiItem->Obj().Parent();
  // A bought row closes itself as every pack does, in this frame or one before the shop shows again.
  for (bool settled : {false, true}) {
    // Row 1 is taken, not row 0, so that the remade row has a neighbour before it and its place
    // can be checked.
    const engine::Ref<ShopPack> bought = shop.allItems[1];
    bought->Hide(false);
    // Without this tick the bought row is hidden but may still be waiting to be destroyed, and the
    // shop must not count it as a usable row. With the tick the reference is already empty.
    if (settled) Tick();
    Open(shop_link::kPacksTab);
    ASSERT_EQ(shop.allItems.size(), KeptTitles().size());
    ShopPack* again = shop.allItems[1].Get();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, bought.Get());
    EXPECT_TRUE(again->IsAlive());
    EXPECT_TRUE(again->Obj().ActiveInHierarchy());
    EXPECT_EQ(RowTitles(shop), KeptTitles());
    // In its place among the rows, right after the one before it.
    EXPECT_EQ(again->Obj().SiblingIndex(), shop.allItems[0]->Obj().SiblingIndex() + 1);
    EXPECT_EQ(again->Obj().Parent(), content);
    // Lets the old row finish going away, so that the second pass starts from a settled list.
    Tick();
  }
}

TEST_F(ShopScreenTest, GemTradesPayOnceAndAcceptABalanceEqualToThePrice) {
  ShopUI& shop = Open(shop_link::kCurrencyTab);
  Tick();
  std::vector<BuyGoldButton*> goldButtons;
  // Every card in this grid needs a "Buy" child, since the result of Find is used directly;
  // children without a BuyGoldButton are passed over.
  for (engine::Object* card : shop.rightPanel[shop_link::kCurrencyTab]->Find("Grid")->Children())
    if (auto* button = card->Find("Buy")->GetComponent<BuyGoldButton>()) goldButtons.push_back(button);
  ASSERT_FALSE(goldButtons.empty());
  BuyGoldButton& trade = *goldButtons.front();
  ASSERT_GT(trade.price, 0);
  ASSERT_GT(trade.giftAmount, 0);
  EXPECT_EQ(trade.priceText->text, std::to_string(trade.price));

  struct Case {
    int gems;
    bool buys;
  };
  // Covers one gem short, the exact price and a surplus. At a price of 20, a balance of 19 stays
  // 19, 20 drops to 0 and 27 drops to 7.
  for (const Case c : {Case{trade.price - 1, false}, Case{trade.price, true}, Case{trade.price + 7, true}}) {
    SetGems(c.gems);
    // Read anew for each case, because an earlier case that bought has already raised the gold.
    const int gold = Gold();
    const std::string path = trade.Obj().Path();
    // Tap matches the end of a control's path, so the part from "Panel/" on is passed to tell this
    // card from its neighbours. If the path had no such part, substr would throw.
    ASSERT_TRUE(Tap(path.substr(path.find("Panel/"))));
    EXPECT_EQ(Gems(), c.buys ? c.gems - trade.price : c.gems) << c.gems << " gems";
    EXPECT_EQ(Gold(), c.buys ? gold + trade.giftAmount : gold) << c.gems << " gems";
  }
}

TEST_F(ShopScreenTest, CardsAndBoostersAreBoughtForGemsAndGrantedOnce) {
  ShopUI& shop = Open(shop_link::kEvoCardTab);
  Tick();
  for (int tab : {shop_link::kEvoCardTab, shop_link::kBoosterTab}) {
    // The panel is chosen directly, so this works whether or not the booster tab's button is
    // showing.
    shop.Initialized(tab);
    Tick();
    std::vector<BuyItemButton*> offers;
    for (engine::Object* card : shop.rightPanel[static_cast<size_t>(tab)]->Find("Grid")->Children())
      if (auto* offer = card->GetComponent<BuyItemButton>()) offers.push_back(offer);
    ASSERT_FALSE(offers.empty()) << "tab " << tab;
    for (BuyItemButton* offer : offers) {
      const GiftData& gift = offer->itemInfo.allGift.front();
      EXPECT_EQ(offer->amount->text, "x" + std::to_string(gift.amount));
      EXPECT_EQ(offer->price->text, std::to_string(offer->itemInfo.price));
      EXPECT_EQ(offer->icon->sprite.path, ItemData::Hub().GetIcon(gift.rewardType));
      const int owned = GameRes::getRes(gift.rewardType, 0);
      SetGems(offer->itemInfo.price - 1);
      // Called directly with one gem too few: neither the goods nor the balance may change.
      offer->OnClickBuy();
      EXPECT_EQ(GameRes::getRes(gift.rewardType, 0), owned);
      EXPECT_EQ(Gems(), offer->itemInfo.price - 1);
      // The balance is exactly the price, so a single charge leaves 0 and a second could not go
      // unnoticed.
      SetGems(offer->itemInfo.price);
      const std::string path = offer->buyButton->Obj().Path();
      ASSERT_TRUE(Tap(path.substr(path.find("Panel/"))));
      EXPECT_EQ(Gems(), 0) << RewardTypeName(gift.rewardType);
      // The goods are counted while the popup is still open, so the purchase itself grants them
      // and claiming is not needed for that.
      EXPECT_EQ(GameRes::getRes(gift.rewardType, 0), owned + gift.amount) << RewardTypeName(gift.rewardType);
      // The purchase shows in the gift popup, over the shop, until it is claimed.
      EXPECT_TRUE(Shown(UIName::GIFTPOPUP));
      // The popup lies over the shop and has to be closed before a finger can reach the next
      // offer.
      ASSERT_TRUE(Tap("GiftPopup/Panel/Buttons/closeBtn"));
      Tick();
    }
  }
}

TEST_F(ShopScreenTest, EveryShopPackHoldsOneGoldAndOneGemAndArtThatExists) {
  Start();
  std::set<std::string> names;
  for (const auto& package : data::tables::GameTables::Get().shopPacks.packageData) {
    // insert reports false for a name already in the set, which is how a duplicate is caught.
    EXPECT_TRUE(names.insert(package.name).second) << package.name << " twice";
    EXPECT_FALSE(package.sku.empty()) << package.name;
    // Stops the test on an empty list, because front() below needs at least one entry.
    ASSERT_FALSE(package.giftData.empty()) << package.name;
    int gold = 0, gem = 0;
    for (const GiftData& gift : package.giftData.front().gift) {
      // Adds 1 for each matching gift, whatever its amount, so a pack with two gold entries counts
      // 2 and fails.
      gold += gift.rewardType == RewardType::GOLD;
      gem += gift.rewardType == RewardType::GEM;
    }
    EXPECT_EQ(gold, 1) << package.name;
    EXPECT_EQ(gem, 1) << package.name;
    EXPECT_TRUE(engine::Assets::Exists<engine::SkeletonAsset>(package.skelPreview)) << package.name;
    for (const std::string& sprite : {package.iconBg, package.coinIcon, package.gemIcon})
      EXPECT_TRUE(engine::Assets::Exists<engine::SpriteAsset>(sprite)) << package.name << ": " << sprite;
  }
}

// Runs once per language on the same fixture; the parameter reaches the game through the first
// Open.
class ShopTexts : public ShopScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShopTexts, NothingIsClippedOrTooSmall) {
  // With boosters on, the booster tab's button is laid out too and its text gets measured.
  ConfigStats::SetCfEnableBooster(true);
  ShopUI& shop = Open(shop_link::kPacksTab, GetParam());
  engine::UiSystem& ui = scene.System<engine::UiSystem>();
  text_check::AtEachShape(
      ui, *canvas, GetParam(), [&] { Tick(); },
      [&](const auto& check) {
        // The limit is the number of panels, so a tab added to the canvas is measured without a
        // change here.
        for (int tab = 0; tab < static_cast<int>(shop.rightPanel.size()); ++tab) {
          shop.Initialized(tab);
          check(fmt::format("shop tab {}", tab));
        }
      });
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopTexts, ::testing::Values("default", "es", "vi"));

}  // namespace
