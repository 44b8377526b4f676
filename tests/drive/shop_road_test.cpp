// The shop as a player reaches it, tapped through the driver on the game's own content: the home
// screen's shop button opens the packs, the tabs switch, gems buy gold and evolution cards once a
// tap, and what was bought is saved.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/template.h"
#include "folder_game.h"

namespace {

class ShopRoadTest : public drive_test::FolderGameTest {
 protected:
  ShopRoadTest() : FolderGameTest(5) {}

  /// A start past the first battle's lessons, on the home screen.
  void StartAtHome() {
    Start();
    if (!driver) return;
    Do("ad network fail");
    Do("set int tutorial_control 1");
    Do("home");
  }
  int Int(const std::string& key) { return drive_test::Setting(*driver, "int", key); }
  bool Showing(const std::string& screen) {
    const drive::Json state = Do("state");
    for (const auto& name : state["screens"])
      if (name == screen) return true;
    return false;
  }
  std::string Texts() { return Do("state")["texts"].dump(); }
  std::string Analytics() {
    std::ifstream in(folder / "analytics.jsonl");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

bool HasShop() {
  for (const char* path : {"UI/MainCanvas", "UI/Screens/Home", "UI/Screens/Shop/Shop"})
    if (!engine::Assets::Exists<engine::Template>(path)) return false;
  return true;
}

TEST_F(ShopRoadTest, TheHomeShopButtonOpensThePacksAndGemsBuyGoldAndCardsOnceATap) {
  StartAtHome();
  ASSERT_TRUE(driver);
  if (!HasShop()) GTEST_SKIP() << "needs the game's screens";
  Do("set int game_res_crystal 1000");

  const drive::Json tapped = Do("tap shopTbn");
  Do("wait 0.5");
  ASSERT_TRUE(Showing("SHOP")) << tapped.dump();
  EXPECT_NE(Analytics().find("click_shop_button"), std::string::npos);
  // The packs tab opens first, its rows titled as the pack table names them.
  EXPECT_NE(Texts().find("Scout Bundle"), std::string::npos);

  // Gold for gems: the first card trades 100 gems for 10000 gold, once a tap.
  Do("tap Tabs/currencyBtn");
  const int gold = Int("game_res_gold");
  Do("tap Trade/Cards/Trade1/Buy");
  Do("wait 0.2");
  EXPECT_EQ(Int("game_res_crystal"), 900);
  EXPECT_EQ(Int("game_res_gold"), gold + 10000);

  // Evolution cards for gems: the reward popup that follows may cover the shop; closing it leaves
  // the cards paid once.
  Do("tap Tabs/cardsBtn");
  const int cards = Int("game_res_evolution_card_tank");
  Do("tap Cards/Cards/Cards1/Buy");
  Do("wait 0.5");
  EXPECT_EQ(Int("game_res_crystal"), 850);
  EXPECT_EQ(Int("game_res_evolution_card_tank"), cards + 10);

  Do("home");
  EXPECT_FALSE(Showing("SHOP"));
  EXPECT_EQ(Int("game_res_crystal"), 850);
}

TEST_F(ShopRoadTest, APackRowBoughtInTheSampleStorePaysOnceAndComesBackOnTheNextShowing) {
  StartAtHome();
  ASSERT_TRUE(driver);
  if (!HasShop()) GTEST_SKIP() << "needs the game's screens";
  Do("tap shopTbn");
  Do("wait 0.5");

  // Cancelled on the sample sheet: nothing is paid and the row stays.
  Do("tap Content/shop_pack_1/buyBtn");
  Do("wait 0.3");
  Do("tap storeCancel");
  Do("wait 0.5");
  EXPECT_EQ(Int("game_res_gold"), 0);
  EXPECT_NE(Texts().find("Scout Bundle"), std::string::npos);

  // Bought: the first option's gold, gems and cards, once; the row closes as a bought pack does.
  Do("tap Content/shop_pack_1/buyBtn");
  Do("wait 0.3");
  Do("tap storeBuy");
  Do("wait 1");
  EXPECT_EQ(Int("game_res_gold"), 25000);
  EXPECT_EQ(Int("game_res_crystal"), 250);
  EXPECT_EQ(Int("game_res_evolution_card_tank"), 20);
  Do("home");
  EXPECT_FALSE(Showing("SHOP"));

  // The next showing lists the pack again, and a second purchase pays once more.
  Do("tap shopTbn");
  Do("wait 0.5");
  EXPECT_NE(Texts().find("Scout Bundle"), std::string::npos);
  Do("tap Content/shop_pack_1/buyBtn");
  Do("wait 0.3");
  Do("tap storeBuy");
  Do("wait 1");
  EXPECT_EQ(Int("game_res_gold"), 50000);
  EXPECT_EQ(Int("game_res_crystal"), 500);
}

}  // namespace
