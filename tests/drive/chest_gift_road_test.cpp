// Chests and gifts as a player meets them: a chest bought with gems in the shop opens one reward at
// a time, and what it holds is saved before the first reward shows (the game killed right after that
// reveal has granted everything once at the next start); a gift popup doubled by a rewarded ad pays
// the gift twice in all, and a skipped ad pays nothing.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "drive/driver.h"
#include "drive_process.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kGems = 500;
constexpr int kCommonPrice = 60;
constexpr int kCardKinds = 17;  // the tanks whose own cards a chest may hold

// The counter a reward kind is kept in.
std::string CounterOf(const std::string& type) {
  if (type == "GEM") return "game_res_crystal";
  std::string key = "game_res_" + type;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  return key;
}

class ChestKillTest : public ::testing::Test {
 protected:
  ChestKillTest() : data(fs::temp_directory_path() / fmt::format("treadline-chest-{}", ::getpid())) {
    fs::remove_all(data);
    fs::create_directories(data);
  }
  ~ChestKillTest() override { fs::remove_all(data); }

  static Json Ask(drive_test::DriveProcess& game, const std::string& line) {
    std::optional<Json> answer = game.Ask(line);
    EXPECT_TRUE(answer && answer->value("ok", false)) << line << ": " << (answer ? answer->dump() : "no answer");
    return answer ? *answer : Json::object();
  }
  static int Counter(drive_test::DriveProcess& game, const std::string& key) {
    const Json value = Ask(game, "get int " + key)["value"];
    return value.is_null() ? 0 : value.get<int>();
  }

  fs::path data;
};

TEST_F(ChestKillTest, AChestBoughtWithGemsIsSavedBeforeItsFirstRewardShows) {
  std::map<std::string, int> before, granted;
  {
    drive_test::DriveProcess game(data, std::nullopt);
    Ask(game, "home");
    Ask(game, "set int tutorial_control 1");
    Ask(game, "set int game_res_lv_normal 10");
    Ask(game, fmt::format("set int game_res_crystal {}", kGems));
    Ask(game, "ad network fail");
    Ask(game, "home");
    Ask(game, "tap shopTbn");
    Ask(game, "tap chestsBtn");
    Ask(game, "saving");
    const Json haul = Ask(game, "state")["chestOpening"];
    EXPECT_TRUE(haul.is_null());

    // The counters the chest can touch, before it is bought.
    for (const char* type : {"GOLD", "GEM", "EVOLUTION_CARD_TANK"}) before[type] = Counter(game, CounterOf(type));
    for (int tank = 1; tank <= kCardKinds; ++tank) {
      const std::string type = fmt::format("EVOLUTION_CARD_TANK_{}", tank);
      before[type] = Counter(game, CounterOf(type));
    }
    Ask(game, "tap freeChestBtn");
    Json opening = Ask(game, "state")["chestOpening"];
    ASSERT_TRUE(opening.is_object()) << "the chest-opening screen shows";
    EXPECT_FALSE(opening["revealing"].get<bool>()) << "the chest is still closed";
    for (const Json& reward : opening["rewards"]) {
      const std::string type = reward["type"];
      ASSERT_TRUE(before.contains(type)) << type;
      granted[type] += reward["amount"].get<int>();
    }
    ASSERT_GE(granted.size(), 2u);

    // Taps while it bursts open are lost; then the first reward comes out alone.
    Ask(game, "tap continueBtn");
    Ask(game, "wait 0.95");
    opening = Ask(game, "state")["chestOpening"];
    EXPECT_TRUE(opening["revealing"].get<bool>());
    EXPECT_EQ(opening["shown"], 0);
    // A kill right after the first reveal: nothing more runs.
    game.Kill();
  }
  drive_test::DriveProcess again(data, std::nullopt);
  Ask(again, "home");
  EXPECT_EQ(Counter(again, CounterOf("GEM")), before["GEM"] + granted["GEM"] - kCommonPrice);
  for (const auto& [type, amount] : granted) {
    if (type == "GEM") continue;
    EXPECT_EQ(Counter(again, CounterOf(type)), before[type] + amount) << type << " granted once";
  }
  EXPECT_EQ(Counter(again, "player_chest_data_CHEST_COMMON"), 0) << "the chest was paid for and opened, not kept";
  again.Kill();
}

TEST(GiftRoadTest, AnX2AdDoublesTheGiftAndASkippedOnePaysNothing) {
  std::unique_ptr<drive::Driver> driver = drive_test::StartPastTheLessons(11);
  ASSERT_TRUE(driver);
  const auto gold = [&] { return drive_test::Setting(*driver, "int", "game_res_gold"); };
  drive_test::Run(*driver, "wait 1.5");  // a rewarded ad is ready a second after start-up
  const int start = gold();
  drive_test::Run(*driver, "grant x2 GOLD 100");
  drive_test::Run(*driver, "wait 0.5");  // the popup swells in
  EXPECT_EQ(gold(), start + 100);
  Json popup = drive_test::Run(*driver, "state")["giftPopup"];
  ASSERT_TRUE(popup.is_object());
  EXPECT_TRUE(popup["x2"].get<bool>());

  // Skipped: nothing more, and the offer stays.
  drive_test::Run(*driver, "tap x2Button");
  drive_test::Run(*driver, "wait 2.1");
  drive_test::Run(*driver, "tap adSkip");
  drive_test::Run(*driver, "wait 0.2");
  EXPECT_EQ(gold(), start + 100);
  EXPECT_TRUE(drive_test::Run(*driver, "state")["giftPopup"]["x2"].get<bool>());

  // Watched to the end: the gift once more, shown doubled, and the offer gone.
  drive_test::Run(*driver, "wait 6");
  drive_test::Run(*driver, "tap x2Button");
  drive_test::Run(*driver, "wait 5.2");
  drive_test::Run(*driver, "tap adClose");
  drive_test::Run(*driver, "wait 0.2");
  EXPECT_EQ(gold(), start + 200);
  popup = drive_test::Run(*driver, "state")["giftPopup"];
  EXPECT_EQ(popup["gifts"][0]["amount"], 200);
  EXPECT_FALSE(popup["x2"].get<bool>());
  drive_test::Run(*driver, "tap GiftPopup/Panel/Buttons/closeBtn");
  EXPECT_TRUE(drive_test::Run(*driver, "state")["giftPopup"].is_null());
}

}  // namespace
