// The login gifts and the lucky spin as a player meets them, on the game's own content: the
// seven-day calendar over seven successive days of the clock, the spin's lesson paying its tank and
// a paid spin paying the piece it stops on, and the home screen's badges walked through their states.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/storage/binary_string.h"
#include "engine/storage/files.h"
#include "framework/save/temp_data_folder.h"
#include "run_command.h"
#include "test_assets.h"

namespace {

constexpr int64_t kDay = 86'400'000;
// Monday 2026-03-02 09:00 UTC.
constexpr int64_t kFirstMorning = 1772409600000 + 9 * 3'600'000;

class LoginSpinTest : public ::testing::Test {
 protected:
  ~LoginSpinTest() override { driver.reset(); }

  /// The game started on the same data folder at this time of the clock.
  void StartAt(int64_t clockUtcMs) {
    driver.reset();
    drive::DriverOptions options;
    options.dataDir = folder.path;
    options.assetRoots = test_assets::GameRoots();
    options.seed = 11;
    options.clockUtcMs = clockUtcMs;
    std::string error;
    driver = drive::Driver::Start(options, error);
    ASSERT_TRUE(driver) << error;
  }

  drive::Json Do(const std::string& line) { return drive_test::Run(*driver, line); }
  bool Ok(const std::string& line) { return drive_test::Ok(*driver, line); }
  bool Shows(const char* screen) { return drive_test::Shows(*driver, screen); }
  int Setting(const std::string& key) { return drive_test::Setting(*driver, "int", key); }
  /// The home screen's badges that are lit, by name, as one line: "notiEvent notiSpin".
  std::string Lit() {
    std::string lit;
    const drive::Json badges = Do("state")["badges"];
    for (auto at = badges.begin(); at != badges.end(); ++at)
      if (at.value().get<bool>()) lit += (lit.empty() ? "" : " ") + at.key();
    return lit;
  }

