// The shop as a player reaches it, tapped through the driver on the game's own content: the home
// screen's shop button opens the packs, the tabs switch, gems buy gold and evolution cards once a
// tap, and what was bought is saved.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "drive/driver.h"
#include "engine/core/assets.h"
#include "engine/core/template.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

class ShopRoadTest : public ::testing::Test {
 protected:
  ShopRoadTest() {
    folder =
        std::filesystem::temp_directory_path() /
        fmt::format("treadline-shop-{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
    std::filesystem::remove_all(folder);
    drive::DriverOptions options;
    options.dataDir = folder;
    options.assetRoots = test_assets::GameRoots();
    options.seed = 5;
    std::string error;
    driver = drive::Driver::Start(options, error);
    EXPECT_TRUE(driver) << error;
  }
  ~ShopRoadTest() override {
    driver.reset();
    std::filesystem::remove_all(folder);
  }

  drive::Json Do(const std::string& line) { return drive_test::Run(*driver, line); }
  int Int(const std::string& key) {
    const drive::Json value = Do("get int " + key)["value"];
    return value.is_null() ? 0 : value.get<int>();
  }
  bool Showing(const std::string& screen) {
    const drive::Json state = Do("state");
    for (const auto& name : state["screens"])
      if (name == screen) return true;
    return false;
  }
  std::string Analytics() {
    std::ifstream in(folder / "analytics.jsonl");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;
};

bool HasShop() {
  for (const char* path : {"UI/MainCanvas", "UI/Screens/Home", "UI/Screens/Shop/Shop"})
    if (!engine::Assets::Exists<engine::Template>(path)) return false;
  return true;
}

TEST_F(ShopRoadTest, TheHomeShopButtonOpensThePacksAndGemsBuyGoldAndCardsOnceATap) {
  if (!HasShop()) GTEST_SKIP() << "needs the game's screens";
  ASSERT_TRUE(driver);
  Do("ad network fail");
  Do("set int tutorial_control 1");
  Do("home");
  Do("set int game_res_crystal 1000");
  Do("home");

  const drive::Json tapped = Do("tap shopTbn");
  Do("wait 0.5");
  ASSERT_TRUE(Showing("SHOP")) << tapped.dump();
  EXPECT_NE(Analytics().find("click_shop_button"), std::string::npos);
  // The packs tab opens first, its rows titled as the pack table names them.
  const drive::Json texts = Do("state")["texts"];
  EXPECT_NE(texts.dump().find("Scout Bundle"), std::string::npos) << texts.dump();

  // Gold for gems: the first card trades 100 gems for 10000 gold, once a tap.
  Do("tap Tabs/currencyBtn");
  const int gold = Int("game_res_gold");
  Do("tap Currency/Grid/Gold1/Buy");
  Do("wait 0.2");
  EXPECT_EQ(Int("game_res_crystal"), 900);
  EXPECT_EQ(Int("game_res_gold"), gold + 10000);

  // Evolution cards for gems: the reward popup that follows may cover the shop; closing it leaves
  // the cards paid once.
  Do("tap Tabs/cardsBtn");
  const int cards = Int("game_res_evolution_card_tank");
  Do("tap Cards/Grid/Cards1/Buy");
  Do("wait 0.5");
  EXPECT_EQ(Int("game_res_crystal"), 850);
  EXPECT_EQ(Int("game_res_evolution_card_tank"), cards + 10);

  Do("home");
  EXPECT_FALSE(Showing("SHOP"));
  EXPECT_EQ(Int("game_res_crystal"), 850);
}

}  // namespace