  TempDataFolder folder;
  std::unique_ptr<drive::Driver> driver;
};

TEST_F(LoginSpinTest, LoginGiftsAreClaimedOnSevenSuccessiveDays) {
  struct Day {
    const char* resource;  // the balance that the day's gift raises, empty for a gift of another kind
    int amount;
  };
  const Day days[] = {{"game_res_gold", 2000},
                      {"game_res_crystal", 20},
                      {"game_res_spinticket", 2},
                      {"", 0},
                      {"game_res_gold", 5000},
                      {"", 0},
                      {"", 0}};
  for (int d = 1; d <= 7; ++d) {
    SCOPED_TRACE(fmt::format("login day {}", d));
    StartAt(kFirstMorning + (d - 1) * kDay);
    if (d == 1) {
      // The very first start shows no calendar by itself: the home button opens it.
      Do("home");
      Do("set int tutorial_control 1");
      Do("tap dailyGift");
    }
    ASSERT_TRUE(Ok("until DAILY_GIFT 20"));
    EXPECT_EQ(Setting("total_day_login"), d);
    EXPECT_EQ(Setting("daily_gift_claim"), 0);
    const Day& day = days[d - 1];
    const int before = *day.resource ? Setting(day.resource) : 0;
    // Another day's cell pays nothing (tried until the start-up's splash has gone); today's pays once.
    const std::string other = fmt::format("tap Day{}", d < 7 ? d + 1 : d - 1);
    for (int tries = 0; tries < 40 && !Ok(other); ++tries) Do("wait 0.5");
    EXPECT_EQ(Setting("daily_gift_claim"), 0);
    Do(fmt::format("tap Day{}", d));
    EXPECT_EQ(Setting("daily_gift_claim"), 1);
    Ok(fmt::format("tap Day{}", d));
    if (*day.resource) {
      EXPECT_EQ(Setting(day.resource), before + day.amount);
    }
  }
  // The seventh gift is a tank; the calendar is done.
  EXPECT_EQ(Setting("Tank_12_Unlock"), 1);
  StartAt(kFirstMorning + 7 * kDay);
  Do("home");
  EXPECT_FALSE(Shows("DAILY_GIFT"));
  EXPECT_FALSE(Ok("tap dailyGift"));
}

TEST_F(LoginSpinTest, TheSpinPaysItsPiece) {
  StartAt(kFirstMorning);
  Do("home");
  Do("set int tutorial_control 1");
  Do("set int game_res_lv_normal 5");
  Do("set int tutorial_spin 1");
  StartAt(kFirstMorning + 3'600'000);
  Do("home");
  // The lesson's free spin lands on the special piece: the second tank, now the battle tank.
  Do("tap spinBtn");
  ASSERT_TRUE(Shows("LUCKY_SPIN"));
  EXPECT_EQ(Setting("tutorial_spin"), 2);
  Do("tap freeSpinButton");
  EXPECT_FALSE(Ok("tap freeSpinButton"));  // it turns: no button takes a finger
  Do("wait 5");
  EXPECT_EQ(Setting("Tank_2_Unlock"), 1);
  EXPECT_EQ(Setting("tutorial_spin"), 3);
  EXPECT_EQ(Setting("spin_special_gift_index"), 1);
  Do("tap Buttons/closeBtn");  // the gift popup that shows the prize

  // A paid spin: the price goes, and the piece it stops on pays exactly its amount of one kind.
  Do("set int game_res_crystal 50");
  const std::string kinds[] = {"game_res_gold", "game_res_crystal", "game_res_spinticket",
                               "player_chest_data_CHEST_EPIC", "player_chest_data_CHEST_COMMON"};
  std::map<std::string, int> before;
  for (const std::string& kind : kinds) before[kind] = Setting(kind);
  Do("tap goldSpinButton");
  EXPECT_EQ(Setting("game_res_crystal"), 0);
  Do("wait 5");
  const std::map<std::string, std::vector<int>> paid = {{"game_res_gold", {2000, 5000}},
                                                        {"game_res_crystal", {20, 50, 200}},
                                                        {"game_res_spinticket", {1}},
                                                        {"player_chest_data_CHEST_EPIC", {1}},
                                                        {"player_chest_data_CHEST_COMMON", {1}}};
  int kindsPaid = 0;
  for (const std::string& kind : kinds) {
    const int gain = Setting(kind) - (kind == "game_res_crystal" ? 0 : before[kind]);
    if (gain == 0) continue;
    ++kindsPaid;
    const auto& amounts = paid.at(kind);
    EXPECT_NE(std::find(amounts.begin(), amounts.end(), gain), amounts.end()) << kind << " +" << gain;
  }
  EXPECT_EQ(kindsPaid, 1);
}

// Each badge is taken from lit to unlit by the claim that empties it, as a player makes it, and lit
// again by the next day.
TEST_F(LoginSpinTest, EveryBadgeOnTheHomeScreenIsLitExactlyWhenSomethingCanBeClaimed) {
  StartAt(kFirstMorning);
  Do("home");
  Do("set int tutorial_control 1");
  Do("set int game_res_lv_normal 5");
  Do("set int tutorial_spin 3");
  Do("set int game_res_gold 0");
  StartAt(kFirstMorning + 3'600'000);
  Do("home");
  // The first day: today's login gift, the free spin, the rank's gift and the first monthly gift
  // (and the login quest, where the day's quests make it claimable at once).
  const bool quest = Do("state")["badges"]["notiDailyQuest"].get<bool>();
  const auto lit = [quest](std::string before, std::string after) {
    std::string line = before;
    if (quest) line += (line.empty() ? "" : " ") + std::string("notiDailyQuest");
    if (!after.empty()) line += (line.empty() ? "" : " ") + after;
    return line;
  };
  EXPECT_EQ(Lit(), lit("notiDailyGift notiSpin", "notiMilitary notiEvent"));

  // The first login gift pays 2000 gold: just the price of the first tech, whose badge lights.
  Do("tap dailyGift");
  Do("tap Day1");
  Do("home");
  EXPECT_EQ(Lit(), lit("notiSpin", "notiMilitary notiEvent notiTech"));
  Do("set int game_res_gold 0");
  Do("tap spinBtn");
  Do("tap freeSpinButton");
  Do("wait 5");
  Do("home");
  Do("set int game_res_gold 0");
  Do("tap eventBtn");
  Do("tap claimButton");
  Do("home");
  EXPECT_EQ(Lit(), lit("", "notiMilitary"));
  Do("tap militaryButton");
  Do("tap claimButton");
  Do("home");
  EXPECT_EQ(Lit(), lit("", ""));

  // Gold for the next tech lights its badge; a coin short does not.
  Do("set int game_res_gold 1999");
  StartAt(kFirstMorning + 2 * 3'600'000);
  Do("home");
  EXPECT_EQ(Do("state")["badges"]["notiTech"], false);
  Do("set int game_res_gold 2000");
  StartAt(kFirstMorning + 3 * 3'600'000);
  Do("home");
  EXPECT_EQ(Do("state")["badges"]["notiTech"], true);
  Do("set int game_res_gold 0");

  // The next day brings the day's gifts and the next monthly gift back; the spin is free again.
  StartAt(kFirstMorning + kDay + 3 * 3'600'000);
  Do("home");
  const std::string nextDay = Lit();
  for (const char* badge : {"notiDailyGift", "notiSpin", "notiMilitary", "notiEvent"})
    EXPECT_NE(nextDay.find(badge), std::string::npos) << badge << " in " << nextDay;
  EXPECT_EQ(nextDay.find("notiMail"), std::string::npos);
}

// The notices cached from the server scroll on the home screen a few seconds after it shows; one
// with no text the player can read is passed over for good.
TEST_F(LoginSpinTest, TheNewsShowsTheCachedNoticesInThePlayersLanguage) {
  const auto notice = [](int id, const char* language, const char* line) {
    const drive::Json texts =
        drive::Json::array({{{"languageCode", language}, {"eventlanguage", drive::Json({{"a", line}}).dump()}}});
    return drive::Json{
        {"idNoti", id}, {"timeEnd", kFirstMorning + kDay}, {"notiContents", texts.dump()}, {"m_hasShow", false}};
  };
  const std::string cache =
      drive::Json{{"listNoti", {notice(1, "xx", "Unread"), notice(2, "default", "Double gold this weekend")}}}.dump();
  ASSERT_TRUE(engine::WriteFileAtomic(folder.path / "file_cache_noti_server.hiujh", engine::EncodeBinaryString(cache)));
  StartAt(kFirstMorning);
  Do("home");
  Do("set int tutorial_control 1");
  EXPECT_EQ(Do("state")["news"], "");
  // The first tick passes the unreadable notice; the next, a minute or so later, shows the other.
  std::string news;
  for (int waited = 0; waited < 100 && news.empty(); ++waited) {
    Do("wait 1");
    news = Do("state")["news"].get<std::string>();
  }
  EXPECT_EQ(news, "Double gold this weekend");
}

}  // namespace
